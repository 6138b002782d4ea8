#pragma once

#include "engine/media/sound/Sound.h"

namespace Velk
{

/// A music track, which can be taken up where it was left.
class SoundMusic final : public Sound
{
public:
    using Sound::Sound;

    /// How many seconds into the track the next start begins.
    void SetStartTime(float seconds) { startTime = seconds; }

    /// Seconds into the track; 0 while idle.
    float GetPlayPosition() const;

private:
    ChannelSettings GetChannelSettings() const override;

    float startTime = 0.0f;
};

} // namespace Velk

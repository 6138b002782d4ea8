#pragma once

#include "engine/foundation/math/Vector3.h"
#include "engine/media/sound/Sound.h"

namespace Velk
{

/// A sound that comes from somewhere.
class Sound3D final : public Sound
{
public:
    explicit Sound3D(SoundData* data = nullptr, const Vector3& position = {}) : Sound(data), position(position) {}

    /// Relative to the listener.
    const Vector3& GetPosition() const { return position; }
    void SetPosition(const Vector3& newPosition);

private:
    ChannelSettings GetChannelSettings() const override { return {.position = position}; }

    Vector3 position;
};

} // namespace Velk

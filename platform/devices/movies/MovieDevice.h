#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Plays one full-screen movie at a time, with its sound.
class MovieDevice
{
public:
    virtual ~MovieDevice() = default;

    /// Replaces the movie that is playing. One that cannot be decoded has finished at once.
    virtual void Play(StringView path) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    /// Draws the picture that is due into the current frame.
    virtual void Render() = 0;
};

} // namespace Velk

#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/movies/MovieDevice.h"

namespace Velk
{

/// Has no decoder, so every movie finishes at once.
class NullMovieDevice final : public MovieDevice
{
public:
    void Play(StringView path) override { latestPath = path; }
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    void Render() override {}

    /// Of the movie that was last asked for.
    StringView GetLatestPath() const { return latestPath; }

private:
    DynamicString latestPath;
};

} // namespace Velk

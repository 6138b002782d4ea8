#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"

namespace Velk
{

/// Learns that the movie which it started has ended.
class MoviePlayerCallback
{
public:
    virtual ~MoviePlayerCallback() = default;
    virtual void OnMovieFinished() = 0;
};

/// Plays one full-screen movie at a time. Where the host has no movie device, each ends with the next Update.
class MoviePlayer final : public GlobalSystem<MoviePlayer>, private D3D9DeviceChangeCallback
{
public:
    MoviePlayer();
    ~MoviePlayer() override;

    /// Replaces the movie that is playing. The callback is borrowed until the movie ends or is stopped.
    void Play(StringView path, MoviePlayerCallback& callback);

    /// Tells no one.
    void Stop();

    bool IsPlaying() const { return callback != nullptr; }
    bool IsPlayingFor(const MoviePlayerCallback& listener) const { return callback == &listener; }

    /// Whether a device draws the movie that plays: not where the host has none or the file could not be decoded.
    bool IsShowing() const;

    /// Once a pass of the main loop, outside the drawing of a frame: tells the callback of a movie that has ended.
    void Update();

    /// Draws the movie's picture into the current frame.
    void Render();

private:
    void OnDeviceDestroyed() override;

    MoviePlayerCallback* callback = nullptr;
};

} // namespace Velk

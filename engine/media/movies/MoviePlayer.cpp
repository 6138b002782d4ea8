/*
 * Tracks a movie by its callback, which stays set from Play until the movie ends or is stopped,
 * while the device does the playing. Update compares the two: a callback without a playing device
 * means that the movie is over, whatever ended it.
 */
#include "engine/media/movies/MoviePlayer.h"

#include "engine/media/device/D3D9Device.h"
#include "platform/devices/Devices.h"
#include "platform/devices/movies/MovieDevice.h"

#include <utility>

namespace Velk
{
namespace
{

/// Null unless it is playing.
MovieDevice* GetPlayingDevice()
{
    MovieDevice* movies = Devices::Get().movies;
    return movies && movies->IsPlaying() ? movies : nullptr;
}

void StopDevice()
{
    if (MovieDevice* movies = GetPlayingDevice())
        movies->Stop();
}

} // namespace

MoviePlayer::MoviePlayer()
{
    D3D9Device::Get().AddListener(*this);
}

MoviePlayer::~MoviePlayer()
{
    Stop();
    D3D9Device::Get().RemoveListener(*this);
}

void MoviePlayer::Play(StringView path, MoviePlayerCallback& newCallback)
{
    callback = &newCallback;
    if (MovieDevice* movies = Devices::Get().movies)
        movies->Play(path);
}

void MoviePlayer::Stop()
{
    // An idle player leaves the device alone.
    if (std::exchange(callback, nullptr))
        StopDevice();
}

bool MoviePlayer::IsShowing() const
{
    return IsPlaying() && GetPlayingDevice();
}

void MoviePlayer::Update()
{
    if (IsPlaying() && !GetPlayingDevice())
        std::exchange(callback, nullptr)->OnMovieFinished();
}

void MoviePlayer::Render()
{
    if (MovieDevice* movies = GetPlayingDevice())
        movies->Render();
}

// Keeps the callback, so the next Update reports the end.
void MoviePlayer::OnDeviceDestroyed()
{
    // The movie's surfaces go with the device, so it ends early.
    if (IsPlaying())
        StopDevice();
}

} // namespace Velk

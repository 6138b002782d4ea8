#pragma once

#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/StringView.h"

#include <memory>

namespace Velk
{

/// A loaded sample or an open stream. Destroying it stops its channels; it may outlive its device.
class AudioClip
{
public:
    virtual ~AudioClip() = default;
};

/// Names one playing of a clip. Once that has ended, the device ignores the name.
enum class AudioChannel
{
    None = -1
};

struct ChannelSettings
{
    static constexpr int maxVolume = 255;

    int priority = 0; ///< When no channel is free, a sample gives way to a sound of higher priority.
    int volume = maxVolume;
    bool isLooping = false;
    bool is3D = false;
    Vector3 position;                    ///< Relative to the listener.
    float minAttenuationDistance = 0.0f; ///< Up to here, a 3D sound has its full volume.
    double startTime = 0.0;              ///< Seconds into the sound.
};

/// Plays sound files. Main thread only.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Null when the file cannot be played. A sample can play on many channels at once.
    virtual std::unique_ptr<AudioClip> LoadSample(StringView path) = 0;

    /// Null likewise. A stream has one channel: playing it again ends the earlier one.
    virtual std::unique_ptr<AudioClip> OpenStream(StringView path) = 0;

    /// None when there is no channel to be had.
    virtual AudioChannel Play(const AudioClip& clip, const ChannelSettings& settings) = 0;

    /// Why the latest of those three to fail did so; may be empty. The device itself reports nothing.
    virtual StringView GetErrorText() const = 0;

    virtual void SetVolume(AudioChannel channel, int volume) = 0;
    virtual void SetPosition(AudioChannel channel, const Vector3& position) = 0;
    virtual void SetPaused(AudioChannel channel, bool isPaused) = 0;
    virtual void Stop(AudioChannel channel) = 0;

    /// True until the sound ends or is stopped, also while it is paused.
    virtual bool IsPlaying(AudioChannel channel) const = 0;
    virtual int CountChannelsInUse() const = 0;

    /// Seconds into the sound; a loop starts over. 0 once it has ended.
    virtual double GetPlayPosition(AudioChannel channel) const = 0;
};

} // namespace Velk

#pragma once

#include "platform/devices/audio/AudioDevice.h"

namespace Velk
{

class SoundData;

/// One instance of a sound: idle, or playing on a channel of the audio device. SoundSystem starts and stops it, and it
/// falls silent when it is destroyed.
class Sound
{
public:
    static constexpr float maxVolume = ChannelSettings::maxVolume;

    explicit Sound(SoundData* data = nullptr) : data(data) {}
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Null for an instance that has nothing to play.
    SoundData* GetData() const { return data; }

    /// Stops what it was playing.
    void SetData(SoundData* newData);

    bool IsPlaying() const { return channel != AudioChannel::None; }
    AudioChannel GetChannel() const { return channel; }

    /// From 0 to maxVolume, before the user's settings have their say.
    float GetVolume() const { return volume; }
    float GetFadeTarget() const { return fadeTarget; }

    /// What the device is given for that volume. It is rounded up, so only what is turned off altogether gives 0.
    int GetEffectiveVolume(float baseVolume) const;

    /// Moves the volume to the target in that many seconds of playing. An instance that has faded to 0 stops.
    void FadeTo(float target, float time);

protected:
    /// The device, while this plays on it; otherwise null.
    AudioDevice* FindDevice() const;

private:
    friend class SoundSystem;

    /// What a channel needs to know of the instance itself when it starts.
    virtual ChannelSettings GetChannelSettings() const { return {}; }

    bool AcquireChannel(AudioDevice& device, float startVolume);
    void ReleaseChannel();
    void TakeChannelFrom(Sound& other);

    void StepFade(float seconds);
    bool HasFadedOut() const { return volume <= 0.0f && fadeTarget <= 0.0f; }
    void ApplyVolume();

    SoundData* data = nullptr;
    AudioChannel channel = AudioChannel::None;
    float volume = maxVolume / 2.0f;
    float fadeTarget = volume;
    float fadeRate = 0.0f;  ///< Volume per second, whichever way.
    int appliedVolume = -1; ///< What the device was last given.
    bool isOwnedBySystem = false;
};

/// A sound that has no place in the world.
class SoundStereo final : public Sound
{
public:
    using Sound::Sound;
};

} // namespace Velk

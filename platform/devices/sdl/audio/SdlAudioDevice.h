#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/audio/AudioDevice.h"
#include "platform/devices/sdl/SdlLibrary.h"

#include <cstdint>
#include <memory>

namespace Velk
{

class AudioMixer;

/// Plays WAV and Ogg Vorbis files through SDL's audio, mixed by our own mixer. A sample is decoded whole when it is
/// loaded; a stream is decoded as it plays.
class SdlAudioDevice final : public AudioDevice
{
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// False when SDL gives no output; GetErrorText then says why.
    bool IsOpen() const { return deviceId != 0; }

    std::unique_ptr<AudioClip> LoadSample(StringView path) override;
    std::unique_ptr<AudioClip> OpenStream(StringView path) override;
    AudioChannel Play(const AudioClip& clip, const ChannelSettings& settings) override;
    StringView GetErrorText() const override { return errorText; }
    void SetVolume(AudioChannel channel, int volume) override;
    void SetPosition(AudioChannel channel, const Vector3& position) override;
    void SetPaused(AudioChannel channel, bool isPaused) override;
    void Stop(AudioChannel channel) override;
    bool IsPlaying(AudioChannel channel) const override;
    int CountChannelsInUse() const override;
    double GetPlayPosition(AudioChannel channel) const override;

private:
    class Clip;

    /// Holds the device's thread out of the mixer while it lives.
    class Lock
    {
    public:
        explicit Lock(std::uint32_t deviceId);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::uint32_t deviceId;
    };

    static void MixInto(void* mixer, std::uint8_t* buffer, int byteCount);
    std::unique_ptr<AudioClip> Fail(StringView path, StringView reason);

    SdlLibrary library;
    std::uint32_t deviceId = 0;
    std::shared_ptr<AudioMixer> mixer;
    int nextSoundId = 0;
    DynamicString errorText;
};

} // namespace Velk

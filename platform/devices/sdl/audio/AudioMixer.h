#pragma once

#include "platform/devices/audio/AudioDevice.h"
#include "platform/devices/sdl/audio/SoundDecoder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velk
{

/// What a channel plays: a sample that many may share, or a stream of its own.
struct MixSource
{
    int soundId = 0;
    std::shared_ptr<const DecodedSound> sample;
    std::shared_ptr<SoundStream> stream;
};

/// Mixes the playing channels into the device's buffer, on the device's thread: each at its volume, and a 3D one
/// fainter beyond its distance and panned by where it lies from the listener. Every other call comes from the main
/// thread, which holds the device's lock for it.
class AudioMixer
{
public:
    static constexpr int maxChannels = 64;

    explicit AudioMixer(MixFormat format) : format(format) { voices.reserve(maxChannels); }

    MixFormat GetFormat() const { return format; }

    /// None when every channel plays a sound of the same or higher priority.
    AudioChannel Play(const MixSource& source, const ChannelSettings& settings);

    void StopSound(int soundId);
    void Stop(AudioChannel channel);
    void SetVolume(AudioChannel channel, int volume);
    void SetPosition(AudioChannel channel, const Vector3& position);
    void SetPaused(AudioChannel channel, bool isPaused);
    bool IsPlaying(AudioChannel channel) const;
    int CountChannelsInUse() const;
    double GetPlayPosition(AudioChannel channel) const;

    /// Fills the buffer, two channels interleaved.
    void Mix(std::span<float> output);

private:
    struct Voice
    {
        AudioChannel channel = AudioChannel::None;
        MixSource source;
        ChannelSettings settings;
        std::int64_t position = 0; ///< In frames; a loop starts over.
        bool isPaused = false;
        bool hasEnded = false;
    };

    Voice* Find(AudioChannel channel);
    const Voice* Find(AudioChannel channel) const;
    bool MakeRoom(int priority);
    void MixVoice(Voice& voice, std::span<float> output);
    int ReadVoice(Voice& voice, std::span<float> samples);

    MixFormat format;
    std::vector<Voice> voices;
    std::vector<float> scratch;
    int nextChannel = 0;
};

} // namespace Velk

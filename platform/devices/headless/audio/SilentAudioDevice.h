#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Velk
{

/// An audio device without output. It takes the length of a sound from its WAV or Ogg Vorbis file, and its channels
/// play, loop and end by the Clock.
class SilentAudioDevice final : public AudioDevice
{
public:
    static constexpr int defaultChannelCount = 64;

    /// A channel at one moment.
    struct ChannelState
    {
        AudioChannel channel = AudioChannel::None;
        DynamicString path;
        bool isStream = false;
        ChannelSettings settings; ///< With the latest volume and position.
        bool isPaused = false;
        double playPosition = 0.0; ///< Seconds into the sound; a loop starts over.
    };

    std::unique_ptr<AudioClip> LoadSample(StringView path) override { return Load(path, false); }
    std::unique_ptr<AudioClip> OpenStream(StringView path) override { return Load(path, true); }
    AudioChannel Play(const AudioClip& clip, const ChannelSettings& settings) override;
    StringView GetErrorText() const override { return errorText; }
    void SetVolume(AudioChannel channel, int volume) override;
    void SetPosition(AudioChannel channel, const Vector3& position) override;
    void SetPaused(AudioChannel channel, bool isPaused) override;
    void Stop(AudioChannel channel) override;
    bool IsPlaying(AudioChannel channel) const override;
    int CountChannelsInUse() const override;
    double GetPlayPosition(AudioChannel channel) const override;

    /// Holds for sounds that start from now on.
    void SetChannelCount(int count) { channelCount = count; }

    /// The channels that are playing or paused, in the order in which they started.
    std::vector<ChannelState> GetChannels() const;

    /// The samples and streams whose handles still exist.
    int CountClips() const;

private:
    struct Sound;
    class Clip;

    struct Voice
    {
        double GetSecondsPlayed() const;
        double GetPlayPosition() const;
        bool HasEnded() const;

        AudioChannel channel = AudioChannel::None;
        std::weak_ptr<const Sound> sound;
        ChannelSettings settings;
        std::int64_t startCounter = 0; ///< Each pause moves it on.
        std::optional<std::int64_t> pauseCounter;
    };

    std::unique_ptr<AudioClip> Load(StringView path, bool isStream);
    bool MakeRoom(int priority);
    Voice* FindVoice(AudioChannel channel);

    std::vector<Voice> voices; ///< One that has ended stays until the next sound starts.
    std::vector<std::weak_ptr<const Sound>> sounds;
    int channelCount = defaultChannelCount;
    int nextChannel = 0;
    StringView errorText;
};

} // namespace Velk

#include "platform/devices/sdl/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Velk
{
namespace
{

struct Gains
{
    float left = 1.0f;
    float right = 1.0f;
};

/// The listener faces +z with +x to the right. A sound fades as the inverse of its distance beyond the least, and is
/// panned with equal power, so that it is as loud in the middle as at either side.
Gains GetGains(const ChannelSettings& settings)
{
    const float volume = float(std::clamp(settings.volume, 0, ChannelSettings::maxVolume)) / ChannelSettings::maxVolume;
    if (!settings.is3D)
        return {volume, volume};

    const float distance = settings.position.GetLength();
    const float least = settings.minAttenuationDistance;
    const float attenuation = distance > least && distance > 0.0f ? (least > 0.0f ? least / distance : 0.0f) : 1.0f;
    const float side = distance > 0.0f ? std::clamp(settings.position.x / distance, -1.0f, 1.0f) : 0.0f;
    const float angle = (side + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float gain = volume * attenuation * std::numbers::sqrt2_v<float>;
    return {gain * std::cos(angle), gain * std::sin(angle)};
}

} // namespace

AudioChannel AudioMixer::Play(const MixSource& source, const ChannelSettings& settings)
{
    std::erase_if(voices, [](const Voice& voice) { return voice.hasEnded; });
    // A stream has one channel: playing it again ends the earlier one.
    if (source.stream)
        StopSound(source.soundId);
    if (std::ssize(voices) >= maxChannels && !MakeRoom(settings.priority))
        return AudioChannel::None;

    Voice& voice = voices.emplace_back(Voice{AudioChannel(nextChannel++), source, settings});
    nextChannel %= 1 << 30;
    const double startFrame = std::max(settings.startTime, 0.0) * format.framesPerSecond;
    if (source.stream)
        source.stream->Seek(settings.startTime);
    else
        voice.position = std::min(std::int64_t(startFrame), source.sample->GetFrameCount());
    return voice.channel;
}

/// Ends the sample of the lowest priority that lies below this one, the oldest of equals. A stream never gives way,
/// so it is passed over rather than keep the samples above it from giving way.
bool AudioMixer::MakeRoom(int priority)
{
    const auto lowest = std::ranges::min_element(voices, {}, [](const Voice& voice) {
        return voice.source.stream ? std::numeric_limits<int>::max() : voice.settings.priority;
    });
    if (lowest == voices.end() || lowest->source.stream || lowest->settings.priority >= priority)
        return false;
    voices.erase(lowest);
    return true;
}

void AudioMixer::StopSound(int soundId)
{
    std::erase_if(voices, [&](const Voice& voice) { return voice.source.soundId == soundId; });
}

void AudioMixer::Stop(AudioChannel channel)
{
    std::erase_if(voices, [&](const Voice& voice) { return voice.channel == channel; });
}

void AudioMixer::SetVolume(AudioChannel channel, int volume)
{
    if (Voice* voice = Find(channel))
        voice->settings.volume = volume;
}

void AudioMixer::SetPosition(AudioChannel channel, const Vector3& position)
{
    if (Voice* voice = Find(channel))
        voice->settings.position = position;
}

void AudioMixer::SetPaused(AudioChannel channel, bool isPaused)
{
    if (Voice* voice = Find(channel))
        voice->isPaused = isPaused;
}

bool AudioMixer::IsPlaying(AudioChannel channel) const
{
    return Find(channel) != nullptr;
}

int AudioMixer::CountChannelsInUse() const
{
    return int(std::ranges::count(voices, false, &Voice::hasEnded));
}

double AudioMixer::GetPlayPosition(AudioChannel channel) const
{
    const Voice* voice = Find(channel);
    return voice ? double(voice->position) / format.framesPerSecond : 0.0;
}

AudioMixer::Voice* AudioMixer::Find(AudioChannel channel)
{
    const auto found = std::ranges::find(voices, channel, &Voice::channel);
    return found != voices.end() && !found->hasEnded ? &*found : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioChannel channel) const
{
    return const_cast<AudioMixer*>(this)->Find(channel);
}

void AudioMixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    for (Voice& voice : voices)
    {
        if (!voice.isPaused && !voice.hasEnded)
            MixVoice(voice, output);
    }
}

void AudioMixer::MixVoice(Voice& voice, std::span<float> output)
{
    scratch.resize(output.size());
    const Gains gains = GetGains(voice.settings);
    std::size_t filled = 0;
    while (filled < output.size() && !voice.hasEnded)
    {
        const int frames = ReadVoice(voice, std::span(scratch).subspan(filled));
        if (frames == 0)
        {
            // A loop starts over; a sound that has no frames at all ends rather than spin.
            const bool canLoop = voice.settings.isLooping && voice.position > 0;
            voice.hasEnded = !canLoop;
            if (canLoop)
            {
                voice.position = 0;
                if (voice.source.stream)
                    voice.source.stream->Seek(0.0);
            }
            continue;
        }
        for (std::size_t sample = filled; sample < filled + std::size_t(frames) * MixFormat::channelCount; sample += 2)
        {
            output[sample] += scratch[sample] * gains.left;
            output[sample + 1] += scratch[sample + 1] * gains.right;
        }
        filled += std::size_t(frames) * MixFormat::channelCount;
    }
}

/// Frames from where the voice is; 0 at the end of its sound.
int AudioMixer::ReadVoice(Voice& voice, std::span<float> samples)
{
    int frames = 0;
    if (voice.source.stream)
    {
        frames = voice.source.stream->Read(samples);
    }
    else
    {
        const DecodedSound& sound = *voice.source.sample;
        frames = int(std::min<std::int64_t>(std::ssize(samples) / MixFormat::channelCount,
                                            sound.GetFrameCount() - voice.position));
        std::copy_n(sound.samples.begin() + voice.position * MixFormat::channelCount, frames * MixFormat::channelCount,
                    samples.begin());
    }
    voice.position += frames;
    return frames;
}

} // namespace Velk

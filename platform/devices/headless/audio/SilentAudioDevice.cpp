/*
 * Plays sounds in time only: Load measures how long a file lasts, Play notes when a voice starts,
 * and later questions are answered by comparing the Clock with that start. A Clip keeps its Sound
 * alive, while the voices and the list of sounds hold weak pointers, so destroying a clip ends its
 * voices without a call to the device. An ended voice can stay in the list until the next Play, so
 * methods that count or list channels test HasEnded first.
 */
#include "platform/devices/headless/audio/SilentAudioDevice.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/time/Clock.h"
#include "platform/devices/MediaFile.h"
#include "platform/devices/headless/audio/SoundLength.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace Velk
{

struct SilentAudioDevice::Sound
{
    DynamicString path;
    bool isStream = false;
    double length = 0.0; ///< Seconds.
};

/// The one owner of its sound, so the voices that play it end when it goes.
class SilentAudioDevice::Clip final : public AudioClip
{
public:
    explicit Clip(Sound sound) : sound(std::make_shared<Sound>(std::move(sound))) {}

    const std::shared_ptr<const Sound> sound;
};

double SilentAudioDevice::Voice::GetSecondsPlayed() const
{
    // During a pause the moment it began stands in for the present, so the time played stands
    // still.
    const std::chrono::nanoseconds played(pauseCounter.value_or(Clock::Get().GetCounter()) - startCounter);
    return settings.startTime + std::chrono::duration<double>(played).count();
}

double SilentAudioDevice::Voice::GetPlayPosition() const
{
    // HasEnded comes first because the sound may be gone, and then lock gives null.
    const double length = HasEnded() ? 0.0 : sound.lock()->length;
    // A loop wraps around: 5 seconds played of a 2-second sound is position 1. The test for 0
    // keeps fmod from a zero divisor.
    return length > 0.0 ? std::fmod(GetSecondsPlayed(), length) : 0.0;
}

bool SilentAudioDevice::Voice::HasEnded() const
{
    const auto played = sound.lock();
    // A looping voice ends only with its clip.
    return !played || (!settings.isLooping && GetSecondsPlayed() >= played->length);
}

std::unique_ptr<AudioClip> SilentAudioDevice::Load(StringView path, bool isStream)
{
    const auto bytes = FileSystem::FileExists(path) ? ReadMediaFile(path) : std::nullopt;
    const auto length = bytes ? MeasureSoundLength(*bytes) : std::nullopt;
    if (!length)
    {
        // The view points at a literal, which lasts as long as the program, so it can be kept.
        errorText = bytes ? u"Damaged or unsupported sound file" : u"The file cannot be read";
        return nullptr;
    }

    auto clip = std::make_unique<Clip>(Sound{path, isStream, *length});
    // Dropping the entries of destroyed clips here keeps the list from growing with each sound
    // ever loaded.
    std::erase_if(sounds, [](const auto& sound) { return sound.expired(); });
    sounds.push_back(clip->sound);
    return clip;
}

AudioChannel SilentAudioDevice::Play(const AudioClip& clip, const ChannelSettings& settings)
{
    // The cast is unchecked, so the clip must be one that Load of this class made.
    const auto& sound = static_cast<const Clip&>(clip).sound;
    // Sweeping comes before MakeRoom so that ended voices take up no channel. A stream has one
    // voice at a time: playing it again ends the earlier one.
    std::erase_if(voices, [&](const Voice& voice) {
        return voice.HasEnded() || (sound->isStream && voice.sound.lock() == sound);
    });
    if (!MakeRoom(settings.priority))
    {
        errorText = u"No channel is free";
        return AudioChannel::None;
    }

    const auto channel = AudioChannel(nextChannel);
    // Numbers run on instead of being reused at once, so the handle of an ended voice does not
    // reach a newer one. They wrap to 0 before int would overflow.
    nextChannel = nextChannel == maxInt ? 0 : nextChannel + 1;
    voices.push_back({channel, sound, settings, Clock::Get().GetCounter(), std::nullopt});
    // Going through SetVolume puts the starting volume within the same limits as later ones.
    SetVolume(channel, settings.volume);
    return channel;
}

/// Of the samples with the lowest priority, the oldest gives way.
bool SilentAudioDevice::MakeRoom(int priority)
{
    if (std::ssize(voices) < channelCount)
        return true;

    // A stream claims maxInt, which no priority exceeds, so it never gives way. The pointer needs
    // no test because Play has just removed the voices whose sound is gone.
    const auto getClaim = [](const Voice& voice) {
        return voice.sound.lock()->isStream ? maxInt : voice.settings.priority;
    };
    // Voices stand in the order they started and min_element returns the first of equals, which
    // makes it the oldest.
    const auto weakest = std::ranges::min_element(voices, {}, getClaim);
    // An equal priority is not enough to displace a voice. The list is empty here when the channel
    // count is 0.
    if (weakest == voices.end() || getClaim(*weakest) >= priority)
        return false;
    voices.erase(weakest);
    return true;
}

void SilentAudioDevice::SetVolume(AudioChannel channel, int volume)
{
    if (Voice* voice = FindVoice(channel))
        voice->settings.volume = Clamp(volume, 0, ChannelSettings::maxVolume);
}

void SilentAudioDevice::SetPosition(AudioChannel channel, const Vector3& position)
{
    if (Voice* voice = FindVoice(channel))
        voice->settings.position = position;
}

void SilentAudioDevice::SetPaused(AudioChannel channel, bool isPaused)
{
    Voice* voice = FindVoice(channel);
    // Pausing twice must not move the moment of the pause, and resuming a voice that is not paused
    // would read an empty optional below.
    if (!voice || voice->pauseCounter.has_value() == isPaused)
        return;

    // Resuming moves the start on by the length of the pause: started at 10, paused at 14 and
    // resumed at 20, the start becomes 16 and 4 have still been played.
    const std::int64_t now = Clock::Get().GetCounter();
    if (isPaused)
        voice->pauseCounter = now;
    else
        voice->startCounter += now - *std::exchange(voice->pauseCounter, std::nullopt);
}

void SilentAudioDevice::Stop(AudioChannel channel)
{
    std::erase_if(voices, [&](const Voice& voice) { return voice.channel == channel; });
}

bool SilentAudioDevice::IsPlaying(AudioChannel channel) const
{
    return std::ranges::any_of(voices,
                               [&](const Voice& voice) { return voice.channel == channel && !voice.HasEnded(); });
}

int SilentAudioDevice::CountChannelsInUse() const
{
    // Counts the voices for which HasEnded gives false, paused ones among them.
    return int(std::ranges::count(voices, false, &Voice::HasEnded));
}

double SilentAudioDevice::GetPlayPosition(AudioChannel channel) const
{
    const auto found = std::ranges::find(voices, channel, &Voice::channel);
    return found == voices.end() ? 0.0 : found->GetPlayPosition();
}

std::vector<SilentAudioDevice::ChannelState> SilentAudioDevice::GetChannels() const
{
    std::vector<ChannelState> states;
    for (const Voice& voice : voices)
    {
        if (voice.HasEnded())
            continue;
        const auto sound = voice.sound.lock();
        states.push_back({voice.channel, sound->path, sound->isStream, voice.settings, voice.pauseCounter.has_value(),
                          voice.GetPlayPosition()});
    }
    return states;
}

int SilentAudioDevice::CountClips() const
{
    return int(std::ranges::count_if(sounds, [](const auto& sound) { return !sound.expired(); }));
}

SilentAudioDevice::Voice* SilentAudioDevice::FindVoice(AudioChannel channel)
{
    const auto found = std::ranges::find(voices, channel, &Voice::channel);
    // The pointer leads into the vector, so it holds only until a voice is added or removed.
    return found == voices.end() ? nullptr : &*found;
}

} // namespace Velk

/*
 * Runs one sound instance on a channel that it gets and gives back through its SoundData. The
 * volume kept here leaves out the user's settings; GetEffectiveVolume works them in whenever the
 * device is to be told. A fade advances only through StepFade, and the device hears of it only
 * through ApplyVolume.
 */
#include "engine/media/sound/Sound.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundSystem.h"
#include "platform/devices/Devices.h"

#include <cmath>
#include <utility>

namespace Velk
{
namespace
{

// A fade over less than this is applied at once.
constexpr float minFadeDistance = 0.1f;

} // namespace

Sound::~Sound()
{
    SetData(nullptr);
}

void Sound::SetData(SoundData* newData)
{
    // The channel is counted in the old data, so it has to be given up while data still points
    // there.
    if (IsPlaying())
        SoundSystem::Get().FinishInstance(*this);
    data = newData;
}

int Sound::GetEffectiveVolume(float baseVolume) const
{
    if (!data)
        return 0;
    return Clamp(CeilToInt(SoundSystem::Get().GetVolumeFactor(*data) * baseVolume), 0, ChannelSettings::maxVolume);
}

void Sound::FadeTo(float target, float time)
{
    fadeTarget = target;

    // Times come from data files, and a fade that never ended would hold its channel for good.
    const float distance = Abs(target - volume);
    if (std::isfinite(time) && time > 0.0f && distance >= minFadeDistance)
    {
        // From 50 to 0 in 2 seconds gives 25 per second. The limit keeps a tiny time from giving
        // an infinite rate, which StepFade could multiply by 0 seconds into NaN.
        fadeRate = Min(distance / time, maxFloat);
        return;
    }

    volume = target;
    fadeRate = 0.0f;
    ApplyVolume();
}

AudioDevice* Sound::FindDevice() const
{
    return IsPlaying() ? Devices::Get().audio : nullptr;
}

bool Sound::AcquireChannel(AudioDevice& device, float startVolume)
{
    ChannelSettings settings = GetChannelSettings();
    settings.volume = GetEffectiveVolume(startVolume);
    // Needs data. On failure SoundData has already taken back its count, and the volumes here stay
    // as they were.
    channel = data->AcquireChannel(device, settings);
    if (!IsPlaying())
        return false;

    volume = startVolume;
    appliedVolume = settings.volume;
    return true;
}

void Sound::ReleaseChannel()
{
    // The device stops first: FindDevice needs the channel, and releasing the data may free the
    // clip being played.
    if (AudioDevice* device = FindDevice())
        device->Stop(channel);
    channel = AudioChannel::None;
    data->ReleaseChannel();
}

void Sound::TakeChannelFrom(Sound& other)
{
    // The playing count does not change, so both instances must have the same data. The fade is
    // not taken over.
    channel = std::exchange(other.channel, AudioChannel::None);
    volume = other.volume;
    appliedVolume = other.appliedVolume;
}

void Sound::StepFade(float seconds)
{
    volume = MoveToward(volume, fadeTarget, fadeRate * seconds);
}

void Sound::ApplyVolume()
{
    AudioDevice* device = FindDevice();
    if (!device)
        return;

    const int effectiveVolume = GetEffectiveVolume(volume);
    if (std::exchange(appliedVolume, effectiveVolume) != effectiveVolume)
        device->SetVolume(channel, effectiveVolume);
}

} // namespace Velk

/*
 * Starts, fades and ends sound instances on the channels of one audio device. PlaySound and
 * PlaySound3D create pooled instances and, like callers that keep their own, go through
 * StartInstance, which applies the rules and adds the instance to the playing list. That list is
 * the state the methods share, and FinishInstance takes an instance off it and releases its
 * channel. Update has to run in each frame, since it alone follows pause and focus, moves fades on
 * and clears away sounds that have ended.
 */
#include "engine/media/sound/SoundSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/media/sound/Sound3D.h"
#include "platform/devices/Devices.h"
#include "platform/devices/window/HostWindow.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Velk
{
namespace
{

struct TypeVolumeRule
{
    SettingKey setting = SettingKey::SoundEffectVolume;
    float scale = 1.0f;
};

constexpr EnumArray<SoundType, TypeVolumeRule> typeVolumeRules = {{{
    {SettingKey::SoundMusicVolume, 0.8f},
    {SettingKey::SoundEffectVolume, 1.0f},
    {SettingKey::SoundDialogueVolume, 1.0f},
    {SettingKey::SoundUIVolume, 1.0f},
}}};

constexpr float typeVolumeStep = 1.0f / 150.0f; ///< In each frame.
constexpr float frontEndThemeBoost = 2.0f;
constexpr float minStartVolume = 1.0f;

constexpr int movingSoundPeriod = 50; ///< Frames.
constexpr int stressTestPeriod = 30;  ///< Frames.
constexpr int stressTestAttempts = 40;

} // namespace

SoundSystem::SoundSystem() : instancePool(std::max(sizeof(SoundStereo), sizeof(Sound3D)), maxPlayingSounds)
{
    Settings::Get().AddCallback(*this);
}

SoundSystem::~SoundSystem()
{
    StopAll();
    Settings::Get().RemoveCallback(*this);
}

void SoundSystem::LoadSoundData()
{
    // Instances point to the sound data, so none may be left playing when the data is cleared.
    StopAll();
    soundData.Clear();

    useHardware = Settings::Get().GetBool(SettingKey::SoundUseHardware);
    soundData.LoadMusicData();
    soundData.LoadEffectData();
    soundData.LoadDialogueData();
    soundData.LinkAlternateGroups();
    isSoundDataLoaded = true;
}

void SoundSystem::OnSettingChanged(SettingKey key)
{
    if (key == SettingKey::SoundUseHardware && isSoundDataLoaded && Settings::Get().GetBool(key) != useHardware)
        LoadSoundData();
}

SoundData* SoundSystem::FindSoundData(StringView name, IfMissing ifMissing)
{
    SoundData* data = soundData.Find(name);
    // The exchange stands last, so that the flag is spent only when a report is made, not by a
    // silent search or one before loading.
    if (!data && ifMissing == IfMissing::Report && isSoundDataLoaded && !std::exchange(hasReportedMissingSound, true))
        ReportError("Sound not found: %s", name);
    return data;
}

void SoundSystem::PlaySound(StringView name)
{
    SoundData* data = FindSoundData(name);
    if (data && HasRoomFor(*data))
        StartOwnedInstance(instancePool.New<SoundStereo>(data));
}

void SoundSystem::PlaySound3D(StringView name, const Vector3& position)
{
    SoundData* data = FindSoundData(name);
    if (data && HasRoomFor(*data) && position.GetLength() <= data->threshold)
        StartOwnedInstance(instancePool.New<Sound3D>(data, position));
}

void SoundSystem::StartOwnedInstance(Sound* sound)
{
    sound->isOwnedBySystem = true;
    // A refused instance never reached the playing list, so nothing else would delete it.
    if (!StartInstance(*sound, sound->data->fadeInTime, Sound::maxVolume))
        instancePool.Delete(sound);
}

bool SoundSystem::StartInstance(Sound& sound, float fadeInTime, float volume)
{
    SoundData* data = sound.data;
    if (!data || (gamePaused && PausesWithGame(data->type)))
        return false;

    // The instance leaves the list first, so that it does not count against itself: with 64 sounds
    // playing it finds its old place free, and a dialogue does not block its own restart. If a
    // later rule refuses the start, it stays stopped.
    FinishInstance(sound);
    AudioDevice* device = Devices::Get().audio;
    if (!device || sound.GetEffectiveVolume(minStartVolume) == 0 || !HasRoomFor(*data) || IsSilenced())
        return false;

    // A stream plays only once at a time. It changes hands at the volume that it has, and stays open meanwhile.
    const Sound* predecessor = data->isStream ? FindPlayingInstance(*data) : nullptr;
    // The new channel is acquired before the predecessor gives up its own, which is what keeps the
    // stream open.
    const bool hasChannel =
        sound.AcquireChannel(*device, Max(minStartVolume, predecessor ? predecessor->volume : 0.0f));
    // The predecessor goes even if no channel was found, and may be deleted here, so nothing reads
    // it afterwards.
    if (predecessor)
        FinishIf([&](const Sound& other) { return &other == predecessor; });
    if (!hasChannel)
        return false;

    data->MarkStarted();
    sound.FadeTo(volume, fadeInTime);
    playing.PushBack(&sound);
    return true;
}

bool SoundSystem::HasRoomFor(const SoundData& data) const
{
    // A dialogue that is fading out is still on the list, and holds back the next one.
    return !playing.IsFull() && data.CanStart() && !(data.type == SoundType::Dialogue && IsDialoguePlaying());
}

bool SoundSystem::IsSilenced() const
{
    const bool lacksFocus = !windowHasFocus && Settings::Get().GetBool(SettingKey::SoundStopWhenWindowLosesFocus);
    return (muted || lacksFocus) && !stressTestRunning;
}

void SoundSystem::StopWithFadeOut(Sound& sound)
{
    // An idle instance may have no data, so the fade time is read only from one that plays.
    if (sound.IsPlaying())
        StopWithFadeOut(sound, sound.data->fadeOutTime);
}

void SoundSystem::StopWithFadeOut(Sound& sound, float fadeOutTime)
{
    if (!playing.Remove(&sound))
        return;

    // The channel keeps its position, so a plain instance can see any sound out.
    Sound* heir = instancePool.New<SoundStereo>(sound.data);
    heir->isOwnedBySystem = true;
    heir->TakeChannelFrom(sound);
    heir->FadeTo(0.0f, fadeOutTime);
    // Removing the old instance has left a place free, so the heir fits even when 64 sounds were
    // playing.
    playing.PushBack(heir);
}

// An instance that the system owns is deleted here, which leaves the caller's reference dead; one
// that a caller keeps can be started again.
void SoundSystem::FinishInstance(Sound& sound)
{
    if (!playing.Remove(&sound))
        return;

    sound.ReleaseChannel();
    if (sound.isOwnedBySystem)
        instancePool.Delete(&sound);
}

void SoundSystem::FinishIf(auto predicate)
{
    // Backwards, because FinishInstance shortens the list: going forwards, a sound that moves into
    // the gap would be skipped.
    for (int index = playing.GetCount() - 1; index >= 0; --index)
    {
        if (predicate(*playing[index]))
            FinishInstance(*playing[index]);
    }
}

void SoundSystem::StopAll()
{
    while (!playing.IsEmpty())
        FinishInstance(*playing.Back());
}

void SoundSystem::StopAllNonMusicSounds()
{
    FinishIf([](const Sound& sound) { return sound.data->type != SoundType::Music; });
}

const Sound* SoundSystem::FindPlayingInstance(const SoundData& data) const
{
    const auto found = std::ranges::find(playing, &data, &Sound::data);
    return found == playing.end() ? nullptr : *found;
}

bool SoundSystem::IsDialoguePlaying() const
{
    return std::ranges::any_of(playing, [](const Sound* sound) { return sound->data->type == SoundType::Dialogue; });
}

void SoundSystem::Update()
{
    AudioDevice* device = Devices::Get().audio;
    if (!device)
        return;

    const HostWindow* window = Devices::Get().window;
    windowHasFocus = !window || window->HasFocus();
    if (gamePaused != GameTime::Get().IsPaused())
    {
        gamePaused = !gamePaused;
        PauseOrResumeChannels(*device);
    }

    if (std::exchange(isStopAllRequested, false))
        StopAll();

    SmoothTypeVolumes();
    StepFades();
    // The count comes first in the condition, so it advances even without a moving sound source;
    // PlayStressTest times itself by it too.
    if (++frameCount % movingSoundPeriod == 0 && movingSounds)
        movingSounds->UpdateMovingSounds();

    // This comes last, so that a fade completed in this update gives up its channel at once.
    FinishIf([&](const Sound& sound) { return sound.HasFadedOut() || !device->IsPlaying(sound.channel); });
}

void SoundSystem::PauseOrResumeChannels(AudioDevice& device) const
{
    for (const Sound* sound : playing)
    {
        if (PausesWithGame(sound->data->type))
            device.SetPaused(sound->channel, gamePaused);
    }
}

void SoundSystem::SmoothTypeVolumes()
{
    for (const SoundType type : EnumValues<SoundType>())
    {
        const float setting = Settings::Get().GetFloat(typeVolumeRules[type].setting);
        typeVolumes[type] = MoveToward(typeVolumes[type], setting, typeVolumeStep);
    }
}

void SoundSystem::StepFades()
{
    const std::int64_t counter = Clock::Get().GetCounter();
    const std::chrono::nanoseconds elapsed(counter - std::exchange(counterAtLastFadeStep, counter));

    for (Sound* sound : playing)
    {
        // While the game is paused, fades of its sounds stand still, though their volume is still
        // applied. The time is measured all the same, so no fade jumps ahead on resuming.
        if (!gamePaused || !PausesWithGame(sound->data->type))
            sound->StepFade(std::chrono::duration<float>(elapsed).count());
        sound->ApplyVolume();
    }
}

float SoundSystem::GetVolumeFactor(const SoundData& data) const
{
    if (!IsValid(data.type))
        return 0.0f;

    // Once a music setting of 0.5 is reached, a track gets 0.5 * 0.8 = 0.4 and a front-end theme
    // 0.8. At a setting of 1 the theme's 1.6 is cut to 1.
    const float factor = typeVolumes[data.type] * typeVolumeRules[data.type].scale;
    return data.IsFrontEndTheme() ? Clamp(frontEndThemeBoost * factor, 0.0f, 1.0f) : factor;
}

void SoundSystem::PlayUISoundEvent(UISoundEvent event)
{
    if (uiSoundsEnabled && IsValid(event))
        PlaySound(FormatTempString("%s", EnumName(event)));
}

void SoundSystem::UpdateHoverSound()
{
    if (hoveredWindow != HoverKey() && hoveredWindow != lastHoveredWindow)
        PlayUISoundEvent(UISoundEvent::ButtonHover);
    // Clearing the key makes each button report itself anew. If the cursor goes from one button to
    // empty space and back, the last key is empty in between, so the same button sounds again.
    lastHoveredWindow = std::exchange(hoveredWindow, HoverKey());
}

void SoundSystem::PlayStressTest()
{
    if (frameCount % stressTestPeriod != 0 || soundData.GetCount() == 0)
        return;

    stressTestRunning = true;
    for (int attempt = 0; attempt < stressTestAttempts; ++attempt)
    {
        const SoundData& data = soundData[GetRandomIndex(soundData.GetCount(), RandomStreams::Get().presentation)];
        if (data.is3D)
            PlaySound3D(data.name, Vector3());
    }
    stressTestRunning = false;
}

int SoundSystem::CountChannelsInUse() const
{
    const AudioDevice* device = Devices::Get().audio;
    return device ? device->CountChannelsInUse() : 0;
}

} // namespace Velk

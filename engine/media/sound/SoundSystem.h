#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/containers/Pool.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/sound/MovingSoundSource.h"
#include "engine/media/sound/SoundDataPool.h"
#include "engine/media/sound/SoundType.h"
#include "engine/services/Settings.h"

#include <cstdint>
#include <span>
#include <variant>

namespace Velk
{

class Sound;

enum class UISoundEvent
{
    Invalid = -1,
    ButtonPress,
    ButtonHover,
    WindowOpen,
    WindowClose,
    Count
};

/// These are the names of the sounds.
constexpr EnumNames<UISoundEvent> NamesOf(UISoundEvent)
{
    return {"BUTTONPRESS", "BUTTONHOVER", "WINDOWOPEN", "WINDOWCLOSE"};
}

/// Decides whether, when and how loud each sound plays. A start that a rule forbids is refused without a word, and
/// without an audio device every start is. Main thread only.
class SoundSystem final : public GlobalSystem<SoundSystem>, private SettingsCallback
{
public:
    static constexpr int maxPlayingSounds = 64;

    /// Tells one thing under the cursor from another: a window's address, or a number for a button that is no window.
    using HoverKey = std::variant<std::monostate, const void*, int>;

    SoundSystem();
    ~SoundSystem() override;

    // The sound data.

    /// Stops every sound and reads the three files, whether for the first time or again.
    void LoadSoundData();
    bool IsSoundDataLoaded() const { return isSoundDataLoaded; }
    const SoundDataPool& GetSoundDataPool() const { return soundData; }

    /// Null for an unknown name. Only the first of a run is reported.
    SoundData* FindSoundData(StringView name, IfMissing ifMissing = IfMissing::Report);

    // Sounds that play to their end by themselves.

    void PlaySound(StringView name);

    /// The position is relative to the listener.
    void PlaySound3D(StringView name, const Vector3& position);

    // Instances that the caller keeps.

    /// One that is playing already begins anew.
    bool StartInstance(Sound& sound, float fadeInTime, float volume);

    /// The instance is idle at once, while the system lets what it was playing fade away.
    void StopWithFadeOut(Sound& sound);
    void StopWithFadeOut(Sound& sound, float fadeOutTime);

    /// Stops it at once.
    void FinishInstance(Sound& sound);

    // Everything that is playing.

    void StopAll();
    void StopAllNonMusicSounds();

    bool IsPlaying(const SoundData& data) const { return FindPlayingInstance(data) != nullptr; }
    const Sound* FindPlayingInstance(const SoundData& data) const;
    bool IsDialoguePlaying() const;
    std::span<const Sound* const> GetPlayingSounds() const { return playing; }

    /// Once in each frame: follows the pause, the focus and the volume settings, and moves the fades on.
    void Update();

    /// The source is borrowed; null for none.
    void SetMovingSoundSource(MovingSoundSource* source) { movingSounds = source; }
    MovingSoundSource* GetMovingSoundSource() const { return movingSounds; }

    /// While it is muted, nothing starts.
    void SetMuted(bool isMuted) { muted = isMuted; }

    /// What the user's settings leave of a sound's volume, from 0 to 1.
    float GetVolumeFactor(const SoundData& data) const;

    // The user interface.

    void PlayUISoundEvent(UISoundEvent event);
    bool AreUISoundsEnabled() const { return uiSoundsEnabled; }
    void SetUISoundsEnabled(bool isEnabled) { uiSoundsEnabled = isEnabled; }

    /// A button says so in every frame in which the cursor is over it.
    void SetHoveredWindow(HoverKey window) { hoveredWindow = window; }

    /// Follows each frame's cursor query, and plays the hover sound if the cursor has come to another button.
    void UpdateHoverSound();

    // For developers.

    /// The next update stops every sound and withdraws the request.
    void RequestStopAll() { isStopAllRequested = true; }
    bool IsStopAllRequested() const { return isStopAllRequested; }

    /// In every thirtieth frame, starts many 3D sounds at the listener, even while muted.
    void PlayStressTest();

    int CountChannelsInUse() const;

private:
    void OnSettingChanged(SettingKey key) override;

    bool IsSilenced() const;
    bool HasRoomFor(const SoundData& data) const;
    void StartOwnedInstance(Sound* sound);
    void FinishIf(auto predicate);

    void SmoothTypeVolumes();
    void StepFades();
    void PauseOrResumeChannels(AudioDevice& device) const;

    SoundDataPool soundData;
    bool isSoundDataLoaded = false;
    bool useHardware = false; ///< The setting as it was when the data were loaded.
    bool hasReportedMissingSound = false;

    Pool instancePool;
    FixedVector<Sound*, maxPlayingSounds> playing; ///< Exactly the instances that hold a channel, oldest first.
    EnumArray<SoundType, float> typeVolumes;

    MovingSoundSource* movingSounds = nullptr;
    std::uint32_t frameCount = 0;
    std::int64_t counterAtLastFadeStep = 0;

    bool gamePaused = false;
    bool muted = false;
    bool windowHasFocus = false;
    bool stressTestRunning = false;
    bool isStopAllRequested = false;

    bool uiSoundsEnabled = true;
    HoverKey hoveredWindow;
    HoverKey lastHoveredWindow;
};

} // namespace Velk

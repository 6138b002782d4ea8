#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/sound/SoundType.h"
#include "platform/devices/audio/AudioDevice.h"

#include <memory>
#include <optional>

namespace Velk
{

/// One sound that the game can play: its file, the rules for playing it, and what of it is playing now.
class SoundData
{
public:
    static constexpr int maxAlternates = 4;
    static constexpr float notMusic = -1.0f;

    /// Whether its limits allow one more instance just now.
    bool CanStart() const;

    /// Starts the file on a channel, loading it first if need be. The sound's own rules complete the settings.
    AudioChannel AcquireChannel(AudioDevice& device, ChannelSettings settings);

    /// The last channel takes the loaded file with it, unless the sound is resident.
    void ReleaseChannel();

    /// Notes that it starts now, which counts as a start of its alternates too.
    void MarkStarted();

    /// The track of the menus, which is played louder than the others.
    bool IsFrontEndTheme() const { return type == SoundType::Music && name == u"MUSIC_FRONTEND"; }

    int GetPlayingCount() const { return playingCount; }

    /// In seconds of game time; -1 before the first start.
    float GetLastStartTime() const { return lastStartTime; }

    FixedString<64> name;
    FixedString<64> fileName;
    SoundType type = SoundType::Invalid;
    bool is3D = false;
    bool isStream = false;
    bool isLooping = false;
    bool isResident = false;
    int priority = 0;
    float threshold = 0.0f;          ///< It does not start farther from the listener than this.
    float minAttenuationDist = 0.0f; ///< Up to here it has its full volume.
    int maxNumPlayingSimultaneously = 0;
    float minRespawnTime = 0.0f; ///< Seconds between starts.
    float fadeInTime = 0.0f;     ///< Seconds.
    float fadeOutTime = 0.0f;    ///< Seconds.

    FixedString<256> alternateGroup; ///< Empty for none.
    FixedVector<SoundData*, maxAlternates> alternates;

    // The mood that a music track suits, and how far from that it still does.
    float actionLevel = notMusic;
    float actionRange = notMusic;
    float emotionLevel = notMusic;
    float emotionRange = notMusic;

private:
    void LoadClip(AudioDevice& device);
    void ReportLoadFailure(StringView reason) const;
    void StampStartTime();

    std::optional<DynamicString> path; ///< Kept once found, since most sounds are loaded again and again.
    std::unique_ptr<AudioClip> clip;
    int playingCount = 0;
    float lastStartTime = -1.0f;
    Timer respawnTimer; ///< On real time, so that a button still clicks while the game stands still.
};

} // namespace Velk

#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/ArchivableTimer.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/sound/SoundIDVector.h"
#include "engine/media/sound/SoundMusic.h"
#include "engine/media/sound/music/MusicMood.h"
#include "engine/media/sound/music/MusicScene.h"

#include <list>

namespace Velk
{

class DebugTextRender;

/// Plays one track at a time, chosen to suit what is going on where the user is looking.
class MusicSystem : public GlobalSystem<MusicSystem>
{
public:
    /// A track that would suit.
    struct ValidMusic
    {
        const SoundData* data = nullptr;
        float correlation = 0.0f; ///< Lower is better.
    };

    enum class ScareThemes
    {
        Exclude,
        Include
    };

    /// Reads the themes that any race may hear. Without a file to read, they stay as they were.
    void LoadMusicData();

    /// The scene is borrowed; null for none.
    void SetScene(const MusicScene* newScene) { scene = newScene ? newScene : &emptyScene; }

    /// Once in each frame, after the sound system's update.
    void Update();

    /// While music is not allowed, as during a movie, none is heard.
    void SetAllowMusic(bool isAllowed) { allowMusic = isAllowed; }

    /// The menus have a theme of their own, which a game never plays.
    void SetFrontEndMusic(bool isInFrontEnd);

    void OnGalaxyStarted();

    /// Forgets every place and its track.
    void ClearContexts();

    /// In the current place; nothing happens before the first update has found one.
    void PlayTrack(StringView name);

    /// Has an update choose another track.
    void SkipTrack();

    /// Chooses one of the announcements of the player's race, which the next update plays.
    void PickAnnouncement(int playerIndex);

    /// From 0 to Sound::maxVolume.
    float GetMusicVolume() const;

    bool IsValidMusic(const SoundData* track, float action, float emotion) const;

    /// The valid themes of the local player's race, of the scare player's and of all races, best first.
    DynamicVector<ValidMusic> CollectValidMusic(const SoundData* excluded, float action, float emotion,
                                                ScareThemes scareThemes) const;

    void PrintDebugPage(DebugTextRender& page, bool showChoices) const;

private:
    static constexpr int bestChoiceCount = 4;

    /// A place in the galaxy, which keeps its track for the user's return.
    struct MusicContext
    {
        void SetTrack(StringView name);

        int owner = MusicSituation::openSpace;
        FixedString<256> trackName;
        float position = 0.0f;    ///< Seconds into the track.
        float lastVisited = 0.0f; ///< Game time.
        float volume = 0.0f;
        int scarePlayer = MusicSituation::noPlayer;
        bool noAnnouncements = false; ///< Its track is one, which another must not cut short.
    };

    void EnterContext(int place);
    MusicContext& FindOrAddContext(int place);
    void RefreshCurrentContext();

    bool IsChangeDue() const;
    void ChangeTrack();
    const SoundData* ChooseTrack(const SoundData* excluded) const;
    DynamicVector<ValidMusic> CollectChoices(const SoundData* excluded) const;
    bool SuitsMood(const SoundData* track) const { return IsValidMusic(track, mood.action, mood.emotion); }

    void PlayAnnouncement();
    bool IsAnnouncing() const { return currentContext && currentContext->noAnnouncements && music.IsPlaying(); }
    void StartContextTrack(const MusicContext& context);
    void StopTrack();

    void PrintTrack(DebugTextRender& page) const;
    void PrintContexts(DebugTextRender& page) const;
    void PrintChoices(DebugTextRender& page) const;

    MusicScene emptyScene;
    const MusicScene* scene = &emptyScene;
    MusicSituation situation;
    MusicMood mood;

    SoundMusic music;
    SoundIDVector themes;
    std::list<MusicContext> contexts;
    MusicContext* currentContext = nullptr;
    SoundID announcement;

    bool allowMusic = false;
    bool frontEndMusic = true;
    bool noScareThemes = false;
    ArchivableTimer changeTimer; ///< Since the track started, in game time.
    Timer choiceTimer;           ///< Since a track was last looked for.
};

} // namespace Velk

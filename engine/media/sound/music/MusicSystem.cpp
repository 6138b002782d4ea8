/*
 * Keeps one music instance playing a track that fits the current mood, and remembers a track and a
 * position for each place visited. Update first sets the situation and the mood, then enters the
 * place if it has changed, refreshes its record, and last plays a pending announcement or looks
 * for another track. The later steps read what the earlier ones set, so the order matters. An
 * empty track name in a context means that its track was given up, which is how a skip leads to a
 * new choice.
 */
#include "engine/media/sound/music/MusicSystem.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/media/sound/SoundDataFile.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Velk
{
namespace
{

// Seconds of real time.
constexpr float trackFadeInTime = 2.0f;
constexpr float replacedTrackFadeOutTime = 0.0f;
constexpr float volumeChangeTime = 1.0f;
constexpr float choiceInterval = 1.0f; ///< A search that finds nothing, or a start that fails, is not repeated sooner.

// Seconds of game time.
constexpr float minTrackTime = 20.0f; ///< So that a skirmish does not toss the music to and fro.
constexpr float contextMemoryTime = 120.0f;
constexpr float recencyTime = 1800.0f;
constexpr float longAgo = -1000000.0f;

constexpr float emotionWeight = 0.5f;

constexpr float gameVolumeFactor = 0.7f;
constexpr float dialogueVolumeDrop = 0.3f;
constexpr float minBattleAction = 0.1f;
constexpr float nearBattleDistance = 5000.0f;
constexpr float farBattleDistance = 20000.0f;

SoundData* FindTrack(StringView name, IfMissing ifMissing)
{
    SoundData* data = SoundSystem::Get().FindSoundData(name, ifMissing);
    return data && data->type == SoundType::Music ? data : nullptr;
}

float GetCorrelation(const SoundData& track, float action, float emotion)
{
    const float age = GameTime::Get().GetSeconds() - track.GetLastStartTime();
    const float recency = Clamp(1.0f - age / recencyTime, 0.0f, 1.0f);
    // Lower is better. A track last started 900 seconds ago, 0.2 off in action and 0.4 off in
    // emotion, scores 0.5 + 0.2 + 0.2 = 0.9; after 1800 seconds or more it would score 0.4.
    return recency + Abs(track.actionLevel - action) + emotionWeight * Abs(track.emotionLevel - emotion);
}

} // namespace

void MusicSystem::MusicContext::SetTrack(StringView name)
{
    trackName = name;
    position = 0.0f;
    noAnnouncements = false;
}

void MusicSystem::LoadMusicData()
{
    LoadSoundDataFile(u"Game.musicdata",
                      [this](Fields& fields) { fields.List("musicThemeCount", "musicTheme", themes); });
}

void MusicSystem::SetFrontEndMusic(bool isInFrontEnd)
{
    if (std::exchange(frontEndMusic, isInFrontEnd) != isInFrontEnd)
        SkipTrack();
}

void MusicSystem::OnGalaxyStarted()
{
    // With a start this far back, the minimum track time has already passed, so a track that does
    // not suit the new game need not play out its 20 seconds.
    changeTimer.startTime = longAgo;
    allowMusic = true;
    noScareThemes = true;
}

void MusicSystem::ClearContexts()
{
    contexts.clear();
    // This pointed into the list just cleared; with null, the next update enters a place anew.
    currentContext = nullptr;
    announcement = SoundID();
}

void MusicSystem::Update()
{
    if (!allowMusic)
    {
        StopTrack();
        return;
    }

    situation = frontEndMusic ? MusicSituation() : scene->GetSituation();
    mood = MusicMood::Measure(situation);

    // An announcement draws the user's eye elsewhere, and is still heard out.
    if (!currentContext || (currentContext->owner != situation.place && !IsAnnouncing()))
        EnterContext(situation.place);
    RefreshCurrentContext();

    if (announcement.IsSet())
        PlayAnnouncement();
    else if (IsChangeDue())
        ChangeTrack();
}

/// A place takes up its own track again if that still suits. Failing that, one that suits plays on.
void MusicSystem::EnterContext(int place)
{
    MusicContext& context = FindOrAddContext(place);
    currentContext = &context;

    const SoundData* playingTrack = music.IsPlaying() ? music.GetData() : nullptr;
    const SoundData* ownTrack = FindTrack(context.trackName, IfMissing::StaySilent);
    const bool isRemembered = GameTime::Get().GetSeconds() - context.lastVisited <= contextMemoryTime;
    // A place just added has no track name, so its own track is null and SuitsMood refuses it. A
    // track that is already playing is not restarted, and an announcement is not taken up again.
    if (isRemembered && !context.noAnnouncements && ownTrack != playingTrack && SuitsMood(ownTrack))
    {
        StopTrack();
        context.volume = GetMusicVolume();
        StartContextTrack(context);
        return;
    }

    // SetTrack puts the position at 0, but RefreshCurrentContext reads the real one later in the
    // same update. An empty name makes IsChangeDue ask for a new track.
    context.SetTrack(SuitsMood(playingTrack) ? playingTrack->name.View() : StringView());
}

MusicSystem::MusicContext& MusicSystem::FindOrAddContext(int place)
{
    const auto found = std::ranges::find(contexts, place, &MusicContext::owner);
    if (found != contexts.end())
        return *found;

    // A std::list does not move its elements, so currentContext stays valid when a place is added.
    contexts.emplace_back().owner = place;
    return contexts.back();
}

void MusicSystem::RefreshCurrentContext()
{
    MusicContext& context = *currentContext;

    // An announcement that has ended makes way for the next, even where no track suits to replace it.
    if (context.noAnnouncements && !music.IsPlaying())
        context.SetTrack({});

    context.scarePlayer = situation.scarePlayer;
    context.lastVisited = GameTime::Get().GetSeconds();
    context.position = music.GetPlayPosition();
    context.volume = GetMusicVolume();
    // Only a new target starts a fade; if one were started in every frame, it would not finish
    // within its one second.
    if (music.GetFadeTarget() != context.volume)
        music.FadeTo(context.volume, volumeChangeTime);
}

bool MusicSystem::IsChangeDue() const
{
    // This limit holds even when there is no track or it has ended, which otherwise calls for a
    // change at once. A track that merely ceased to suit must also have had its 20 seconds.
    if (choiceTimer.IsStarted() && choiceTimer.GetElapsedTime() < choiceInterval)
        return false;
    if (currentContext->trackName.IsEmpty() || !music.IsPlaying())
        return true;
    return !SuitsMood(music.GetData()) && changeTimer.GetElapsedTime() >= minTrackTime;
}

/// With nothing to change to, a track that has only ceased to suit plays on, but one that was given up stops.
void MusicSystem::ChangeTrack()
{
    choiceTimer.Start();

    // The instance's present track is left out at first, so that another is preferred. If it alone
    // suits, the second search can return it, and it starts again from 0.
    const SoundData* track = ChooseTrack(music.GetData());
    if (!track)
        track = ChooseTrack(nullptr);

    if (track)
        PlayTrack(track->name);
    else if (currentContext->trackName.IsEmpty())
        StopTrack();
}

const SoundData* MusicSystem::ChooseTrack(const SoundData* excluded) const
{
    const DynamicVector<ValidMusic> choices = CollectChoices(excluded);
    if (choices.IsEmpty())
        return nullptr;
    // The pick is random among the best four, or among all if there are fewer, so the closest
    // match does not always win.
    return choices[GetRandomIndex(Min(choices.GetCount(), bestChoiceCount), RandomStreams::Get().presentation)].data;
}

DynamicVector<MusicSystem::ValidMusic> MusicSystem::CollectChoices(const SoundData* excluded) const
{
    const ScareThemes scareThemes = noScareThemes ? ScareThemes::Exclude : ScareThemes::Include;
    return CollectValidMusic(excluded, mood.action, mood.emotion, scareThemes);
}

DynamicVector<MusicSystem::ValidMusic> MusicSystem::CollectValidMusic(const SoundData* excluded, float action,
                                                                      float emotion, ScareThemes scareThemes) const
{
    DynamicVector<ValidMusic> candidates;
    const auto addValidMusic = [&](std::span<const SoundID> names) {
        for (const SoundID& name : names)
        {
            const SoundData* track = FindTrack(name.GetName(), IfMissing::StaySilent);
            // IsValidMusic refuses null, so the track can be dereferenced below. A track named in
            // two lists is added twice.
            if (track != excluded && IsValidMusic(track, action, emotion))
                candidates.PushBack({track, GetCorrelation(*track, action, emotion)});
        }
    };

    const int localPlayer = scene->GetLocalPlayer();
    if (localPlayer != MusicSituation::noPlayer)
        addValidMusic(scene->GetRaceMusic(localPlayer).themes);

    const int scarePlayer = currentContext ? currentContext->scarePlayer : MusicSituation::noPlayer;
    if (scareThemes == ScareThemes::Include && scarePlayer != MusicSituation::noPlayer)
        addValidMusic(scene->GetRaceMusic(scarePlayer).scareThemes);

    addValidMusic(themes);
    // The sort is stable, so tracks with equal scores stay in the order of the lists, with race
    // themes ahead of the general ones.
    std::ranges::stable_sort(candidates, {}, &ValidMusic::correlation);
    return candidates;
}

bool MusicSystem::IsValidMusic(const SoundData* track, float action, float emotion) const
{
    if (!track || track->IsFrontEndTheme() != frontEndMusic)
        return false;
    return Abs(track->actionLevel - action) <= track->actionRange &&
           Abs(track->emotionLevel - emotion) <= track->emotionRange;
}

void MusicSystem::PlayTrack(StringView name)
{
    if (!currentContext)
        return;

    StopTrack();
    currentContext->SetTrack(name);
    StartContextTrack(*currentContext);
}

void MusicSystem::SkipTrack()
{
    if (currentContext)
        currentContext->SetTrack({});
    // The old track plays on for now; with the timer stopped, the next update can search without
    // waiting out the interval.
    choiceTimer.Stop();
}

void MusicSystem::PickAnnouncement(int playerIndex)
{
    if (playerIndex == MusicSituation::noPlayer || !currentContext || currentContext->noAnnouncements)
        return;

    const std::span<const SoundID> names = scene->GetRaceMusic(playerIndex).announcements;
    if (!names.empty())
        announcement = names[GetRandomIndex(int(names.size()), RandomStreams::Get().presentation)];
}

void MusicSystem::PlayAnnouncement()
{
    // The announcement is cleared as it is handed over, so one whose track fails to start is not
    // tried again in every frame.
    PlayTrack(std::exchange(announcement, SoundID()).GetName());
    // This has to follow PlayTrack, because SetTrack resets the flag. If the start failed, it
    // stays false and an ordinary track can follow.
    currentContext->noAnnouncements = music.IsPlaying();
}

void MusicSystem::StartContextTrack(const MusicContext& context)
{
    if (!allowMusic || context.trackName.IsEmpty())
        return;

    // Both callers have stopped the music by now, so the data changes only on an idle instance. An
    // unknown name gives null, which StartInstance refuses.
    music.SetData(FindTrack(context.trackName, IfMissing::Report));
    music.SetStartTime(context.position);
    SoundSystem::Get().StartInstance(music, trackFadeInTime, context.volume);
    changeTimer.Start();
}

void MusicSystem::StopTrack()
{
    SoundSystem::Get().StopWithFadeOut(music, replacedTrackFadeOutTime);
}

float MusicSystem::GetMusicVolume() const
{
    float factor = frontEndMusic ? 1.0f : gameVolumeFactor;
    // A battle seen from nearby raises the factor to 1, and distance brings it back to the base.
    // In a game, a camera at 12500 is halfway, which gives 0.85, and a dialogue lowers that to
    // 0.55.
    if (Settings::Get().GetBool(SettingKey::ChangeMusicVolumeInBattle) && mood.action > minBattleAction)
        factor = MapRangeClamped(1.0f, nearBattleDistance, factor, farBattleDistance, scene->GetCameraDistance());
    if (SoundSystem::Get().IsDialoguePlaying())
        factor -= dialogueVolumeDrop;
    return factor * Sound::maxVolume;
}

} // namespace Velk

/*
 * Filters raised events, sounds them, files them in per-category lists and answers the interface's
 * questions about those lists. A local event passes the conditions, the throttle, the sound and
 * the listing in that order, and the listener hears it last; another player's event goes from its
 * throttle straight to the listener. Ids from one rising counter tie selections to events. Listed
 * events hold raw entity pointers, so OnEntityRemoved must run before an entity is destroyed.
 */
#include "game/session/events/GameEventSystem.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IGameEvent.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/events/GameEventData.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The lists age once a game second.
constexpr int ticksPerUpdate = 100;

// Null goes in and comes out, so callers can pass an event's focus without checking it; an entity
// that is no child has no orbit body either.
Entity* GetOrbitBodyOf(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetOrbitBody() : nullptr;
}

/// Seconds from `start` to `now`.
double Since(float start, float now)
{
    return double(now) - start;
}

} // namespace

// Both references are kept, so the galaxy and the flag must outlive this object. A null view
// becomes the inert one, which lets the methods call through the pointer unchecked.
GameEventSystem::GameEventSystem(Galaxy& galaxy, const bool& isGameRunning, GameEventView* view)
    : galaxy(galaxy), isGameRunning(isGameRunning), view(view ? view : &inertView)
{
    // A start of 0 would mute early sounds: at game second 3 with a throttle of 5, 3 - 0 is not
    // above 5, while 3 + 10000 is.
    lastSoundTime.items.fill(neverSounded);
}

void GameEventSystem::LoadDefinitions()
{
    GameEventData::Get().Load();
}

float GameEventSystem::Now()
{
    return float(GameClock::Get().GetGameTime());
}

void GameEventSystem::AddGameEvent(const GameEvent& event)
{
    AddLocalPlayerEvent(event);
}

void GameEventSystem::AddGameEvent(int playerIndex, const GameEvent& event)
{
    if (LocalPlayer::Get().HasPlayer() && playerIndex == LocalPlayer::Get().GetIndex())
        AddLocalPlayerEvent(event);
    else
        TellOtherPlayerEvent(playerIndex, event);
}

void GameEventSystem::TellOtherPlayerEvent(int playerIndex, const GameEvent& event)
{
    if (!isGameRunning || !IsValid(event.id) || playerIndex < 0 || playerIndex >= normalPlayerCount ||
        !listener->HearsEveryPlayer())
        return;
    const GameEventDef& def = GameEventData::Get().GetDef(event.id);
    if (def.categoryId == GameEventCategory::Invalid)
        return;

    // The same throttle as the local player's, on times of this player's own.
    const Entity* orbitBody = GetOrbitBodyOf(event.focusEntity);
    const float now = Now();
    if (orbitBody)
    {
        // The key holds the orbit body's ID, not its pointer, so OnEntityRemoved has nothing to
        // clear here. With an entityThrottleTime of 30 and a stamp at 100, an event at 129 is
        // dropped and one at 130 passes.
        const auto last = otherPlayerThrottles.find({playerIndex, orbitBody->GetID(), event.id});
        if (last != otherPlayerThrottles.end() && Since(last->second, now) < def.entityThrottleTime)
            return;
        otherPlayerThrottles[{playerIndex, orbitBody->GetID(), event.id}] = now;
        // Stamping the shared type makes this event hold that one back at the same body, for as
        // long as that type's own entityThrottleTime says.
        if (IsValid(def.thottleSharedGameEventId))
            otherPlayerThrottles[{playerIndex, orbitBody->GetID(), def.thottleSharedGameEventId}] = now;
    }
    listener->OnGameEventTold(playerIndex, event);
}

void GameEventSystem::AddLocalPlayerEvent(const GameEvent& event)
{
    if (!LocalPlayer::Get().HasPlayer() || !isGameRunning || !IsValid(event.id))
        return;

    const GameEventDef& def = GameEventData::Get().GetDef(event.id);
    if (!IsShownAfterConditions(event, def))
        return;
    // The check has to precede the stamp, or the event would be measured against its own time.
    if (IGameEvent::IsThrottledAtOrbitBody(event.focusEntity, event.id))
        return;
    IGameEvent::StampThrottle(event.focusEntity, event.id);
    PlaySound(event, def);

    // A type without a category ends here: it has been stamped and offered to PlaySound, but
    // enters no list and reaches no listener.
    if (def.categoryId == GameEventCategory::Invalid)
        return;
    AddToCategory(event, def.categoryId, def.shouldRemoveAllSimilarEvents);
    const GameEvents& listed = categories[def.categoryId].gameEvents;
    // AddToCategory numbered the event with the current nextInstanceId, so the last entry bears
    // that number only if the event survived the cull. The comparison must therefore come before
    // the increment.
    const bool isKept = !listed.IsEmpty() && listed.Back().instanceId == nextInstanceId;
    ++nextInstanceId;
    lastSelectedInstanceId = -1;
    lastSelectedTime = Now();
    // An event that the cull lists dropped as it came was never shown.
    if (isKept)
        listener->OnGameEventTold(LocalPlayer::Get().GetIndex(), listed.Back());
}

bool GameEventSystem::IsShownAfterConditions(const GameEvent& event, const GameEventDef& def)
{
    // An event about the place that the camera follows needs no telling, but still counts against its throttle.
    if (def.onlyAddIfNotFocused && event.GetOrbitBody() == GetOrbitBodyOf(view->GetCameraFocusEntity()))
    {
        IGameEvent::StampThrottle(event.focusEntity, event.id);
        return false;
    }
    // Unlike the first test, this one and the next reject without a stamp, so the same news can
    // still be told once the selection or the camera has changed.
    if (def.onlyAddIfSelected && !(event.focusEntity && view->IsSelected(*event.focusEntity)))
        return false;
    if (def.onlyAddIfNotInView)
    {
        Entity* orbitBody = GetOrbitBodyOf(event.focusEntity);
        if (orbitBody && view->IsCameraWithinOrbitBodyRadius(*orbitBody))
            return false;
    }
    return true;
}

void GameEventSystem::PlaySound(const GameEvent& event, const GameEventDef& def)
{
    const int localIndex = LocalPlayer::Get().GetIndex();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* localPlayer = players.GetActivePlayer();
    if (localIndex < 0 || localIndex >= normalPlayerCount || !localPlayer)
        return;

    const float now = Now();
    // This throttle is per type across all places, and strict: with a limit of 5, a sound exactly
    // 5 seconds after the last stays silent.
    if (!(Since(lastSoundTime[event.id], now) > def.globalSoundThrottleTime))
        return;
    lastSoundTime[event.id] = now;

    const int actionPlayerIndex = event.focusAction.playerIndex;
    // An event that names a player is announced with that player's race sound. If no such player
    // is found, the local player's race serves.
    Entity* player = actionPlayerIndex != -1 ? players.FindPlayer(actionPlayerIndex) : nullptr;
    const IPlayer* race = (player ? player : localPlayer)->GetIPlayer();
    if (race)
    {
        const SoundID& sound = race->GetRace().data.gameEventData.sounds[event.id];
        if (sound.IsSet())
            view->PlayInterfaceSound(sound.GetName());
    }

    if (event.id == GameEventType::NewPlanetDiscovered)
    {
        const int ownerIndex = GetOwnerPlayerIndex(event.focusEntity);
        if (ownerIndex != -1)
            view->PlayRaceTheme(ownerIndex);
    }
}

void GameEventSystem::AddToCategory(const GameEvent& event, GameEventCategory category, bool removeSimilar)
{
    CategoryInfo& info = categories[category];
    GameEvents& events = info.gameEvents;
    info.selectedInstanceId = -1;
    info.selectionTime = Now();

    if (events.IsFull())
        events.RemoveAt(0);

    // An event that opens a screen stands for itself, whatever its like in the list.
    if (removeSimilar && event.focusAction.type == GameEventFocusActionType::Invalid)
    {
        Entity* orbitBody = event.GetOrbitBody();
        for (int index = events.GetCount() - 1; index >= 0; --index)
        {
            const GameEvent& listed = events[index];
            // Either the same place or the same focus is enough. Two nulls compare equal too, so
            // events of one type that have no focus replace each other.
            if (listed.id == event.id &&
                (listed.GetOrbitBody() == orbitBody || listed.focusEntity == event.focusEntity))
                events.RemoveAt(index);
        }
    }

    GameEvent& added = events.EmplaceBack(event);
    added.instanceId = nextInstanceId;
    ApplyCullLists(events);
}

// The types of a cull list share one budget: with maxCount 2, types A then B, and a list A1 B2 A3
// B4, the walk keeps A3 and A1, then removes B4 and B2. The event just appended can be among those
// removed.
void GameEventSystem::ApplyCullLists(GameEvents& events)
{
    // The types named first in a cull list win over later ones, and the newest events of a type over older ones.
    for (const GameEventCullList& cullList : GameEventData::Get().cullLists)
    {
        int kept = 0;
        for (const GameEventType type : cullList.events)
        {
            for (int index = events.GetCount() - 1; index >= 0; --index)
            {
                if (events[index].id != type)
                    continue;
                if (kept < cullList.maxCount)
                    ++kept;
                else
                    events.RemoveAt(index);
            }
        }
    }
}

void GameEventSystem::Reset()
{
    const float now = Now();
    for (CategoryInfo& info : categories)
    {
        info.gameEvents.Clear();
        info.selectedInstanceId = -1;
        info.selectionTime = now;
    }
    lastSelectedInstanceId = -1;
    lastSelectedTime = now;
    lastSelectedFocusEntity = nullptr;
    // Stamps from a later time would mute a game whose clock starts lower: a stamp of 900 read at
    // 5 gives -895, which is not above a throttle of 0 or more.
    lastSoundTime.items.fill(neverSounded);
    otherPlayerThrottles.clear();
}

void GameEventSystem::Update()
{
    if (!GameClock::Get().IsDue(ticksPerUpdate))
        return;

    const GameEventData& data = GameEventData::Get();
    const float now = Now();
    for (CategoryInfo& info : categories)
    {
        ExpireEvents(info, now, data.removeExpiredGameEventTime);
        if (Since(info.selectionTime, now) > data.resetSelectedGameEventTime)
        {
            info.selectedInstanceId = -1;
            info.selectionTime = now;
        }
    }
    if (Since(lastSelectedTime, now) > data.resetSelectedGameEventTime)
    {
        lastSelectedInstanceId = -1;
        lastSelectedTime = now;
    }
}

void GameEventSystem::ExpireEvents(CategoryInfo& info, float now, float expiryTime)
{
    GameEvents& events = info.gameEvents;
    // The list runs oldest first, so the loop can stop at the first event still young enough.
    while (!events.IsEmpty() && Since(events.Front().gameTime, now) > expiryTime)
        events.RemoveAt(0);
}

void GameEventSystem::OnEntityRemoved(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    for (CategoryInfo& info : categories)
    {
        for (GameEvent& event : info.gameEvents)
        {
            // Moving the focus up to the parent keeps the event usable; an entity that is no child
            // leaves it without a focus. This goes one step per removal, so a parent removed later
            // passes the focus on again.
            if (event.focusEntity == &entity)
                event.focusEntity = child ? child->GetParent() : nullptr;
            if (event.focusOrbitBody == &entity)
                event.focusOrbitBody = nullptr;
        }
    }
    // A later shifted click in CycleCategoryGameEvent would otherwise hand a dangling entity to
    // RemoveFromSelection.
    if (lastSelectedFocusEntity == &entity)
        lastSelectedFocusEntity = nullptr;
}

void GameEventSystem::DropUntypedEvents()
{
    for (CategoryInfo& info : categories)
    {
        GameEvents& events = info.gameEvents;
        for (int index = events.GetCount() - 1; index >= 0; --index)
        {
            if (!IsValid(events[index].id))
                events.RemoveAt(index);
        }
    }
}

void GameEventSystem::Describe(Fields& fields)
{
    // The lists are this peer's own news: a snapshot holds none, so that two peers' snapshots compare equal.
    if (!LocalStateSwitch::Describes(fields))
    {
        // The fields get locals here, so the live counter and lists stay as they are. The names
        // and their order match the branch below.
        int noInstances = 0;
        fields("nextInstanceId", noInstances);
        for (const GameEventCategory category : EnumValues<GameEventCategory>())
        {
            CategoryInfo empty;
            fields(EnumName(category), empty);
        }
        return;
    }

    fields("nextInstanceId", nextInstanceId);
    for (const GameEventCategory category : EnumValues<GameEventCategory>())
        fields(EnumName(category), categories[category]);
}

void GameEventSystem::CategoryInfo::Describe(Fields& fields)
{
    fields.Nested("gameEvents", [&] { fields.List("eventCount", "event", gameEvents); });
}

const GameEvent* GameEventSystem::GetNewestGameEvent() const
{
    const GameEvent* newest = nullptr;
    for (const CategoryInfo& info : categories)
    {
        if (info.gameEvents.IsEmpty())
            continue;
        const GameEvent& candidate = info.gameEvents.Back();
        if (!newest || candidate.gameTime > newest->gameTime)
            newest = &candidate;
    }
    return newest;
}

const GameEvent* GameEventSystem::GetSelectedGameEvent(GameEventCategory category) const
{
    const CategoryInfo& info = categories[category];
    for (const GameEvent& event : info.gameEvents)
    {
        // Ids are handed out from 0 upwards, so -1 finds nothing. The result is also null once the
        // selected event has expired or been culled, without its id having to be reset.
        if (event.instanceId == info.selectedInstanceId)
            return &event;
    }
    return nullptr;
}

const GameEvent* GameEventSystem::GetRecentGameEvent(GameEventCategory category, float showTime) const
{
    const GameEvents& events = categories[category].gameEvents;
    if (events.IsEmpty() || Since(events.Back().gameTime, Now()) > showTime)
        return nullptr;
    return &events.Back();
}

const GameEvent* GameEventSystem::GetShownGameEvent(GameEventCategory category, float& alpha) const
{
    const GameEventData& data = GameEventData::Get();
    const GameEvent* shown = GetSelectedGameEvent(category);
    float start = categories[category].selectionTime;
    float duration = data.resetSelectedGameEventTime;
    if (!shown)
    {
        // A selected event is timed from its click, a new one from its own gameTime, each with its
        // own duration.
        shown = GetRecentGameEvent(category, data.showNewGameEventTime);
        if (!shown)
            return nullptr;
        start = shown->gameTime;
        duration = data.showNewGameEventTime;
    }

    // Opaque until the last `fade` seconds of the display, then fading out linearly.
    const double fade = data.fadeGameEventTime;
    const double end = double(start) + duration;
    const double now = Now();
    // With a start of 100, a duration of 10 and a fade of 2, the end is 110: at 107 the formula
    // gives 1.5, clamped to 1, at 109 it gives 0.5, and from 110 on 0. The other branch avoids a
    // division by zero.
    if (fade > 0.0)
        alpha = float(std::clamp(1.0 - (now - (end - fade)) / fade, 0.0, 1.0));
    else
        alpha = now <= end ? 1.0f : 0.0f;
    return shown;
}

const GameEvent* GameEventSystem::GetSelectedOrNewestGameEvent(GameEventCategory category) const
{
    if (const GameEvent* selected = GetSelectedGameEvent(category))
        return selected;
    const GameEvents& events = categories[category].gameEvents;
    return events.IsEmpty() ? nullptr : &events.Back();
}

void GameEventSystem::CycleCategoryGameEvent(GameEventCategory category, bool towardNewer)
{
    CategoryInfo& info = categories[category];
    const GameEvents& events = info.gameEvents;

    // Instance ids grow from the oldest event to the newest, so the next one either way is the nearest id.
    const GameEvent* picked = nullptr;
    const int current = info.selectedInstanceId;
    // With ids 3, 5 and 8 and 5 selected, newer picks 8 and older picks 3. With 8 selected nothing
    // is newer, so picked stays null and the wrap below takes 3. With no selection, newer starts
    // at the oldest.
    for (const GameEvent& event : events)
    {
        const bool isCandidate =
            current == -1 || (towardNewer ? event.instanceId > current : event.instanceId < current);
        if (!isCandidate)
            continue;
        if (!picked || (towardNewer ? event.instanceId < picked->instanceId : event.instanceId > picked->instanceId))
            picked = &event;
    }
    if (!picked && !events.IsEmpty())
        picked = towardNewer ? &events.Front() : &events.Back();

    // While an order waits for its target, the button names the target instead.
    if (view->IsTargeting() && !view->IsShiftHeld())
    {
        const GameEvent* target = GetSelectedOrNewestGameEvent(category);
        if (target && target->focusEntity)
            view->ApplyTargetingTo(*target->focusEntity);
        // The click is spent on the order, so the category's selection and its timer stay as they
        // were.
        return;
    }
    if (!picked)
        return;

    // Without shift the picked entity replaces the whole selection. With shift just the entity of
    // the previous step is taken out, so others the player has gathered stay selected.
    if (!view->IsShiftHeld())
        view->ClearSelection();
    else if (lastSelectedFocusEntity)
    {
        view->RemoveFromSelection(*lastSelectedFocusEntity);
        lastSelectedFocusEntity = nullptr;
    }

    const float now = Now();
    info.selectedInstanceId = lastSelectedInstanceId = picked->instanceId;
    info.selectionTime = lastSelectedTime = now;
    SelectFocusEntity(*picked);
    lastSelectedFocusEntity = picked->focusEntity;
}

void GameEventSystem::SelectFocusEntity(const GameEvent& event)
{
    if (event.focusEntity && !view->IsSelected(*event.focusEntity))
        view->AddToSelection(*event.focusEntity);
    galaxy.GetTutorial().RaiseEvent(GalaxyTutorialEventKind::GameEventFollowed);
}

void GameEventSystem::FocusLastGameEvent()
{
    // An existing selection takes precedence over the events. Once the code below has selected an
    // event's entity, the next call therefore zooms to it.
    if (!view->IsSelectionEmpty())
    {
        view->ZoomToSelection();
        return;
    }
    const GameEvent* event = FindLastSelectedOrOlder();
    if (!event)
        return;
    PerformFocusAction(*event);
    SelectFocusEntity(*event);
}

// Copes with a last selected event that has left its list: if 7 is gone and 3, 5 and 9 remain, 5
// is returned. With -1 each event counts as older, so the highest id of all lists wins.
const GameEvent* GameEventSystem::FindLastSelectedOrOlder() const
{
    const GameEvent* older = nullptr;
    for (const CategoryInfo& info : categories)
    {
        for (const GameEvent& event : info.gameEvents)
        {
            if (event.instanceId == lastSelectedInstanceId)
                return &event;
            const bool isOlder = lastSelectedInstanceId == -1 || event.instanceId < lastSelectedInstanceId;
            if (isOlder && (!older || event.instanceId > older->instanceId))
                older = &event;
        }
    }
    return older;
}

void GameEventSystem::PerformFocusAction(const GameEvent& event)
{
    const GameEventFocusAction& action = event.focusAction;
    switch (action.type)
    {
    case GameEventFocusActionType::OpenResearchWindow:
        view->OpenResearchScreen(action.researchField);
        break;
    case GameEventFocusActionType::OpenPlayerWindow:
        view->OpenPlayerScreen(action.playerIndex);
        break;
    case GameEventFocusActionType::OpenPirateWindow:
        view->OpenPirateScreen();
        break;
    case GameEventFocusActionType::OpenMarketWindow:
        view->OpenMarketScreen();
        break;
    // An event without a screen does nothing here; FocusLastGameEvent still selects its focus
    // entity afterwards.
    case GameEventFocusActionType::Invalid:
    case GameEventFocusActionType::Count:
        break;
    }
}

} // namespace Velk

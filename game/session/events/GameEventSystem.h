#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/rules/events/GameEventLog.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/GameEventType.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventListener.h"
#include "game/session/events/GameEventView.h"

#include <map>
#include <tuple>

namespace Velk
{

class Galaxy;
struct GameEventDef;

/// The game events of the local player: which of those raised are worth telling, their sounds, the five category
/// lists that the interface shows, their ageing, and what a click on one selects or opens. Each peer keeps its own
/// lists, and a state snapshot holds them empty. The definitions come from `GameEventData`. Every event is raised for
/// the player that it concerns; the local player's enter the lists, and a listener hears what is told.
class GameEventSystem final : public Record, public GameEventLog
{
public:
    /// The game time of a sound never played.
    static constexpr float neverSounded = -10000.0f;

    /// Events are taken only while `isGameRunning` holds, from the local player of the galaxy.
    GameEventSystem(Galaxy& galaxy, const bool& isGameRunning, GameEventView* view = nullptr);

    /// Borrowed; null for none.
    void SetView(GameEventView* newView) { view = newView ? newView : &inertView; }

    /// Borrowed; null for none.
    void SetListener(GameEventListener* newListener) { listener = newListener ? newListener : &inertListener; }

    /// Whether the events of every seated player are heard, not only the local player's.
    bool HearsEveryPlayer() const { return listener->HearsEveryPlayer(); }

    /// Reads the definitions once, at the game's start-up.
    static void LoadDefinitions();

    /// An event of the local player's own, such as a refusal of what its user asked.
    void AddGameEvent(const GameEvent& event);

    /// An event for the player of `playerIndex`. The local player's is sounded and listed as the type's definition
    /// says, and the listener hears it once listed. Another player's is heard only by a listener of every player, when
    /// the type is listed and its throttle at the orbit body, kept apart for each player, has run out.
    void AddGameEvent(int playerIndex, const GameEvent& event);

    /// Empties the lists and forgets selections and sounds; the instance numbers go on.
    void Reset();

    /// Every tick: once a game second, expired events leave and stale selections lapse.
    void Update();

    /// An entity leaves the galaxy: events that focus on it focus on its parent instead.
    void OnEntityRemoved(Entity& entity) override;

    /// A saved game's events have been linked: any of a type unknown to this program leave their lists.
    void DropUntypedEvents();

    /// "nextInstanceId" and one nested list per category; a snapshot holds 0 and five empty lists.
    void Describe(Fields& fields) override;

    // The questions of the interface; each answer is an event of a list, or null.

    /// The newest of the newest events of each list; on equal times the lower category.
    const GameEvent* GetNewestGameEvent() const;
    const GameEvent* GetSelectedGameEvent(GameEventCategory category) const;

    /// The newest event of the list, when no older than `showTime` game seconds.
    const GameEvent* GetRecentGameEvent(GameEventCategory category, float showTime) const;

    /// What the category's button shows, and how opaque: the selected event, else a new one; `alpha` is left alone
    /// when nothing is shown.
    const GameEvent* GetShownGameEvent(GameEventCategory category, float& alpha) const;
    const GameEvent* GetSelectedOrNewestGameEvent(GameEventCategory category) const;

    // The actions of the interface.

    /// A click on the category's button: the next newer or older event is selected, wrapping around.
    void CycleCategoryGameEvent(GameEventCategory category, bool towardNewer);

    /// The player responds to the last event: the camera goes to the selection, or else the event's entity is
    /// selected and its action performed.
    void FocusLastGameEvent();
    void PerformFocusAction(const GameEvent& event);

    int GetNextInstanceId() const { return nextInstanceId; }
    const GameEvents& GetEvents(GameEventCategory category) const { return categories[category].gameEvents; }
    float GetLastSoundTime(GameEventType type) const { return lastSoundTime[type]; }

private:
    struct CategoryInfo : Record
    {
        /// One nested "gameEvents": "eventCount", then each "event".
        void Describe(Fields& fields) override;

        GameEvents gameEvents;
        int selectedInstanceId = -1; ///< Of the event clicked last in this list.
        float selectionTime = 0.0f;  ///< Game seconds of the last change of the selected event.
    };

    static float Now();
    void AddLocalPlayerEvent(const GameEvent& event);
    void TellOtherPlayerEvent(int playerIndex, const GameEvent& event);
    bool IsShownAfterConditions(const GameEvent& event, const GameEventDef& def);
    void PlaySound(const GameEvent& event, const GameEventDef& def);
    void AddToCategory(const GameEvent& event, GameEventCategory category, bool removeSimilar);
    static void ApplyCullLists(GameEvents& events);
    static void ExpireEvents(CategoryInfo& info, float now, float expiryTime);
    const GameEvent* FindLastSelectedOrOlder() const;
    void SelectFocusEntity(const GameEvent& event);

    Galaxy& galaxy;
    const bool& isGameRunning;
    GameEventView inertView;
    GameEventView* view = &inertView;
    GameEventListener inertListener;
    GameEventListener* listener = &inertListener;

    /// The other players' throttles: the game time of the last event told, by player, orbit body and type.
    std::map<std::tuple<int, int, GameEventType>, float> otherPlayerThrottles;

    EnumArray<GameEventCategory, CategoryInfo> categories;
    int lastSelectedInstanceId = -1; ///< Of the event selected last through any list.
    float lastSelectedTime = 0.0f;
    int nextInstanceId = 0; ///< Goes on across games, until a load replaces it.
    Entity* lastSelectedFocusEntity = nullptr;
    EnumArray<GameEventType, float> lastSoundTime;
};

} // namespace Velk

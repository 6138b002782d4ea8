/*
 * Drives one GameEventSystem over a small galaxy and checks which events it lists, replaces,
 * throttles, ages, selects and saves. A test sets the clock by hand, adds events for a player and
 * reads the category lists back by instance id or type. What the system asks of the interface ends
 * in a recording view, whose fields also supply the camera, the selection and the Shift key. The
 * system follows the test's running flag and view, while the clock and the local player are
 * global, so a test must set these before it adds the event that depends on them.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IGameEvent.h"
#include "game/entity/UIDMap.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/events/GameEventData.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An interface whose camera, selection and targeting the test sets, and which keeps what the events asked of it.
class TestEventView final : public GameEventView
{
public:
    Entity* GetCameraFocusEntity() const override { return cameraFocus; }
    // Compares addresses, so the null that cameraOrbitBody starts with matches no orbit body.
    bool IsCameraWithinOrbitBodyRadius(Entity& orbitBody) const override { return &orbitBody == cameraOrbitBody; }
    void ZoomToSelection() override { calls.push_back("zoom"); }
    bool IsSelectionEmpty() const override { return selection.empty(); }
    bool IsSelected(Entity& entity) const override
    {
        return std::find(selection.begin(), selection.end(), &entity) != selection.end();
    }
    // Adding the same entity twice stores it twice, so a doubled call shows up when a test
    // compares the whole selection.
    void AddToSelection(Entity& entity) override { selection.push_back(&entity); }
    void RemoveFromSelection(Entity& entity) override { std::erase(selection, &entity); }
    void ClearSelection() override
    {
        // Leaves a trace in calls, unlike a test's own view.selection.clear(), which empties the
        // selection without adding to the calls under check.
        selection.clear();
        calls.push_back("clear");
    }
    bool IsTargeting() const override { return isTargeting; }
    void ApplyTargetingTo(Entity& entity) override { calls.push_back("target " + std::to_string(entity.GetID())); }
    bool IsShiftHeld() const override { return isShiftHeld; }
    void OpenPlayerScreen(int playerIndex) override { calls.push_back("player " + std::to_string(playerIndex)); }
    void OpenPirateScreen() override { calls.push_back("pirates"); }
    // Sounds have a list of their own, so a check of the exact calls does not depend on whether an
    // event sounded.
    void PlayInterfaceSound(StringView name) override { sounds.push_back(ToUtf8(name)); }

    Entity* cameraFocus = nullptr;
    Entity* cameraOrbitBody = nullptr;
    std::vector<Entity*> selection;
    bool isTargeting = false;
    bool isShiftHeld = false;
    std::vector<std::string> calls;
    std::vector<std::string> sounds;
};

/// The game's event definitions over a galaxy of players, the first of them the local one, with two planets of
/// player 0 and a module at the first.
class GameEventSystemTest : public PlayersTest
{
protected:
    // The members are already built when this body runs: the event system exists before its
    // definitions are loaded, and the definitions are in place before a test adds its first event.
    GameEventSystemTest() : PlayersTest([] { RegisterEntityClasses(EntityPool::Get()); })
    {
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        GameEventSystem::LoadDefinitions();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        // Events added without a player index belong to the local player, and none is taken while
        // no local player is set.
        LocalPlayer::Get().SetIndex(0);
        planet = &CreatePlanetWithResources("PlanetTerran", 0);
        otherPlanet = &CreatePlanetWithResources("PlanetTerran", 0);
        module = &CreateModule("PlanetModuleTechWeaponDefense", *planet, 0);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::gameEventLog, &events);
    }

    ~GameEventSystemTest() override
    {
        // A destructor's body runs before the members are destroyed, so the galaxy loses its
        // pointer to events while that still exists. LocalPlayer is global and would otherwise
        // carry index 0 into the next test.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::gameEventLog, nullptr);
        LocalPlayer::Get().SetIndex(LocalPlayer::none);
    }

    // Tick and seconds are set independently. The default tick of 1 is not a multiple of 100, so
    // an Update at it would not age the lists; a test of ageing must pass a tick.
    static void SetGameTime(double seconds, int tick = 1) { GameClock::Get().Reset(tick, seconds); }

    void Add(GameEventType type, Entity* focus = nullptr) { events.AddGameEvent(GameEvent(type, u"news", focus)); }

    // The ids come in list order, oldest first, so one comparison checks which events remain and
    // their order.
    std::vector<int> InstanceIds(GameEventCategory category) const
    {
        std::vector<int> ids;
        for (const GameEvent& event : events.GetEvents(category))
            ids.push_back(event.instanceId);
        return ids;
    }

    std::vector<GameEventType> Types(GameEventCategory category) const
    {
        std::vector<GameEventType> types;
        for (const GameEvent& event : events.GetEvents(category))
            types.push_back(event.id);
        return types;
    }

    // Instance ids start at 0, which leaves -1 free to mean that the category has no selected
    // event.
    int SelectedInstanceId(GameEventCategory category) const
    {
        const GameEvent* selected = events.GetSelectedGameEvent(category);
        return selected ? selected->instanceId : -1;
    }

    Entity* planet = nullptr;
    Entity* otherPlanet = nullptr;
    Entity* module = nullptr;
    // Declared ahead of events, which is given this flag and the view. Members are built in this
    // order and destroyed in reverse, so both outlive the system that uses them. Flipping the flag
    // in a test takes effect at the next event.
    bool isGameRunning = true;
    TestEventView view;
    GameEventSystem events{GetGalaxy(), isGameRunning, &view};
};

TEST_F(GameEventSystemTest, EventsAreTakenOnlyInARunningGameWithALocalPlayerAndAType)
{
    // One condition fails at a time and is put right before the next, so each refusal has a single
    // cause. Refused events use up no instance number, hence the 0 below.
    isGameRunning = false;
    Add(GameEventType::BountyAllDepleted);
    isGameRunning = true;
    LocalPlayer::Get().SetIndex(LocalPlayer::none);
    Add(GameEventType::BountyAllDepleted);
    LocalPlayer::Get().SetIndex(0);
    Add(GameEventType::Invalid);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), IsEmpty());
    EXPECT_EQ(events.GetNextInstanceId(), 0);

    // GameStart has no category: it sounds, but no list takes it.
    Add(GameEventType::GameStart);
    // Numbers are given out when a list takes an event, so an unlisted one leaves the counter
    // alone.
    EXPECT_EQ(events.GetNextInstanceId(), 0);
    EXPECT_EQ(events.GetLastSoundTime(GameEventType::GameStart), 0.0f);
}

TEST_F(GameEventSystemTest, AFullListDropsItsOldestAndInstanceIdsKeepGrowing)
{
    // A list holds ten events. Twelve get the ids 0 to 11, and the last two push out 0 and 1.
    // Events of this type do not replace one another, which is what lets the list fill.
    for (int k = 0; k < 12; ++k)
        Add(GameEventType::BountyAllDepleted);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(events.GetNextInstanceId(), 12);

    events.Reset();
    Add(GameEventType::BountyAllDepleted);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(12)) << "a reset keeps the numbering";
}

TEST_F(GameEventSystemTest, AnOrbitBodyThrottlesItsEventsAndThoseThatShareTheThrottle)
{
    // Attacks on a unit: 45 s apart at one orbit body, sounds 15 s apart, and a new one replaces the old. An orbit
    // body's times start at 0, so its first 45 s are quiet too.
    const IGameEvent& times = *planet->GetIGameEvent();
    // 44 s after the starting time of 0 is still inside the 45 s, so the event is refused. At 100
    // s it passes and gets id 0, which also shows that the refusal used no number.
    SetGameTime(44.0);
    Add(GameEventType::PlayerUnitUnderAttack, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Threat), IsEmpty());
    SetGameTime(100.0);
    Add(GameEventType::PlayerUnitUnderAttack, module);
    // Only 20 s after the accepted attack. The 15 s between sounds have passed, yet nothing
    // sounds, because a throttled event is dropped before it gets that far. It does not restart
    // the throttle either, or a steady attack would stay silent for good.
    SetGameTime(120.0);
    Add(GameEventType::PlayerUnitUnderAttack, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Threat), ElementsAre(0));
    EXPECT_EQ(times.GetLastGameEventTime(GameEventType::PlayerUnitUnderAttack), 100.0f) << "not refreshed";
    EXPECT_EQ(events.GetLastSoundTime(GameEventType::PlayerUnitUnderAttack), 100.0f) << "not sounded";

    // 45.5 s after the event at 100 s, the throttle has run out. Event 1 takes the place of event
    // 0 instead of joining it.
    SetGameTime(145.5);
    Add(GameEventType::PlayerUnitUnderAttack, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Threat), ElementsAre(1));
    EXPECT_EQ(events.GetLastSoundTime(GameEventType::PlayerUnitUnderAttack), 145.5f);

    // An attack on the planet starts the unit's throttle too.
    SetGameTime(200.0);
    Add(GameEventType::PlayerPlanetUnderAttack, planet);
    EXPECT_EQ(times.GetLastGameEventTime(GameEventType::PlayerUnitUnderAttack), 200.0f);
    // The unit's own last event was at 145.5 s, long enough ago to pass. It is the planet's attack
    // at 200 s, 44 s back, that holds this one off.
    SetGameTime(244.0);
    Add(GameEventType::PlayerUnitUnderAttack, module);
    EXPECT_THAT(Types(GameEventCategory::Threat),
                ElementsAre(GameEventType::PlayerUnitUnderAttack, GameEventType::PlayerPlanetUnderAttack));
    // The throttle belongs to one orbit body: the second planet has had no attack, so its time is
    // still 0 and 244 s have gone by. With no orbit body there is nothing to throttle on.
    EXPECT_FALSE(IGameEvent::IsThrottledAtOrbitBody(otherPlanet, GameEventType::PlayerUnitUnderAttack));
    EXPECT_FALSE(IGameEvent::IsThrottledAtOrbitBody(nullptr, GameEventType::PlayerUnitUnderAttack));
}

/// Keeps the events told to it, by player.
class TestEventListener final : public GameEventListener
{
public:
    bool HearsEveryPlayer() const override { return isEveryPlayerHeard; }
    void OnGameEventTold(int playerIndex, const GameEvent& event) override
    {
        // Another player's event enters no list and so arrives with instance id -1, while the
        // local player's carries the number its list gave it.
        told.push_back({playerIndex, event.id, event.instanceId});
    }

    struct Told
    {
        int playerIndex = -1;
        GameEventType type = GameEventType::Invalid;
        int instanceId = -1;
        // ElementsAre compares whole records through this operator, so a wrong player, type or id
        // fails the match.
        bool operator==(const Told&) const = default;
    };
    bool isEveryPlayerHeard = false;
    std::vector<Told> told;
};

// The local player's events reach the listener as its lists take them; another player's only a listener of every
// player hears, on throttles of that player's own, and they leave the local lists and the orbit bodies' times alone.
TEST_F(GameEventSystemTest, AListenerHearsTheLocalPlayersListedEventsAndEveryPlayersWhenItAsks)
{
    using Told = TestEventListener::Told;
    TestEventListener listener;
    events.SetListener(&listener);
    const IGameEvent& times = *planet->GetIGameEvent();
    SetGameTime(100.0);
    events.AddGameEvent(0, GameEvent(GameEventType::PlayerUnitUnderAttack, u"mine", module));
    // The listener does not ask for other players yet, so this event is dropped without starting
    // player 1's throttle. Had it counted, player 1's event at 110 s, 10 s later, would be
    // refused.
    events.AddGameEvent(1, GameEvent(GameEventType::PlayerUnitUnderAttack, u"theirs", module));
    EXPECT_FALSE(events.HearsEveryPlayer());
    EXPECT_THAT(listener.told, ElementsAre(Told{0, GameEventType::PlayerUnitUnderAttack, 0}));

    listener.isEveryPlayerHeard = true;
    listener.told.clear();
    SetGameTime(110.0);
    events.AddGameEvent(0, GameEvent(GameEventType::PlayerUnitUnderAttack, u"mine", module));   // throttled
    events.AddGameEvent(1, GameEvent(GameEventType::PlayerUnitUnderAttack, u"theirs", module)); // its first
    // Starts player 2's throttle for unit attacks as well, which silences that player's unit event
    // at 120 s. Player 1's throttle, started at the same moment, is separate.
    events.AddGameEvent(2, GameEvent(GameEventType::PlayerPlanetUnderAttack, u"theirs", planet));
    SetGameTime(120.0);
    events.AddGameEvent(1, GameEvent(GameEventType::PlayerUnitUnderAttack, u"theirs", module)); // throttled
    events.AddGameEvent(2, GameEvent(GameEventType::PlayerUnitUnderAttack, u"theirs", module)); // shares the planet's
    // Neither of these two is told: GameStart has no category, and -1 is no player, even for a
    // listener that hears every player.
    events.AddGameEvent(3, GameEvent(GameEventType::GameStart, u"unlisted"));
    events.AddGameEvent(-1, GameEvent(GameEventType::BountyAllDepleted, u"nobody's"));
    EXPECT_THAT(listener.told, ElementsAre(Told{1, GameEventType::PlayerUnitUnderAttack, -1},
                                           Told{2, GameEventType::PlayerPlanetUnderAttack, -1}));
    EXPECT_THAT(InstanceIds(GameEventCategory::Threat), ElementsAre(0));
    EXPECT_EQ(times.GetLastGameEventTime(GameEventType::PlayerUnitUnderAttack), 100.0f);

    // The listener is local to this test and is destroyed before the fixture's events, so it is
    // detached here. The event that follows shows that nothing more reaches it.
    events.SetListener(nullptr);
    events.AddGameEvent(1, GameEvent(GameEventType::BountyAllDepleted, u"theirs"));
    EXPECT_EQ(listener.told.size(), 2U);
}

TEST_F(GameEventSystemTest, TheCameraKeepsBackEventsOfWhatItShows)
{
    // A fleet's arrival is told only away from the camera's focus, and counts against its throttle of 20 s anyway.
    SetGameTime(10.0);
    // The event has no focus entity and the camera has no focus, and two nulls count as the same
    // place, so the arrival is kept back.
    Add(GameEventType::PlayerFleetArrived);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), IsEmpty()) << "no orbit body, and no camera focus";

    view.cameraFocus = planet;
    Add(GameEventType::PlayerFleetArrived, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), IsEmpty());
    view.cameraFocus = otherPlanet;
    // 15 s after the arrivals at 10 s, inside the 20 s, although the camera now looks elsewhere.
    // At 30 s exactly 20 s have passed and the event is told, so the limit itself no longer
    // throttles.
    SetGameTime(25.0);
    Add(GameEventType::PlayerFleetArrived, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), IsEmpty()) << "throttled since the unfocused one";
    SetGameTime(30.0);
    Add(GameEventType::PlayerFleetArrived, module);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(0));

    // An attack is not told while the camera is within the orbit body.
    SetGameTime(50.0);
    view.cameraOrbitBody = planet;
    Add(GameEventType::PlayerUnitUnderAttack, module);
    Add(GameEventType::PlayerUnitUnderAttack, otherPlanet);
    EXPECT_EQ(events.GetEvents(GameEventCategory::Threat).GetCount(), 1);
    EXPECT_EQ(events.GetEvents(GameEventCategory::Threat).Front().focusEntity, otherPlanet);
}

TEST_F(GameEventSystemTest, ANewEventReplacesItsLikeUnlessItOpensAWindow)
{
    // The second BuyNoCredits removes event 0 and becomes event 1. BuyNoMetal is a different type,
    // so it leaves event 1 in place.
    Add(GameEventType::BuyNoCredits);
    Add(GameEventType::BuyNoCredits);
    Add(GameEventType::BuyNoMetal);
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(1, 2));

    // An event with a window action is added beside event 1 of the same type, so both remain.
    GameEventFocusAction pirates;
    pirates.type = GameEventFocusActionType::OpenPirateWindow;
    events.AddGameEvent(GameEvent(GameEventType::BuyNoCredits, u"news", pirates));
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(1, 2, 3));
}

TEST_F(GameEventSystemTest, CullListsKeepTheNewestOfTheTypesNamedFirst)
{
    // Production keeps three of frigates, modules and upgrades, frigates first; and one of booms and crashes.
    Add(GameEventType::ModuleComplete);
    Add(GameEventType::ModuleComplete);
    Add(GameEventType::PlayerFrigateCreated);
    EXPECT_THAT(InstanceIds(GameEventCategory::Production), ElementsAre(0, 1, 2));
    // Frigates 2 and 3 fill two of the three places and the newer module, 1, takes the last, so
    // module 0 goes. With a third frigate no place is left for a module. The survivors keep their
    // order of arrival.
    Add(GameEventType::PlayerFrigateCreated);
    EXPECT_THAT(InstanceIds(GameEventCategory::Production), ElementsAre(1, 2, 3));
    Add(GameEventType::PlayerFrigateCreated);
    EXPECT_THAT(InstanceIds(GameEventCategory::Production), ElementsAre(2, 3, 4));

    // Booms are named ahead of crashes, so the boom ousts the first crash. The second crash,
    // though newer than the boom, is culled as soon as it is added.
    Add(GameEventType::MarketCrash);
    Add(GameEventType::MarketBoom);
    Add(GameEventType::MarketCrash);
    EXPECT_THAT(Types(GameEventCategory::Production),
                ElementsAre(GameEventType::PlayerFrigateCreated, GameEventType::PlayerFrigateCreated,
                            GameEventType::PlayerFrigateCreated, GameEventType::MarketBoom));
}

TEST_F(GameEventSystemTest, ListsAgeOnlyOnceAGameSecond)
{
    // Events leave after 240 s, and a selection lapses after 4 s.
    SetGameTime(0.0);
    Add(GameEventType::BountyAllDepleted);
    SetGameTime(1.0);
    Add(GameEventType::BountyAllDepleted);
    // False steps towards older events, and with nothing selected the walk begins at the newest,
    // event 1.
    events.CycleCategoryGameEvent(GameEventCategory::Default, false);
    ASSERT_EQ(SelectedInstanceId(GameEventCategory::Default), 1);

    // Both limits have passed, but tick 24050 is not a multiple of 100, so Update changes nothing.
    // The seconds stay the same in the next step, which leaves the tick as the sole difference.
    SetGameTime(240.5, 24050);
    events.Update();
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(0, 1)) << "not a multiple of 100";
    EXPECT_EQ(SelectedInstanceId(GameEventCategory::Default), 1);

    SetGameTime(240.5, 24100);
    events.Update();
    // Event 0 is 240.5 s old and leaves; event 1 is 239.5 s old and stays. The selection, made at
    // 1 s, is far past its 4 s and lapses though its event remains.
    EXPECT_THAT(InstanceIds(GameEventCategory::Default), ElementsAre(1));
    EXPECT_EQ(SelectedInstanceId(GameEventCategory::Default), -1);
}

TEST_F(GameEventSystemTest, AButtonShowsTheSelectedOrANewEventAndFadesItOut)
{
    // A new event shows for 7 s, a selected one for 4 s, each fading over its last 1.5 s.
    SetGameTime(100.0);
    Add(GameEventType::BountyAllDepleted);
    struct Case
    {
        double now;
        bool isShown;
        float alpha;
    };
    // The event dates from 100 s and ends at 107 s. At 106.25 s it has 0.75 s left of the 1.5 s
    // fade, so alpha is 0.5. At exactly 107 s it still counts as shown, with alpha 0.
    const Case newEvent[] = {{105.5, true, 1.0f}, {106.25, true, 0.5f}, {107.0, true, 0.0f}, {107.5, false, -1.0f}};
    for (const Case& test : newEvent)
    {
        SetGameTime(test.now);
        // A value no fade can give. It is still there at 107.5 s, which shows that the call leaves
        // alpha untouched when it returns null.
        float alpha = -1.0f;
        EXPECT_EQ(events.GetShownGameEvent(GameEventCategory::Default, alpha) != nullptr, test.isShown) << test.now;
        EXPECT_FLOAT_EQ(alpha, test.alpha) << test.now;
    }

    // The event is now 10 s old and no longer shows as new, so what appears comes from the
    // selection. At 113.25 s that has 0.75 s of its 4 s left, again half faded.
    SetGameTime(110.0);
    events.CycleCategoryGameEvent(GameEventCategory::Default, true);
    SetGameTime(113.25);
    float alpha = -1.0f;
    EXPECT_NE(events.GetShownGameEvent(GameEventCategory::Default, alpha), nullptr);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(GameEventSystemTest, TheNewestEventIsTheLatestOfAllListsAndTheLowerCategoryOnATie)
{
    EXPECT_EQ(events.GetNewestGameEvent(), nullptr);
    SetGameTime(5.0);
    // Both events carry the time 5 s, in the Production and Default lists. Default is the lower
    // category and wins the tie; one second later the research event wins by time alone.
    Add(GameEventType::ModuleComplete);
    Add(GameEventType::BountyAllDepleted);
    EXPECT_EQ(events.GetNewestGameEvent()->id, GameEventType::BountyAllDepleted);
    SetGameTime(6.0);
    Add(GameEventType::ResearchComplete);
    EXPECT_EQ(events.GetNewestGameEvent()->id, GameEventType::ResearchComplete);
}

TEST_F(GameEventSystemTest, ClickingAButtonWalksTheListAndSelectsTheFocus)
{
    Add(GameEventType::BountyAllDepleted, planet);
    Add(GameEventType::BountyAllDepleted, otherPlanet);
    Add(GameEventType::BountyAllDepleted, module);

    // The walk goes from the newest, 2, down to 0 and wraps to 2, whose focus is the module.
    std::vector<int> walk;
    for (int click = 0; click < 4; ++click)
    {
        events.CycleCategoryGameEvent(GameEventCategory::Default, false);
        walk.push_back(SelectedInstanceId(GameEventCategory::Default));
    }
    EXPECT_THAT(walk, ElementsAre(2, 1, 0, 2));
    EXPECT_THAT(view.selection, ElementsAre(module)) << "each click empties the selection first";

    events.CycleCategoryGameEvent(GameEventCategory::Default, true);
    EXPECT_EQ(SelectedInstanceId(GameEventCategory::Default), 0) << "wraps to the oldest";

    // With Shift, the last event's focus gives way to the new one's.
    view.isShiftHeld = true;
    // The selection now holds the planet, from event 0, and the module, added by hand. The step to
    // event 1 removes the planet, keeps the module and appends the other planet.
    view.selection.push_back(module);
    events.CycleCategoryGameEvent(GameEventCategory::Default, true);
    EXPECT_THAT(view.selection, ElementsAre(module, otherPlanet));
    view.isShiftHeld = false;

    // A new event starts the walk again from the newest.
    Add(GameEventType::BountyAllDepleted);
    // Without the new event, a step to older from event 1 would have led to 0.
    events.CycleCategoryGameEvent(GameEventCategory::Default, false);
    EXPECT_EQ(SelectedInstanceId(GameEventCategory::Default), 3);

    // While an order waits for its target, the button gives the selected event's focus as the target.
    events.CycleCategoryGameEvent(GameEventCategory::Default, false);
    view.isTargeting = true;
    // Earlier clicks have recorded their clears; these go, so that the check sees what the
    // targeting click does. It neither clears the selection nor steps on: event 2 stays selected.
    view.calls.clear();
    events.CycleCategoryGameEvent(GameEventCategory::Default, false);
    EXPECT_THAT(view.calls, ElementsAre("target " + std::to_string(module->GetID())));
    EXPECT_EQ(SelectedInstanceId(GameEventCategory::Default), 2);
}

TEST_F(GameEventSystemTest, RespondingToTheLastEventPerformsItsActionOrZoomsToTheSelection)
{
    GameEventFocusAction playerWindow;
    playerWindow.type = GameEventFocusActionType::OpenPlayerWindow;
    playerWindow.playerIndex = 3;
    GameEvent event(GameEventType::BountyAllDepleted, u"news", playerWindow);
    // The constructor that takes an action takes no focus entity, so the focus is set afterwards.
    // The event then has both an action and something to select.
    event.focusEntity = planet;
    events.AddGameEvent(event);
    Add(GameEventType::ModuleComplete, module);

    events.FocusLastGameEvent();
    EXPECT_THAT(view.calls, IsEmpty()) << "the newest has no action";
    EXPECT_THAT(view.selection, ElementsAre(module));

    // The first response has put the module in the selection. A selection that is not empty turns
    // the next response into a zoom.
    events.FocusLastGameEvent();
    EXPECT_THAT(view.calls, ElementsAre("zoom"));

    view.selection.clear();
    view.calls.clear();
    events.CycleCategoryGameEvent(GameEventCategory::Default, false);
    // The click has selected the planet, and a response would merely zoom while it stays so.
    // Emptying the vector directly avoids a second "clear". The planet's return shows that the
    // response answers the clicked event, not the module's newer one.
    view.selection.clear();
    events.FocusLastGameEvent();
    EXPECT_THAT(view.calls, ElementsAre("clear", "player 3"));
    EXPECT_THAT(view.selection, ElementsAre(planet));
}

TEST_F(GameEventSystemTest, AnEventOfARemovedEntityFocusesOnItsParent)
{
    Add(GameEventType::ModuleComplete, module);
    Add(GameEventType::BountyAllDepleted, planet);
    GetGalaxy().RemoveEntity(*module);
    // Removal takes two steps, and the focus is checked after the flush. The event moves to the
    // module's parent, so it still leads somewhere; for the planet no entity takes its place, and
    // the focus becomes null.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(events.GetEvents(GameEventCategory::Production).Front().focusEntity, planet);
    GetGalaxy().RemoveEntity(*planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(events.GetEvents(GameEventCategory::Default).Front().focusEntity, nullptr);
}

TEST_F(GameEventSystemTest, TheListsAreSavedWithTheirFocusAndASnapshotHoldsThemEmpty)
{
    SetGameTime(12.5);
    Add(GameEventType::ModuleComplete, module);
    Add(GameEventType::BountyAllDepleted);
    Add(GameEventType::BountyAllDepleted, planet);

    // The system is given this flag, so the flag is declared first and outlives it. No view is
    // passed, since loading needs no interface.
    bool running = true;
    GameEventSystem loaded(GetGalaxy(), running);
    const std::string text = WriteToText(events);
    {
        // Focus entities are saved as identifiers. The map must exist while the text is read and
        // must know both entities before ResolveFixups turns the identifiers back into pointers.
        UIDMap identifiers;
        identifiers.Register(*module, module->GetID());
        identifiers.Register(*planet, planet->GetID());
        // An event type that this program does not know drops out once read.
        ASSERT_TRUE(ReadFromText(Replace(text, "id \"BountyAllDepleted\"", "id \"Retired\""), loaded));
        identifiers.ResolveFixups();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Retired'")));
    // The altered entry is event 1, the first BountyAllDepleted in the text. Reading reports its
    // type but still succeeds; the list is counted after this call, when event 2 alone is left.
    loaded.DropUntypedEvents();
    // The counter is saved with the lists, so new events after a load continue at 3 and cannot
    // repeat an id already in a list.
    EXPECT_EQ(loaded.GetNextInstanceId(), 3);
    ASSERT_EQ(loaded.GetEvents(GameEventCategory::Default).GetCount(), 1);
    const GameEvent& kept = loaded.GetEvents(GameEventCategory::Default).Front();
    EXPECT_EQ(kept.focusEntity, planet);
    EXPECT_EQ(kept.instanceId, 2);
    EXPECT_EQ(kept.gameTime, 12.5f);
    EXPECT_EQ(ToUtf8(kept.contextString.View()), "news");
    EXPECT_EQ(loaded.GetEvents(GameEventCategory::Production).Front().focusEntity, module);

    // While this object exists, the same events are written with empty lists and a counter of 0,
    // although they still hold three events. It must therefore be created after the full text has
    // been written above.
    LocalStateLeftOut snapshot;
    EXPECT_EQ(WriteToText(events), "nextInstanceId 0\n"
                                   "Default\n\tgameEvents\n\t\teventCount 0\n"
                                   "Ping\n\tgameEvents\n\t\teventCount 0\n"
                                   "Production\n\tgameEvents\n\t\teventCount 0\n"
                                   "Alliance\n\tgameEvents\n\t\teventCount 0\n"
                                   "Threat\n\tgameEvents\n\t\teventCount 0\n");
}

} // namespace
} // namespace Velk

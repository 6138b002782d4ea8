/*
 * Plays a small two-player game to check what each player knows of planets and ships, and what
 * follows from treaties and lost planets. StartCrossing builds a fresh game with West in slot 0
 * and East in slot 1; the tests then move ships or change owners directly and run the ticks up to
 * the pass that should notice. Sensor passes fall on every 50th tick and victory checks on every
 * 100th, both counted from tick 0, so most tests run one tick past a round number. Several tests
 * compare checksums to show that the local user's view is no part of the game's state.
 */
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/HostConnection.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerSensorInfo.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "tests/support/GalaxyTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// What the galaxy tells the game's chat.
struct ChatLines final : GalaxyListener
{
    // Keeps a copy of the text, as a view may not outlive the call.
    void AddGameSystemMessage(StringView text) override { lines.push_back(ToUtf8(text)); }
    void OpenGameOverDialog() override { ++gameOverDialogs; }

    std::vector<std::string> lines;
    int gameOverDialogs = 0;
};

/// The game events that planets raise for the local player.
struct RecordedNotices final : PlanetNotices
{
    void RaiseDetailedGameEvent(int /*playerIndex*/, GameEventType type, StringView title, StringView details,
                                Entity* focus) override
    {
        events.push_back({type, ToUtf8(title), ToUtf8(details), focus});
    }

    struct Event
    {
        GameEventType type = GameEventType::Invalid;
        std::string title;
        std::string details;
        Entity* focus = nullptr;
    };
    std::vector<Event> events;
};

/// A new game of the two-player map: one star, the two home planets with a frigate each, five other planets, the
/// militia and a pirate base.
class PlayerKnowledgeTest : public GalaxyTest
{
protected:
    PlayerKnowledgeTest()
    {
        LoadNewGameData();
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &chat);
        GetGalaxy().GetPlanetSystem().SetNotices(&notices);
    }

    ~PlayerKnowledgeTest() override
    {
        // The recorders are members of this class and are destroyed before the base fixture, so
        // the galaxy has to let go of them first.
        GetGalaxy().GetPlanetSystem().SetNotices(nullptr);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
    }

    /// Two humans; the local user plays the one with the network id when one is given, else the last human slot.
    void StartCrossing(std::optional<std::uint32_t> localNetworkID = std::nullopt,
                       const std::function<void(GalaxySetup&)>& adjustSetup = {})
    {
        PlayerSetup lobby;
        int index = 0;
        for (PlayerSetupSlot& slot : lobby.slots)
        {
            slot.actualRace = EntityDefName(u"PlayerTech");
            // Each slot gets a team of its own, so no two players start as partners. Only the
            // first two are human, with the network ids 1 and 2: StartCrossing(2) therefore makes
            // East, slot 1, the local player, which is also the default.
            slot.teamIndex = index;
            slot.name.Format("Player %d", index);
            if (index < 2)
            {
                slot.status = PlayerSetupSlotStatus::Human;
                slot.networkPlayerID = std::uint32_t(index + 1);
            }
            ++index;
        }
        GalaxySetup setup;
        setup.scenarioFileName = u"Crossing";
        setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        // Keeps slot 0 as West and slot 1 as East, which every index in these tests relies on.
        setup.arePlayerIndicesRandomized = false;
        // Runs after the defaults, so a test can override any of them.
        if (adjustSetup)
            adjustSetup(setup);
        // Tests call this several times, so the earlier game, the clock and the random stream are
        // all reset. The fixed seed makes two games with the same setup run alike, which the
        // comparison of checksums needs.
        GetGalaxy().Clear();
        GameClock::Get().Reset();
        RandomStreams::Get().simulation.SetSeed(7);
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(lobby, localNetworkID);
        SetViewer(GetGalaxy().GetPlayerSystem().GetActivePlayerIndex());
        GetGalaxy().StartNewGame(setup);
    }

    IPlayer& Player(int index) { return *GetGalaxy().GetPlayerSystem().FindPlayer(index)->GetIPlayer(); }
    Entity& Home(int index) { return *Player(index).GetHomePlanet(); }
    // The player's first frigate. Its owner's list does not change when it is moved, so the same
    // ship comes back wherever it is.
    Entity& Frigate(int index) { return *Player(index).GetOwnedFrigates().Front(); }

    // Returns the live record, not a copy, so a reference kept by a test shows what later ticks
    // write to it.
    PlayerOrbitBodyInfo& Knowledge(Entity& body, int playerIndex)
    {
        return *body.GetIOrbitBody()->GetPlayerInfo(playerIndex);
    }

    // Moves the ship at once, without flight, by changing its parent. The old parent is read from
    // the ship, so the removal has to come before the ship is added to the new body. The ship must
    // have a parent already.
    static void MoveTo(Entity& ship, Entity& body)
    {
        ship.GetIChild()->GetParent()->GetIParent()->RemoveChild(ship);
        body.GetIParent()->AddChild(ship);
    }

    static std::vector<Entity*> Entities(const auto& list) { return {list.begin(), list.end()}; }

    /// Both players agree to a cease fire and then a peace treaty.
    void MakePeace()
    {
        // The cease fire is set in both directions before the peace treaty is tried. 1 - from is
        // the other player: 1 for 0, and 0 for 1.
        for (AllianceType type : {AllianceType::CeaseFire, AllianceType::PeaceTreaty})
            for (int from : {0, 1})
                Player(from).GetAlliance().SetAllianceStatus(1 - from, type, true);
    }

    /// The first planet of the galaxy that nobody owns.
    Entity& FindUnownedPlanet()
    {
        for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
            if (GetOwnerPlayerIndex(planet) == -1)
                return *planet;
        // This marks the test as failed but does not stop it, so a valid planet is still returned
        // for the reference.
        ADD_FAILURE() << "no unowned planet";
        return Home(0);
    }

    ChatLines chat;
    RecordedNotices notices;
};

TEST_F(PlayerKnowledgeTest, WhatEachPlayerKnowsOfABodyFollowsItsShipsAndItsPlanets)
{
    StartCrossing();
    Entity& westHome = Home(0);
    Entity& eastHome = Home(1);
    Entity& frigate = Frigate(0);
    EXPECT_THAT(Entities(Knowledge(westHome, 0).ownedCapitalShipsAndFrigates), ElementsAre(&frigate));
    // The same ship is filed for both players at once: as West's own and as an enemy that East can
    // attack.
    EXPECT_TRUE(Knowledge(westHome, 1).attackableEnemyChildren.Contains(&frigate));

    MoveTo(frigate, eastHome);
    EXPECT_TRUE(Knowledge(westHome, 0).ownedCapitalShipsAndFrigates.IsEmpty());
    EXPECT_FALSE(Knowledge(westHome, 1).attackableEnemyChildren.Contains(&frigate));
    EXPECT_TRUE(Knowledge(eastHome, 0).ownedChildren.Contains(&frigate));
    EXPECT_TRUE(Knowledge(eastHome, 1).attackableEnemyChildren.Contains(&frigate));
    EXPECT_FALSE(Knowledge(eastHome, 0).isExplored) << "the lists follow arrivals; what is seen waits for the sensors";

    // The passes of ticks 0, 50 and 100 see the frigate's planet, and the bodies' refreshes, one every ten ticks,
    // have reached all eight by tick 100.
    RunTicks(101);
    EXPECT_TRUE(Player(0).IsEntityDetected(eastHome));
    EXPECT_TRUE(Player(0).IsEntityDetected(Frigate(1))) << "a ship at a detected planet is detected";
    const PlayerOrbitBodyInfo& seen = Knowledge(eastHome, 0);
    EXPECT_EQ(seen.sensorSystemLastDetectedFrame, 100);
    EXPECT_TRUE(seen.isExplored);
    EXPECT_EQ(seen.lastDetectedPlayerOwnerIndex, 1);
    EXPECT_TRUE(seen.lastDetectedFleetInfoOfEnemyEntities.HasAnyDps());
    // The time is 0 while the latest pass saw the planet, even though the tick has moved on from
    // 100 to 101.
    EXPECT_EQ(seen.GetTimeSinceDetected(), 0.0f);
    EXPECT_FALSE(Knowledge(westHome, 0).lastDetectedFleetInfoOfOwnedEntities.HasAnyDps())
        << "its own home without its frigate";
    const float maxPopulation = eastHome.GetIPlanet()->GetUpgrade().GetPopulationValues().scaledMaxPopulation;
    EXPECT_GT(maxPopulation, 0.0f);
    EXPECT_EQ(seen.lastDetectedMaxPopulation, maxPopulation);

    // East, the active player, keeps the group of what is at the planet: West's frigate first, by owner.
    EXPECT_TRUE(seen.lastDetectedEntityGroup.items.IsEmpty()) << "West is not the active player";
    const EntityGroup& group = Knowledge(eastHome, 1).lastDetectedEntityGroup;
    // Has to stop the test when it fails, as the first two items are read below.
    ASSERT_GE(group.items.GetCount(), 2);
    EXPECT_EQ(group.items[0].playerIndex, 0);
    EXPECT_EQ(group.items[0].count, 1);
    EXPECT_EQ(group.items[0].defType, frigate.GetDefinition().GetName());
    EXPECT_EQ(group.items[0].shipSlots, frigate.GetIFrigate()->GetFrigateDefinition().slotCount);
    EXPECT_EQ(group.items[0].maxHull, frigate.GetIDamage()->GetMaxHullPoints());
    EXPECT_EQ(group.items[1].playerIndex, 1);

    // Once the frigate has gone home, West stops seeing East's home, and the time since grows from the last pass
    // that saw it.
    MoveTo(frigate, westHome);
    // Runs ticks 101 to 200. The passes at 150 and 200 no longer see East's home, so the frame
    // stays at 100.
    RunTicks(100);
    EXPECT_FALSE(Player(0).IsEntityDetected(eastHome));
    EXPECT_EQ(seen.sensorSystemLastDetectedFrame, 100);
    EXPECT_EQ(GetGalaxy().GetTick(), 201);
    // 201 - 100 = 101 ticks, at a hundred ticks a second, are 1.01 seconds.
    EXPECT_FLOAT_EQ(seen.GetTimeSinceDetected(), 1.01f);

    // West takes the planet: the star files it under its new owner, and West, which sees what it owns, notes the
    // owner at once; the sensor passes go on seeing it.
    eastHome.GetIPlayerOwned()->SetPlayerIndex(0);
    Entity& star = *eastHome.GetIChild()->GetParent();
    EXPECT_TRUE(Knowledge(star, 0).ownedChildren.Contains(&eastHome));
    EXPECT_FALSE(Knowledge(star, 1).ownedChildren.Contains(&eastHome));
    EXPECT_EQ(seen.lastDetectedPlayerOwnerIndex, 0);
    EXPECT_EQ(seen.sensorSystemLastDetectedFrame, 200) << "the frame of the last sensor pass";
    // Runs ticks 201 to 300. The pass at 300 stamps the record anew, although West has no ship
    // there: owning the planet is enough.
    RunTicks(100);
    EXPECT_EQ(seen.sensorSystemLastDetectedFrame, 300);
    EXPECT_EQ(seen.lastDetectedPlayerOwnerIndex, 0);
}

TEST_F(PlayerKnowledgeTest, TheLocalPlayerHearsOnceOfEachPlanetThatItsShipsDiscover)
{
    StartCrossing(2);
    Entity& planet = FindUnownedPlanet();
    // Both frigates reach the same planet, so both players discover it, but only East, the local
    // player, is told.
    MoveTo(Frigate(1), planet);
    MoveTo(Frigate(0), planet);
    RunTicks(101);

    ASSERT_EQ(notices.events.size(), 1u) << "the home planet raises none, and West plays on another machine";
    const RecordedNotices::Event& event = notices.events.front();
    EXPECT_EQ(event.type, GameEventType::NewPlanetDiscovered);
    EXPECT_EQ(event.title, "Planet discovered: " + ToUtf8(GetEntityName(planet)));
    EXPECT_THAT(event.details, testing::StartsWith("A "));
    EXPECT_EQ(event.focus, &planet);
    // Both players' statistics count the discovery, told or not. The value is 1 and not 2, so the
    // home planet does not count as explored.
    for (int index : {0, 1})
        EXPECT_EQ(Player(index).GetStats().GetMiscStats().Get(PlayerMiscStat::PlanetsExplored), 1.0f) << index;

    // The further passes see the same planet again and must not raise the event a second time.
    RunTicks(200);
    EXPECT_EQ(notices.events.size(), 1u);
}

TEST_F(PlayerKnowledgeTest, TheSensorSummaryCountsPlanetsByTheOwnersLastSeenAndFindsWhereTheShipsGather)
{
    StartCrossing();
    MoveTo(Frigate(0), Home(1));
    RunTicks(101);
    AllPlayerSensorInfo summary(Player(0).GetEntity());
    summary.SetPlayerCount(GetGalaxy().GetEntities(EntityType::Player).GetCount());
    summary.Update();
    EXPECT_EQ(summary.Find(0)->ownedPlanetCount, 1);
    EXPECT_EQ(summary.Find(1)->ownedPlanetCount, 1);
    // The map has one star, so the star of East's home is the one where West's own frigate and
    // East's are both seen.
    EXPECT_EQ(summary.GetStarWithMostShips(), Home(1).GetIChild()->GetParent());

    // Once West's frigate has gone home, East loses the planet, but West keeps counting it as East's until it sees
    // the change.
    MoveTo(Frigate(0), Home(0));
    RunTicks(100);
    // The owner changes while West cannot see the planet. The summary goes by the owner last seen,
    // so an update right after the change still gives East one planet.
    Home(1).GetIPlayerOwned()->SetPlayerIndex(-1);
    summary.Update();
    EXPECT_EQ(summary.Find(1)->ownedPlanetCount, 1);

    AllPlayerSensorInfo::PlayerIndexList opponents;
    summary.GetDiscoveredOpponents(opponents);
    // Having seen East's planet is not enough here: an opponent is listed only once it has been
    // marked as discovered.
    EXPECT_TRUE(opponents.IsEmpty());
    summary.MarkDiscovered(1);
    summary.MarkDiscovered(3);
    summary.GetDiscoveredOpponents(opponents);
    EXPECT_THAT(std::vector<int>(opponents.begin(), opponents.end()), ElementsAre(1)) << "slot 3 is empty";
    // Defeat is looked at when the list is asked for, so East drops out although its mark remains.
    // The call also replaces the list's content, which held East before.
    Player(1).SetDefeated();
    summary.GetDiscoveredOpponents(opponents);
    EXPECT_TRUE(opponents.IsEmpty());
}

TEST_F(PlayerKnowledgeTest, TheLocalPlayersViewChangesNoChecksum)
{
    // The same game is played twice, once from each seat. The checksums must agree, or the two
    // machines of a network game would drift apart.
    std::vector<std::uint32_t> sums[2];
    int visibleCounts[2] = {};
    for (int local : {0, 1})
    {
        StartCrossing(std::uint32_t(local + 1));
        ASSERT_EQ(GetGalaxy().GetPlayerSystem().GetActivePlayerIndex(), local);
        MoveTo(Frigate(0), Home(1));
        sums[local] = RunAndSum(301);
        visibleCounts[local] = GetGalaxy().GetSensorSystem().GetVisibleEntities().GetCount();
    }
    EXPECT_EQ(sums[0], sums[1]);
    // Shows that the two views really differed; if they were the same, equal checksums would prove
    // nothing.
    EXPECT_NE(visibleCounts[0], visibleCounts[1]) << "West sees both homes, East only its own";
}

TEST_F(PlayerKnowledgeTest, AModuleLeftAtAnotherPlayersPlanetLetsItsOwnerDetectThePlanet)
{
    StartCrossing();
    Entity& eastHome = Home(1);
    // The passes at ticks 0 and 50 set the baseline: West does not see East's home before the
    // module stands there.
    RunTicks(51);
    ASSERT_FALSE(Player(0).IsEntityDetected(eastHome));

    // West builds a trade port there while the planet is its own; finished modules keep their owner when the planet
    // goes back.
    eastHome.GetIPlayerOwned()->SetPlayerIndex(0);
    PlanetModules& modules = eastHome.GetIPlanet()->GetModules();
    const EntityDefName port(u"PlanetModuleTechTradePort");
    GalaxyPosition place;
    ASSERT_TRUE(modules.FindModulePosition(place, RandomStreams::Get().simulation, port));
    ASSERT_NE(modules.BuildModule(place, nullptr, port, true, true), nullptr);
    // The planet goes back before any tick has run, so the pass at tick 100 can no longer see it
    // through ownership. West's frigate is at its own home, which leaves the module as the only
    // source.
    eastHome.GetIPlayerOwned()->SetPlayerIndex(1);
    ASSERT_EQ(modules.GetPlayerModuleCount(0), 1);

    RunTicks(50);
    EXPECT_EQ(GetGalaxy().GetSensorSystem().GetLastUpdateFrame(), 100);
    EXPECT_TRUE(Player(0).IsEntityDetected(eastHome)) << "only its module is there";
}

TEST_F(PlayerKnowledgeTest, AlliesShareWhatTheySeeAtTheirOwnBodiesOrElsewhereByTheirKindOfVision)
{
    struct Case
    {
        const char* name;
        AllianceType vision;
        bool allDetected;
        bool seesEastHome;
        bool seesWhereEastsFrigateIs;
    };
    // East's frigate stands at a planet that nobody owns, so East sees two places: its home, which
    // is its own body, and that planet, which is elsewhere. Each kind of vision must share one of
    // them and not the other.
    const Case cases[] = {
        {"nothing shared", AllianceType::Invalid, false, false, false},
        {"internal vision: what East sees at its own planets", AllianceType::InternalVision, false, true, false},
        {"external vision: what East sees elsewhere", AllianceType::ExternalVision, false, false, true},
        {"the developer's switch", AllianceType::Invalid, true, true, true},
    };
    for (const Case& c : cases)
    {
        StartCrossing();
        DebugSwitches::Get().allEntitiesDetected = c.allDetected;
        Entity& planet = FindUnownedPlanet();
        MoveTo(Frigate(1), planet);
        // The vision is granted in both directions, though only what West gains from it is
        // checked.
        if (c.vision != AllianceType::Invalid)
            for (int from : {0, 1})
                Player(from).GetAlliance().SetAllianceStatus(1 - from, c.vision, true);
        // Runs past the pass at tick 50, the first regular one after tick 0.
        RunTicks(51);
        EXPECT_EQ(Player(0).IsEntityDetected(Home(1)), c.seesEastHome) << c.name;
        EXPECT_EQ(Player(0).IsEntityDetected(planet), c.seesWhereEastsFrigateIs) << c.name;
        EXPECT_EQ(Player(0).IsEntityDetected(Frigate(1)), c.seesWhereEastsFrigateIs) << c.name;
        EXPECT_TRUE(Player(1).IsEntityDetected(planet)) << c.name;
    }
}

TEST_F(PlayerKnowledgeTest, APlaybackViewerWatchingAnotherPlayerChangesNoChecksum)
{
    StartCrossing(2);
    MoveTo(Frigate(0), Home(1));
    RunTicks(51);
    SensorSystem& sensors = GetGalaxy().GetSensorSystem();
    const std::vector<Entity*> eastView = Entities(sensors.GetVisibleEntities());
    // Taken before the viewer changes, as the value that watching another player must not alter.
    const std::uint32_t sum = GetGalaxy().GetCheckSum(true);

    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    // Rebuilds only the list of what the active player sees, without a sensor pass. The checksum
    // stays the same, so a playback can switch viewers at any tick.
    sensors.RefreshVisibleEntities();
    const std::vector<Entity*> westView = Entities(sensors.GetVisibleEntities());
    EXPECT_NE(westView.size(), eastView.size()) << "West sees both homes, East only its own";
    EXPECT_EQ(GetGalaxy().GetCheckSum(true), sum);

    // The whole pass would see the same, but it stamps the bodies with the tick between two of the game's passes.
    sensors.Update();
    EXPECT_EQ(Entities(sensors.GetVisibleEntities()), westView);
    EXPECT_NE(GetGalaxy().GetCheckSum(true), sum);
}

TEST_F(PlayerKnowledgeTest, WhileAllIsVisibleEachPassListsTheSpatialEntitiesInTheirOrderWhateverChangedBetween)
{
    StartCrossing();
    // Without an active player everything is visible, so the visible list has to match the
    // galaxy's spatial list.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    SensorSystem& sensors = GetGalaxy().GetSensorSystem();
    // Compares the list with its order and also asks for each entity singly, so that the list and
    // the single query cannot disagree.
    const auto expectSpatialList = [&](const char* when) {
        const EntityList& spatial = GetGalaxy().GetSpatialEntities();
        EXPECT_EQ(Entities(sensors.GetVisibleEntities()), Entities(spatial)) << when;
        for (Entity* entity : spatial)
            EXPECT_TRUE(sensors.IsEntityVisible(*entity)) << when;
    };
    Entity& leaving = *GetGalaxy().CreateEntity(EntityDefName(u"FrigateTechLight"));
    GetGalaxy().FlushAddedEntities();
    sensors.Update();
    expectSpatialList("the first pass");

    // A docked fighter is forgotten and listed last when it launches again, out of the spatial list's order.
    Entity& docked = Frigate(0);
    Entity& other = Frigate(1);
    sensors.ForgetVisibleEntity(docked);
    sensors.ForgetVisibleEntity(other);
    sensors.AddFighterIfSquadVisible(docked, Home(0));
    ASSERT_EQ(sensors.GetVisibleEntities().Back(), &docked);
    // One entity goes and one comes, so the number of spatial entities ends up as before. A pass
    // that noticed changes by the count alone would keep an outdated list.
    GetGalaxy().RemoveEntity(leaving);
    GetGalaxy().FlushRemovedEntities();
    GetGalaxy().CreateEntity(EntityDefName(u"FrigateTechLight"));
    GetGalaxy().FlushAddedEntities();
    sensors.Update();
    expectSpatialList("the next pass");
    // This ship was forgotten and, unlike the docked one, never added back by hand; the pass
    // itself has to restore it.
    EXPECT_TRUE(sensors.IsEntityVisible(other));
}

TEST_F(PlayerKnowledgeTest, ABrokenTreatyKeepsThePeaceForItsCooldownAndThenBothSeeEnemies)
{
    StartCrossing();
    // Puts both frigates at West's home, so each player has a ship of the other there to file as
    // friend or enemy.
    MoveTo(Frigate(1), Home(0));
    MakePeace();
    // Looks the record up again on each call instead of keeping a reference across the long runs
    // below.
    const auto atWestHome = [&](int viewer) -> PlayerOrbitBodyInfo& { return Knowledge(Home(0), viewer); };
    EXPECT_TRUE(atWestHome(0).attackableFriendlyChildren.Contains(&Frigate(1)));
    EXPECT_TRUE(atWestHome(1).attackableFriendlyChildren.Contains(&Frigate(0)));
    EXPECT_TRUE(atWestHome(0).attackableEnemyChildren.IsEmpty());

    RunTicks(100);
    Player(1).GetAlliance().BreakAllAlliancesWith(0);
    const double brokenAt = GameClock::Get().GetGameTime();
    EXPECT_TRUE(atWestHome(0).attackableFriendlyChildren.Contains(&Frigate(1))) << "the grace period has begun";

    RunTicks(200);
    // Placed within the cooldown, when the treaty is already broken but still keeps the peace.
    ExpectSaveRuleHolds(ArchiveType::Text, 150);

    const double cooldown = GameplayConstantsSystem::Get().timeForPeaceTreatyCooldown;
    // Stops half a second before the cooldown ends to show that peace still holds. The change must
    // then come within 200 ticks, or two seconds, and the time check below makes sure that it does
    // not come early.
    ASSERT_TRUE(RunUntil([&] { return GameClock::Get().GetGameTime() >= brokenAt + cooldown - 0.5; }, 5000));
    EXPECT_TRUE(atWestHome(0).attackableEnemyChildren.IsEmpty()) << "still at peace half a second before the end";
    ASSERT_TRUE(RunUntil([&] { return !atWestHome(0).attackableEnemyChildren.IsEmpty(); }, 200));
    EXPECT_GE(GameClock::Get().GetGameTime(), brokenAt + cooldown);
    EXPECT_TRUE(atWestHome(0).attackableEnemyChildren.Contains(&Frigate(1)));
    EXPECT_TRUE(atWestHome(1).attackableEnemyChildren.Contains(&Frigate(0)));
    EXPECT_FALSE(atWestHome(0).attackableFriendlyChildren.Contains(&Frigate(1)));
}

TEST_F(PlayerKnowledgeTest, APlayerWithoutPlanetsIsDefeatedAtTheNextCheckAndTheLastOneStandingWins)
{
    StartCrossing();
    DebugSwitches::Get().victoryCheckSuspended = false;
    // Runs ticks 0 to 149. The check at tick 100 finds both players with a planet; East loses its
    // own only after that.
    RunTicks(150);
    Home(1).GetIPlayerOwned()->SetPlayerIndex(-1);
    RunTicks(50);
    EXPECT_EQ(Player(1).GetVictoryStatus(), PlayerVictoryStatus::Playing) << "tick 199: no check since tick 100";
    EXPECT_TRUE(chat.lines.empty());

    // Runs tick 200, whose check finds East without planets. East is defeated first, and that
    // leaves West as the last one standing, hence the order of the two messages.
    RunTicks(1);
    EXPECT_EQ(Player(1).GetVictoryStatus(), PlayerVictoryStatus::Lost);
    EXPECT_EQ(Player(0).GetVictoryStatus(), PlayerVictoryStatus::Won);
    EXPECT_THAT(chat.lines, ElementsAre("Player 1 has been defeated.", "Player 0 has won the game."));
    EXPECT_EQ(chat.gameOverDialogs, 1) << "the local player's defeat; the winner plays elsewhere";

    // Runs past two more checks, at ticks 300 and 400, which must not repeat the messages.
    RunTicks(200);
    EXPECT_EQ(chat.lines.size(), 2u) << "each is told once";
}

TEST_F(PlayerKnowledgeTest, LockedTeamsShareTheirPlanetsAndNoTutorialOrPreviewEnds)
{
    struct Case
    {
        const char* name;
        std::function<void(GalaxySetup&)> adjust;
        PlayerVictoryStatus west;
        PlayerVictoryStatus east;
    };
    // The empty function of the first case leaves the setup as StartCrossing made it.
    const Case cases[] = {
        {"open teams: East falls, and West stands alone", {}, PlayerVictoryStatus::Won, PlayerVictoryStatus::Lost},
        {"locked teams: West's planet keeps its partner in the game, and the team wins",
         [](GalaxySetup& setup) { setup.gameOptions.areTeamsLocked = true; }, PlayerVictoryStatus::Won,
         PlayerVictoryStatus::Won},
        {"a tutorial", [](GalaxySetup& setup) { setup.tutorialType = 0; }, PlayerVictoryStatus::Playing,
         PlayerVictoryStatus::Playing},
        {"a preview", [](GalaxySetup& setup) { setup.isPreview = true; }, PlayerVictoryStatus::Playing,
         PlayerVictoryStatus::Playing},
    };
    for (const Case& c : cases)
    {
        StartCrossing(std::nullopt, c.adjust);
        DebugSwitches::Get().victoryCheckSuspended = false;
        // All cases have the same treaties, so peace alone does not keep a player without planets
        // in the game: with open teams East still loses. Only the locked teams make West's planet
        // count for both.
        MakePeace();
        Home(1).GetIPlayerOwned()->SetPlayerIndex(-1);
        RunTicks(101);
        EXPECT_EQ(Player(0).GetVictoryStatus(), c.west) << c.name;
        EXPECT_EQ(Player(1).GetVictoryStatus(), c.east) << c.name;
    }
}

TEST_F(PlayerKnowledgeTest, PlayersBoundByMutualTreatiesWinTogether)
{
    struct Case
    {
        const char* name;
        bool westAgrees;
        bool eastAgrees;
        PlayerVictoryStatus result;
    };
    const Case cases[] = {
        {"a treaty in one direction only", true, false, PlayerVictoryStatus::Playing},
        {"a mutual treaty", true, true, PlayerVictoryStatus::Won},
    };
    for (const Case& c : cases)
    {
        StartCrossing();
        DebugSwitches::Get().victoryCheckSuspended = false;
        // The cease fire is mutual in both cases; only the peace treaty differs by direction. Both
        // players keep their planets, so neither can win by the other's defeat.
        for (int from : {0, 1})
            Player(from).GetAlliance().SetAllianceStatus(1 - from, AllianceType::CeaseFire, true);
        Player(0).GetAlliance().SetAllianceStatus(1, AllianceType::PeaceTreaty, c.westAgrees);
        Player(1).GetAlliance().SetAllianceStatus(0, AllianceType::PeaceTreaty, c.eastAgrees);
        RunTicks(101);
        EXPECT_EQ(Player(0).GetVictoryStatus(), c.result) << c.name;
        EXPECT_EQ(Player(1).GetVictoryStatus(), c.result) << c.name;
    }
}

/// A peer of a network game, connected to its host or not.
struct TestHostConnection final : HostConnection
{
    bool IsConnectedToHost() const override { return isConnected; }

    bool isConnected = false;
};

TEST_F(PlayerKnowledgeTest, AHumanWhoLeftAConnectedGameHoldsItUndecidedNoLongerButStillWinsWithTheOthers)
{
    struct Case
    {
        const char* name;
        bool isConnected;
        bool hasEastLeft;
        PlayerVictoryStatus result;
    };
    const Case cases[] = {
        {"connected, East left: only West plays on, and both slots win", true, true, PlayerVictoryStatus::Won},
        {"alone, a network id of none means nothing", false, true, PlayerVictoryStatus::Playing},
        {"connected, both seated", true, false, PlayerVictoryStatus::Playing},
    };
    // A local of this test, so it must be taken from the galaxy at the end. The loop uses only
    // EXPECT checks, which do not return early and skip that step.
    TestHostConnection connection;
    GetGalaxy().SetHostConnection(&connection);
    for (const Case& c : cases)
    {
        StartCrossing();
        DebugSwitches::Get().victoryCheckSuspended = false;
        // Set for each case after the new game has started; the galaxy asks the object when it
        // needs the answer, so there is no need to register it again.
        connection.isConnected = c.isConnected;
        if (c.hasEastLeft)
            GetGalaxy().GetPlayerSystem().SetSlotNetworkPlayerId(1, 0);
        RunTicks(101);
        EXPECT_EQ(Player(0).GetVictoryStatus(), c.result) << c.name;
        // East's slot wins along with West's although its human has left, because the winners are
        // settled for both slots together.
        EXPECT_EQ(Player(1).GetVictoryStatus(), c.result) << c.name;
    }
    GetGalaxy().SetHostConnection(nullptr);
}

} // namespace
} // namespace Velk

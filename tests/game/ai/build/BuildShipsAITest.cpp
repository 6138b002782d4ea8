#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/build/BuildShipsAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/FleetInfo.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/ships/IFrigate.h"
#include "tests/game/ai/build/BuildPlannersTest.h"
#include "tests/support/ArchiveHelpers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

using BuildShipsAITest = BuildPlannersTest;

TEST_F(BuildShipsAITest, AFirstCapitalShipThenScoutsForIdleExploreMissionsThenAColonyFrigateComeFirst)
{
    GetAI(0).GetMissionManagement().CreateExploreMission();
    Ships().Refresh();
    const std::vector<std::string> names = Names(Ships().GetPriorityBuildList());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_THAT(names[0], testing::AnyOf("CapitalShipTechBattleship", "CapitalShipTechCarrier"));
    EXPECT_EQ(names[1], "FrigateTechScout");
    EXPECT_EQ(names[2], "FrigateTechColony") << "one planet wants one";
    EXPECT_TRUE(Ships().WantsTurn());

    // A scout of its own and a queued colony frigate meet both needs.
    CreateShipAt("FrigateTechScout", GetHome(), 0);
    GetHome().GetIPlanet()->GetShipManagement().AddFrigateRequest(EntityDefName(u"FrigateTechColony"));
    Ships().Refresh();
    EXPECT_EQ(Ships().GetPriorityBuildList().GetCount(), 1);
}

TEST_F(BuildShipsAITest, ColonyFrigatesFollowTheOwnedPlanets)
{
    struct Case
    {
        int planets;
        int priority;
        int extra;
    };
    // For priority one below four planets and two from four on; otherwise the whole square root, at most two.
    const Case cases[] = {{1, 1, 1}, {3, 1, 1}, {4, 2, 2}, {9, 2, 2}};
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    int owned = 1;
    for (const Case& test : cases)
    {
        for (; owned < test.planets; ++owned)
            CreatePlanet(star, {0.0f, 0.0f, 20000.0f * owned}, 0);
        EXPECT_EQ(Ships().CountMissingColonyFrigates(true), test.priority) << test.planets << " planets";
        EXPECT_EQ(Ships().CountMissingColonyFrigates(false), test.extra) << test.planets << " planets";
    }
    CreateShipAt("FrigateTechColony", GetHome(), 0);
    EXPECT_EQ(Ships().CountMissingColonyFrigates(true), 1) << "one already owned";
}

TEST_F(BuildShipsAITest, SupportFrigatesAreWantedOnlyOnceThePlayerOwnsOne)
{
    struct Case
    {
        int light;
        int support;
        int missing;
    };
    // One for every five frigates that fight, support frigates among them, less those owned.
    const Case cases[] = {{10, 0, 0}, {10, 1, 1}, {14, 1, 2}, {14, 2, 1}, {19, 2, 2}};
    int light = 0;
    int support = 0;
    for (const Case& test : cases)
    {
        for (; light < test.light; ++light)
            CreateShipAt("FrigateTechLight", GetHome(), 0);
        for (; support < test.support; ++support)
            CreateShipAt("FrigateTechSupport", GetHome(), 0);
        EXPECT_EQ(Ships().CountMissingSupportFrigates(), test.missing) << test.light << " and " << test.support;
    }
}

TEST_F(BuildShipsAITest, WithoutAFactoryTheEntriesAreDroppedAndTheTurnPasses)
{
    OwnCapitalShip();
    Ships().Refresh();
    ASSERT_THAT(Names(Ships().GetPriorityBuildList()), ElementsAre("FrigateTechColony"));
    EXPECT_TRUE(Ships().Update());
    EXPECT_TRUE(Ships().GetPriorityBuildList().IsEmpty());
}

TEST_F(BuildShipsAITest, LackingMoneyThePlannerKeepsTheTurnAndBuysOnceItHasIt)
{
    OwnCapitalShip();
    AddFactory("PlanetModuleTechFrigateFactory");
    Ships().Refresh();
    ASSERT_THAT(Names(Ships().GetPriorityBuildList()), ElementsAre("FrigateTechColony"));
    EXPECT_FALSE(Ships().Update()) << "no credits for the colony frigate";
    EXPECT_EQ(Ships().GetPriorityBuildList().GetCount(), 1);
    EXPECT_EQ(GetPlayer(0).CountQueuedFrigatesOfGroup(FrigateRoleType::Colony), 0);

    GiveCredits(10000.0f);
    const float before = GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits);
    Ships().Update();
    EXPECT_TRUE(Ships().GetPriorityBuildList().IsEmpty());
    EXPECT_EQ(GetPlayer(0).CountQueuedFrigatesOfGroup(FrigateRoleType::Colony), 1);
    const float paid = float(double(before) - GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits));
    EXPECT_GT(paid, 0.0f);
    EXPECT_EQ(GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::Frigate), paid);
}

TEST_F(BuildShipsAITest, ACapitalShipThatLacksResearchOrSupplyPassesTheTurnWithoutBuying)
{
    AddFactory("PlanetModuleTechCapitalShipFactory");
    GiveCredits(10000.0f);
    // The carrier, the second of the race's capital ships, needs the hangars; no lab makes their tier reachable, yet
    // a capital ship is listed all the same.
    SeedForPick(2, 1);
    Ships().Refresh();
    ASSERT_EQ(Names(Ships().GetPriorityBuildList()).front(), "CapitalShipTechCarrier");
    const Entity* research = Ships().FindMissingResearch(BuildShipsAI::BuildList::Priority);
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(ToUtf8(research->GetDefinition().GetName().GetName()), "ResearchTechFleetHangars");
    EXPECT_TRUE(Ships().Update());
    EXPECT_EQ(GetPlayer(0).CountQueuedCapitalShips(), 0);

    // The battleship needs nothing but its 25 supply.
    SeedForPick(2, 0);
    Ships().Refresh();
    ASSERT_EQ(Names(Ships().GetPriorityBuildList()).front(), "CapitalShipTechBattleship");
    GetPlayer(0).GetEconomy().GetShipSlots().maxSupplySlots = 24.0f;
    EXPECT_TRUE(Ships().IsShortOfSupply(BuildShipsAI::BuildList::Priority));
    EXPECT_TRUE(Ships().Update());
    EXPECT_EQ(GetPlayer(0).CountQueuedCapitalShips(), 0);
    GetPlayer(0).GetEconomy().GetShipSlots().maxSupplySlots = 25.0f;
    EXPECT_FALSE(Ships().IsShortOfSupply(BuildShipsAI::BuildList::Priority));
    EXPECT_FALSE(Ships().IsShortOfSupply(BuildShipsAI::BuildList::Extra)) << "an empty list needs none";
}

TEST_F(BuildShipsAITest, AttacksOnPlayersWantFiveSiegeFrigatesEachThoughOnlyResearchWithinReachIsListed)
{
    OwnCapitalShip();
    IMission& first = AddAttackMission();
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(false), 0) << "without a roster it does not count";
    AssignShipToMission(CreateShipAt("FrigateTechLight", GetHome(), 0), first);
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(true), 5);

    // A second mission counts once its roster is complete; for priority the first one is enough.
    IMission& second = AddAttackMission();
    AssignShipToMission(CreateShipAt("FrigateTechLight", GetHome(), 0), second);
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(false), 5);
    second.GetOwner().GetIMissionAttackPlanet()->SetRosterComplete(true);
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(false), 10);
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(true), 5);
    CreateShipAt("FrigateTechSiege", GetHome(), 0);
    EXPECT_EQ(Ships().CountMissingSiegeFrigates(false), 9);

    // Their research is of tier 1, which takes two labs: without any, none is listed.
    EXPECT_FALSE(Ships().IsBuildable(*EntitySystem::Get().ResolveDefName(EntityDefName(u"FrigateTechSiege"), 0)));
    Ships().Refresh();
    EXPECT_THAT(Names(Ships().GetPriorityBuildList()), testing::Not(testing::Contains("FrigateTechSiege")));
}

TEST_F(BuildShipsAITest, AMissionWithoutATargetOrWithNothingKnownThereGetsNoFleet)
{
    OwnCapitalShip();
    IMission& mission = AddAttackMission();
    AssignShipToMission(CreateShipAt("FrigateTechLight", GetHome(), 0), mission);
    EntityList added;
    Ships().FillFleetForMission(mission, added);
    EXPECT_TRUE(added.IsEmpty()) << "nothing known at the target";

    KnownEnemies().combatHitPoints[ArmorType::Medium] = 1000.0f;
    KnownEnemies().unitCounts[FleetUnitType::Light] = 3;
    mission.SetTarget(nullptr);
    Ships().FillFleetForMission(mission, added);
    EXPECT_TRUE(added.IsEmpty()) << "no target, no fleet";
}

TEST_F(BuildShipsAITest, ShipsAreAddedUntilTheFleetOutlastsTheDefenceAndCanClearTheRestInFiveMinutes)
{
    OwnCapitalShip();
    IMission& mission = AddAttackMission();
    // As a factory delivers it, with its hull whole.
    Entity& light = CreateShipAt("FrigateTechLight", GetHome(), 0);
    light.GetIDamage()->SetHullAndShieldPoints(light.GetIDamage()->GetMaxHullPoints(), 0.0f);
    AssignShipToMission(light, mission);
    FleetInfo& enemies = KnownEnemies();
    enemies.combatHitPoints[ArmorType::Medium] = 20000.0f;
    enemies.dps[AttackType::AntiLight] = 40.0f;
    enemies.unitCounts[FleetUnitType::Light] = 10;
    enemies.otherHitPoints[ArmorType::Heavy] = 40000.0f;

    EntityList added;
    Ships().FillFleetForMission(mission, added);
    ASSERT_FALSE(added.IsEmpty());
    // The roster with the first `count` ships added: it is strong enough once the defenders need more than 1.5 times
    // as long to destroy it as it needs to destroy them, and it destroys the rest within 300 seconds.
    const auto isStrongEnough = [&](int count) {
        FleetInfo fleet;
        fleet.AddEntitiesOfList(mission.GetRoster());
        for (Entity* ship : added)
            if (count-- > 0)
                fleet.AddEntity(*ship, false);
        const float toDestroyEnemies = FleetInfo::GetTimeToKill(enemies.combatHitPoints, fleet);
        const float toDestroyFleet = FleetInfo::GetTimeToKill(fleet.combatHitPoints, enemies);
        return toDestroyFleet / toDestroyEnemies > 1.5f &&
               FleetInfo::GetTimeToKill(enemies.otherHitPoints, fleet) <= 300.0f;
    };
    EXPECT_TRUE(isStrongEnough(added.GetCount()));
    EXPECT_FALSE(isStrongEnough(added.GetCount() - 1)) << "one ship more than needed";

    // A roster that is already strong enough gets nothing more.
    enemies.combatHitPoints[ArmorType::Medium] = 10.0f;
    enemies.otherHitPoints[ArmorType::Heavy] = 0.0f;
    EntityList none;
    Ships().FillFleetForMission(mission, none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(BuildShipsAITest, NoShipIsAddedAgainstAnArmourThatNoFrigateCanDamage)
{
    OwnCapitalShip();
    IMission& mission = AddAttackMission();
    AssignShipToMission(CreateShipAt("FrigateTechLight", GetHome(), 0), mission);
    for (auto& bonus : GameplayConstantsSystem::Get().damageData.damagePercentBonus)
        bonus[ArmorType::VeryHeavy] = 0.0f;
    FleetInfo& enemies = KnownEnemies();
    enemies.unitCounts[FleetUnitType::Heavy] = 1;

    // Defenders that cannot be destroyed, then a rest that cannot be cleared: more ships would never change either.
    for (FleetInfo::HitPoints* hitPoints : {&enemies.combatHitPoints, &enemies.otherHitPoints})
    {
        enemies.combatHitPoints = enemies.otherHitPoints = {};
        (*hitPoints)[ArmorType::VeryHeavy] = 1000.0f;
        EntityList added;
        Ships().FillFleetForMission(mission, added);
        EXPECT_TRUE(added.IsEmpty());
    }
}

TEST_F(BuildShipsAITest, FleetFrigatesAreDrawnFromTheCounterListOfTheKnownEnemies)
{
    // Without labs the race's fleet frigates are the light, anti-fighter and raider frigates, in that order. Each
    // enemy type known in turn lists every one of them by its weight times the count: the anti-fighter frigate twice
    // against a bomber squad and never against a light frigate, the others once.
    struct Case
    {
        int light;
        int bombers;
        int listed;
        int pick;
        const char* ship;
    };
    const Case cases[] = {
        {0, 0, 3, 1, "FrigateTechAntiFighter"}, // nothing known: uniformly among the three
        {0, 1, 4, 2, "FrigateTechAntiFighter"}, // light, anti-fighter twice, raider
        {0, 1, 4, 3, "FrigateTechRaider"},      {2, 0, 4, 2, "FrigateTechRaider"}, // light twice, raider twice
        {1, 1, 6, 1, "FrigateTechRaider"}, // light, raider; then light, anti-fighter twice, raider
        {1, 1, 6, 2, "FrigateTechLight"},       {1, 1, 6, 4, "FrigateTechAntiFighter"},
    };
    for (const Case& test : cases)
    {
        FleetInfo enemies;
        enemies.unitCounts[FleetUnitType::Light] = test.light;
        enemies.unitCounts[FleetUnitType::BomberSquad] = test.bombers;
        SeedForPick(test.listed, test.pick);
        const Entity* ship = Ships().PickFleetFrigate(enemies);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ToUtf8(ship->GetDefinition().GetName().GetName()), test.ship)
            << test.light << " light, " << test.bombers << " bombers, pick " << test.pick;
    }
}

TEST_F(BuildShipsAITest, ASavedListKeepsItsOrderAndLosesTheNamesThatNoDefinitionHasAfterLoading)
{
    GetAI(0).GetMissionManagement().CreateExploreMission();
    Ships().Refresh();
    Ships().SetStateSkipped(true);
    std::vector<std::string> names = Names(Ships().GetPriorityBuildList());
    ASSERT_EQ(names.size(), 3u);
    const std::string text = Replace(WriteToText(Ships()), "FrigateTechScout", "FrigateTechGone");

    BuildShipsAI loaded(GetPlayer(0).GetEntity());
    ASSERT_TRUE(ReadFromText(text, loaded));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Entity Ref not found: FrigateTechGone")));
    names.erase(names.begin() + 1);
    EXPECT_EQ(Names(loaded.GetPriorityBuildList()), names);
    EXPECT_TRUE(loaded.GetExtraBuildList().IsEmpty());
    EXPECT_TRUE(loaded.IsStateSkipped());
}

} // namespace
} // namespace Velk

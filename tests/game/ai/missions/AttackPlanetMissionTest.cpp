#include "game/ai/missions/MissionRosterOrders.h"
#include "game/ai/missions/Mission_AttackPlanet.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/missions/MissionReassignment.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"
#include "tests/support/DiplomacyTest.h"
#include "tests/support/RecordedPings.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using enum MissionAttackType;
using AttackPlanetState = Mission_AttackPlanet::AttackPlanetState;
using Danger = Mission_AttackPlanet::Danger;

/// Player 0's home, a planet of player 1 two jumps away through an unowned one, and player 0's ships at home.
class AttackPlanetMissionTest : public ComputerPlayersTest
{
protected:
    AttackPlanetMissionTest()
    {
        star = &CreateStar({});
        home = &CreatePlanet(*star, {60000.0f, 0.0f, 0.0f}, 0);
        middle = &CreatePlanet(*star, {0.0f, 0.0f, 60000.0f});
        enemy = &CreatePlanet(*star, {-60000.0f, 0.0f, 0.0f}, 1);
        enemy->GetIPlanet()->SetHealth(enemy->GetIPlanet()->GetMaxHealth());
        Link(*home, *middle);
        Link(*middle, *enemy);
        GetPlayer(0).SetHomePlanet(home);
        for (Entity* body : {home, middle, enemy})
            GetPlayer(0).detectedOrbitBodies.PushBack(body);
    }

    Entity& AddMission(Entity& target, MissionAttackType kind)
    {
        return *GetAI(0).GetMissionManagement().AddAttackMission(&target, nullptr, kind);
    }

    static Mission_AttackPlanet& AsAttack(Entity& mission) { return static_cast<Mission_AttackPlanet&>(mission); }

    /// Player 0's knowledge of the body: armed enemies of that many light hit points dealing that much damage.
    void SetEnemy(Entity& body, float hitPoints, float dps)
    {
        FleetInfo& seen = GetKnowledge(body, 0).lastDetectedFleetInfoOfEnemyEntities;
        seen.Clear();
        seen.combatHitPoints[ArmorType::Light] = hitPoints;
        seen.dps[AttackType::AntiLight] = dps;
    }

    void SetOwn(Entity& body, float hitPoints, float dps)
    {
        FleetInfo& seen = GetKnowledge(body, 0).lastDetectedFleetInfoOfOwnedEntities;
        seen.Clear();
        seen.combatHitPoints[ArmorType::Light] = hitPoints;
        seen.dps[AttackType::AntiLight] = dps;
    }

    /// A ship as a factory delivers it, with its hull whole: a ship made here has no hit points until given them.
    Entity& CreateWholeShipAt(std::string_view definitionName, Entity& planet, int ownerIndex)
    {
        Entity& ship = CreateShipAt(definitionName, planet, ownerIndex);
        IDamage& hull = *ship.GetIDamage();
        hull.SetHullAndShieldPoints(hull.GetMaxHullPoints(), 0.0f);
        return ship;
    }

    bool AllAt(const std::vector<Entity*>& ships, Entity& body)
    {
        for (Entity* ship : ships)
            if (GetShipOrbitBody(*ship) != &body)
                return false;
        return true;
    }

    Entity* star = nullptr;
    Entity* home = nullptr;
    Entity* middle = nullptr;
    Entity* enemy = nullptr;
};

TEST_F(AttackPlanetMissionTest, AFleetStagesLaunchesBombsAndRetreatsOnceOutclassed)
{
    Entity& battleship = CreateShipAt(capitalShipName, *home, 0);
    Entity& escort = CreateShipAt(frigateName, *home, 0);
    const std::vector<Entity*> roster = {&battleship, &escort};
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    Mission_AttackPlanet& attack = AsAttack(mission);
    EXPECT_EQ(attack.GetState(), AttackPlanetState::AssembleForLaunch);

    // Nothing is known to defend the planet, so both ships make the roster complete; they stage at the last safe
    // body before the target.
    part.Update(0.0f);
    EXPECT_THAT(part.GetRoster(), testing::ElementsAreArray(roster));
    EXPECT_TRUE(attack.IsRosterComplete());
    EXPECT_EQ(attack.GetState(), AttackPlanetState::AssembleForLaunch);
    EXPECT_EQ(attack.GetNextTimeToAssignAttackFleet(), 10.0f) << "begun at game time 0";
    for (Entity* ship : roster)
        EXPECT_EQ(ship->GetIOrder()->GetLastOrderTarget(), middle);
    ASSERT_TRUE(RunUntil([&] { return AllAt(roster, *middle); }, 30000));

    part.Update(0.0f);
    EXPECT_EQ(attack.GetState(), AttackPlanetState::Launching);
    EXPECT_EQ(attack.GetLaunchReason(), Mission_AttackPlanet::DoneAssemblyReason::RosterReady);
    for (Entity* ship : roster)
        EXPECT_EQ(ship->GetIOrder()->GetLastOrderTarget(), enemy);
    ASSERT_TRUE(RunUntil([&] { return AllAt(roster, *enemy); }, 30000));

    // The planet shows no armed defence: the attack begins and the battleship bombs.
    part.Update(0.0f);
    EXPECT_EQ(attack.GetState(), AttackPlanetState::Attack);
    EXPECT_EQ(battleship.GetIOrder()->GetCurrentOrderType(), OrderType::Bomb);
    const float health = enemy->GetIPlanet()->GetHealth();
    ASSERT_TRUE(RunUntil([&] { return enemy->GetIPlanet()->GetHealth() < health; }, 20000)) << "the planet is bombed";

    // Player 1's battleships arrive, and what player 0 sees there destroys its roster many times over.
    for (int count = 0; count < 6; ++count)
        CreateShipAt(capitalShipName, *enemy, 1);
    SetEnemy(*enemy, 100000.0f, 5000.0f);
    part.Update(0.0f);
    EXPECT_TRUE(part.IsDone()) << "the retreat ends the mission in the same update";
    EXPECT_EQ(attack.GetState(), AttackPlanetState::Invalid);
    EXPECT_TRUE(part.GetRoster().IsEmpty());
    for (Entity* ship : roster)
        EXPECT_EQ(ship->GetIOrder()->GetCurrentOrderType(), OrderType::Retreat);
}

// Two frigates launch together. While they are on their way a mission of equal priority against a weaker target, and
// one that would take the ships the launched roster's last count left over, both lack ships: neither takes one, and a
// defence of higher priority still does.
TEST_F(AttackPlanetMissionTest, ALaunchedRosterKeepsItsShipsForAllButAMissionOfHigherPriority)
{
    Entity& first = CreateShipAt(frigateName, *home, 0);
    Entity& second = CreateShipAt(frigateName, *home, 0);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    part.Update(0.0f);
    ASSERT_TRUE(RunUntil([&] { return AllAt({&first, &second}, *middle); }, 30000));
    part.Update(0.0f);
    ASSERT_EQ(AsAttack(mission).GetState(), AttackPlanetState::Launching);
    ASSERT_TRUE(part.IsRosterComplete());

    SetEnemy(*enemy, 1000.0f, 10.0f);
    Entity& weaker = AddMission(*middle, AttackPlanet);
    weaker.GetIMission()->SetPriority(part.GetPriority());
    ASSERT_TRUE(IsMissionBefore(weaker, mission)) << "the weaker target ranks first";
    ASSERT_FALSE(weaker.GetIMission()->IsRosterComplete());
    EXPECT_FALSE(CanReassignShipToMission(first, weaker, false, false));
    second.GetIMissionRosterMember()->SetNotNeededInCurrentRoster(true);
    EXPECT_FALSE(CanReassignShipToMission(second, weaker, false, false)) << "no launched ship is spare";

    Entity& defence = AddMission(*home, DefendPlanet);
    ASSERT_GT(defence.GetIMission()->GetPriority(), part.GetPriority());
    EXPECT_TRUE(CanReassignShipToMission(first, defence, false, false));
}

// A launched frigate is destroyed on its way, and the first update after is also a reassessment, as a computer
// player's updates and its missions' reassessments both come every ten seconds. The frigate that it recruits stages at
// the middle planet like any other, rather than fly to the target alone.
TEST_F(AttackPlanetMissionTest, ALaunchWhoseShipsAreAllLostAssemblesTheNextOnesAgain)
{
    Entity& first = CreateShipAt(frigateName, *home, 0);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    Mission_AttackPlanet& attack = AsAttack(mission);
    part.Update(0.0f);
    ASSERT_TRUE(RunUntil([&] { return AllAt({&first}, *middle); }, 30000));
    part.Update(0.0f);
    ASSERT_EQ(attack.GetState(), AttackPlanetState::Launching);

    first.GetIDamage()->Kill();
    ASSERT_TRUE(RunUntil([&] { return part.GetRoster().IsEmpty(); }, 2000));
    Entity& second = CreateShipAt(frigateName, *home, 0);
    const float reassessment = attack.GetNextTimeToAssignAttackFleet();
    ASSERT_TRUE(RunUntil([&] { return float(GameClock::Get().GetGameTime()) >= reassessment; }, 2000));
    part.Update(0.0f);
    ASSERT_THAT(part.GetRoster(), testing::ElementsAre(&second));
    EXPECT_EQ(attack.GetState(), AttackPlanetState::AssembleForLaunch);
    EXPECT_EQ(second.GetIOrder()->GetLastOrderTarget(), middle);
}

// What the sensors see, not a hand-set record: six battleships arrive where a lone one attacks, and the first update
// that knows them retreats and ends the mission. Ships made without hit points would not show it: the six would hold
// nothing armed to destroy, so the lone battleship would count as winning.
TEST_F(AttackPlanetMissionTest, ALoneBattleshipThatMeetsSixRetreatsInTheFirstUpdateThatSeesThem)
{
    const int battleshipId = CreateWholeShipAt(capitalShipName, *home, 0).GetID();
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    Mission_AttackPlanet& attack = AsAttack(mission);
    const auto battleship = [&] { return GetGalaxy().FindEntityById(battleshipId); };
    const auto isAt = [&](Entity& body) { return battleship() && GetShipOrbitBody(*battleship()) == &body; };

    part.Update(0.0f);
    ASSERT_TRUE(RunUntil([&] { return isAt(*middle); }, 30000));
    part.Update(0.0f);
    ASSERT_TRUE(RunUntil([&] { return isAt(*enemy); }, 30000));
    part.Update(0.0f);
    ASSERT_EQ(attack.GetState(), AttackPlanetState::Attack) << "nothing armed defends the planet";

    for (int count = 0; count < 6; ++count)
        CreateWholeShipAt(capitalShipName, *enemy, 1);
    const FleetInfo& seen = GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities;
    ASSERT_TRUE(RunUntil([&] { return seen.HasAnyDps(); }, 1000)) << "player 0's sensors see the six";
    ASSERT_FALSE(attack.IsRosterComplete()) << "the planet's own hit points take one battleship past 300 s";
    ASSERT_EQ(attack.GetState(), AttackPlanetState::Attack);

    part.Update(0.0f);
    EXPECT_TRUE(part.IsDone()) << "the retreat ends the mission in the same update";
    EXPECT_EQ(attack.GetState(), AttackPlanetState::Invalid);
    EXPECT_TRUE(part.GetRoster().IsEmpty());
    ASSERT_NE(battleship(), nullptr);
    EXPECT_EQ(battleship()->GetIOrder()->GetCurrentOrderType(), OrderType::Retreat);
}

TEST_F(AttackPlanetMissionTest, ABodyIsSafeContestedOrDangerousByHowLongEachSideNeeds)
{
    Entity& mission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(mission);
    // The ratio is the time that the own ships need to destroy the enemy over the time the enemy needs for them;
    // light hit points under anti-light damage on both sides, so each time is hit points over damage.
    struct Case
    {
        float enemyHitPoints, enemyDps, ownHitPoints, ownDps;
        Danger expected;
    };
    const Case cases[] = {
        {1000.0f, 0.0f, 10.0f, 1.0f, Danger::Safe},        // no enemy damage
        {100.0f, 10.0f, 1000.0f, 10.0f, Danger::Safe},     // 10 s / 100 s, at the edge
        {100.0f, 10.0f, 999.0f, 10.0f, Danger::Contested}, // just past it
        {400.0f, 10.0f, 100.0f, 10.0f, Danger::Contested}, // 40 s / 10 s, at the edge
        {401.0f, 10.0f, 100.0f, 10.0f, Danger::Dangerous}, // just past it
        {100.0f, 10.0f, 100.0f, 0.0f, Danger::Dangerous},  // the own ships deal no damage
        {100.0f, 10.0f, 0.0f, 10.0f, Danger::Dangerous},   // nothing of the own for the enemy to destroy
    };
    for (const Case& each : cases)
    {
        SetEnemy(*middle, each.enemyHitPoints, each.enemyDps);
        SetOwn(*middle, each.ownHitPoints, each.ownDps);
        EXPECT_EQ(attack.GetDangerLevel(*middle), each.expected)
            << each.enemyHitPoints << " " << each.enemyDps << " " << each.ownHitPoints << " " << each.ownDps;
    }
    EXPECT_EQ(attack.GetDangerLevel(*enemy), Danger::None) << "the target";
    EXPECT_EQ(attack.GetDangerLevel(*star), Danger::None) << "a star";
}

TEST_F(AttackPlanetMissionTest, ShipsStageShortOfADangerousBodyAndGatherThere)
{
    Entity& leader = CreateShipAt(frigateName, *home, 0);
    Entity& wing = CreateShipAt(frigateName, *home, 0);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(mission);
    SetEnemy(*middle, 100.0f, 10.0f);
    SetOwn(*middle, 0.0f, 0.0f);
    SetEnemy(*enemy, 1.0e6f, 1000.0f);

    mission.GetIMission()->Update(0.0f);
    EXPECT_FALSE(attack.IsRosterComplete()) << "two frigates cannot destroy what holds the planet";
    EXPECT_EQ(attack.GetState(), AttackPlanetState::AssembleForLaunch);
    EntityList stagingPoints;
    EXPECT_EQ(attack.PlanStagingPoints(stagingPoints, nullptr, false), 2) << "both wait at home";
    EXPECT_THAT(stagingPoints, testing::ElementsAre(home));
    EXPECT_EQ(leader.GetIOrder()->GetCurrentOrderType(), OrderType::ExitGravityWell)
        << "the fleet formed at home gathers at the edge of the gravity well toward the target";
    EXPECT_EQ(wing.GetIOrder()->GetCurrentOrderType(), OrderType::MoveArbitrary);
    EXPECT_EQ(wing.GetIOrder()->GetLastOrderTarget(), &leader);
}

TEST_F(AttackPlanetMissionTest, ARosterStagedShortOfTheTargetLaunchesOnItsOwnStrengthOnceNoMoreShipsCanCome)
{
    const std::vector<Entity*> roster = {&CreateShipAt(frigateName, *home, 0), &CreateShipAt(frigateName, *home, 0)};
    for (Entity* ship : roster)
    {
        IDamage& hull = *ship->GetIDamage();
        hull.SetHullAndShieldPoints(hull.GetMaxHullPoints(), 0.0f);
    }
    Entity& mission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(mission);
    SetEnemy(*middle, 100.0f, 10.0f);
    SetOwn(*middle, 0.0f, 0.0f);
    SetEnemy(*enemy, 1.0e6f, 1000.0f);
    mission.GetIMission()->Update(0.0f);
    ASSERT_THAT(mission.GetIMission()->GetRoster(), testing::ElementsAreArray(roster));
    ASSERT_FALSE(attack.IsRosterComplete());

    // Both frigates wait at home, short of the dangerous middle planet, and their strength is what is staged.
    EntityList stagingPoints;
    FleetInfo staged;
    EXPECT_EQ(attack.PlanStagingPoints(stagingPoints, &staged, false), 2);
    EXPECT_THAT(stagingPoints, testing::ElementsAre(home));
    FleetInfo frigates;
    frigates.AddEntitiesOfList(GetPlayer(0).GetOwnedFrigates());
    EXPECT_EQ(staged.GetTotalDps(), frigates.GetTotalDps());
    EXPECT_GT(staged.GetTotalDps(), 0.0f);

    // The player has no frigate factory, so no more ships are coming: against a defence five times as strong (a
    // kill-time ratio of 1/25) the roster waits; against one as strong as itself (1, above a quarter of 1.25) it
    // launches.
    FleetInfo& defence = GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities;
    defence = staged;
    for (float& hitPoints : defence.combatHitPoints)
        hitPoints *= 5.0f;
    for (float& dps : defence.dps)
        dps *= 5.0f;
    mission.GetIMission()->Update(0.0f);
    EXPECT_EQ(attack.GetState(), AttackPlanetState::AssembleForLaunch);

    defence = staged;
    mission.GetIMission()->Update(0.0f);
    EXPECT_EQ(attack.GetState(), AttackPlanetState::Launching);
    EXPECT_EQ(attack.GetLaunchReason(), Mission_AttackPlanet::DoneAssemblyReason::WaitForShipTooLong);
}

// The player has no frigate factory, so no more ships are coming, and the defence is the roster's own strength
// times 1.5 in hit points and damage: a kill-time ratio of 1 / 1.5^2 = 0.444, above the last resort's quarter of
// 1.25 but short of the 0.5 at which an attack that has not been launched counts as winning.
TEST_F(AttackPlanetMissionTest, ARosterLaunchedAsALastResortFightsAtTheTargetUntilItMustRetreat)
{
    const std::vector<Entity*> roster = {&CreateWholeShipAt(frigateName, *home, 0),
                                         &CreateWholeShipAt(frigateName, *home, 0)};
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    Mission_AttackPlanet& attack = AsAttack(mission);
    FleetInfo& defence = GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities;
    // What the sensors do not see at the target is set again before each update, from the ships as they are now.
    const auto setDefence = [&](float scale) {
        defence.Clear();
        defence.AddEntitiesOfList(GetPlayer(0).GetOwnedFrigates());
        for (float& hitPoints : defence.combatHitPoints)
            hitPoints *= scale;
        for (float& dps : defence.dps)
            dps *= scale;
    };

    setDefence(1.5f);
    part.Update(0.0f);
    ASSERT_FALSE(attack.IsRosterComplete());
    ASSERT_TRUE(RunUntil([&] { return AllAt(roster, *middle); }, 30000));
    setDefence(1.5f);
    part.Update(0.0f);
    ASSERT_EQ(attack.GetState(), AttackPlanetState::Launching);
    ASSERT_EQ(attack.GetLaunchReason(), Mission_AttackPlanet::DoneAssemblyReason::WaitForShipTooLong);

    // Arrived, the roster attacks rather than fly back to the middle planet to launch again.
    ASSERT_TRUE(RunUntil([&] { return AllAt(roster, *enemy); }, 30000));
    for (int update = 0; update < 2; ++update)
    {
        setDefence(1.5f);
        part.Update(0.0f);
        EXPECT_EQ(attack.GetState(), AttackPlanetState::Attack);
        for (Entity* ship : roster)
            EXPECT_NE(ship->GetIOrder()->GetLastOrderTarget(), middle);
    }

    // Six battleships arrive: once the sensors see them, the roster retreats and the mission ends.
    for (int count = 0; count < 6; ++count)
        CreateWholeShipAt(capitalShipName, *enemy, 1);
    defence.Clear();
    ASSERT_TRUE(RunUntil([&] { return defence.HasAnyDps(); }, 1000));
    part.Update(0.0f);
    EXPECT_TRUE(part.IsDone());
    for (Entity* ship : roster)
        EXPECT_EQ(ship->GetIOrder()->GetCurrentOrderType(), OrderType::Retreat);
}

// One frigate has reached the target while the other is at a body between, neither a staging point nor the target,
// as routes that cross a star's gravity well are. The launch holds while that one is still sent to the target.
TEST_F(AttackPlanetMissionTest, ALaunchHoldsWhileShipsSentToTheTargetCrossTheBodiesBetween)
{
    Entity& mission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(mission);
    Entity& arrived = CreateShipAt(frigateName, *enemy, 0);
    Entity& following = CreateShipAt(frigateName, *home, 0);
    AssignShipToMission(arrived, *mission.GetIMission());
    AssignShipToMission(following, *mission.GetIMission());
    EntityList stagingPoints;
    stagingPoints.PushBack(middle);

    EXPECT_FALSE(attack.CanLaunchFromStagingPoints(stagingPoints)) << "the other ship is not coming";
    SendShipTo(following, *enemy, false);
    EXPECT_TRUE(attack.CanLaunchFromStagingPoints(stagingPoints));
}

TEST_F(AttackPlanetMissionTest, ARosterIsCompleteOnceItOutclassesTheDefenceAndClearsTheRestInTime)
{
    Entity& frigate = CreateShipAt(frigateName, *home, 0);
    IDamage& hull = *frigate.GetIDamage();
    hull.SetHullAndShieldPoints(hull.GetMaxHullPoints(), 0.0f);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(mission);
    SetEnemy(*enemy, 1.0f, 0.001f);
    FleetInfo& seen = GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities;
    seen.otherHitPoints[ArmorType::Light] = 1.0e9f;
    attack.AssignAttackFleet(true);
    EXPECT_THAT(mission.GetIMission()->GetRoster(), testing::ElementsAre(&frigate));
    EXPECT_FALSE(attack.IsRosterComplete()) << "the unarmed rest would take longer than 300 s";

    seen.otherHitPoints[ArmorType::Light] = 0.0f;
    attack.AssignAttackFleet(true);
    EXPECT_TRUE(attack.IsRosterComplete());
    EXPECT_EQ(mission.GetIMission()->GetRoster().GetCount(), 1) << "a ship is never taken twice";

    // Without recruiting the roster is complete as soon as it holds a ship, whatever it faces.
    seen.otherHitPoints[ArmorType::Light] = 1.0e9f;
    attack.AssignAttackFleet(false);
    EXPECT_TRUE(attack.IsRosterComplete());
}

TEST_F(AttackPlanetMissionTest, ASiegeFrigateWhoseBombingWasCutOffAtTheTargetIsOrderedToBombAgain)
{
    CreateWholeShipAt(capitalShipName, *enemy, 0);
    Entity& siege = CreateWholeShipAt("FrigateTechSiege", *enemy, 0);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    IMission& part = *mission.GetIMission();
    part.Update(0.0f);
    ASSERT_EQ(AsAttack(mission).GetState(), AttackPlanetState::Attack);
    ASSERT_EQ(siege.GetIOrder()->GetCurrentOrderType(), OrderType::Bomb);

    // Another order took the frigate off its planet for a while; the attack sets it to bombing again.
    siege.GetIOrder()->ClearOrders(false);
    ASSERT_EQ(siege.GetIOrder()->GetCurrentOrderType(), OrderType::None);
    part.Update(0.0f);
    EXPECT_EQ(siege.GetIOrder()->GetCurrentOrderType(), OrderType::Bomb);
}

TEST_F(AttackPlanetMissionTest, SiegeFrigatesOfEveryRaceJoinAnAttackOnAnEnemyAndNoOtherMission)
{
    for (std::string_view siege : {"FrigateTechSiege", "FrigatePsiSiege", "FrigatePhaseSiege", "FrigatePirateSiege"})
    {
        SCOPED_TRACE(siege);
        Entity& ship = CreateShipAt(siege, *home, 0);
        EXPECT_TRUE(IsAttackCapableShip(ship, true, false));
        EXPECT_FALSE(IsAttackCapableShip(ship, false, true));
    }
    for (std::string_view other : {"FrigateTechColony", "FrigateTechConstructor", "FrigateTechTradeShip"})
        EXPECT_FALSE(IsAttackCapableShip(CreateShipAt(other, *home, 0), true, true)) << other;

    // An attack on an enemy planet recruits them; the clearing of an unowned planet does not.
    Entity& siege = CreateShipAt("FrigateTechSiege", *home, 0);
    Entity& clearing = AddMission(*middle, ClearOrbit);
    AsAttack(clearing).AssignAttackFleet(true);
    EXPECT_FALSE(clearing.GetIMission()->GetRoster().Contains(&siege));
    Entity& attack = AddMission(*enemy, AttackPlanet);
    AsAttack(attack).AssignAttackFleet(true);
    EXPECT_TRUE(attack.GetIMission()->GetRoster().Contains(&siege));
}

TEST_F(AttackPlanetMissionTest, ALaunchWaitsForEveryShipUnlessTheStagedOnesWin)
{
    FleetInfo staged;
    staged.combatHitPoints[ArmorType::Light] = 100.0f;
    staged.dps[AttackType::AntiLight] = 1000.0f;

    Entity& attackMission = AddMission(*enemy, AttackPlanet);
    Mission_AttackPlanet& attack = AsAttack(attackMission);
    AssignShipToMission(CreateShipAt(frigateName, *home, 0), *attackMission.GetIMission());
    AssignShipToMission(CreateShipAt(frigateName, *middle, 0), *attackMission.GetIMission());
    SetEnemy(*enemy, 100.0f, 1.0f);
    EXPECT_FALSE(attack.ShouldLaunch(0, staged, 1.25f, false)) << "nothing staged";
    EXPECT_TRUE(attack.ShouldLaunch(1, staged, 1.25f, false)) << "one of two, 100 s against 0.1 s";
    EXPECT_EQ(attack.GetLaunchReason(), Mission_AttackPlanet::DoneAssemblyReason::WillDefeat);

    // Enemy capital ships at the home planet: its defence leaves once all are staged, whatever the strengths.
    Entity& defendMission = AddMission(*home, DefendPlanet);
    Mission_AttackPlanet& defend = AsAttack(defendMission);
    AssignShipToMission(CreateShipAt(frigateName, *home, 0), *defendMission.GetIMission());
    SetEnemy(*home, 1.0e6f, 1000.0f);
    EXPECT_FALSE(defend.ShouldLaunch(1, FleetInfo(), 1.25f, false));
    GetKnowledge(*home, 0).enemyCapitalShips.PushBack(&CreateShipAt(capitalShipName, *home, 1));
    EXPECT_TRUE(defend.ShouldLaunch(1, FleetInfo(), 1.25f, false));
    EXPECT_EQ(defend.GetLaunchReason(), Mission_AttackPlanet::DoneAssemblyReason::HomePlanetBomb);
}

TEST_F(AttackPlanetMissionTest, TheSaveRuleHoldsWhileTheFleetIsUnderWay)
{
    CreateShipAt("FrigateTechSiege", *home, 0);
    CreateShipAt(frigateName, *home, 0);
    Entity& mission = AddMission(*enemy, AttackPlanet);
    mission.GetIMission()->Update(0.0f);
    RunTicks(200);
    ExpectSaveRuleHolds(ArchiveType::Text, 50);
    ExpectSaveRuleHolds(ArchiveType::Binary, 50);
}

/// Player 1, a computer at peace with the local human, has a planet beside one of player 2's.
class AttackPlanetAllyTest : public DiplomacyTest
{
protected:
    AttackPlanetAllyTest()
    {
        Entity& star = CreateStar({});
        own = &CreatePlanet(star, {60000.0f, 0.0f, 0.0f}, 1);
        enemy = &CreatePlanet(star, {-60000.0f, 0.0f, 0.0f}, 2);
        enemy->GetIName()->SetName(u"Vesper");
        Link(*own, *enemy);
        Agree(0, 1, AllianceType::PeaceTreaty);
        Agree(1, 0, AllianceType::PeaceTreaty);
        SetViewer(human);
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &pings);
    }

    ~AttackPlanetAllyTest() override { SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr); }

    /// Player 1 sees the body now, and enemies there dealing that much damage.
    void SeeEnemies(Entity& body, float dps)
    {
        PlayerOrbitBodyInfo& seen = GetKnowledge(body, 1);
        seen.sensorSystemLastDetectedFrame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
        seen.lastDetectedFleetInfoOfEnemyEntities.Clear();
        seen.lastDetectedFleetInfoOfEnemyEntities.combatHitPoints[ArmorType::Light] = 1.0e6f;
        seen.lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = dps;
    }

    RecordedPings pings;
    Entity* own = nullptr;
    Entity* enemy = nullptr;
};

TEST_F(AttackPlanetAllyTest, AnAllyIsAskedForHelpAboveTheThresholdAndPingedOnlyWithTheTaunt)
{
    struct Case
    {
        MissionAttackType kind;
        Entity* target;
        float threshold; ///< Damage per second.
        double time;     ///< Game seconds, far enough apart for the speaker to talk again.
    };
    for (const Case& each : {Case{DefendPlanet, own, 5000.0f, 1000.0}, Case{AttackPlanet, enemy, 10000.0f, 2000.0}})
    {
        SCOPED_TRACE(each.threshold);
        taunts.lines.clear();
        pings.told = 0;
        SetGameTime(each.time);
        Mission_AttackPlanet& mission = static_cast<Mission_AttackPlanet&>(
            *GetAI(1).GetMissionManagement().AddAttackMission(each.target, nullptr, each.kind));

        SeeEnemies(*each.target, each.threshold);
        mission.AssignAttackFleet(true);
        EXPECT_TRUE(taunts.lines.empty()) << "exactly at the threshold nobody is asked";
        EXPECT_EQ(pings.told, 0);

        SeeEnemies(*each.target, each.threshold + 1.0f);
        mission.AssignAttackFleet(true);
        EXPECT_EQ(taunts.lines.size(), 1u);
        EXPECT_EQ(pings.told, 1);
        EXPECT_EQ(pings.lastPinger, &GetPlayer(1).GetEntity());

        // The next reassessment asks again, but the taunt waits out its interval, and so does the ping.
        SetGameTime(each.time + Mission_AttackPlanet::reassignInterval);
        mission.AssignAttackFleet(true);
        EXPECT_EQ(taunts.lines.size(), 1u);
        EXPECT_EQ(pings.told, 1);
    }
    ASSERT_EQ(taunts.lines.size(), 1u);
    std::u16string attackLine = Line("AllyAttackRequest");
    attackLine.replace(attackLine.find(u"%s"), 2, u"Vesper");
    EXPECT_EQ(taunts.lines[0], std::make_pair(1, attackLine)) << "player 1 names the target";
}

} // namespace
} // namespace Velk

/*
 * Drives player 0's colonise missions over a map of one star and four planets, and checks which
 * planets they aim at, which ship they take, when they ask for the target's orbit to be cleared
 * and when they end. Most tests create a mission through the player's mission manager, write what
 * player 0 knows of a body straight into its knowledge record and call Update by hand, so a
 * decision can be read off at once. The final fixture instead lets the simulation run under
 * computer control until a planet is settled.
 */
#include "game/abilities/IAbilityContainer.h"
#include "game/ai/missions/Mission_Colonize.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Both ships can colonise, but the missions treat them differently: at equal distance the frigate
// is taken first, and when danger appears it is kept waiting, while the capital ship is released.
constexpr std::string_view colonyFrigateName = "FrigateTechColony";
constexpr std::string_view colonyCapitalShipName = "CapitalShipTechBattleship"; ///< Its role is COLONY.

/// Player 0's home at one end of a chain of lanes to two unowned planets, `near` and then `far`, with a side planet
/// next to home. Every player knows every planet.
class ColonizeMissionTest : public ComputerPlayersTest
{
protected:
    ColonizeMissionTest()
    {
        star = &CreateStar({});
        home = &CreatePlanet(*star, {100000.0f, 0.0f, 0.0f}, 0);
        near = &CreatePlanet(*star, {0.0f, 0.0f, 100000.0f});
        far = &CreatePlanet(*star, {-100000.0f, 0.0f, 0.0f});
        side = &CreatePlanet(*star, {0.0f, 0.0f, -100000.0f});
        // Rings of targets are counted along these lanes. From home, near and side are one lane
        // away and far is two. Near and side also lie equally far from home in space, about
        // 141,421 units each.
        Link(*home, *near);
        Link(*near, *far);
        Link(*home, *side);
    }

    MissionManagement& GetMissions() { return GetAI(0).GetMissionManagement(); }

    /// With its abilities, as a new ship gets them; they join the galaxy at the flush.
    Entity& CreateColonyShip(std::string_view definitionName, Entity& planet)
    {
        Entity& ship = CreateShipAt(definitionName, planet, 0);
        ship.GetIAbilityContainer()->CreateAbilities(true);
        // Runs the tick in which that flush happens. It advances the whole galaxy, so a test with
        // two colony ships has ticked twice before its mission is created.
        RunTicks(1);
        return ship;
    }

    IMission& AddColonizeMission(Entity& target)
    {
        // The manager hands back the mission's entity and this its interface, so a test that needs
        // the entity again goes through GetOwner.
        return *GetMissions().CreateColonizeMission(&target)->GetIMission();
    }

    /// What player 0 has seen of enemy strength at the body.
    void SetEnemyDps(Entity& body, float dps)
    {
        // Writes one attack type and leaves the other figures alone; 0 takes the danger away
        // again. No enemy ship has to exist, because the missions judge a route by this record.
        // The tests use 20 for a dangerous body.
        GetKnowledge(body, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = dps;
    }

    /// Player 0's attack missions, each as its target, objective, colonise target and priority.
    struct AttackMission
    {
        Entity* target;
        MissionAttackType kind;
        Entity* colonizeTarget;
        float priority;

        // Lets a matcher compare whole rows. The priority is compared exactly, which works because
        // the ranks expected here are whole numbers such as 12 and 13.
        bool operator==(const AttackMission&) const = default;
    };

    // Walks the player's missions in the manager's own order and keeps those that have the attack
    // interface. Colonise missions drop out, so a test can compare the full result with
    // ElementsAre and notice an extra attack.
    std::vector<AttackMission> ListAttackMissions()
    {
        std::vector<AttackMission> listed;
        for (Entity* mission : GetMissions().GetMissions())
            if (const IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet())
                listed.push_back({mission->GetIMission()->GetTarget(), attack->GetAttackType(),
                                  attack->GetColonizeTarget(), mission->GetIMission()->GetPriority()});
        return listed;
    }

    // Null when the ship has no order, which is how the tests recognise a frigate told to wait or
    // a ship that was released.
    static const IOrder::OrderSegment* FrontOrder(Entity& ship) { return ship.GetIOrder()->GetFrontOrder(); }

    // Plain pointers to entities of the galaxy, good only until a load replaces them; the computer
    // player's test switches to identifiers for that reason.
    Entity* star = nullptr;
    Entity* home = nullptr;
    Entity* near = nullptr;
    Entity* far = nullptr;
    Entity* side = nullptr;
};

TEST_F(ColonizeMissionTest, EachColonisablePlanetOfTheNearestRingGetsOneMission)
{
    PlayerAI& ai = GetAI(0);
    EntityList targets;
    ai.FindColonizeTargets(targets);
    EXPECT_THAT(targets, UnorderedElementsAre(near, side)) << "far is a ring further out";

    // Called twice on purpose. The second pass meets near and side already aimed at by the
    // missions of the first, so the count stays at 2 instead of rising to 4.
    ai.UpdateColonizeMissions();
    ai.UpdateColonizeMissions();
    EntityList colonizers;
    GetMissions().CollectMissionsOfType(colonizers, MissionType::Colonize);
    ASSERT_EQ(colonizers.GetCount(), 2) << "a planet that a mission aims at gets no second one";
    for (Entity* mission : colonizers)
    {
        EXPECT_FALSE(mission->GetIMission()->IsDone()) << "begun";
        EXPECT_EQ(mission->GetIMission()->GetPriority(), 15.0f);
        EXPECT_EQ(mission->GetIMission()->GetSourcePlayerIndex(), 0);
    }

    // Changes only what player 0 believes. Side itself still has no owner, and yet it drops out of
    // the targets.
    GetKnowledge(*side, 0).lastDetectedPlayerOwnerIndex = 1;
    targets.Clear();
    // Removes the missions aimed at near and side, so that the recorded owner alone can account
    // for side's absence from the next search.
    GetMissions().RemoveAllMissions();
    ai.FindColonizeTargets(targets);
    EXPECT_THAT(targets, ElementsAre(near)) << "a planet seen owned is no target";

    targets.Clear();
    // Player 2 owns nothing on this map, so there is no planet from which a nearest ring could be
    // counted.
    GetAI(2).FindColonizeTargets(targets);
    EXPECT_TRUE(targets.IsEmpty()) << "a player without planets";
}

TEST_F(ColonizeMissionTest, TheTargetMustBeExploredFreeAndNotLeftToAStrongerAlly)
{
    EXPECT_TRUE(Mission_Colonize::CanColonize(near, 0));
    EXPECT_FALSE(Mission_Colonize::CanColonize(home, 0)) << "owned";
    EXPECT_FALSE(Mission_Colonize::CanColonize(star, 0)) << "no planet";
    EXPECT_FALSE(Mission_Colonize::CanColonize(nullptr, 0));
    // Far has no owner, just like near; with its explored flag taken away it is refused.
    GetKnowledge(*far, 0).isExplored = false;
    EXPECT_FALSE(Mission_Colonize::CanColonize(far, 0));

    // An ally that would destroy the player's ships there in no time, while they could not hurt it.
    PlayerOrbitBodyInfo& knowledge = GetKnowledge(*near, 0);
    // Equal hit points on both sides leave damage as the only difference. The checks step through
    // own against allied damage: 0 against 0, then 0 against 50, then 50 against 50. Only the
    // middle case, and only under computer control, rules the planet out.
    knowledge.lastDetectedFleetInfoOfOwnedEntities.combatHitPoints[ArmorType::Light] = 100.0f;
    knowledge.lastDetectedFleetInfoOfAlliedEntities.combatHitPoints[ArmorType::Light] = 100.0f;
    EXPECT_TRUE(Mission_Colonize::CanColonize(near, 0)) << "an ally without damage outclasses nobody";
    knowledge.lastDetectedFleetInfoOfAlliedEntities.dps[AttackType::AntiLight] = 50.0f;
    EXPECT_TRUE(Mission_Colonize::CanColonize(near, 0)) << "a human's choice is not second-guessed";
    // The figures are the ones that passed a moment ago. Switching on computer control is what
    // makes the comparison with the ally count.
    GetAI(0).SetPlayerAIControlActive(true);
    EXPECT_FALSE(Mission_Colonize::CanColonize(near, 0));
    knowledge.lastDetectedFleetInfoOfOwnedEntities.dps[AttackType::AntiLight] = 50.0f;
    EXPECT_TRUE(Mission_Colonize::CanColonize(near, 0)) << "as strong as the ally";
}

TEST_F(ColonizeMissionTest, TheNearestColonyShipIsTakenFrigatesFirstAndOrderedToColonise)
{
    // Created before the frigate, so that mere order of creation would favour the capital ship.
    Entity& capital = CreateColonyShip(colonyCapitalShipName, *home);
    Entity& frigate = CreateColonyShip(colonyFrigateName, *home);
    CreateShipAt(frigateName, *home, 0);
    IMission& mission = AddColonizeMission(*near);
    // Starts from a value other than the expected one, so that the GravityWell range found below
    // must have been set when the ship joined the mission.
    frigate.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);

    mission.Update(0.0f);
    EXPECT_THAT(mission.GetRoster(), ElementsAre(&frigate)) << "as near as the capital ship, and collected first";
    EXPECT_EQ(frigate.GetIMissionRosterMember()->GetMission(), &mission.GetOwner());
    EXPECT_FALSE(frigate.GetIMissionRosterMember()->IsNotNeededInCurrentRoster());
    EXPECT_EQ(frigate.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);
    // Fatal on failure, because the checks after it follow the pointer.
    ASSERT_NE(FrontOrder(frigate), nullptr);
    EXPECT_EQ(FrontOrder(frigate)->order, OrderType::UseTargetAbility);
    EXPECT_EQ(FrontOrder(frigate)->target, near);
    EXPECT_EQ(frigate.GetIOrder()->GetCurrentAbilityDefName(), EntityDefName(u"AbilityTechFrigateColonize"));

    mission.Update(0.0f);
    EXPECT_EQ(frigate.GetIOrder()->GetOrderSegments().GetCount(), 1) << "an order already under way stands";

    // The frigate still comes first by kind, but it serves a mission whose route is free of
    // danger. The second mission therefore passes it over and takes the capital ship, which has no
    // mission.
    IMission& other = AddColonizeMission(*side);
    other.Update(0.0f);
    EXPECT_THAT(other.GetRoster(), ElementsAre(&capital)) << "the frigate stays where it is safe";
    EXPECT_EQ(capital.GetIOrder()->GetCurrentAbilityDefName(), EntityDefName(u"AbilityTechCapitalShipColonize"));

    // Ending undoes the assignment on both sides: the roster empties and the ship's own link to
    // the mission is cleared, together with its order.
    mission.End();
    EXPECT_TRUE(mission.GetRoster().IsEmpty());
    EXPECT_EQ(frigate.GetIMissionRosterMember()->GetMission(), nullptr);
    EXPECT_EQ(FrontOrder(frigate), nullptr) << "released with its orders cleared";
}

// Two missions compete for one frigate, and only the recorded danger changes between updates. The
// frigate moves when its present route is dangerous and the new one is not; when both are alike,
// safe or dangerous, it stays.
TEST_F(ColonizeMissionTest, AColonyFrigateLeavesAnotherColoniseMissionOnlyForASaferRoute)
{
    Entity& frigate = CreateColonyShip(colonyFrigateName, *home);
    IMission& toNear = AddColonizeMission(*near);
    IMission& toSide = AddColonizeMission(*side);
    toNear.Update(0.0f);
    ASSERT_THAT(toNear.GetRoster(), ElementsAre(&frigate));

    toSide.Update(0.0f);
    EXPECT_TRUE(toSide.GetRoster().IsEmpty()) << "its way to near is safe";

    // Near now stands at 20 and side at 0. The update of toSide takes the frigate and by the same
    // step removes it from the roster of toNear.
    SetEnemyDps(*near, 20.0f);
    EXPECT_TRUE(toNear.GetOwner().GetIMissionColonize()->IsRouteDangerous(&frigate));
    EXPECT_FALSE(toSide.GetOwner().GetIMissionColonize()->IsRouteDangerous(&frigate));
    toSide.Update(0.0f);
    EXPECT_THAT(toSide.GetRoster(), ElementsAre(&frigate));
    EXPECT_TRUE(toNear.GetRoster().IsEmpty());

    // Both targets now stand at 20. Without the demand for a better route, the two missions could
    // pull the frigate back and forth at each update.
    SetEnemyDps(*side, 20.0f);
    toNear.Update(0.0f);
    EXPECT_TRUE(toNear.GetRoster().IsEmpty()) << "no better off at near";
}

TEST_F(ColonizeMissionTest, TheRouteIsClearedFromTheTargetBackAndABodySeenHostileEndsTheMission)
{
    CreateColonyShip(colonyFrigateName, *home);
    IMission& mission = AddColonizeMission(*far);
    mission.Update(0.0f);
    // Far appears twice, as the body to attack and as the planet it is cleared for. The clearing
    // is asked for although no enemy strength has been recorded there.
    EXPECT_THAT(ListAttackMissions(),
                ElementsAre(AttackMission{far, MissionAttackType::ClearOrbitForColonize, far, 12.0f}))
        << "near, unowned and no mission's target, needs no clearing";
    mission.Update(0.0f);
    EXPECT_EQ(ListAttackMissions().size(), 1u) << "the clearing is asked for once";

    // An attack on the target becomes its clearing, ranked higher at the star where the player's ships gather.
    GetMissions().RemoveAllMissions();
    IMission& again = AddColonizeMission(*far);
    // Has no colonise target yet. After the next update the list still holds a single row, now
    // with the clearing objective and far as its colonise target, so no second attack was added
    // beside this one.
    GetMissions().AddAttackMission(far, nullptr, MissionAttackType::AttackPlanet);
    // Works out the focus star, on which the rank of a clearing depends: 12 in the first half of
    // this test, 13 here.
    GetAI(0).GetSensorInfo().Update();
    ASSERT_EQ(GetAI(0).GetFocusStar(), star);
    again.Update(0.0f);
    EXPECT_THAT(ListAttackMissions(),
                ElementsAre(AttackMission{far, MissionAttackType::ClearOrbitForColonize, far, 13.0f}));

    // Near was last seen held by an enemy, and another colonise mission aims at it: it blocks the way to far.
    AddColonizeMission(*near);
    // Again only player 0's record; near itself stays unowned. That record is enough for near to
    // count as a hostile body on the way.
    GetKnowledge(*near, 0).lastDetectedPlayerOwnerIndex = 1;
    again.Update(0.0f);
    // Nobody calls End here: the mission finishes itself within the update and lets its ship go.
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(again.GetRoster().IsEmpty());
}

TEST_F(ColonizeMissionTest, AClearingRaisedWhereTheShipsGatherKeepsItsRankAndIsNotReplacedWhenTheyReturn)
{
    // The colony ship at home makes the star the focus; a second star draws the player's ships away from it.
    CreateColonyShip(colonyFrigateName, *home);
    // No lane joins this star's planet to home. The ships placed there matter only because they
    // are counted at another star.
    Entity& elsewhere = CreateStar({1000000.0f, 0.0f, 0.0f});
    Entity& outpost = CreatePlanet(elsewhere, {100000.0f, 0.0f, 0.0f}, 0);
    IMission& colonize = AddColonizeMission(*far);
    const auto focusOn = [&](Entity& focus) {
        GetAI(0).GetSensorInfo().Update();
        ASSERT_EQ(GetAI(0).GetFocusStar(), &focus);
    };
    focusOn(*star);
    colonize.Update(0.0f);
    // The two are the colonise mission and the clearing it has just asked for. The clearing was
    // added last, so Back returns it.
    ASSERT_EQ(GetMissions().GetMissions().GetCount(), 2);
    Entity* clearing = GetMissions().GetMissions().Back();
    ASSERT_THAT(ListAttackMissions(),
                ElementsAre(AttackMission{far, MissionAttackType::ClearOrbitForColonize, far, 13.0f}));

    // Its ships leave for the other star; the colony ship checks its route again and leaves the clearing's rank.
    std::vector<Entity*> escorts;
    // Two warships at the outpost against the one colony ship at home tip the focus to the second
    // star.
    for (int ship = 0; ship < 2; ++ship)
        escorts.push_back(&CreateShipAt(frigateName, outpost, 0));
    RunTicks(1);
    focusOn(elsewhere);
    // A clearing raised away from the focus star would rank 12. The existing one must keep its 13,
    // or the planning further down would find a rank that no longer matches.
    colonize.Update(0.0f);
    EXPECT_THAT(ListAttackMissions(),
                ElementsAre(AttackMission{far, MissionAttackType::ClearOrbitForColonize, far, 13.0f}));

    // Back at the star, the planning finds the clearing ranked as it would rank a new one, and keeps it.
    for (Entity* escort : escorts)
        escort->GetIDamage()->Kill();
    RunTicks(1);
    focusOn(*star);
    GetAI(0).PlanMissions(MissionAttackType::ClearOrbitForColonize);
    // Looks for the very entity remembered above. A clearing removed and replaced by an equal one
    // would still give the count of 2, so the count alone could not show that it was kept.
    EXPECT_TRUE(GetMissions().GetMissions().Contains(clearing));
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 2);
}

// The mission list both grows and shrinks while Update works through it: the colonise mission adds
// a clearing at the end, and the raid disappears. Neither may make the walk miss a mission.
TEST_F(ColonizeMissionTest, TheClearingAskedForInAnUpdateRunsInItAndAMissionThatEndsInItGoes)
{
    CreateColonyShip(colonyFrigateName, *home);
    Entity& warship = CreateShipAt(frigateName, *home, 0);
    RunTicks(1);
    AddColonizeMission(*far);
    Entity& raid = *GetMissions().CreateRaidMission(nullptr, home);

    // Colonise at 15, then the raid at 5, which ends without a target; the clearing comes last, and is run too.
    GetMissions().Update();
    ASSERT_THAT(ListAttackMissions(),
                ElementsAre(AttackMission{far, MissionAttackType::ClearOrbitForColonize, far, 12.0f}));
    // Only the address is compared; the raid is not read again after the update that removed it.
    EXPECT_FALSE(GetMissions().GetMissions().Contains(&raid));
    // Shows that the clearing was run and not just added: it can have taken the warship only in an
    // update of its own.
    EXPECT_EQ(warship.GetIMissionRosterMember()->GetMission(), GetMissions().GetMissions().Back());
}

TEST_F(ColonizeMissionTest, DangerOnTheWayHoldsAFrigateBackAndReleasesACapitalShip)
{
    Entity& frigate = CreateColonyShip(colonyFrigateName, *home);
    IMission& mission = AddColonizeMission(*near);
    mission.Update(0.0f);
    ASSERT_EQ(FrontOrder(frigate)->order, OrderType::UseTargetAbility);

    // The frigate keeps its place on the roster but loses the order from the first update. Home is
    // still free of danger, so it can wait there.
    SetEnemyDps(*near, 20.0f);
    mission.Update(0.0f);
    EXPECT_THAT(mission.GetRoster(), ElementsAre(&frigate));
    EXPECT_EQ(FrontOrder(frigate), nullptr) << "it waits at home";

    SetEnemyDps(*home, 20.0f);
    // Gives the waiting frigate an order again, so that the update has something to replace. With
    // 20 recorded at both home and near, staying is no better than going, and the result is a
    // retreat.
    frigate.GetIOrder()->PushMoveToleranceOrder(home, 1000.0f, IOrder::replaceAndLeaveFormation);
    mission.Update(0.0f);
    EXPECT_EQ(frigate.GetIOrder()->GetCurrentOrderType(), OrderType::Retreat) << "threatened where it is";

    GetMissions().RemoveAllMissions();
    SetEnemyDps(*near, 0.0f);
    SetEnemyDps(*home, 0.0f);
    // One lane from far, while the freed frigate at home is two lanes away. Nearness therefore
    // outweighs the preference for frigates, which decides only between ships equally near.
    Entity& capital = CreateColonyShip(colonyCapitalShipName, *near);
    IMission& byCapital = AddColonizeMission(*far);
    byCapital.Update(0.0f);
    ASSERT_THAT(byCapital.GetRoster(), ElementsAre(&capital)) << "nearer than the free frigate at home";
    // The same danger that makes a frigate wait costs the capital ship its place. The mission
    // stays open with an empty roster.
    SetEnemyDps(*far, 20.0f);
    byCapital.Update(0.0f);
    EXPECT_TRUE(byCapital.GetRoster().IsEmpty());
    EXPECT_FALSE(byCapital.IsDone()) << "the next update looks for a ship again";
}

TEST_F(ColonizeMissionTest, AColonisedTargetEndsTheMissionAndReleasesTheShip)
{
    Entity& frigate = CreateColonyShip(colonyFrigateName, *home);
    IMission& mission = AddColonizeMission(*near);
    mission.Update(0.0f);
    // It does not matter who settles the planet: once player 1 owns it there is nothing left to
    // colonise, and the next update ends the mission and frees the frigate.
    SetPlanetOwner(*near, 1);
    mission.Update(0.0f);
    EXPECT_TRUE(mission.IsDone());
    EXPECT_EQ(frigate.GetIMissionRosterMember()->GetMission(), nullptr);
}

/// A computer player on a map that it must explore before it can settle: only home and the star are known to it.
class ComputerColonisationTest : public ColonizeMissionTest
{
protected:
    ComputerColonisationTest()
    {
        // Takes back what the base fixture gave player 0. An unexplored planet is refused as a
        // target, so no colonise mission can arise until a ship has been there.
        for (Entity* planet : {near, far, side})
            GetKnowledge(*planet, 0).isExplored = false;
        CreateShipAt("FrigateTechScout", *home, 0);
        colonyShipID = CreateColonyShip(colonyFrigateName, *home).GetID();
        // Switched on last, because CreateColonyShip runs a tick in which the computer player
        // could already act on a half-built position.
        GetAI(0).SetPlayerAIControlActive(true);
    }

    /// By identifier, as loads replace every entity.
    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }

    // Null while there is none, which lets RunUntil poll it; otherwise the first that the manager
    // collects.
    Entity* FindColonizeMission()
    {
        EntityList colonizers;
        GetAI(0).GetMissionManagement().CollectMissionsOfType(colonizers, MissionType::Colonize);
        return colonizers.IsEmpty() ? nullptr : colonizers.Front();
    }

    int colonyShipID = -1;
};

TEST_F(ComputerColonisationTest, AComputerPlayerExploresAndSettlesThePlanetItChose)
{
    // Taken while near can still be followed. After the save check the test goes by identifiers
    // alone.
    const int nearID = near->GetID();
    // The limit ends the wait if no mission ever comes, and the fatal check protects the code
    // below, which follows the result.
    ASSERT_TRUE(RunUntil([&] { return FindColonizeMission() != nullptr; }, 8000));
    EXPECT_TRUE(GetKnowledge(*near, 0).isExplored) << "a scout went there first";
    Entity& mission = *FindColonizeMission();
    EXPECT_EQ(mission.GetIMission()->GetTarget(), near) << "the nearest ring";
    EXPECT_THAT(mission.GetIMission()->GetRoster(), ElementsAre(&Find(colonyShipID)));

    // A colony frigate takes some 50 s to leave its planet's gravity well.
    ASSERT_TRUE(RunUntil([&] { return IsEntityInHyperspace(&Find(colonyShipID)); }, 8000));
    // Done in mid-jump, while the mission, its roster and the ship's order are all in use and so
    // have to survive.
    ExpectSaveRuleHolds(ArchiveType::Text, 200);

    // Looks the planet up afresh at each poll, so the condition holds no pointer from before the
    // save check.
    EXPECT_TRUE(RunUntil([&] { return GetOwnerPlayerIndex(&Find(nearID)) == 0; }, 10000));
}

} // namespace
} // namespace Velk

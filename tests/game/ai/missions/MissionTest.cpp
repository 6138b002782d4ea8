/*
 * Checks rules that missions share: how ships move between rosters, what happens to a target that
 * leaves the galaxy, how missions rank, which targets suit an objective and when a ship may be
 * taken for another mission. The missions are created through a player's manager and never
 * updated, so each test alone decides their priority, target and roster. Ranking, target choice
 * and reassignment also read player 0's knowledge of a planet, which the tests write by hand.
 * Assignments and knowledge stay in force from one check to the next, so the order of the steps
 * within a test matters.
 */
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/missions/MissionReassignment.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using enum MissionAttackType;

class MissionTest : public ComputerPlayersTest
{
protected:
    MissionTest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        enemy = &CreatePlanet(star, {-100000.0f, 0.0f, 0.0f}, 1);
        neutral = &CreatePlanet(star, {0.0f, 0.0f, 100000.0f});
        // Owned by player 1 just like enemy, but joined to nothing. The missing lane is what sets
        // the two apart in the target checks.
        unreachable = &CreatePlanet(star, {0.0f, 0.0f, -100000.0f}, 1);
        Link(*home, *enemy);
        Link(*home, *neutral);
    }

    MissionManagement& GetMissions() { return GetAI(0).GetMissionManagement(); }

    // Begins the mission at once, because a mission counts as done until then and a done mission
    // ranks differently. The source player is 0.
    Entity& AddMission(ConstDefName type, float priority, Entity* target = nullptr)
    {
        const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(type);
        Entity& mission = *GetMissions().CreateMissionEntity(name, target, 0, priority);
        mission.GetIMission()->Begin();
        return mission;
    }

    // The objective is set only after the mission has begun, through the attack interface; the
    // priority stays the one passed in.
    Entity& AddAttack(MissionAttackType kind, float priority, Entity* target)
    {
        Entity& mission = AddMission(ConstDefName::MissionAttackPlanet, priority, target);
        mission.GetIMissionAttackPlanet()->SetAttackType(kind);
        return mission;
    }

    Entity* home = nullptr;
    Entity* enemy = nullptr;
    Entity* neutral = nullptr;
    Entity* unreachable = nullptr;
};

TEST_F(MissionTest, AShipMovesBetweenRostersAndIsReleasedWithAGravityWellRange)
{
    const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionExplore);
    // Made without AddMission, which would begin it at once and pass 0 as the source. Source 3
    // differs from owner 0, so a mix-up of the two would show.
    Entity& first = *GetMissions().CreateMissionEntity(name, home, 3, 2.0f);
    IMission& mission = *first.GetIMission();
    EXPECT_TRUE(mission.IsDone()) << "until it is begun";
    EXPECT_EQ(mission.GetPlayerOwnerIndex(), 0);
    EXPECT_EQ(mission.GetSourcePlayerIndex(), 3);
    mission.Begin();
    Entity& second = AddMission(ConstDefName::MissionExplore, 1.0f);

    Entity& ship = CreateShipAt(frigateName, *home, 0);
    ship.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);
    AssignShipToMission(ship, mission);
    // Nothing takes the ship off the first roster beforehand. Assigning it to the second mission
    // must do that itself, so that a ship is never on two rosters.
    AssignShipToMission(ship, *second.GetIMission());
    const IMissionRosterMember& member = *ship.GetIMissionRosterMember();
    EXPECT_TRUE(mission.GetRoster().IsEmpty());
    EXPECT_EQ(second.GetIMission()->GetRoster().GetCount(), 1);
    EXPECT_EQ(member.GetMission(), &second);
    EXPECT_FALSE(member.IsNotNeededInCurrentRoster());
    EXPECT_EQ(ship.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);

    // Begun, owner 0, source 3, priority 2 and the target and the ship by identifier.
    AssignShipToMission(ship, mission);
    // The sum is kept in 32 bits. 0x40000000 is the bit pattern of the float 2.0, so the priority
    // enters by its bits and not as the number 2. The two leading zeros are the begun state and
    // the owner.
    EXPECT_EQ(first.GetICheckSum()->GetCheckSum(),
              0u + 0u + 3u + 0x40000000u + std::uint32_t(home->GetID()) + std::uint32_t(ship.GetID()));

    // Set back to None so that the GravityWell range below must come from the release and not from
    // the earlier assignment.
    ship.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);
    mission.ClearRoster();
    EXPECT_EQ(member.GetMission(), nullptr);
    EXPECT_TRUE(member.IsNotNeededInCurrentRoster());
    EXPECT_EQ(ship.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::GravityWell);

    AssignShipToMission(ship, mission);
    // No call touches the mission here: the change of owner alone must take the ship off the
    // roster.
    SetOwner(ship, 1);
    EXPECT_TRUE(mission.GetRoster().IsEmpty()) << "a ship that changes hands leaves its mission";
}

TEST_F(MissionTest, AnEntityThatLeavesIsNoMissionsTargetHoweverItBecameOne)
{
    Entity& first = CreateShipAt(frigateName, *enemy, 1);
    Entity& second = CreateShipAt(frigateName, *enemy, 1);
    Entity& third = CreateShipAt(frigateName, *enemy, 1);
    Entity& bystander = CreateShipAt(frigateName, *enemy, 1);
    // Removes the entity and flushes the removal together, so the missions' targets can be read
    // right afterwards without running a tick.
    const auto leave = [&](Entity& entity) {
        GetGalaxy().RemoveEntity(entity);
        GetGalaxy().FlushRemovedEntities();
    };
    // Both missions of player 0 start out aimed at the first ship. Later this one moves to the
    // second ship, so that a removal can be seen to clear one mission's target and leave the
    // other's.
    IMission& attack = *AddAttack(AttackPlanet, 10.0f, &first).GetIMission();
    IMission& other = *AddMission(ConstDefName::MissionExplore, 5.0f, &first).GetIMission();
    MissionManagement& theirs = GetAI(1).GetMissionManagement();
    // Belongs to player 1 and has no target yet. It shows that clearing targets reaches the
    // missions of other players too.
    IMission& foreign =
        *theirs
             .CreateMissionEntity(EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionExplore), nullptr, 1,
                                  5.0f)
             ->GetIMission();
    leave(bystander); // no one's target: the missions stay as they are
    ASSERT_EQ(attack.GetTarget(), &first);

    // Targets set by the missions themselves, after the players last looked theirs up.
    attack.SetTarget(&second);
    foreign.SetTarget(&third);
    leave(second);
    // Only the mission aimed at the ship that left loses its target; the one still aimed at the
    // first ship keeps it.
    EXPECT_EQ(attack.GetTarget(), nullptr);
    EXPECT_EQ(other.GetTarget(), &first);
    leave(third);
    EXPECT_EQ(foreign.GetTarget(), nullptr);
    leave(first);
    EXPECT_EQ(other.GetTarget(), nullptr);

    // Nothing else of any player's holds a buff, which leaves the missions' targets all the same.
    Entity& buff = Create("BuffTechVolley");
    foreign.SetTarget(&buff);
    leave(buff);
    EXPECT_EQ(foreign.GetTarget(), nullptr);
}

TEST_F(MissionTest, MissionsRankByPriorityThenUndoneThenTarget)
{
    Entity& high = AddMission(ConstDefName::MissionExplore, 5.0f);
    Entity& low = AddMission(ConstDefName::MissionExplore, 3.0f);
    Entity& peer = AddMission(ConstDefName::MissionExplore, 3.0f);
    // Priorities 5 and 3 decide alone here. Low and peer, both at 3, both undone and both without
    // a target, tie, so the function answers false both ways round.
    EXPECT_TRUE(IsMissionBefore(high, low));
    EXPECT_FALSE(IsMissionBefore(low, high));
    EXPECT_FALSE(IsMissionBefore(low, peer)) << "neither goes first";
    EXPECT_FALSE(IsMissionBefore(peer, low));

    peer.GetIMission()->End();
    EXPECT_TRUE(IsMissionBefore(low, peer)) << "a done mission goes after one that is not";
    EXPECT_FALSE(IsMissionBefore(peer, low));
    // High now has the better priority but is done, while low has the lower priority and is not.
    // Each criterion favours a different mission, and the function answers true both ways round.
    // It therefore cannot serve as the predicate of std::sort, which needs a strict weak ordering.
    high.GetIMission()->End();
    EXPECT_TRUE(IsMissionBefore(high, low));
    EXPECT_TRUE(IsMissionBefore(low, high)) << "no strict order";

    // Two attack missions of one objective: the less defended target first.
    GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 50.0f;
    // With equal priorities of 10 and one objective, the recorded enemy damage breaks the tie: 5
    // at neutral goes before 50 at enemy.
    GetKnowledge(*neutral, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 5.0f;
    Entity& strong = AddAttack(AttackPlanet, 10.0f, enemy);
    Entity& weak = AddAttack(AttackPlanet, 10.0f, neutral);
    EXPECT_TRUE(IsMissionBefore(weak, strong));
    EXPECT_FALSE(IsMissionBefore(strong, weak));
}

TEST_F(MissionTest, TargetsSuitAnObjectiveOnlyAsTheTableSaysAndWhenReachable)
{
    Entity& player = *GetGalaxy().GetPlayerSystem().FindPlayer(0);
    struct Case
    {
        MissionAttackType objective;
        Entity* planet;
        bool valid;
    };
    // Runs before any enemy ship is listed in player 0's knowledge. That is why defending home and
    // clearing an orbit are refused here and accepted further down.
    const Case cases[] = {
        {AttackPlanet, enemy, true},
        {AttackPlanet, neutral, true}, // no owner, so not at peace
        {AttackPlanet, unreachable, false},
        {DefendPlanet, enemy, false},
        {DefendPlanet, home, false},
        {ClearOrbit, enemy, false},
        {ClearOrbitForColonize, neutral, false},
        {AllyRequestDefendPlanet, home, false},
        {Invalid, enemy, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(IsAttackMissionTargetValid(test.planet, player, test.objective), test.valid)
            << EnumName(test.objective) << " at " << test.planet->GetID();

    Entity& raider = CreateShipAt(frigateName, *home, 1);
    // The list in the knowledge record is what counts. The raider stands at home but is entered
    // for both planets, and that makes both suitable for clearing.
    GetKnowledge(*home, 0).attackableEnemyChildren.PushBack(&raider);
    GetKnowledge(*enemy, 0).attackableEnemyChildren.PushBack(&raider);
    EXPECT_TRUE(IsAttackMissionTargetValid(home, player, DefendPlanet)) << "enemies seen at the player's own planet";
    EXPECT_TRUE(IsAttackMissionTargetValid(home, player, ClearOrbit));
    EXPECT_TRUE(IsAttackMissionTargetValid(enemy, player, ClearOrbit));
    EXPECT_TRUE(IsAttackMissionTargetValid(enemy, player, AllyRequestAttackPlanet) == false)
        << "an enemy's planet only for the ally's own request";
    EXPECT_FALSE(IsAttackMissionTargetValid(nullptr, player, AttackPlanet));

    // Outside peace, a planet is the player's to defend while the player owns one of its modules, a dying one too:
    // a planet lost with the player's modules still about it.
    const EntityDefName defence(u"PlanetModuleTechWeaponDefense");
    // Neutral is handed to player 0 while the module is built and then made ownerless again, so
    // that the module is left at a planet that its owner has lost.
    PlanetModules& modules = neutral->GetIPlanet()->GetModules();
    SetOwner(*neutral, 0);
    neutral->GetIOrbitBody()->SetInitialRotation(neutral->GetISpatial()->GetBasis().rotation);
    GalaxyPosition position;
    ASSERT_TRUE(modules.FindModulePosition(position, RandomStreams::Get().simulation, defence));
    Entity* module = modules.BuildModule(position, nullptr, defence, true, false);
    ASSERT_NE(module, nullptr);
    GetGalaxy().FlushAddedEntities();
    SetOwner(*neutral, IPlayer::noIndex);
    EXPECT_TRUE(IsAttackMissionTargetValid(neutral, player, DefendPlanet));
    // No flush follows, so the dying module is still listed at the planet when the target is
    // checked again.
    module->GetIDamage()->Kill();
    EXPECT_TRUE(IsAttackMissionTargetValid(neutral, player, DefendPlanet)) << "still in the planet's module list";
}

TEST_F(MissionTest, AShipIsTakenForAnotherMissionOnlyForAReasonThatNothingOverrules)
{
    Entity& ship = CreateShipAt(frigateName, *home, 0);
    Entity& current = AddMission(ConstDefName::MissionExplore, 15.0f);
    Entity& equal = AddMission(ConstDefName::MissionExplore, 15.0f);
    Entity& higher = AddMission(ConstDefName::MissionExplore, 20.0f);
    EXPECT_TRUE(CanReassignShipToMission(ship, current, false, false)) << "a free ship";

    AssignShipToMission(ship, *current.GetIMission());
    // Both missions stand at 15, so rank gives no reason to move; the one at 20 does.
    EXPECT_FALSE(CanReassignShipToMission(ship, equal, false, false)) << "needed where it is";
    EXPECT_TRUE(CanReassignShipToMission(ship, higher, false, false)) << "a better mission that lacks ships";
    // The mission at 15 that was just refused is now accepted. The flag on the ship is the only
    // thing that changed.
    ship.GetIMissionRosterMember()->SetNotNeededInCurrentRoster(true);
    EXPECT_TRUE(CanReassignShipToMission(ship, equal, false, false)) << "spare, for a mission that lacks ships";

    // A defender is never lent to an ally, however high the request ranks.
    Entity& defence = AddAttack(DefendPlanet, 15.0f, home);
    // At 16 it outranks the defence at 15, so rank alone would hand the ship over. The objective
    // overrules that, while the explore mission at 20, which is no ally's request, may still take
    // it.
    Entity& request = AddAttack(AllyRequestAttackPlanet, 16.0f, enemy);
    AssignShipToMission(ship, *defence.GetIMission());
    EXPECT_FALSE(CanReassignShipToMission(ship, request, false, false));
    EXPECT_TRUE(CanReassignShipToMission(ship, higher, false, false));

    // The same mission was allowed to take the ship one line earlier, so the refusal comes from
    // the ship's death alone.
    ship.GetIDamage()->Kill();
    EXPECT_FALSE(CanReassignShipToMission(ship, higher, false, false)) << "the dead stay";
}

TEST_F(MissionTest, RaidersScoutsBombersAndAFightAtTheTargetDecideWhetherAShipLeavesAnAttack)
{
    // The fixture keeps no pointer to its star, so it is looked up; it is the only one on this
    // map.
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    Entity& pirates = CreatePlanet(star, {0.0f, 100000.0f, 0.0f}, pirateIndex);
    Link(*home, pirates);
    GetAI(pirateIndex).SetPirateRaider(true);
    // Ranked low and with all the ships it wants, so that only a reason of the ship's own takes a ship there.
    Entity& spare = AddMission(ConstDefName::MissionExplore, 5.0f);
    // Fills the spare mission. At priority 5 it is also below the attacks at 10 that the ships
    // below belong to, so neither rank nor need can explain a transfer to it.
    AssignShipToMission(CreateShipAt(frigateName, *home, 0), *spare.GetIMission());
    auto join = [](Entity& ship, Entity& mission) { AssignShipToMission(ship, *mission.GetIMission()); };

    // Off an attack on the raiders for anything else, but never for another attack on them.
    Entity& warship = CreateShipAt(frigateName, *home, 0);
    join(warship, AddAttack(AttackPlanet, 10.0f, &pirates));
    // Rank is turned upside down for a ship on an attack against the raiders: the spare mission at
    // 5 may take it, while a clearing at 20 may not, because its target is the pirates' planet
    // again.
    EXPECT_TRUE(CanReassignShipToMission(warship, spare, false, false));
    EXPECT_FALSE(CanReassignShipToMission(warship, AddAttack(ClearOrbit, 20.0f, &pirates), false, false));

    // A bomber is wasted on clearing an orbit, not on an attack.
    Entity& bomber = CreateShipAt("FrigateTechSiege", *home, 0);
    join(bomber, AddAttack(ClearOrbit, 10.0f, enemy));
    EXPECT_FALSE(CanReassignShipToMission(bomber, spare, false, false));
    // The third argument is all that differs from the check before, and it lets the bomber leave a
    // clearing. Once the bomber is on an attack on the planet, the same argument no longer frees
    // it.
    EXPECT_TRUE(CanReassignShipToMission(bomber, spare, true, false));
    join(bomber, AddAttack(AttackPlanet, 10.0f, enemy));
    EXPECT_FALSE(CanReassignShipToMission(bomber, spare, true, false));

    // A scout stays while its attack assembles short of sight of the target.
    Entity& scout = CreateShipAt("FrigateTechScout", *home, 0);
    join(scout, AddAttack(AttackPlanet, 10.0f, enemy));
    EXPECT_FALSE(CanReassignShipToMission(scout, spare, false, true));
    // Equates the frame of the last detection with that of the latest sensor update, which makes
    // the target count as seen right now.
    GetKnowledge(*enemy, 0).sensorSystemLastDetectedFrame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    EXPECT_TRUE(CanReassignShipToMission(scout, spare, false, true)) << "the target is in sight";

    // At the target of an attack, armed enemies hold a ship there and draw in one of another attack.
    Entity& assault = AddAttack(AttackPlanet, 10.0f, enemy);
    Entity& defence = AddAttack(DefendPlanet, 15.0f, home);
    // Both ships stand at enemy. That is the target of the assault but not of the defence, so the
    // same place holds one ship and draws the other.
    Entity& attacker = CreateShipAt(frigateName, *enemy, 0);
    Entity& defender = CreateShipAt(frigateName, *enemy, 0);
    join(attacker, assault);
    join(defender, defence);
    EXPECT_TRUE(CanReassignShipToMission(attacker, defence, false, false)) << "ranked higher and short of ships";
    EXPECT_FALSE(CanReassignShipToMission(defender, assault, false, false));
    // Recording 5 damage at enemy turns both answers round. The attacker could leave for the
    // defence at 15 and now stays; the defender was kept from the assault at 10 and may now join
    // it.
    GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 5.0f;
    EXPECT_FALSE(CanReassignShipToMission(attacker, defence, false, false)) << "it fights";
    EXPECT_TRUE(CanReassignShipToMission(defender, assault, false, false)) << "the fight is where it is";
}

TEST_F(MissionTest, ALowerMissionAgainstAWeakerTargetTakesOnlyTheShipsThatAHigherOneCanSpare)
{
    GetKnowledge(*enemy, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 160.0f;
    GetKnowledge(*neutral, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = 80.0f;
    Entity& higher = AddAttack(AttackPlanet, 11.0f, enemy);
    Entity& lower = AddAttack(AttackPlanet, 10.0f, neutral);
    // Priority puts 11 before 10, but the recorded damage of 80 against 160 favours the lower
    // mission. Reassignment cannot rest on this order alone, as either mission could then claim
    // the ship from the other in turn.
    ASSERT_TRUE(IsMissionBefore(lower, higher)) << "the weaker target ranks the lower mission first as well";

    Entity& ship = CreateShipAt(frigateName, *home, 0);
    AssignShipToMission(ship, *higher.GetIMission());
    EXPECT_FALSE(CanReassignShipToMission(ship, lower, false, false)) << "both lack ships: the higher keeps its own";

    // Two things change together: the higher mission has all the ships it wants, and this ship is
    // marked as not needed there. Only then may the lower mission have it.
    higher.GetIMissionAttackPlanet()->SetRosterComplete(true);
    ship.GetIMissionRosterMember()->SetNotNeededInCurrentRoster(true);
    EXPECT_TRUE(CanReassignShipToMission(ship, lower, false, false)) << "spare";

    AssignShipToMission(ship, *lower.GetIMission());
    // Reopens the higher mission's roster after the ship has moved. Its need for ships now works
    // in the other direction and lets it reclaim the ship from the lower mission.
    higher.GetIMissionAttackPlanet()->SetRosterComplete(false);
    EXPECT_TRUE(CanReassignShipToMission(ship, higher, false, false))
        << "the higher takes it back while it lacks ships";
}

} // namespace
} // namespace Velk

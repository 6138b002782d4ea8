/*
 * Runs buffs in a small galaxy and checks what their actions, modifiers, flags and finish
 * conditions do to units, planets and players. The buffs are records written as text files, which
 * the tests then apply by name. A typical test makes a scene of three units, applies a buff from
 * the spawner, runs ticks and compares exact numbers. Timing carries most of the tests: a tick is
 * a hundredth of a second, and buffs are worked on at multiples of 50 ticks. So 51 ticks from the
 * beginning, 0 to 50, bring a new buff to its start, and work over time begins one pass later.
 */
#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffFinishCondition.h"
#include "game/ai/player/MissionManagement.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/entity/IChild.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/missions/IMission.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestBuffUnits.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestNodes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

// The same value on all three levels, so the level at which a buff is applied makes no difference.
// The text begins by ending the line of the key, which callers leave open: "\trange" +
// Table(100.0f) gives the line of the range and three lines of 100.000000.
std::string Table(float value)
{
    const std::string text = std::to_string(value);
    return "\n\t\tLevel:0 " + text + "\n\t\tLevel:1 " + text + "\n\t\tLevel:2 " + text + "\n";
}

// The effect block with nothing in it, for the action types whose records hold one. Other types
// are written without it, since a record's text has to match its layout.
const char* const noEffect = "\teffectInfo\n\t\teffectAttachInfo\n\t\t\tattachType \"Invalid\"\n"
                             "\t\tsmallEffectName \"\"\n\t\tlargeEffectName \"\"\n\t\tsoundID \"\"\n";

/// A buff of one instant action, of the trigger's lines, and of the given lists after it.
std::string BuffOfAction(const std::string& type, const std::string& trigger, const std::string& body,
                         const std::string& rest = "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                                                   "numEntityBoolModifiers 0\nnumFinishConditions 0\n",
                         const std::string& rule = "StackNewBuff")
{
    // The parts are joined as they come, so each must end its last line. The order is that of the
    // record: the header, the action's type, its trigger, its own keys, and then the lists, which
    // begin with the periodic actions.
    return "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"" + rule +
           "\"\nbuffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
           "numInstantActions 1\ninstantAction\n\tbuffInstantActionType \"" +
           type + "\"\n" + trigger + body + rest;
}

// With a delay of 0 the action is performed on the pass that starts the buff, so a test need not
// wait for another event.
const char* const onStart = "\tinstantActionTriggerType \"OnDelay\"\n\tdelayTime 0.0\n";

/// A buff that does nothing but slow its carrier, which shows where it went.
const char* const markBuff = "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
                             "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
                             "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n"
                             "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"LinearMaxSpeed\"\n"
                             "\tvalue\n\t\tLevel:0 -0.5\n\t\tLevel:1 -0.5\n\t\tLevel:2 -0.5\n"
                             "numEntityBoolModifiers 0\nnumFinishConditions 0\n";

/// The carrier at 0 of player 1, the first and last spawner at -1020 of player 0, the target at 1020 of player 0; all
/// 10 in radius, so that the surfaces of the carrier and each of the others are 1000 apart.
struct Scene
{
    // The scene holds references alone, so a copy of it still means the same units and players.
    TestBuffUnit& carrier;
    TestBuffUnit& spawner;
    TestBuffUnit& target;
    IPlayer& thief;  ///< Player 0, the spawner's.
    IPlayer& victim; ///< Player 1, the carrier's.
};

// One row for each tested action. The type is both the word in the record and the name of the
// test, and the body holds the action's keys after its trigger. The set-up runs when the scene
// exists and before the buff is applied; the check runs after the ticks. Rows that need no
// preparation keep the empty set-up.
struct ActionCase
{
    const char* type;
    std::string body;
    std::function<void(Scene&)> check;
    std::function<void(Scene&)> setUp = [](Scene&) {};
};

EntityDefName Name(const char16_t* name)
{
    return EntityDefName(StringView(name));
}

// Null when the unit has no such buff, which many checks take as the proof that an action passed
// the unit over.
IBuff* FindMark(TestBuffUnit& unit)
{
    Entity* buff = unit.FindBuffOfType(Name(u"TestMark"));
    return buff ? buff->GetIBuff() : nullptr;
}

/// The units that the galaxy holds besides those of the scene.
std::vector<TestBuffUnit*> FindMadeUnits(Scene& scene)
{
    std::vector<TestBuffUnit*> made;
    // The cast below is unchecked, so each frigate that the galaxy holds in these tests has to be
    // a TestBuffUnit.
    for (Entity* entity : scene.carrier.GetGalaxy()->GetEntities(EntityType::Frigate))
        if (entity != &scene.carrier && entity != &scene.spawner && entity != &scene.target)
            made.push_back(static_cast<TestBuffUnit*>(entity));
    return made;
}

/// What each instant action does, performed once at the start of a buff on the carrier, when the buff pass of tick 50
/// starts it; the check comes after tick 51, by which damage has landed and new buffs have joined.
std::vector<ActionCase> MakeActionCases()
{
    const std::string mark = "\tbuffType \"TestMark\"\n";
    const std::string noWeaponEffects = "\thasWeaponEffects FALSE\n";
    // Ownership is seen from the side of the player for whom the buff was applied, here player 0,
    // and not from the carrier's. So this filter accepts the spawner and the target and turns down
    // the carrier, although the carrier performs the action.
    const std::string ownFrigates = "\ttargetFilter\n\t\tnumOwnerships 1\n\t\townership \"Player\"\n"
                                    "\t\tnumObjects 1\n\t\tobject \"Frigate\"\n\t\tnumConstraints 0\n";
    // The target has player 0 for its owner, so it does not pass a filter that asks for ships
    // without one.
    const std::string otherFrigates = "\ttargetFilter\n\t\tnumOwnerships 1\n\t\townership \"NoOwner\"\n"
                                      "\t\tnumObjects 1\n\t\tobject \"Frigate\"\n\t\tnumConstraints 0\n";
    // The assertion leaves this lambda alone and not the whole test, which is enough to keep a
    // null buff from being read. The expected start of 0.5 is the game time of tick 50, when the
    // outer buff performs its action.
    const auto carriesMarkFrom = [](TestBuffUnit& unit, Entity* lastSpawner, Entity* target) {
        IBuff* buff = FindMark(unit);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->lastSpawner, lastSpawner);
        EXPECT_EQ(buff->target, target);
        EXPECT_EQ(buff->startTime, 0.5f);
    };
    // The carrier counts as the last spawner, since it passed the mark on to itself, while the
    // target is taken over from the outer buff. The lambdas are captured by copy because the rows
    // live on after this function has returned.
    const auto selfCheck = [=](Scene& s) { carriesMarkFrom(s.carrier, &s.carrier, &s.target); };
    // The two teleports follow from the scene. The move target lies at (-1020 + 1020, 780, 1040),
    // 1300 away, so a step of 500 covers 500/1300 of the way and ends at (0, 300, 400). The stop
    // offset of 100 counts from surface to surface: 1020 - 10 - 10 - 100 = 900.
    return {
        {"ApplyBuffToSelf", mark + noEffect, selfCheck},
        {"ApplyTargettedBuffToSelf",
         mark +
             "\ttargetFilter\n\t\tnumOwnerships 0\n\t\tnumObjects 0\n"
             "\t\tnumConstraints 0\n\trange" +
             Table(100.0f) + noEffect,
         selfCheck},
        {"ApplyTargettedBuffToSelfNoRange",
         mark +
             "\ttargetFilter\n\t\tnumOwnerships 0\n\t\tnumObjects 0\n"
             "\t\tnumConstraints 0\n" +
             noEffect,
         selfCheck},
        {"ApplyTargettedBuffToSelfNoFilterNoRange", mark + noEffect, selfCheck},
        {"ApplyOrRemoveBuffToSelf",
         mark + noEffect + "\ttoggleStateOnNameStringID \"\"\n\ttoggleStateOnDescStringID \"\"\n",
         // The carrier holds one already: the toggle ends it.
         [](Scene& s) { EXPECT_FALSE(FindMark(s.carrier)); },
         [](Scene& s) { s.carrier.ApplyBuff(Name(u"TestMark"), nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f); }},
        {"ApplyBuffToTargetsInColumn",
         mark + ownFrigates + "\tcolumnRadius" + Table(50.0f) + "\tmaxTargetCount" + Table(5.0f) + noEffect,
         [](Scene& s) {
             // Along the line from the first spawner to the target; the carrier on it is not the filter's.
             EXPECT_TRUE(FindMark(s.target));
             // The line begins at the spawner, so the spawner stands in the column as much as the
             // target at the other end.
             EXPECT_TRUE(FindMark(s.spawner));
             EXPECT_FALSE(FindMark(s.carrier));
         }},
        {"ApplyBuffToTargetNoFilterNoRange", mark,
         [=](Scene& s) {
             // The mark knows the carrier as its last spawner but gets no target of its own,
             // unlike the marks that a carrier gives itself.
             carriesMarkFrom(s.target, &s.carrier, nullptr);
             EXPECT_FALSE(FindMark(s.carrier));
         }},
        {"ApplyBuffToTarget", mark + ownFrigates + "\trange" + Table(100.0f) + noEffect,
         [](Scene& s) {
             // The target is 1000 away and gets the mark in spite of the range of 100. The range
             // does not decide here whether the buff is applied; it is handed on to the new buff.
             ASSERT_TRUE(FindMark(s.target));
             EXPECT_EQ(FindMark(s.target)->range, 100.0f);
         }},
        {"ApplyBuffToTargetNoRange", mark + otherFrigates + noEffect,
         // The filter asks for another player's ships.
         [](Scene& s) { EXPECT_FALSE(FindMark(s.target)); }},
        {"ApplyBuffToTargetsAtOrbitBody", mark + ownFrigates + "\tmaxTargetCount" + Table(5.0f) + noEffect,
         [](Scene& s) {
             // This type has no range, so the 1000 between the ships do not matter. Being at the
             // same orbit body and passing the filter is enough.
             EXPECT_TRUE(FindMark(s.spawner));
             EXPECT_TRUE(FindMark(s.target));
             EXPECT_FALSE(FindMark(s.carrier));
         }},
        {"ApplyBuffToTargetsInRadius",
         mark + ownFrigates + "\trange" + Table(1500.0f) + "\tmaxTargetCount" + Table(1.9f) + noEffect,
         [](Scene& s) {
             // The first of the two in range: a count of 1.9 collects one.
             EXPECT_TRUE(FindMark(s.spawner));
             EXPECT_FALSE(FindMark(s.target));
         }},
        {"ApplyBuffToTargetsInRadiusWithTravel",
         mark + ownFrigates + "\trange" + Table(1500.0f) + "\tmaxTargetCount" + Table(5.0f) + noEffect +
             "\ttravelSpeed 500.0\n\teffectStaggerDelay 0.3\n" + noWeaponEffects,
         [](Scene& s) {
             // 1000 apart at 500 a second.
             ASSERT_TRUE(FindMark(s.spawner) && FindMark(s.target));
             // 0.5 + 1000 / 500 = 2.5. The check runs after tick 51, so the mark is already on the
             // unit while its start time still lies ahead. The stagger of 0.3 moves neither start.
             EXPECT_EQ(FindMark(s.spawner)->startTime, 2.5f);
             EXPECT_EQ(FindMark(s.target)->startTime, 2.5f);
         }},
        {"ApplyBuffToTargetsInRadiusWithChainTravel",
         mark + ownFrigates + "\trange" + Table(1500.0f) + "\tmaxTargetCount" + Table(2.0f) + "\tchainDelay 0.5\n" +
             noWeaponEffects,
         [](Scene& s) {
             // The carrier to the spawner at once, the spawner to the target half a second later; the carrier, at the
             // head of the chain, takes none of the two places.
             ASSERT_TRUE(FindMark(s.spawner) && FindMark(s.target));
             EXPECT_EQ(FindMark(s.spawner)->startTime, 0.5f);
             EXPECT_EQ(FindMark(s.spawner)->lastSpawner, &s.carrier);
             // One chain delay after the first link, 0.5 + 0.5 = 1.0; the length of the hop adds
             // nothing.
             EXPECT_EQ(FindMark(s.target)->startTime, 1.0f);
             EXPECT_EQ(FindMark(s.target)->lastSpawner, &s.spawner);
         }},
        {"ApplyBuffToIncomingHyperspacers", mark + ownFrigates + noEffect,
         [](Scene& s) {
             // Both ships pass the filter, but the set-up announced the target alone as incoming.
             EXPECT_TRUE(FindMark(s.target));
             EXPECT_FALSE(FindMark(s.spawner));
         },
         [](Scene& s) { GetEntityOrbitBody(&s.carrier)->GetIOrbitBody()->AddIncomingHyperspacer(s.target); }},
        {"ApplyBuffToTargetWithTravel",
         mark + "\ttargetFilter\n\t\tnumOwnerships 0\n\t\tnumObjects 0\n\t\tnumConstraints 0\n\trange" +
             Table(5000.0f) + "\ttravelSpeed 250.0\n" + noWeaponEffects,
         [](Scene& s) {
             // 1000 apart at 250 a second, from game time 0.5.
             ASSERT_TRUE(FindMark(s.target));
             EXPECT_EQ(FindMark(s.target)->startTime, 4.5f);
             EXPECT_EQ(FindMark(s.target)->lastSpawner, &s.carrier);
         }},
        {"ApplyBuffToTargetWithTravelNoFilterNoRange", mark + "\ttravelSpeed 2000.0\n" + noWeaponEffects,
         [](Scene& s) {
             // 0.5 + 1000 / 2000 = 1.0.
             ASSERT_TRUE(FindMark(s.target));
             EXPECT_EQ(FindMark(s.target)->startTime, 1.0f);
         }},
        {"ApplyBuffToLastSpawnerWithTravelNoFilterNoRange", mark + "\ttravelSpeed 1000.0\n" + noWeaponEffects,
         [](Scene& s) {
             // The mark travels back to the spawner, 0.5 + 1000 / 1000 = 1.5, and the buff's
             // target gets none.
             ASSERT_TRUE(FindMark(s.spawner));
             EXPECT_EQ(FindMark(s.spawner)->startTime, 1.5f);
             EXPECT_FALSE(FindMark(s.target));
         }},
        {"ApplyImpulseFromSpawner", "\timpulse 300.0\n",
         [](Scene& s) {
             // Away from the spawner, which lies along -x.
             EXPECT_THAT(s.carrier.GetLinearMomentum(), IsNearVector(Vector3(300.0f, 0.0f, 0.0f), 0.001f));
         }},
        {"ApplyForceFromSpawner", "\tforce -40.0\n",
         [](Scene& s) {
             // Toward the spawner, and only once the body is integrated.
             EXPECT_EQ(s.carrier.GetLinearMomentum(), Vector3());
             // A force works through time, unlike the impulse of the row above: -40 for half a
             // second gives a momentum of -20.
             s.carrier.Integrate(0.5f);
             EXPECT_THAT(s.carrier.GetLinearMomentum(), IsNearVector(Vector3(-20.0f, 0.0f, 0.0f), 0.001f));
         }},
        {"MatchTargetVelocity", "",
         [](Scene& s) {
             // 30 a second at the frigate's mass of 1860.
             EXPECT_EQ(s.carrier.GetLinearMomentum(), Vector3(0.0f, 0.0f, 55800.0f));
         },
         [](Scene& s) {
             s.target.SetLinearVelocity(Vector3(0.0f, 0.0f, 30.0f));
             s.target.Integrate(0.0f);
         }},
        {"TeleportTowardsMoveTarget", "\tteleportDistance 500.0\n",
         [](Scene& s) { EXPECT_EQ(s.carrier.basis.position.sectorPosition, Vector3(0.0f, 300.0f, 400.0f)); },
         // 1300 away, toward the spawner and 1200 above it.
         [](Scene& s) { s.carrier.AddGoToPositionSegment(&s.spawner, Vector3(1020.0f, 780.0f, 1040.0f)); }},
        {"TeleportTowardsTarget", "\tteleportStopOffset 100.0\n",
         [](Scene& s) { EXPECT_EQ(s.carrier.basis.position.sectorPosition, Vector3(900.0f, 0.0f, 0.0f)); }},
        {"CreateFrigate",
         "\tfrigateType \"FrigateTechLight\"\n\tnumFrigates" + Table(2.9f) +
             "\tmatchOwnerDamageState TRUE\n\timpulse 93.0\n\texpiryTime" + Table(30.0f) +
             "\tspawnFrigateSoundID \"\"\n\tpostSpawnBuff \"TestMark\"\n",
         [](Scene& s) {
             // Two, of the carrier's player, as damaged as it, carrying the buff after their spawn, pushed along z.
             const std::vector<TestBuffUnit*> made = FindMadeUnits(s);
             // The count of 2.9 is cut down to 2, not rounded.
             ASSERT_EQ(made.size(), 2u);
             for (TestBuffUnit* frigate : made)
             {
                 EXPECT_EQ(frigate->GetPlayerIndex(), 1);
                 EXPECT_EQ(frigate->setupLevel, 0);
                 // These are the points that the set-up gave the carrier, taken over because
                 // matchOwnerDamageState is TRUE.
                 EXPECT_EQ(frigate->GetCurrentHullPoints(), 300.0f);
                 EXPECT_EQ(frigate->GetCurrentShieldPoints(), 100.0f);
                 // Antimatter is not matched: the carrier has none in this row, and the new
                 // frigates come with 500.
                 EXPECT_EQ(frigate->GetAntiMatter(), 500.0f);
                 EXPECT_EQ(frigate->GetParent(), s.carrier.GetParent());
                 EXPECT_TRUE(FindMark(*frigate));
                 EXPECT_THAT(frigate->GetLinearMomentum(), IsNearVector(Vector3(0.0f, 0.0f, 93.0f), 0.01f));
             }
         },
         [](Scene& s) { s.carrier.SetHullAndShieldPoints(300.0f, 100.0f); }},
        {"CreateFrigateAtTarget",
         "\tfrigateType \"FrigateTechLight\"\n\tnumFrigates" + Table(1.0f) + "\timpulse 0.0\n\texpiryTime" +
             Table(0.0f) + "\tspawnFrigateSoundID \"\"\n" + ownFrigates + "\trange" + Table(5000.0f),
         [](Scene& s) {
             // At the carrier, not at the target, and whole.
             const std::vector<TestBuffUnit*> made = FindMadeUnits(s);
             ASSERT_EQ(made.size(), 1u);
             EXPECT_EQ(made[0]->basis.position, s.carrier.basis.position);
             // The record of this type has no line about the damage state, so the new frigate has
             // its full 1000 points while the carrier is down to 300.
             EXPECT_EQ(made[0]->GetCurrentHullPoints(), 1000.0f);
         },
         [](Scene& s) { s.carrier.SetHullAndShieldPoints(300.0f, 100.0f); }},
        {"CreateClonedFrigate",
         "\tnumFrigates" + Table(1.0f) + "\timpulse 0.0\n\texpiryTime" + Table(0.0f) + "\tspawnFrigateSoundID \"\"\n",
         [](Scene& s) {
             const std::vector<TestBuffUnit*> made = FindMadeUnits(s);
             ASSERT_EQ(made.size(), 1u);
             // Compared by address: the clone uses the very definition of the carrier, not an
             // equal one. This is why its row names no frigate type.
             EXPECT_EQ(&made[0]->GetDefinition(), &s.carrier.GetDefinition());
             EXPECT_EQ(made[0]->GetCurrentHullPoints(), 1000.0f);
             EXPECT_EQ(made[0]->basis.position, s.carrier.basis.position);
         }},
        {"DoDamage",
         "\tdamage" + Table(50.0f) +
             "\tdamageAffectType \"AFFECTS_ONLY_HULL\"\n\tdamageType \"PHYSICAL\"\n"
             "\tisDamageShared FALSE\n",
         [](Scene& s) {
             // The damage is landed by the unit's fast update, so that is run before the points
             // are read. The rows that restore points read them without it.
             s.carrier.FastUpdate();
             EXPECT_EQ(s.carrier.GetCurrentHullPoints(), 950.0f);
             // The damage affects the hull alone, so the shields stay at their 200.
             EXPECT_EQ(s.carrier.GetCurrentShieldPoints(), 200.0f);
         }},
        {"RestoreHullPoints", "\thull" + Table(40.0f),
         [](Scene& s) { EXPECT_EQ(s.carrier.GetCurrentHullPoints(), 940.0f); },
         [](Scene& s) { s.carrier.SetHullAndShieldPoints(900.0f, 100.0f); }},
        {"RestoreShieldPoints", "\tshields" + Table(30.0f),
         [](Scene& s) { EXPECT_EQ(s.carrier.GetCurrentShieldPoints(), 130.0f); },
         [](Scene& s) { s.carrier.SetHullAndShieldPoints(900.0f, 100.0f); }},
        {"RemoveAntiMatter", "\tantiMatter" + Table(30.0f),
         [](Scene& s) { EXPECT_EQ(s.carrier.GetAntiMatter(), 70.0f); },
         [](Scene& s) { s.carrier.AddAntiMatter(100.0f); }},
        {"RestoreAntiMatter", "\tantiMatter" + Table(40.0f) + noEffect,
         [](Scene& s) { EXPECT_EQ(s.carrier.GetAntiMatter(), 140.0f); },
         [](Scene& s) { s.carrier.AddAntiMatter(100.0f); }},
        {"StealAntiMatterForFirstSpawner", "\tantiMatter" + Table(50.0f),
         [](Scene& s) {
             // Only what the carrier holds.
             EXPECT_EQ(s.carrier.GetAntiMatter(), 0.0f);
             // The spawner's own 100 and the 30 that the carrier had, not the 50 that the action
             // asks for.
             EXPECT_EQ(s.spawner.GetAntiMatter(), 130.0f);
         },
         [](Scene& s) {
             s.carrier.AddAntiMatter(30.0f);
             s.spawner.AddAntiMatter(100.0f);
         }},
        {"StealResources", "\tresourceToSteal \"Metal\"\n\tresourceAmount" + Table(300.0f),
         [](Scene& s) {
             // Only what the victim holds, recorded as stolen on both sides.
             EXPECT_EQ(s.thief.GetEconomy().GetResource(ResourceType::Metal), 1120.0f);
             // The action asks for 300 and the victim has 120, so the thief goes from 1000 to 1120
             // and the victim to 0. Both sides record the 120 that really moved.
             EXPECT_EQ(s.victim.GetEconomy().GetResource(ResourceType::Metal), 0.0f);
             EXPECT_EQ(s.thief.GetStats().GetResourceChangeTotals().GetCell(ResourceType::Metal,
                                                                            ResourceChangeContext::GainedFromStealing),
                       120.0f);
             EXPECT_EQ(s.victim.GetStats().GetResourceChangeTotals().GetCell(ResourceType::Metal,
                                                                             ResourceChangeContext::LostToStealing),
                       120.0f);
         },
         [](Scene& s) {
             // AddResource takes a difference, so adding the wanted stock less the present one
             // sets it whatever the players began with.
             PlayerEconomy& thief = s.thief.GetEconomy();
             PlayerEconomy& victim = s.victim.GetEconomy();
             thief.AddResource(ResourceType::Metal, 1000.0f - thief.GetResource(ResourceType::Metal));
             victim.AddResource(ResourceType::Metal, 120.0f - victim.GetResource(ResourceType::Metal));
         }},
        {"RetaliateBounty", "\tbountyAmount" + Table(250.0f),
         [](Scene& s) {
             // The carrier's player puts the bounty on player 0, whose ship spawned the buff.
             // Nothing is put on the carrier's player in return.
             EXPECT_EQ(s.victim.GetEconomy().GetBounty().GetAmountOnPlayer(0, false), 250.0f);
             EXPECT_EQ(s.thief.GetEconomy().GetBounty().GetAmountOnPlayer(1, false), 0.0f);
         }},
        {"ChangePlayerIndexToFirstSpawner", "",
         [](Scene& s) {
             EXPECT_EQ(s.carrier.GetPlayerIndex(), 0);
             // The set-up gave the carrier an order to explore, which must go when the ship
             // changes hands.
             EXPECT_TRUE(s.carrier.GetOrderSegments().IsEmpty());
         },
         [](Scene& s) { s.carrier.PushExploreOrder(); }},
        {"RemoveBuffOfType", "\tbuffTypeToRemove \"TestMark\"\n", [](Scene& s) { EXPECT_FALSE(FindMark(s.carrier)); },
         [](Scene& s) { s.carrier.ApplyBuff(Name(u"TestMark"), nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f); }},
        {"DoInterrupt", "", [](Scene& s) { EXPECT_FALSE(FindMark(s.carrier)); },
         [](Scene& s) { s.carrier.ApplyBuff(Name(u"TestMark"), nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f); }},
        {"DoInterruptUltimate", "", [](Scene& s) { EXPECT_FALSE(FindMark(s.carrier)); },
         [](Scene& s) { s.carrier.ApplyBuff(Name(u"TestMark"), nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f); }},
        {"SetTauntTargetToLastSpawner", "", [](Scene& s) { EXPECT_EQ(s.carrier.GetTauntTarget(), &s.spawner); }},
        {"MakeDead", "", [](Scene& s) { EXPECT_TRUE(s.carrier.IsDead()); }},
        {"Explore", "", [](Scene& s) { EXPECT_EQ(s.carrier.GetCurrentOrderType(), OrderType::Explore); }},
    };
}

// Built at the first call, so the list is there however early the registration of the tests asks
// for it. The file names, the test names and the tests share this one list, so an index means the
// same row in each.
const std::vector<ActionCase>& GetActionCases()
{
    static const std::vector<ActionCase> cases = MakeActionCases();
    return cases;
}

// The index ties a file to its row: WriteActionBuffs() writes under this name, and the tests apply
// the buff by it.
std::string ActionBuffName(int index)
{
    return "TestAction" + std::to_string(index);
}

// One point for each performance, so the gain in hull points counts how often a trigger fired.
const char* const repairOne = "\thull\n\t\tLevel:0 1.0\n\t\tLevel:1 1.0\n\t\tLevel:2 1.0\n";

/// A repair of one hull point on each trigger, in a buff of its own; OnChance and AlwaysPerform, which no event
/// fires, repeat every 0.5 s in a periodic action.
struct TriggerCase
{
    // The name serves twice, as the trigger's word and as the end of the file's name, so the rows
    // of the test on triggers must spell it the same way.
    const char* name;
    std::string lines;
};

// The chances are 1.0, which takes luck out of the counts.
const TriggerCase triggerCases[] = {
    {"OnAbilityUsed", "\tinstantActionTriggerType \"OnAbilityUsed\"\n"},
    {"OnChance", "\tinstantActionTriggerType \"OnChance\"\n\tbuffApplyChance" + Table(1.0f)},
    {"OnDamageTaken", "\tinstantActionTriggerType \"OnDamageTaken\"\n"},
    {"OnDelay", "\tinstantActionTriggerType \"OnDelay\"\n\tdelayTime 1.0\n"},
    {"OnOwnerDeath", "\tinstantActionTriggerType \"OnOwnerDeath\"\n"},
    {"OnBuffFinish", "\tinstantActionTriggerType \"OnBuffFinish\"\n"},
    {"OnWeaponFired", "\tinstantActionTriggerType \"OnWeaponFired\"\n\tnumWeaponClasses 1\n"
                      "\tweaponClassForWeaponPassive \"BEAM\"\n\tpassiveWeaponEffectChance" +
                          Table(1.0f)},
    {"AlwaysPerform", "\tinstantActionTriggerType \"AlwaysPerform\"\n"},
};

std::string TriggerBuff(const TriggerCase& trigger)
{
    // The first line comes without its tab, because both texts below write the tab themselves
    // before they add the action.
    const std::string action = "buffInstantActionType \"RestoreHullPoints\"\n" + trigger.lines + repairOne;
    const std::string lists = "numOverTimeActions 0\nnumEntityModifiers 0\nnumEntityBoolModifiers 0\n"
                              "numFinishConditions 0\n";
    // The name is a plain character pointer, so it is compared with a string; two pointers would
    // be compared by address.
    const bool periodic = trigger.name == std::string("OnChance") || trigger.name == std::string("AlwaysPerform");
    const std::string header = "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
                               "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\n"
                               "isChannelling FALSE\n";
    // A trigger with an event of its own goes into an instant action. The other two go into a
    // periodic action without end, whose interval of half a second is the distance between two
    // buff passes.
    if (!periodic)
        return header + "numInstantActions 1\ninstantAction\n\t" + action + "numPeriodicActions 0\n" + lists;
    return header +
           "numInstantActions 0\nnumPeriodicActions 1\nperiodicAction\n\tactionCountType \"Infinite\"\n"
           "\tactionIntervalTime" +
           Table(0.5f) + "\t" + action + lists;
}

/// Each over-time action at a rate of 10 a second, in a buff of its own.
const struct
{
    // The test on over-time actions finds its file by this name, after "TestOverTime".
    const char* type;
    std::string lines;
} overTimeCases[] = {
    {"DoDamage", "\tdamageRate" + Table(10.0f) +
                     "\tdamageAffectType \"AFFECTS_ONLY_HULL\"\n\tdamageType \"ENERGY\"\n\tisDamageShared FALSE\n"},
    {"DoDamageToTarget", "\tdamageRate" + Table(10.0f) +
                             "\tdamageAffectType \"AFFECTS_ONLY_SHIELDS\"\n"
                             "\tdamageType \"ENERGY\"\n\tisDamageShared FALSE\n"},
    {"DrainAntiMatter", "\tdrainAntiMatterRate" + Table(10.0f)},
    {"DrainAntiMatterAndDoDamage",
     "\tdrainAntiMatterRate" + Table(10.0f) + "\tdamageRate" + Table(10.0f) + "\tisDamageShared FALSE\n"},
    {"RestoreAntiMatter", "\tantiMatterRestoreRate" + Table(10.0f)},
    {"EarnCredits", "\tearnRate" + Table(10.0f)},
    {"EarnResources", "\tearnRate" + Table(10.0f)},
    {"RestoreShields", "\tshieldRestoreRate" + Table(10.0f)},
    {"RestoreHull", "\thullRestoreRate" + Table(10.0f)},
};

std::string OverTimeBuff(const char* type, const std::string& lines)
{
    return std::string("TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
                       "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
                       "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 1\noverTimeAction\n"
                       "\tbuffOverTimeActionType \"") +
           type + "\"\n" + lines + "numEntityModifiers 0\nnumEntityBoolModifiers 0\nnumFinishConditions 0\n";
}

/// A buff of one float modifier of 0.25 or one flag.
std::string ModifierBuff(const std::string& floatModifier, const std::string& flag)
{
    // An empty name leaves its list out with a count of 0, so one function writes both kinds of
    // buff. A value of 0.25 shows later as a factor of 1 + 0.25 = 1.25.
    const std::string floats = floatModifier.empty()
                                   ? "numEntityModifiers 0\n"
                                   : "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"" +
                                         floatModifier + "\"\n\tvalue" + Table(0.25f);
    const std::string flags =
        flag.empty() ? "numEntityBoolModifiers 0\n" : "numEntityBoolModifiers 1\nentityBoolModifier \"" + flag + "\"\n";
    return "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
           "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
           "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n" +
           floats + flags + "numFinishConditions 0\n";
}

// Taken from the enumeration, so a type that is added there gets its file and its check without a
// change to the lists here. The flags below work alike.
std::string ModifierBuffName(BuffEntityModifierType type)
{
    return "TestModifier" + std::string(EnumName(type));
}

std::string FlagBuffName(BuffEntityBoolModifierType type)
{
    return "TestFlag" + std::string(EnumName(type));
}

/// Buffs that act on themselves: on every firing of a beam the buff applies itself again, by each reapply rule; and
/// at its finish, half a second after its start, it removes, interrupts or applies itself again.
void WriteSelfActingBuffs(const std::filesystem::path& folder)
{
    // A chance of 1.0 makes each beam fire the action for certain, so that the buffs can be
    // counted exactly.
    const std::string onBeam = "\tinstantActionTriggerType \"OnWeaponFired\"\n\tnumWeaponClasses 1\n"
                               "\tweaponClassForWeaponPassive \"BEAM\"\n\tpassiveWeaponEffectChance" +
                               Table(1.0f);
    // The rule is part of the file's name and also of the buff type inside, because the buff has
    // to name itself to be applied again. The rule goes into the header too, and is the one thing
    // in which the two buffs behave differently.
    for (const char* rule : {"ReplaceWithNewBuff", "StackNewBuff"})
        WriteWholeFile(folder / ("TestRefire" + std::string(rule) + ".entity"),
                       BuffOfAction("ApplyBuffToSelf", onBeam,
                                    "\tbuffType \"TestRefire" + std::string(rule) + "\"\n" + noEffect,
                                    "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                                    "numEntityBoolModifiers 0\nnumFinishConditions 0\n",
                                    rule));
    const std::string onFinish = "\tinstantActionTriggerType \"OnBuffFinish\"\n";
    // The time comes from a finish condition and not from the trigger: the buff ends after half a
    // second, and that end then fires the action.
    const std::string halfASecond = "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                                    "numEntityBoolModifiers 0\nnumFinishConditions 1\nfinishCondition\n"
                                    "\tfinishConditionType \"TimeElapsed\"\n\ttime" +
                                    Table(0.5f);
    WriteWholeFile(
        folder / "TestFinishRemove.entity",
        BuffOfAction("RemoveBuffOfType", onFinish, "\tbuffTypeToRemove \"TestFinishRemove\"\n", halfASecond));
    WriteWholeFile(folder / "TestFinishInterrupt.entity", BuffOfAction("DoInterrupt", onFinish, "", halfASecond));
    // The replacement arrives while the old buff is finishing. Under this rule there must be one
    // buff afterwards, and the action must not run a second time for the old one.
    WriteWholeFile(folder / "TestFinishReplace.entity",
                   BuffOfAction("ApplyBuffToSelf", onFinish,
                                "\tbuffType \"TestFinishReplace\"\n" + std::string(noEffect), halfASecond,
                                "ReplaceWithNewBuff"));
}

/// Buffs that spread what their carrier suffers or fires: damage that it takes, spread at its finish to the frigates
/// of the first spawner's player around it; a buff that shots carry to their frigate targets; and a magnet.
void WriteSpreadingBuffs(const std::filesystem::path& folder)
{
    // Not open to every owner: it takes the ships of the player for whom the buff was applied.
    // Fighters are listed beside frigates because the magnet needs them.
    const std::string anyFrigate = "\ttargetFilter\n\t\tnumOwnerships 1\n\t\townership \"Player\"\n"
                                   "\t\tnumObjects 2\n\t\tobject \"Frigate\"\n\t\tobject \"Fighter\"\n"
                                   "\t\tnumConstraints 0\n";
    const std::string header =
        "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
        "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable FALSE\nisChannelling FALSE\n";
    // Begins after the count of periodic actions, so the text that uses it has to write that line
    // first.
    const std::string noLists = "numOverTimeActions 0\nnumEntityModifiers 0\nnumEntityBoolModifiers 0\n"
                                "numFinishConditions 0\n";
    // Two actions and a modifier work together in one buff. Each hit adds to a sum that the buff
    // keeps, and the finish spreads that sum, multiplied by the modifier of 0.25, to at most five
    // ships within 1500.
    WriteWholeFile(folder / "TestSpreadDamage.entity",
                   header +
                       "numInstantActions 2\ninstantAction\n\tbuffInstantActionType \"RecordDamage\"\n"
                       "\tinstantActionTriggerType \"OnDamageTaken\"\ninstantAction\n"
                       "\tbuffInstantActionType \"PropagateWeaponDamageReceivedToTargetsInRadius\"\n"
                       "\tinstantActionTriggerType \"OnBuffFinish\"\n" +
                       anyFrigate + "\trange" + Table(1500.0f) + "\tmaxTargetCount" + Table(5.0f) +
                       "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 1\nentityModifier\n"
                       "\tbuffEntityModifierType \"PropagateWeaponDamagePerc\"\n\tvalue" +
                       Table(0.25f) + "numEntityBoolModifiers 0\nnumFinishConditions 0\n");
    WriteWholeFile(
        folder / "TestShotsCarryMark.entity",
        header +
            "numInstantActions 1\ninstantAction\n\tbuffInstantActionType \"ApplyBuffToTargetOnWeaponFired\"\n"
            "\tinstantActionTriggerType \"OnWeaponFired\"\n\tnumWeaponClasses 1\n"
            "\tweaponClassForWeaponPassive \"BEAM\"\n\tpassiveWeaponEffectChance" +
            Table(1.0f) + "\tbuffType \"TestMark\"\n" + anyFrigate + "numPeriodicActions 0\n" + noLists);
    // Three targets are pulled at most, each touch costs the carrier 7 points, and the second
    // fighter killed ends the buff. The limit on targets and the limit on kills are separate
    // numbers.
    WriteWholeFile(folder / "TestMagnet.entity",
                   header +
                       "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 1\noverTimeAction\n"
                       "\tbuffOverTimeActionType \"Magnetize\"\n" +
                       anyFrigate + "\trange" + Table(2000.0f) + "\tmaxNumTargets" + Table(3.0f) + "\tdamagePerImpact" +
                       Table(7.0f) +
                       "\tpullForceMagnitude 30.0\nnumEntityModifiers 0\nnumEntityBoolModifiers 0\n"
                       "numFinishConditions 1\nfinishCondition\n\tfinishConditionType \"FightersKilled\"\n"
                       "\tfightersKilled" +
                       Table(2.0f));
}

/// Bombs the planet that carries it at its start; shields a planet from a quarter of all bombing; and bombs its
/// target by the second.
void WriteBombingBuffs(const std::filesystem::path& folder)
{
    const std::string noLists = "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                                "numEntityBoolModifiers 0\nnumFinishConditions 0\n";
    // Carried by the planet itself, so it names no target. The buffs that bomb by the second are
    // carried by a ship and aim at the planet instead.
    WriteWholeFile(folder / "TestBomb.entity",
                   BuffOfAction("DoDamageToPlanet", onStart,
                                "\tdamage" + Table(200.0f) + "\tpopulationKilled" + Table(3.0f), noLists));
    WriteWholeFile(folder / "TestBombShield.entity", ModifierBuff("PlanetBombingDamageAbsorption", ""));
    WriteWholeFile(
        folder / "TestBombing.entity",
        OverTimeBuff("DoDamageToPlanet", "\tdamageRate" + Table(10.0f) + "\tpopulationKillRate" + Table(1.0f)));
    // The rates are shares of the planet's maximum for each second, so 0.01 takes a hundredth of
    // its full health, however much is left.
    WriteWholeFile(folder / "TestBombingShare.entity",
                   OverTimeBuff("DoPercOfMaxDamageToPlanet",
                                "\tdamageRate" + Table(0.01f) + "\tpopulationKillRate" + Table(0.01f)));
    WriteWholeFile(folder / "TestPlunder.entity",
                   OverTimeBuff("StealPlanetProduction", "\tstolenPlanetProductionPerc" + Table(0.5f)));
}

void WriteActionBuffs()
{
    // A relative path, so the files land below the directory in which the tests run. Tests name a
    // buff by its file name without the extension.
    const std::filesystem::path folder = "GameInfo";
    WriteSpreadingBuffs(folder);
    // The action and the finish condition both look at the carrier's antimatter: energy damage
    // fills it, and the buff ends when it is nearly empty.
    WriteWholeFile(folder / "TestConvertDamage.entity",
                   BuffOfAction("ConvertDamageToAntiMatter", "\tinstantActionTriggerType \"OnDamageTaken\"\n",
                                "\tdamageType \"ENERGY\"\n\tantiMatterFromDamagePerc" + Table(0.25f),
                                "numPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                                "numEntityBoolModifiers 0\nnumFinishConditions 1\nfinishCondition\n"
                                "\tfinishConditionType \"AntiMatterDepleted\"\n"));
    WriteSelfActingBuffs(folder);
    // One buff for each modifier and each flag, so that a test can tell whether a type changes
    // anything besides itself.
    for (BuffEntityModifierType type : EnumValues<BuffEntityModifierType>())
        WriteWholeFile(folder / (ModifierBuffName(type) + ".entity"), ModifierBuff(std::string(EnumName(type)), ""));
    for (BuffEntityBoolModifierType type : EnumValues<BuffEntityBoolModifierType>())
        WriteWholeFile(folder / (FlagBuffName(type) + ".entity"), ModifierBuff("", std::string(EnumName(type))));
    for (const auto& [type, lines] : overTimeCases)
        WriteWholeFile(folder / ("TestOverTime" + std::string(type) + ".entity"), OverTimeBuff(type, lines));
    WriteWholeFile(folder / "TestMark.entity", markBuff);
    // Two flags in one buff, which ModifierBuff() cannot write, as it takes a single flag.
    WriteWholeFile(folder / "TestCapturableUndamageable.entity",
                   "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
                   "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
                   "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\nnumEntityModifiers 0\n"
                   "numEntityBoolModifiers 2\nentityBoolModifier \"CanBeCaptured\"\n"
                   "entityBoolModifier \"CannotBeDamaged\"\nnumFinishConditions 0\n");
    for (const TriggerCase& trigger : triggerCases)
        WriteWholeFile(folder / ("TestTrigger" + std::string(trigger.name) + ".entity"), TriggerBuff(trigger));
    const std::vector<ActionCase>& cases = GetActionCases();
    for (int i = 0; i < int(cases.size()); ++i)
        WriteWholeFile(folder / (ActionBuffName(i) + ".entity"), BuffOfAction(cases[i].type, onStart, cases[i].body));
    WriteBombingBuffs(folder);
    // The classes are registered so that the entities created later get the types to which the
    // tests cast them.
    AddTestNodeClasses();
    AddTestBuffUnitClass();
    // Planets are of the game's own class and not test nodes, since the tests on bombing and
    // plunder rely on how a real planet heals, grows and pays tax.
    EntityPool::Get().Register(EntityType::Planet, EntityClass::Of<Planet>());
}

class BuffActionTest : public PlayersTest
{
protected:
    BuffActionTest() : PlayersTest(WriteActionBuffs)
    {
        // The buffs act alone: no order AI steers the units.
        GetGalaxy().BindPass(GalaxyTickStep::AI, noAI);
        LoadGameplayConstants();
        AddPlayers();
        // A plain node that is then made to count as an orbit body. The units become its children,
        // and this is where the actions that look around for targets find them.
        orbitBody = &static_cast<TestNode&>(Create("CannonShellTech"));
        orbitBody->MakeKind(EntityInterface::IOrbitBody);
    }

    // Runs before the members are destroyed, so the entities leave the galaxy while noAI, which is
    // bound to one of its passes, still exists.
    ~BuffActionTest() override { GetGalaxy().Clear(); }

    class NoPass final : public GalaxyPass
    {
    public:
        // Does nothing on purpose: bound to the AI step, it leaves the units without anyone to
        // give them orders.
        void RunPass(GalaxyTickStep, int, float) override {}
    };

    TestBuffUnit& Unit(int player, float x)
    {
        auto& unit = static_cast<TestBuffUnit&>(Create("FrigateTechLight"));
        // Owner and place are set before the unit joins the orbit body, so it is complete when it
        // arrives there.
        unit.SetPlayerIndex(player);
        unit.PlaceAt(x);
        orbitBody->AddChild(unit);
        return unit;
    }

    // The braces fix the order of creation: carrier, spawner, target. The radius action with room
    // for one target expects the spawner, which is made before the target and stands equally far
    // from the carrier.
    Scene MakeScene() { return {Unit(1, 0.0f), Unit(0, -1020.0f), Unit(0, 1020.0f), GetPlayer(0), GetPlayer(1)}; }

    /// The buff of the first spawner and its player on the carrier, aimed at the target.
    void ApplyFromSpawner(Scene& scene, const std::string& buffName)
    {
        ApplyFromSpawner(scene.carrier, scene, buffName);
    }

    static void ApplyFromSpawner(TestBuffUnit& carrier, Scene& scene, const std::string& buffName)
    {
        // Buff names are built as ordinary strings, while entity names hold wide characters, so
        // the text is converted. It has to fit the fixed buffer.
        FixedString<80> name;
        name.GetBuffer().AssignUtf8(buffName);
        // The same spawner is passed as the first and as the last one. An action that applies a
        // further buff names a new last spawner, which is how the checks tell the two apart.
        carrier.ApplyBuff(EntityDefName(name), &scene.spawner, scene.spawner.GetPlayer(), &scene.spawner, &scene.target,
                          0, 0.0f, 0.0f);
    }

    NoPass noAI;
    TestNode* orbitBody = nullptr;
};

// The parameter is an index into GetActionCases().
class InstantActionTest : public BuffActionTest, public testing::WithParamInterface<int>
{
};

TEST_P(InstantActionTest, DoesWhatItsTypeSays)
{
    const ActionCase& action = GetActionCases()[GetParam()];
    Scene scene = MakeScene();
    // The set-up comes before the buff, so the prepared state is there when the action runs. A
    // mark that the set-up applies is in place before the action that removes it.
    action.setUp(scene);
    ApplyFromSpawner(scene, ActionBuffName(GetParam()));
    RunTicks(52);
    action.check(scene);
}

// The range leaves out its end, so the last index is the last row. The names come from the types,
// and a test framework suite needs distinct names, so a type may have one row.
INSTANTIATE_TEST_SUITE_P(EveryType, InstantActionTest, testing::Range(0, int(GetActionCases().size())),
                         [](const testing::TestParamInfo<int>& info) { return GetActionCases()[info.param].type; });

TEST_F(BuffActionTest, EachTriggerRunsItsActionWhenItsEventComes)
{
    // The event is captured by copy, since the function returned here is called long after this
    // one has ended.
    const auto fireTwice = [](auto fire) {
        return [fire](TestBuffUnit& carrier, Scene& scene) {
            fire(carrier, scene);
            fire(carrier, scene);
        };
    };
    // Reports a hit without dealing it: the carrier loses no points, and what its hull gains comes
    // from the repairs alone.
    const auto damage = [](TestBuffUnit& carrier, Scene& scene) {
        carrier.OnDamageTaken(&scene.spawner, 10.0f, 5.0f, 15.0f, true, MakeEmptyDamageInfo());
    };
    const struct
    {
        const char* name;
        int ticks; ///< Run after the application.
        std::function<void(TestBuffUnit&, Scene&)> fire;
        // The carrier starts at 900, so 902 means that the trigger fired twice.
        float hullPoints;
    } cases[] = {
        // Once until another trigger fires.
        {"OnAbilityUsed", 51, fireTwice([](TestBuffUnit& carrier, Scene&) { carrier.OnAbilityUsed(); }), 901.0f},
        // A periodic action on the passes of ticks 50, 100 and 150.
        {"OnChance", 151, [](TestBuffUnit&, Scene&) {}, 903.0f},
        // On every hit.
        {"OnDamageTaken", 51, fireTwice(damage), 902.0f},
        // At the pass of tick 150, a second after the start, and never again.
        {"OnDelay", 251, [](TestBuffUnit&, Scene&) {}, 901.0f},
        {"OnOwnerDeath", 51, [](TestBuffUnit& carrier, Scene& scene) { carrier.OnOwnerDeath(&scene.spawner); }, 901.0f},
        {"OnBuffFinish", 51,
         [](TestBuffUnit& carrier, Scene&) { carrier.RemoveBuffOfType(Name(u"TestTriggerOnBuffFinish")); }, 901.0f},
        // On every firing of a beam, and not of a gun.
        {"OnWeaponFired", 51,
         [](TestBuffUnit& carrier, Scene& scene) {
             for (WeaponClassType weapon : {WeaponClassType::Beam, WeaponClassType::Autocannon, WeaponClassType::Beam})
                 carrier.OnWeaponFired(weapon, 0.25f, &scene.target);
         },
         902.0f},
        {"AlwaysPerform", 151, [](TestBuffUnit&, Scene&) {}, 903.0f},
    };
    Scene scene = MakeScene();
    for (const auto& [name, ticks, fire, hullPoints] : cases)
    {
        SCOPED_TRACE(name);
        // A carrier of its own for each row, so that no buff of an earlier row repairs it as well.
        TestBuffUnit& carrier = Unit(1, 0.0f);
        carrier.SetHullAndShieldPoints(900.0f, 200.0f);
        ApplyFromSpawner(carrier, scene, "TestTrigger" + std::string(name));
        const int start = GameClock::Get().GetTick();
        // The clock runs on from row to row, so the ticks past the last multiple of 50 are taken
        // off. After the first row it stands at 51; the second then runs 151 - 1 = 150 ticks, 51
        // to 200, with passes at 100, 150 and 200 and so three repairs.
        RunTicks(ticks - start % 50);
        // The buff has started by now. An event that came earlier would find a buff that does not
        // act yet.
        fire(carrier, scene);
        EXPECT_EQ(carrier.GetCurrentHullPoints(), hullPoints);
    }
}

TEST_F(BuffActionTest, EachOverTimeActionWorksAtItsRateFromThePassAfterItsStart)
{
    const auto resource = [](IPlayer& player, ResourceType type) { return player.GetEconomy().GetResource(type); };
    const struct
    {
        // Each row gives what to measure and the amounts before and after a second of work. The
        // type picks the file.
        const char* type;
        // Where an action works on two amounts, the measure adds them up. For the drain that also
        // does damage this is 100 antimatter + 900 hull points = 1000, and both fall by 10, to
        // 980.
        std::function<float(Scene&)> measure;
        float before;
        float after; ///< A second of passes after the start.
    } cases[] = {
        {"DoDamage", [](Scene& s) { return s.carrier.GetCurrentHullPoints(); }, 900.0f, 890.0f},
        // The fast update before the first half raised the shield absorption to the race's least, 0.15: the first
        // half takes 5 x 0.85 = 4.25 from the shields, and its growth is capped at the unit's maximum absorption, 0,
        // so the second half takes the whole 5: 200 - 9.25.
        {"DoDamageToTarget", [](Scene& s) { return s.target.GetCurrentShieldPoints(); }, 200.0f, 190.75f},
        {"DrainAntiMatter", [](Scene& s) { return s.carrier.GetAntiMatter(); }, 100.0f, 90.0f},
        {"DrainAntiMatterAndDoDamage",
         [](Scene& s) { return s.carrier.GetAntiMatter() + s.carrier.GetCurrentHullPoints(); }, 1000.0f, 980.0f},
        {"RestoreAntiMatter", [](Scene& s) { return s.carrier.GetAntiMatter(); }, 100.0f, 110.0f},
        {"EarnCredits", [&](Scene& s) { return resource(s.victim, ResourceType::Credits); }, 0.0f, 10.0f},
        {"EarnResources",
         [&](Scene& s) { return resource(s.victim, ResourceType::Metal) + resource(s.victim, ResourceType::Crystal); },
         0.0f, 20.0f},
        {"RestoreShields", [](Scene& s) { return s.carrier.GetCurrentShieldPoints(); }, 100.0f, 110.0f},
        {"RestoreHull", [](Scene& s) { return s.carrier.GetCurrentHullPoints(); }, 900.0f, 910.0f},
    };
    for (const auto& [type, measure, before, after] : cases)
    {
        SCOPED_TRACE(type);
        Scene scene = MakeScene();
        // Hull and shields begin below their full 1000 and 200, so that restoring has room to
        // show.
        scene.carrier.SetHullAndShieldPoints(900.0f, 100.0f);
        scene.carrier.AddAntiMatter(100.0f);
        // The units are new for each row but the players are not, so what an earlier row earned is
        // taken away again. Adding the negative of the present amount leaves 0.
        for (ResourceType kind : EnumValues<ResourceType>())
            scene.victim.GetEconomy().AddResource(kind, -resource(scene.victim, kind));
        ApplyFromSpawner(scene, "TestOverTime" + std::string(type));

        // Started by the next pass, which does nothing more; the two passes after it do half each.
        RunTicks(52 - GameClock::Get().GetTick() % 50);
        // Carrier and target are both updated, because one row measures the target. The first
        // reading shows that the pass that started the buff changed nothing.
        scene.carrier.FastUpdate();
        scene.target.FastUpdate();
        EXPECT_EQ(measure(scene), before);
        // Two passes lie in these 100 ticks. At 10 a second each is worth 5, so the hull goes from
        // 900 over 895 to 890.
        RunTicks(100);
        scene.carrier.FastUpdate();
        scene.target.FastUpdate();
        EXPECT_EQ(measure(scene), after);
    }
}

TEST_F(BuffActionTest, EachModifierChangesOnlyItsOwnFactorOrFlagOnceItsBuffStarts)
{
    Scene scene = MakeScene();
    for (BuffEntityModifierType type : EnumValues<BuffEntityModifierType>())
    {
        SCOPED_TRACE(EnumName(type));
        TestBuffUnit& carrier = Unit(1, 0.0f);
        ApplyFromSpawner(carrier, scene, ModifierBuffName(type));
        // Stops just short of the next pass: from tick 0 it runs 0 to 49, from tick 51 it runs 51
        // to 99. The single tick afterwards is the pass itself, so the two readings stand on
        // either side of the start.
        RunTicks(50 - GameClock::Get().GetTick() % 50);
        EXPECT_EQ(carrier.GetModifierScalar(type), 1.0f) << "before the start";
        RunTicks(1);
        // All factors are read for each buff, so a modifier that is wired to the wrong factor, or
        // to two of them, fails here.
        for (BuffEntityModifierType other : EnumValues<BuffEntityModifierType>())
            EXPECT_EQ(carrier.GetModifierScalar(other), other == type ? 1.25f : 1.0f) << EnumName(other);
    }
    for (BuffEntityBoolModifierType type : EnumValues<BuffEntityBoolModifierType>())
    {
        SCOPED_TRACE(EnumName(type));
        TestBuffUnit& carrier = Unit(1, 0.0f);
        ApplyFromSpawner(carrier, scene, FlagBuffName(type));
        RunTicks(50 - GameClock::Get().GetTick() % 50);
        EXPECT_FALSE(carrier.GetBoolModifier(type)) << "before the start";
        RunTicks(1);
        // The same cross-check for the flags: the buff's own must be set and all others clear.
        for (BuffEntityBoolModifierType other : EnumValues<BuffEntityBoolModifierType>())
            EXPECT_EQ(carrier.GetBoolModifier(other), other == type) << EnumName(other);
    }
}

TEST_F(BuffActionTest, AnAntiMatterDrainThatRunsDryWeakensItsDamageInProportion)
{
    Scene scene = MakeScene();
    // Less than the 5 that one pass at a rate of 10 asks for.
    scene.carrier.AddAntiMatter(1.0f);
    ApplyFromSpawner(scene, "TestOverTimeDrainAntiMatterAndDoDamage");
    // The pass of tick 100 wants 5 and drains 1, so it deals a fifth of its 5 points of damage.
    RunTicks(101);
    scene.carrier.FastUpdate();
    EXPECT_EQ(scene.carrier.GetAntiMatter(), 0.0f);
    // 5 x 1 / 5 = 1 point of damage, from 1000 to 999.
    EXPECT_EQ(scene.carrier.GetCurrentHullPoints(), 999.0f);
}

TEST_F(BuffActionTest, DamageOfItsTypeTurnsIntoAntiMatterAndTheBuffEndsWhenThePoolIsNearlyEmpty)
{
    Scene scene = MakeScene();
    // Just enough to keep the buff alive through the pass that starts it; at 5 it would end.
    scene.carrier.AddAntiMatter(5.5f);
    ApplyFromSpawner(scene, "TestConvertDamage");
    RunTicks(51);
    DamageInfo energy = MakeEmptyDamageInfo();
    energy.enums.damageType = DamageType::Energy;
    // A copy that differs in the type of damage alone, so the two hits below show that the type
    // decides.
    DamageInfo physical = energy;
    physical.enums.damageType = DamageType::Physical;
    scene.carrier.OnDamageTaken(&scene.spawner, 30.0f, 10.0f, 45.0f, true, physical);
    EXPECT_EQ(scene.carrier.GetAntiMatter(), 5.5f);
    // A quarter of the 40 points that shields and hull took.
    scene.carrier.OnDamageTaken(&scene.spawner, 30.0f, 10.0f, 45.0f, true, energy);
    // 5.5 + 0.25 x (30 + 10) = 15.5. The total of 45, which the hit reports besides, does not
    // count.
    EXPECT_EQ(scene.carrier.GetAntiMatter(), 15.5f);

    // Spent down to 5, the next pass ends the buff.
    scene.carrier.SpendAntiMatter(10.5f);
    // 15.5 - 10.5 = 5, and this stretch holds the pass of tick 100, which checks the finish
    // condition.
    RunTicks(50);
    EXPECT_TRUE(scene.carrier.GetBuffs().IsEmpty());
}

TEST_F(BuffActionTest, DamageRecordedOnHitsIsSpreadAtTheFinishByTheShareOfTheModifier)
{
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestSpreadDamage");
    RunTicks(51);
    DamageInfo hit = MakeEmptyDamageInfo();
    // Hull and shield damage are recorded together, 250 + 50 = 300. The target deals the hits here
    // and still gets its part when they are spread.
    scene.carrier.OnDamageTaken(&scene.target, 250.0f, 50.0f, 300.0f, true, hit);
    // Not recorded: the hit spreads no further.
    scene.carrier.OnDamageTaken(&scene.target, 500.0f, 0.0f, 500.0f, false, hit);
    // Brings the record to 300 + 100 = 400, since the 500 in between are left out.
    scene.carrier.OnDamageTaken(&scene.target, 100.0f, 0.0f, 100.0f, true, hit);

    // A quarter of the 400 recorded, to each of the player's frigates in range, through their shields first.
    scene.carrier.RemoveBuffOfType(Name(u"TestSpreadDamage"));
    // The spread damage is on its way for a tick, and the fast updates below then land it.
    RunTicks(1);
    for (TestBuffUnit* victim : {&scene.spawner, &scene.target})
        victim->FastUpdate();
    // 200 - 0.25 x 400 = 100. Each ship in range takes the whole quarter; it is not divided among
    // them.
    EXPECT_EQ(scene.spawner.GetCurrentShieldPoints(), 100.0f);
    EXPECT_EQ(scene.target.GetCurrentShieldPoints(), 100.0f);
    // The carrier belongs to the other player, so the filter keeps it out of its own spreading.
    // The hits above were reported and not dealt, so its shields are full.
    EXPECT_EQ(scene.carrier.GetCurrentShieldPoints(), 200.0f);
}

TEST_F(BuffActionTest, RecordedDamageIsWhatHitsDealtAndNothingOfAPerformanceWithoutOne)
{
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestSpreadDamage");
    RunTicks(51);
    Entity& buffEntity = *scene.carrier.FindBuffOfType(Name(u"TestSpreadDamage"));
    IBuff& buff = *buffEntity.GetIBuff();
    // Made by hand and performed directly, which lets the test choose the figures of the context
    // without a real hit.
    BuffInstantAction action;
    action.type = BuffInstantActionType::RecordDamage;
    const struct
    {
        float hull;
        float shields;
        bool damageFlag;
        // The sum kept by the buff after the row, not what the row adds. The first row brings 30 +
        // 20 = 50, and the other two must leave it there.
        float recorded;
    } performances[] = {
        {30.0f, 20.0f, true, 50.0f},  // a hit
        {-1.0f, -1.0f, true, 50.0f},  // a periodic performance
        {100.0f, 0.0f, false, 50.0f}, // a hit that is not to be recorded
    };
    for (const auto& [hull, shields, damageFlag, recorded] : performances)
    {
        // A new context for each row, so that no figure is left over from the one before.
        InstantActionContext context;
        context.buffEntity = &buffEntity;
        context.owner = &scene.carrier;
        context.hullDamage = hull;
        context.shieldDamage = shields;
        context.damageFlag = damageFlag;
        IBuff::PerformInstantAction(action, buff.GetEffectReference(), context);
        EXPECT_EQ(buff.damageRecorded, recorded);
    }
}

TEST_F(BuffActionTest, AHitThatMayBeSharedPassesTheModifiersShareToTheBuffsFirstSpawnerOnce)
{
    Scene scene = MakeScene();
    // A modifier of 0.25 again, but here it means the share of a hit that goes to the spawner.
    ApplyFromSpawner(scene, ModifierBuffName(BuffEntityModifierType::DamageSharing));
    // The spawner shares a quarter in its turn, with the target, which must never see any of the carrier's hits.
    scene.spawner.ApplyBuff(Name(u"TestModifierDamageSharing"), &scene.target, scene.target.GetPlayer(), &scene.target,
                            &scene.spawner, 0, 0.0f, 0.0f);
    RunTicks(51);

    // 100 points against 200 of shields, so both hits stay within the shields and the sums below
    // need not count any hull.
    DamageHit hit;
    hit.dealer = &scene.target;
    hit.info = MakeAbilityDamageInfo(DamageAffectType::ShieldsAndHull, DamageType::Energy, 100.0f);
    // Lets the hits land for certain.
    hit.skipChanceToHit = true;
    hit.canShareDamage = true;
    scene.carrier.ApplyDamage(hit);
    // The second hit is the same but for this, so the difference between the two is the sharing
    // alone.
    hit.canShareDamage = false;
    scene.carrier.ApplyDamage(hit);
    RunTicks(1);
    for (TestBuffUnit* unit : {&scene.carrier, &scene.spawner, &scene.target})
        unit->FastUpdate();
    // The carrier keeps 75 of the first hit and the whole second one; the spawner takes 25 and passes none on.
    EXPECT_EQ(scene.carrier.GetCurrentShieldPoints(), 25.0f);
    // 200 - 75 - 100 = 25 for the carrier, and 200 - 25 = 175 for the spawner.
    EXPECT_EQ(scene.spawner.GetCurrentShieldPoints(), 175.0f);
    // If the spawner had passed on its share, 0.25 x 25 = 6.25 points would have gone from these
    // shields.
    EXPECT_EQ(scene.target.GetCurrentShieldPoints(), 200.0f);
}

TEST_F(BuffActionTest, ShotsCarryABuffThatArrivesWhenTheyStrike)
{
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestShotsCarryMark");
    RunTicks(51);
    // The 1.5 is the time that the shot is in flight. The buff comes with the shot and not with
    // the firing.
    scene.carrier.OnWeaponFired(WeaponClassType::Beam, 1.5f, &scene.target);
    // The carrier's own player's ships are not the filter's.
    scene.carrier.OnWeaponFired(WeaponClassType::Beam, 1.5f, &scene.carrier);
    RunTicks(1);
    ASSERT_TRUE(FindMark(scene.target));
    // The clock stands at tick 51 when the beam fires, so 0.51 + 1.5 = 2.01.
    EXPECT_EQ(FindMark(scene.target)->startTime, 2.01f);
    EXPECT_EQ(FindMark(scene.target)->lastSpawner, &scene.carrier);
    EXPECT_FALSE(FindMark(scene.carrier));
}

TEST_F(BuffActionTest, AMagnetPullsItsTargetsAndKillsTheFightersThatTouchItUpToItsLimit)
{
    // Found first, being the first at the orbit body: two fighters that touch the carrier and one that does not.
    TestBuffUnit* fighters[] = {&Unit(0, 15.0f), &Unit(0, -15.0f), &Unit(0, 100.0f)};
    // Made like any other unit and then declared fighters, which is what the magnet kills. With a
    // radius of 10 each, units 15 apart overlap and units 100 apart do not.
    for (TestBuffUnit* fighter : fighters)
        fighter->kind = EntityInterface::IFighter;
    // Made after the fighters, so that these come first at the orbit body and take the three
    // places of the magnet.
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestMagnet");

    // The pass that starts it pulls its three, kills the two that touch it, takes 7 points from each, and ends by
    // the count of fighters killed.
    RunTicks(51);
    EXPECT_TRUE(fighters[0]->IsDead());
    EXPECT_TRUE(fighters[1]->IsDead());
    EXPECT_FALSE(fighters[2]->IsDead());
    // A force has no effect until the body is integrated. A pull of 30 for one second from x = 100
    // toward the carrier at 0 gives -30.
    fighters[2]->Integrate(1.0f);
    EXPECT_THAT(fighters[2]->GetLinearMomentum(), IsNearVector(Vector3(-30.0f, 0.0f, 0.0f), 0.001f));
    scene.spawner.Integrate(1.0f);
    // The spawner passes the filter and lies within the range of 2000, but it would have been the
    // fourth target.
    EXPECT_EQ(scene.spawner.GetLinearMomentum(), Vector3());
    scene.carrier.FastUpdate();
    // Two fighters touched the carrier at 7 points each: 200 - 14 = 186.
    EXPECT_EQ(scene.carrier.GetCurrentShieldPoints(), 186.0f);
    EXPECT_TRUE(scene.carrier.GetBuffs().IsEmpty());
}

TEST_F(BuffActionTest, BuffsBombAPlanetThroughItsShieldAndAnUnownedOneNotAtAll)
{
    Scene scene = MakeScene();
    // Health and population are set to round numbers, below the planet's maximum, so that it can
    // still heal and grow.
    const auto makePlanet = [&](int ownerIndex) -> Entity& {
        Entity& planet = Create("PlanetTerran");
        planet.GetIPlayerOwned()->SetPlayerIndex(ownerIndex);
        planet.GetIPlanet()->SetHealth(1000.0f);
        planet.GetIPlanet()->GetResources().SetPopulation(10.0f);
        return planet;
    };
    Entity& bare = makePlanet(1);
    Entity& shielded = makePlanet(1);
    Entity& unowned = makePlanet(-1);
    Entity& shared = makePlanet(1);
    // Planets and ships both hold buffs, so one helper serves both. The spawner is that of player
    // 0 in each case.
    const auto apply = [&](Entity& carrier, const char16_t* name, Entity* buffTarget) {
        carrier.GetIBuffContainer()->ApplyBuff(Name(name), &scene.spawner, scene.spawner.GetPlayer(), &scene.spawner,
                                               buffTarget, 0, 0.0f, 0.0f);
    };
    // The shield counts from the pass of tick 50.
    apply(shielded, u"TestBombShield", nullptr);
    // The shield has to be at work before the bombs are applied. They are applied after tick 50
    // and so start at the pass of tick 100.
    RunTicks(51);
    for (Entity* planet : {&bare, &shielded, &unowned, &shared})
        apply(*planet, u"TestBomb", nullptr);
    apply(scene.carrier, u"TestBombing", &bare);
    apply(Unit(1, 0.0f), u"TestBombingShare", &shared);

    // At the pass of tick 100 the bombs fall, a quarter of them absorbed by the shield. Each owned planet's pass has
    // restored 2 health a second before, at ticks 0, 50 and 100, and grown its population by 0.15 a second.
    RunTicks(50);
    // Half a second lies between passes, so each of the three restores 1: 1000 + 3 - 200 = 803.
    EXPECT_EQ(bare.GetIPlanet()->GetHealth(), 803.0f);
    // 10 + 3 x 0.075 - 3 = 7.225.
    EXPECT_FLOAT_EQ(bare.GetIPlanet()->GetResources().GetPopulation(), 7.225f);
    // The planet carries the bomb itself, so the bomber is the player who had it applied. For the
    // bombing by a ship further down it is the player of that ship.
    EXPECT_EQ(bare.GetIPlanet()->GetLastBomberPlayerIndex(), 0);
    // The shield absorbs a quarter of both effects: 1003 - 150 = 853 health, and 10.225 - 2.25 =
    // 7.975 people.
    EXPECT_EQ(shielded.GetIPlanet()->GetHealth(), 853.0f);
    EXPECT_FLOAT_EQ(shielded.GetIPlanet()->GetResources().GetPopulation(), 7.975f);
    // Without an owner the planet is neither bombed nor healed, so its health is exactly what was
    // set.
    EXPECT_EQ(unowned.GetIPlanet()->GetHealth(), 1000.0f);
    EXPECT_FALSE(unowned.GetIPlanet()->HasBeenBombed());

    // The carrier's bombing of its target: 10 health and 1 population a second, from the pass after its start; the
    // planet, bombed within 20 s, restores a tenth of its 2 a second at its passes of ticks 150 and 200, and grows a
    // tenth of its 0.15.
    RunTicks(100);
    // 803 + 2 x 0.1 - 2 x 5 = 793.2. Tenths have no exact binary form, so the comparison allows
    // for rounding.
    EXPECT_FLOAT_EQ(bare.GetIPlanet()->GetHealth(), 793.2f);
    // 7.225 + 2 x 0.0075 - 2 x 0.5 = 6.24.
    EXPECT_FLOAT_EQ(bare.GetIPlanet()->GetResources().GetPopulation(), 6.24f);
    EXPECT_EQ(bare.GetIPlanet()->GetLastBomberPlayerIndex(), 1);
    // The other carrier's bombing by shares: a hundredth a second of its 1400 health and of its 60 people, 7 health
    // and 0.3 people a pass.
    EXPECT_FLOAT_EQ(shared.GetIPlanet()->GetHealth(), 789.2f);
    // This planet had the same bomb and the same growth: 803.2 - 14 = 789.2 health, and 7.24 - 0.6
    // = 6.64 people.
    EXPECT_FLOAT_EQ(shared.GetIPlanet()->GetResources().GetPopulation(), 6.64f);
}

TEST_F(BuffActionTest, APlunderingBuffGivesItsPlayerHalfThePlanetsPopulationTaxBySecond)
{
    Scene scene = MakeScene();
    Entity& planet = Create("PlanetTerran");
    planet.GetIPlayerOwned()->SetPlayerIndex(1);
    planet.GetIPlanet()->GetResources().SetPopulation(10.0f);
    // Remembered, so that the test does not depend on what a player starts with.
    const float credits = scene.thief.GetEconomy().GetResource(ResourceType::Credits);
    planet.GetIBuffContainer()->ApplyBuff(Name(u"TestPlunder"), &scene.spawner, scene.spawner.GetPlayer(),
                                          &scene.spawner, nullptr, 0, 0.0f, 0.0f);
    // Started at tick 50. The planet's passes before the buffs' grow its population by 0.15 a second, to 10.225 at
    // tick 100 and 10.3 at tick 150; each steals half of 0.04 a head for half a second: 0.10225, then 0.103.
    RunTicks(151);
    // 10.225 people x 0.04 x 0.5 s x 0.5 = 0.10225, and 10.3 people give 0.103. The statistics
    // must hold the same sum as the purse.
    EXPECT_FLOAT_EQ(scene.thief.GetEconomy().GetResource(ResourceType::Credits), credits + 0.20525f);
    const ResourceChangeTotals& totals = scene.thief.GetStats().GetResourceChangeTotals();
    EXPECT_FLOAT_EQ(totals.GetCell(ResourceType::Credits, ResourceChangeContext::GainedFromStealing), 0.20525f);

    // Nothing is stolen from a planet without an owner, which pays no tax.
    planet.GetIPlayerOwned()->SetPlayerIndex(-1);
    // The buff stays on the planet through two more passes, so the missing owner alone stops the
    // income.
    RunTicks(100);
    EXPECT_FLOAT_EQ(scene.thief.GetEconomy().GetResource(ResourceType::Credits), credits + 0.20525f);
}

TEST_F(BuffActionTest, DamageOverTimeStrikesWithNothingOnThePassThatStartsIt)
{
    for (const char* type : {"DoDamage", "DrainAntiMatterAndDoDamage"})
    {
        SCOPED_TRACE(type);
        Scene scene = MakeScene();
        // The second type drains antimatter and scales its damage by what it gets, so it needs a
        // pool to draw on.
        scene.carrier.AddAntiMatter(100.0f);
        ApplyFromSpawner(scene, "TestOverTime" + std::string(type));
        // Ends right after the pass that starts the buff, before the one that first does damage.
        RunTicks(51 - GameClock::Get().GetTick() % 50);
        scene.carrier.FastUpdate();
        EXPECT_EQ(scene.carrier.GetCurrentHullPoints(), 1000.0f);
        // The strike counts although it took no points: the carrier is marked as damaged from the
        // start of the buff.
        EXPECT_TRUE(scene.carrier.WasRecentlyDamaged());
    }
}

TEST_F(BuffActionTest, MoneyThatABuffEarnsCountsAsGainedFromABuff)
{
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestOverTimeEarnResources");
    // Started at tick 50; the passes of ticks 100 and 150 earn 5 metal and 5 crystal each.
    RunTicks(151);
    const ResourceChangeTotals& totals = scene.victim.GetStats().GetResourceChangeTotals();
    for (ResourceType resource : {ResourceType::Metal, ResourceType::Crystal})
    {
        EXPECT_EQ(totals.GetCell(resource, ResourceChangeContext::GainedFromBuff), 10.0f) << EnumName(resource);
        // The total equals the single cell, so the income is not counted a second time under
        // another heading.
        EXPECT_EQ(totals.GetTotalGained(resource), 10.0f) << EnumName(resource);
    }
    // This action pays in metal and crystal alone.
    EXPECT_EQ(totals.GetTotalGained(ResourceType::Credits), 0.0f);
}

TEST_F(BuffActionTest, ATargetIsFriendlyOrHostileAsTheCarriersPlayerSeesItsOwner)
{
    Scene scene = MakeScene();
    TestBuffUnit& own = Unit(1, 100.0f);
    // Of the same player as the scene's target, so the two rows that use them differ by the type
    // of ship and not by the owner.
    auto& trader = static_cast<TestBuffUnit&>(Create("FrigateTechTradeShip"));
    trader.SetPlayerIndex(0);
    // Each player keeps a status toward the other, so the pact is set on both sides.
    GetPlayer(0).GetAlliance().SetAllianceStatus(1, AllianceType::Trade, true);
    GetPlayer(1).GetAlliance().SetAllianceStatus(0, AllianceType::Trade, true);
    // The mark is here for its entity, which gives the conditions a carrier to start from. After
    // one tick it has joined the carrier and can be found.
    ApplyFromSpawner(scene, "TestMark");
    RunTicks(1);
    Entity& buffEntity = *scene.carrier.FindBuffOfType(Name(u"TestMark"));
    IBuff& buff = *buffEntity.GetIBuff();

    const struct
    {
        const char* what;
        Entity* target;
        bool isFriendly;
        bool isHostile;
    } cases[] = {
        {"its own", &own, true, false},
        {"an enemy's", &scene.target, false, true},
        {"a trade partner's cargo ship", &trader, true, false},
        {"none", nullptr, false, true},
    };
    for (const auto& [what, target, isFriendly, isHostile] : cases)
    {
        // The target is exchanged by hand, so one buff serves all rows. The pact makes the cargo
        // ship friendly but not the frigate of the same player, and having no target counts as
        // hostile.
        buff.target = target;
        BuffFinishCondition friendly;
        friendly.finishConditionType = FinishConditionType::TargetOwnerIsFriendly;
        BuffFinishCondition hostile;
        hostile.finishConditionType = FinishConditionType::TargetOwnerIsHostile;
        EXPECT_EQ(friendly.IsMet(buffEntity), isFriendly) << what;
        EXPECT_EQ(hostile.IsMet(buffEntity), isHostile) << what;
    }
}

TEST_F(BuffActionTest, TheCarriersShieldsOwnerAndSpawnersResearchEndABuffAtTheirThresholds)
{
    Scene scene = MakeScene();
    // The conditions on research ask the spawner's player, whose subjects have to exist before a
    // level can be looked up.
    scene.thief.GetResearch().CreateSubjects();
    ApplyFromSpawner(scene, "TestMark");
    RunTicks(1);
    Entity& buffEntity = *scene.carrier.FindBuffOfType(Name(u"TestMark"));
    // Builds a condition and asks it directly, so no pass has to run and the buff does not end
    // while it is tested.
    const auto met = [&](FinishConditionType type, const ResearchPrerequisites& research = {}) {
        BuffFinishCondition condition;
        condition.finishConditionType = type;
        condition.researchPrerequisites = research;
        return condition.IsMet(buffEntity);
    };

    // Shields fail below a twentieth of their 200 points.
    const struct
    {
        float shieldPoints;
        bool isMet;
    } shields[] = {{200.0f, false}, {10.0f, false}, {9.99f, true}, {0.0f, true}};
    // 200 / 20 = 10, and exactly 10 is not yet a failure, while 9.99 is.
    for (const auto& [shieldPoints, isMet] : shields)
    {
        scene.carrier.SetHullAndShieldPoints(1000.0f, shieldPoints);
        EXPECT_EQ(met(FinishConditionType::ShieldFailure), isMet) << shieldPoints;
    }

    // The spawner's player has no level of armour research yet.
    ResearchPrerequisites armor;
    ResearchPrerequisite firstLevel;
    firstLevel.subject = Name(u"ResearchTechCombatArmor");
    firstLevel.level = 1;
    armor.PushBack(firstLevel);
    EXPECT_TRUE(met(FinishConditionType::ResearchNotMet, armor));
    firstLevel.level = 0;
    // The list has its own copy, so the changed level must be written back. Level 0 is met without
    // any research, so the condition that waits for unmet research no longer holds.
    armor[0] = firstLevel;
    EXPECT_FALSE(met(FinishConditionType::ResearchNotMet, armor));

    // Asked before and after the carrier changes from player 1 to player 0, with the same buff.
    EXPECT_FALSE(met(FinishConditionType::OwnerChanged));
    scene.carrier.SetPlayerIndex(0);
    EXPECT_TRUE(met(FinishConditionType::OwnerChanged));
}

TEST_F(BuffActionTest, ACarrierPutOutOfPhaseIsNoMissionsTarget)
{
    Scene scene = MakeScene();
    const EntityDefName& raid = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionRaid);
    Entity& mission = *GetPlayer(0).GetAI().GetMissionManagement().CreateMissionEntity(raid, &scene.carrier, 0, 1.0f);
    // No tick runs between this and the check, so the mission loses its target at the application
    // and not at the later start of the buff.
    ApplyFromSpawner(scene, FlagBuffName(BuffEntityBoolModifierType::PhaseOut));
    EXPECT_EQ(mission.GetIMission()->GetTarget(), nullptr);
}

TEST_F(BuffActionTest, AUnitThatBecomesCapturableAndUndamageableIsNoLongerSeenAsATarget)
{
    // Sets up what each player sees of the orbit body. The test has to do this before the unit
    // joins, so that the unit enters the lists.
    orbitBody->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    auto& unit = static_cast<TestBuffUnit&>(Create("FrigateTechLight"));
    // It stands for no kind of ship, whose features the views would read.
    unit.kind = EntityInterface::IHUD;
    unit.SetPlayerIndex(1);
    orbitBody->AddChild(unit);
    // A reference to the list itself, so the checks further down read its content at that moment.
    const EntityList& seenByOther = orbitBody->GetPlayerInfo(0)->attackableEnemyChildren;
    ASSERT_TRUE(seenByOther.Contains(&unit));
    unit.ApplyBuff(Name(u"TestCapturableUndamageable"), nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f);
    // Reaches the next pass, where both flags come into force together.
    RunTicks(51 - GameClock::Get().GetTick() % 50);
    EXPECT_TRUE(unit.GetCachedPlayerOrbitBodyInfoState());
    EXPECT_FALSE(seenByOther.Contains(&unit));

    unit.RemoveBuffOfType(Name(u"TestCapturableUndamageable"));
    // The flags go with the buff, and one tick is enough for the view to take the unit back.
    RunTicks(1);
    EXPECT_FALSE(unit.GetCachedPlayerOrbitBodyInfoState());
    EXPECT_TRUE(seenByOther.Contains(&unit));
}

TEST_F(BuffActionTest, AProxySensorsPlayerSeesTheBodyThatCarriesItOnThePassThatStartsIt)
{
    Scene scene = MakeScene();
    Entity& planet = Create("PlanetTerran");
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    planet.GetIPlayerOwned()->SetPlayerIndex(1);
    FixedString<80> name;
    name.GetBuffer().AssignUtf8(FlagBuffName(BuffEntityBoolModifierType::ProxySensor));
    planet.GetIBuffContainer()->ApplyBuff(EntityDefName(name), &scene.spawner, scene.spawner.GetPlayer(),
                                          &scene.spawner, nullptr, 0, 0.0f, 0.0f);
    // The view of player 0, for whom the sensor is applied, on a planet that belongs to player 1.
    const PlayerOrbitBodyInfo& seen = *planet.GetIOrbitBody()->GetPlayerInfo(0);
    RunTicks(50); // to tick 49
    ASSERT_FALSE(seen.isExplored);
    // At tick 50 the sensors pass before the buffs do, so the player sees the planet by its buff's start alone.
    RunTicks(1);
    EXPECT_TRUE(seen.isExplored);
    // The frame is the tick of the pass that started the buff, not the one at which it was
    // applied.
    EXPECT_EQ(seen.sensorSystemLastDetectedFrame, 50);
    EXPECT_EQ(seen.lastDetectedPlayerOwnerIndex, 1);
}

TEST_F(BuffActionTest, ABuffThatBuffsItsCarrierWhenItFiresReplacesOrAddsToItselfOncePerFiring)
{
    Scene scene = MakeScene();
    TestBuffUnit& replacing = Unit(1, 0.0f);
    TestBuffUnit& stacking = Unit(1, 0.0f);
    ApplyFromSpawner(replacing, scene, "TestRefireReplaceWithNewBuff");
    ApplyFromSpawner(stacking, scene, "TestRefireStackNewBuff");
    RunTicks(51);

    // Each started buff fires once per shot; a new one fires only once a pass has started it.
    const int expected[][2] = {{1, 2}, {1, 4}, {1, 8}, {1, 16}};
    for (const auto& [replaced, stacked] : expected)
    {
        for (TestBuffUnit* carrier : {&replacing, &stacking})
            carrier->OnWeaponFired(WeaponClassType::Beam, 0.0f, &scene.target);
        // The new buffs join their carriers at the end of this tick and are counted before a pass
        // has started them.
        RunTicks(1);
        EXPECT_EQ(replacing.GetBuffs().GetCount(), replaced);
        EXPECT_EQ(stacking.GetBuffs().GetCount(), stacked);
        // Together with the tick above this makes 50, so each round holds one pass, which starts
        // the new buffs before the next shot.
        RunTicks(49);
    }
}

TEST_F(BuffActionTest, AnActionAtItsBuffsFinishThatEndsOrReplacesItRunsOnce)
{
    Scene scene = MakeScene();
    TestBuffUnit& removing = Unit(1, 0.0f);
    TestBuffUnit& interrupting = Unit(1, 0.0f);
    TestBuffUnit& replacing = Unit(1, 0.0f);
    ApplyFromSpawner(removing, scene, "TestFinishRemove");
    ApplyFromSpawner(interrupting, scene, "TestFinishInterrupt");
    ApplyFromSpawner(replacing, scene, "TestFinishReplace");

    // Started at tick 50, finished at tick 100.
    RunTicks(101);
    // The action removes or interrupts the very buff that is finishing, and that must end neither
    // in a loop nor in a buff that stays.
    EXPECT_TRUE(removing.GetBuffs().IsEmpty());
    EXPECT_TRUE(interrupting.GetBuffs().IsEmpty());
    // Its replacement has joined.
    ASSERT_EQ(replacing.GetBuffs().GetCount(), 1);
    // Applied at the finish on tick 100, so its time counts from 1.0.
    EXPECT_EQ(replacing.GetBuffs().Front()->GetIBuff()->startTime, 1.0f);
    // It starts at tick 150, finishes there, since its time counts from its application, and so again at tick 200.
    RunTicks(100);
    ASSERT_EQ(replacing.GetBuffs().GetCount(), 1);
    // The buff of tick 150 was replaced by one of tick 200, again with a single buff left each
    // time.
    EXPECT_EQ(replacing.GetBuffs().Front()->GetIBuff()->startTime, 2.0f);
}

TEST_F(BuffActionTest, ACarrierThatLeavesTakesAlongItsBuffsAndThoseThatHaveNotJoinedItYet)
{
    Scene scene = MakeScene();
    ApplyFromSpawner(scene, "TestMark");
    RunTicks(51);
    // Between ticks, as by a command: it joins the carrier at the end of the next tick, which never comes.
    ApplyFromSpawner(scene, "TestMark");
    // The second mark waits in a list of its own, so both lists have to be cleared along with the
    // carrier.
    ASSERT_EQ(scene.carrier.GetBuffs().GetCount(), 1);
    ASSERT_EQ(scene.carrier.GetNewBuffs().GetCount(), 1);

    GetGalaxy().Clear();
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Buff).IsEmpty());
}

TEST_F(BuffActionTest, TheSaveRuleHoldsWhileBuffsActOverTime)
{
    Scene scene = MakeScene();
    scene.carrier.SetHullAndShieldPoints(700.0f, 50.0f);
    // The buffs are at different points of their lives at the save: some repeat, one waits for its
    // delay and one is about to replace itself.
    for (const char* name : {"TestOverTimeDoDamage", "TestOverTimeRestoreHull", "TestOverTimeEarnCredits",
                             "TestTriggerAlwaysPerform", "TestTriggerOnDelay", "TestFinishReplace"})
        ApplyFromSpawner(scene, name);
    // On its way for four seconds, and one that joins its carrier after its start time and counts from the next pass.
    const std::vector<ActionCase>& cases = GetActionCases();
    for (std::string_view type : {"ApplyBuffToTargetWithTravel", "ApplyBuffToTarget"})
    {
        // Found by type, so the test holds when rows are moved. The comparison with a string view
        // goes by the text. Both types have to be in the list, as the index is used unchecked.
        const auto found = std::ranges::find_if(cases, [&](const ActionCase& action) { return action.type == type; });
        ApplyFromSpawner(scene, ActionBuffName(int(found - cases.begin())));
    }
    // A proxy sensor on a planet, and a carrier that is capturable and undamageable.
    Entity& planet = Create("PlanetTerran");
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    planet.GetIPlayerOwned()->SetPlayerIndex(1);
    FixedString<80> sensor;
    sensor.GetBuffer().AssignUtf8(FlagBuffName(BuffEntityBoolModifierType::ProxySensor));
    planet.GetIBuffContainer()->ApplyBuff(EntityDefName(sensor), &scene.spawner, scene.spawner.GetPlayer(),
                                          &scene.spawner, nullptr, 0, 0.0f, 0.0f);
    ApplyFromSpawner(scene, "TestCapturableUndamageable");
    // Midway between the passes of ticks 50 and 100: the buffs have started, the delayed repair is
    // due a second after its start, and the travelling mark, due at 4.5, is still on its way.
    RunTicks(75);
    // Asked once for text and once for binary, since the two archives store the same state in
    // different ways.
    ExpectSaveRuleHolds(ArchiveType::Text, 400);
    ExpectSaveRuleHolds(ArchiveType::Binary, 400);
}

} // namespace
} // namespace Velk

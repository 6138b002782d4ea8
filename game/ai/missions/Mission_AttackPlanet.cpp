/*
 * Runs one attack of a computer player on a target as a state machine. UpdateMission checks the
 * target, recruits ships on a timer, plans the staging points and then runs assembly, launch and
 * attack in that order, so that one update can pass through several states. ShouldLaunch holds the
 * ladder of reasons to fight: assembly asks it with a strict factor, ShouldRetreat with a loose
 * one. Strengths come from what the owning player knows of the target, and a siege of its home or
 * last planet can overrule them. The state must be Retreat when a beaten mission ends, because
 * OnMissionEnd orders the retreat only then.
 */
#include "game/ai/missions/Mission_AttackPlanet.h"

#include "engine/foundation/coordinates/GalaxySphere.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/missions/MissionRosterOrders.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/records/TauntKind.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/missions/MissionReassignment.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/ShipNotices.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{
namespace
{

using enum MissionAttackType;

/// The margins by which the roster must outclass the enemy to launch, and to stay.
constexpr float launchFactor = 1.25f;
// If the enemy needs 100 seconds to destroy the roster, a launch asks the roster to destroy the
// enemy in under 80 (100 / 1.25), while staying asks only for under 400 (100 / 0.25). The gap
// keeps a small change in strength from turning a launched roster round.
constexpr float holdFactor = 0.25f;

/// Of the last resort: ships that no more are coming for launch against a quarter of the margin.
constexpr float waitedTooLongShare = 0.25f;

/// The enemy must need at least this share of the time to destroy the attackers that they need to destroy it.
constexpr float winningRatio = 0.5f;

/// Game seconds that the player may wait for the price of its next frigate.
constexpr float affordableWaitTime = 300.0f;

/// Rosters larger than this announce themselves to the local player.
constexpr int announcedRosterSize = 10;

/// Game seconds after which an ally's request with nothing left to fight is done.
constexpr float allyRequestQuietTime = 180.0f;

// Stands in for a body the player has no record of. It lives as long as the program, so the
// strength getters can return a reference to it.
const FleetInfo noStrength;

bool HasAny(const EntityList& list)
{
    return !list.IsEmpty();
}

float GetTimeToKill(const FleetInfo& victims, const FleetInfo& attackers)
{
    return FleetInfo::GetTimeToKill(victims.combatHitPoints, attackers);
}

/// Whether `winner` outclasses `loser` by the factor: it needs less than 1 / factor of the time to destroy the other's
/// armed ships that the other needs to destroy its own, or the other has none.
bool Outclasses(const FleetInfo& winner, const FleetInfo& loser, float factor)
{
    // The loser is the object and the winner the argument; swapping them would reverse the test.
    return loser.IsKillTimeRatioAbove(winner, factor);
}

} // namespace

Mission_AttackPlanet::Mission_AttackPlanet(const Mission_AttackPlanetDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

std::string_view Mission_AttackPlanet::GetStateName() const
{
    // An invalid state, such as the one OnMissionEnd leaves behind, gives an empty name.
    return IsValid(state) ? EnumName(state) : std::string_view();
}

std::string_view Mission_AttackPlanet::GetLaunchReasonName() const
{
    return EnumName(launchReason);
}

bool Mission_AttackPlanet::NeedsScouting() const
{
    const IPlayer* player = FindPlayer();
    Entity* target = GetTarget();
    // A scout is wanted only before the launch; once the roster is under way, an undetected target
    // no longer asks for one.
    return state == AttackPlanetState::AssembleForLaunch && player && target && !player->IsEntityDetected(*target);
}

bool Mission_AttackPlanet::IsTargetEnemy() const
{
    const IPlayer* player = FindPlayer();
    Entity* target = GetTarget();
    return player && target && player->GetAlliance().IsEnemyEntity(*target);
}

Entity* Mission_AttackPlanet::FindScoutInRoster() const
{
    for (Entity* ship : GetRoster())
        if (IsEntityFrigateOfRole(ship, FrigateRoleType::Scout))
            return ship;
    return nullptr;
}

// The update.

void Mission_AttackPlanet::OnMissionBegin()
{
    state = AttackPlanetState::AssembleForLaunch;
    // Setting the time to now makes the first update assign ships at once instead of waiting for
    // an interval.
    nextTimeToAssignAttackFleet = GetGameTime();
}

void Mission_AttackPlanet::UpdateMission(float)
{
    Entity* target = GetTarget();
    // This is forced even on ships in combat, and it comes before the state is handled because
    // UpdateLaunch may narrow the range again further down.
    SetRosterAutoAttackRange(GetRoster(), target, AutoAttackRange::GravityWell, true);

    IPlayer* player = FindPlayer();
    if (!player || !IsAttackMissionTargetValid(target, player->GetEntity(), GetAttackType()))
    {
        End();
        EndAllyRequest();
        return;
    }
    if (ArePiratesHoldingOwnPlanet())
    {
        // The state is set before End, since OnMissionEnd sends the ships into retreat only if it
        // finds Retreat.
        state = AttackPlanetState::Retreat;
        End();
        return;
    }
    if (IsDone())
        return;
    // A launch whose ships are all gone goes back to assembling before recruiting: else every ship that recruiting
    // brings would fly to the target alone, staged nowhere and weighed by no launch decision.
    if (state == AttackPlanetState::Launching && GetRoster().IsEmpty())
        state = AttackPlanetState::AssembleForLaunch;

    const float now = GetGameTime();
    if (!(nextTimeToAssignAttackFleet > now))
    {
        // The mark is dropped before ships are assigned again, so that ShouldLaunch cannot give
        // RosterReady on the strength of an earlier round.
        SetRosterComplete(false);
        nextTimeToAssignAttackFleet = float(double(now) + reassignInterval);
        AssignAttackFleet(!IsAllyRequest(GetAttackType()));
    }

    EntityList stagingPoints;
    FleetInfo staged;
    // The points, the strength and the count are worked out once and serve both assembly and
    // launch below, even when the state changes between them.
    const int stagedCount = PlanStagingPoints(stagingPoints, &staged, state == AttackPlanetState::AssembleForLaunch);

    // What counts is which ships are at the target, not the state: a roster that is still
    // assembling can enter Attack directly if enough of it is already there.
    if (IsAttackUnderWay())
    {
        // Entering only once per attack keeps attackStartTime at the beginning of the fight; a
        // repeated entry would restart the quiet time of an ally's request.
        if (state != AttackPlanetState::Attack)
            EnterAttackState();
    }
    else if (state == AttackPlanetState::Attack)
        // No armed ship of the roster is left at the target: a roster that the retreat test finds beaten goes home
        // rather than regroup.
        state = ShouldRetreat() ? AttackPlanetState::Retreat : AttackPlanetState::AssembleForLaunch;

    // Each state may hand over to the next within the same update.
    if (state == AttackPlanetState::AssembleForLaunch)
        UpdateAssembly(stagedCount, staged, stagingPoints);
    // A launch that assembly has just decided starts in this update. One that UpdateLaunch calls
    // off goes back to assembly only on the next, as that step has already passed.
    if (state == AttackPlanetState::Launching)
        UpdateLaunch(stagingPoints);
    if (state == AttackPlanetState::Attack)
    {
        UpdateAttack();
        EndAllyRequestWhenQuiet();
    }
    if (state == AttackPlanetState::Retreat)
        End();
}

void Mission_AttackPlanet::EnterAttackState()
{
    state = AttackPlanetState::Attack;
    // EndAllyRequestWhenQuiet measures from here, so a roster that falls back to assembly and
    // attacks again starts its count anew.
    attackStartTime = GetGameTime();
    Entity* target = GetTarget();
    Galaxy* galaxy = GetGalaxy();
    // The taunt goes out only when the target belongs to the local player and the roster has at
    // least 11 ships. The state and the time are already set, so returning early costs nothing but
    // the message.
    if (!galaxy || !galaxy->GetViewer().IsPlayer(GetOwnerPlayerIndex(target)) ||
        GetRoster().GetCount() <= announcedRosterSize)
        return;
    SendTauntFromPlayer(*galaxy, GetPlayerOwnerIndex(), TauntKind::HostileFleetEnrouteForAttack,
                        GetEntityName(*target));
}

void Mission_AttackPlanet::UpdateAssembly(int stagedCount, const FleetInfo& strength, const EntityList& stagingPoints)
{
    // Strength is asked first, the way from the staging points second. A roster that is strong
    // enough but cannot launch from its points stays in assembly and gets no gathering orders in
    // this update.
    if (!ShouldLaunch(stagedCount, strength, launchFactor, false))
    {
        GatherAtStagingPoints(stagingPoints);
        return;
    }
    if (CanLaunchFromStagingPoints(stagingPoints))
        state = AttackPlanetState::Launching;
}

void Mission_AttackPlanet::UpdateLaunch(const EntityList& stagingPoints)
{
    // The check is repeated on each update of the launch, because the staging points are planned
    // anew each time and may no longer allow it.
    if (!CanLaunchFromStagingPoints(stagingPoints))
    {
        state = AttackPlanetState::AssembleForLaunch;
        return;
    }
    // The target is not tested for null here, so this may run only after UpdateMission has checked
    // it.
    Entity& target = *GetTarget();
    SendRosterTo(GetRoster(), target, true);
    // For ships out of combat this replaces the GravityWell range that UpdateMission has just set,
    // including ships whose jump ends at the target. In Attack this step does not run, so
    // GravityWell stands from then on.
    SetRosterAutoAttackRange(GetRoster(), &target, AutoAttackRange::None, false);
}

void Mission_AttackPlanet::UpdateAttack()
{
    if (ShouldRetreat())
    {
        state = AttackPlanetState::Retreat;
        return;
    }
    // Sending the whole roster again brings up stragglers and new recruits; ships already at the
    // target keep the orders they have there.
    SendRosterTo(GetRoster(), *GetTarget(), true);
    // A target that is not an enemy's, as when an ally asks for help with a planet, is joined but
    // never bombed.
    if (!IsTargetEnemy())
        return;
    OrderFrigateBombing();
    OrderCapitalShipBombing();
}

void Mission_AttackPlanet::EndAllyRequestWhenQuiet()
{
    // An enemy target is never quiet in this sense, even without defenders: it is left to the
    // bombing and the retreat test.
    if (!IsAllyRequest(GetAttackType()) || IsDone() || IsTargetEnemy())
        return;
    if (GetEnemyStrengthAt(GetTarget()).GetTotalDps() > 0.0f)
        return;
    // With an attack begun at 1000, the request is still open at 1180 and ends on the first update
    // after that.
    if (!(double(GetGameTime()) - attackStartTime > allyRequestQuietTime))
        return;
    End();
    EndAllyRequest();
}

void Mission_AttackPlanet::OrderFrigateBombing()
{
    Entity* target = GetTarget();
    for (Entity* ship : GetRoster())
    {
        const IBombPlanet* bomber = ship->GetIBombPlanet();
        // Ships already bombing the target are left out, as replacing their order on each update
        // would interrupt them. The bomber pointer is read only after IsBombingFrigateAt has
        // accepted the ship.
        if (IsBombingFrigateAt(*ship, target) && bomber->GetBombingTarget() != target)
            ship->GetIOrder()->PushBombOrder(target, IOrder::replace);
    }
}

void Mission_AttackPlanet::OrderCapitalShipBombing()
{
    Entity* target = GetTarget();
    // Capital ships bomb only while no enemy at the target can deal damage. Once one can, those
    // whose current order is Bomb are released to fight; their other orders are not touched.
    const bool undefended = IsTargetUndefended();
    for (Entity* ship : GetRoster())
    {
        IOrder* order = ship->GetIOrder();
        if (!ship->GetICapitalShip() || !order || GetShipOrbitBody(*ship) != target)
            continue;
        if (undefended)
            order->PushBombOrder(target, IOrder::replace);
        else if (order->GetCurrentOrderType() == OrderType::Bomb)
            order->ClearOrdersAndLeaveFormation();
    }
}

bool Mission_AttackPlanet::IsTargetUndefended() const
{
    return IsTargetEnemy() && !GetEnemyStrengthAt(GetTarget()).HasAnyDps();
}

void Mission_AttackPlanet::OnMissionEnd()
{
    // The order of steps matters: clearing after OrderRetreat would wipe the retreat orders,
    // OrderRetreat needs the roster that ClearRoster empties, and the state is reset last because
    // it decides on the retreat.
    for (Entity* ship : GetRoster())
        if (IOrder* order = ship->GetIOrder())
            order->ClearOrdersAndLeaveFormation();
    if (state == AttackPlanetState::Retreat)
        OrderRetreat();
    ClearRoster();
    state = AttackPlanetState::Invalid;
}

void Mission_AttackPlanet::OrderRetreat()
{
    for (Entity* ship : GetRoster())
        if (IOrder* order = ship->GetIOrder())
            order->Retreat();
}

void Mission_AttackPlanet::EndAllyRequest()
{
    Galaxy* galaxy = GetGalaxy();
    // Only the human who made the request hears of its end, and only if that player is the one
    // viewing the galaxy.
    if (galaxy && IsAllyRequest(GetAttackType()) && galaxy->GetViewer().IsPlayer(GetSourcePlayerIndex()))
        SendTauntFromPlayer(*galaxy, GetPlayerOwnerIndex(), TauntKind::AllyRequestFinished);
}

// The decisions.

bool Mission_AttackPlanet::ShouldLaunch(int stagedCount, const FleetInfo& strength, float factor, bool keepReason)
{
    // The reasons below run from the most pressing to the weakest, and the first that holds is the
    // one recorded. With no ship staged, none of them applies.
    if (stagedCount <= 0)
        return false;
    const bool allStaged = stagedCount == GetRoster().GetCount();
    // The retreat test passes keepReason, so that asking whether to stay does not overwrite the
    // reason for which the roster was launched.
    const auto decide = [&](DoneAssemblyReason reason) {
        if (!keepReason)
            launchReason = reason;
        return true;
    };
    // Under siege the enemy's strength is not weighed at all: saving the planet is worth a losing
    // fight, provided that no ship is still on its way to a staging point.
    if (IsTargetHomePlanetUnderSiege() && allStaged)
        return decide(DoneAssemblyReason::HomePlanetBomb);
    if (IsLastPlanetUnderSiege() && allStaged)
        return decide(DoneAssemblyReason::LastPlanetBomb);

    Entity* target = GetTarget();
    FleetInfo combined = strength;
    combined.Accumulate(GetAlliedStrengthAt(target));
    const FleetInfo& enemy = GetEnemyStrengthAt(target);
    if (IsRosterComplete() && allStaged)
        return decide(DoneAssemblyReason::RosterReady);
    if (Outclasses(combined, enemy, factor))
        return decide(DoneAssemblyReason::WillDefeat);
    // With the launch factor of 1.25 the margin falls to 0.3125: if the enemy needs 100 seconds to
    // destroy the roster, the roster may take up to just under 320.
    if (!IsWaitingForShipsWorthwhile() && allStaged &&
        Outclasses(combined, enemy, float(double(factor) * waitedTooLongShare)))
        return decide(DoneAssemblyReason::WaitForShipTooLong);
    // This counts only for staying. A roster that would lose the fight still holds on if its
    // bombers can finish the planet first, but that alone never starts a launch.
    return keepReason && SiegeCanTakeOutPlanet(strength, nullptr);
}

bool Mission_AttackPlanet::ShouldRetreat()
{
    FleetInfo roster;
    roster.AddEntitiesOfList(GetRoster());
    roster.Accumulate(GetAlliedStrengthAt(GetTarget()));
    // The whole roster is passed as staged, so the conditions on complete staging hold wherever
    // the ships are. An empty roster fails the first test and therefore retreats.
    return !ShouldLaunch(GetRoster().GetCount(), roster, holdFactor, true);
}

bool Mission_AttackPlanet::IsAttackUnderWay()
{
    Entity* target = GetTarget();
    FleetInfo attackers;
    FleetInfo bombers;
    for (Entity* ship : GetRoster())
    {
        // Ships elsewhere do not count, so a roster still in flight is not yet attacking.
        if (GetShipOrbitBody(*ship) != target)
            continue;
        // A bombing frigate joins the bombers only if it does not already count as attack capable,
        // so no ship is added twice.
        if (IsAttackCapableShip(*ship, false, false))
            attackers.AddEntity(*ship, true);
        else if (IsEntityBombingFrigate(ship))
            bombers.AddEntity(*ship, true);
    }
    if (!attackers.HasAnyDps() && !bombers.HasAnyDps())
        return false;
    // A launched roster that has reached the target fights there until the retreat test sends it home. The test
    // below asks for more than a launch that waited too long, and would turn such a roster back on arrival, to
    // launch again from its staging points, for ever.
    if (IsLaunched())
        return true;
    const FleetInfo& enemy = GetEnemyStrengthAt(target);
    // At 0.5, attackers whom the enemy would destroy in 100 seconds may take up to 200 to destroy
    // it.
    const bool winning = enemy.GetKillTimeRatio(attackers) >= winningRatio;
    const bool siege = SiegeCanTakeOutPlanet(bombers, nullptr);
    if (GetRoster().IsEmpty())
        return false;
    return siege || winning || IsTargetHomePlanetUnderSiege() || IsLastPlanetUnderSiege();
}

// Compares two times: how long the roster's bombers at the target need to bring the planet to 0
// health, and how long the defences need to destroy the besiegers. The bombing rate comes from the
// roster, while besiegers supplies only the hit points to be shot down.
bool Mission_AttackPlanet::SiegeCanTakeOutPlanet(const FleetInfo& besiegers, EntityList* bombersOut) const
{
    if (!IsTargetEnemy())
        return false;
    Entity& target = *GetTarget();
    EntityList bombers;
    EntityList others;
    SplitBombers(bombers, others, GetRoster(), &target);
    if (bombersOut)
        bombersOut->Append(bombers);

    double bombingRate = 0.0;
    for (Entity* ship : bombers)
    {
        const IBombPlanet& bomber = *ship->GetIBombPlanet();
        // Two bombers with 40 damage every 10 seconds give a rate of 8, which takes 500 seconds
        // for 4000 health. An interval of 0 is left out, as it cannot be divided by.
        const float interval = bomber.GetBombPlanetDefinition().salvoInterval;
        if (interval > 0.0f)
            bombingRate += double(bomber.GetBombDamage()) / interval;
    }
    const IPlanet* planet = target.GetIPlanet();
    const float health = planet ? planet->GetHealth() : 0.0f;
    // Without any bombing the time is the largest float rather than a division by zero.
    const float timeToTakeOut = bombingRate > 0.0 ? float(health / bombingRate) : maxFloat;

    FleetInfo defences;
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(&target);
    const ISpatial* targetSpatial = target.GetISpatial();
    const GalaxySphere targetSphere{targetSpatial->GetBasis().position, targetSpatial->GetRadius()};
    for (Entity* defender : knowledge ? knowledge->attackableEnemyChildren : EntityList())
    {
        const IPlanetModule* module = defender->GetIPlanetModule();
        const IWeaponOwner* weapons = defender->GetIWeaponOwner();
        // An armed module counts only if it works and its range reaches the target's sphere. Ships
        // and unarmed modules are added without this test.
        if (module && weapons && !weapons->GetWeapons().IsEmpty())
        {
            const GalaxySphere reach{defender->GetISpatial()->GetBasis().position, weapons->GetRange()};
            if (!module->IsWorking() || !DoGalaxySpheresOverlap(reach, targetSphere))
                continue;
        }
        defences.AddEntity(*defender, true);
    }
    // Equal times count as success. A planet that falls in 500 seconds is taken by besiegers who
    // last 600, but not by those who last 400.
    return !(timeToTakeOut > GetTimeToKill(besiegers, defences));
}

bool Mission_AttackPlanet::IsHomePlanetUnderSiege(const Entity& planet) const
{
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(&planet);
    // Either siege ships or capital ships of an enemy are enough. The test itself does not ask
    // whose planet it is; its two callers do.
    return knowledge && (HasAny(knowledge->attackableEnemySiegeShips) || HasAny(knowledge->enemyCapitalShips));
}

bool Mission_AttackPlanet::IsTargetHomePlanetUnderSiege() const
{
    const IPlayer* player = FindPlayer();
    Entity* target = GetTarget();
    return player && target && target == player->GetHomePlanet() && target->GetIPlanet() &&
           IsHomePlanetUnderSiege(*target);
}

bool Mission_AttackPlanet::IsLastPlanetUnderSiege() const
{
    const IPlayer* player = FindPlayer();
    Entity* target = GetTarget();
    if (!player || !target || !target->GetIPlanet())
        return false;
    const EntityList& planets = player->GetOwnedPlanets();
    // The count is tested before Front, so an empty list of planets is never read.
    return planets.GetCount() == 1 && planets.Front() == target && IsHomePlanetUnderSiege(*target);
}

bool Mission_AttackPlanet::ArePiratesHoldingOwnPlanet() const
{
    Galaxy* galaxy = GetGalaxy();
    Entity* raider = galaxy ? galaxy->GetPlayerSystem().FindRaidingPlayer() : nullptr;
    Entity* target = GetTarget();
    if (!raider || !target || !target->GetIPlanet())
        return false;
    const IOrbitBody* body = target->GetIOrbitBody();
    const PlayerOrbitBodyInfo* pirates = body->GetPlayerInfo(raider->GetIPlayer()->GetIndex());
    const PlayerOrbitBodyInfo* own = FindKnowledge(target);
    // Three things must hold together: the raiders have something at the planet, the planet still
    // belongs to the mission's player, and that player has nothing of its own left there.
    return pirates && HasAny(pirates->attackableFriendlyChildren) &&
           GetOwnerPlayerIndex(target) == GetPlayerOwnerIndex() && own && !HasAny(own->attackableFriendlyChildren);
}

bool Mission_AttackPlanet::IsWaitingForShipsWorthwhile() const
{
    IPlayer* player = FindPlayer();
    // ShouldLaunch accepts the lower margin only when this is false, so the returns of false here
    // are the ways in which reinforcements can run out: no supply, no frigate factory or no money
    // soon enough.
    if (!player || IsSupplyExhausted())
        return false;
    if (player->CountPlanetModulesOfType(PlanetModuleRoleType::FrigateFactory, true) == 0)
        return false;
    const Entity* next = player->GetAI().GetBuildAI().GetShipsPlanner().FindNextPlannedShip();
    // The price is weighed only for a planned frigate. Waiting is taken as worthwhile when nothing
    // is planned or something else is, and the cast below relies on this check of the type.
    if (!next || next->GetEntityType() != EntityType::Frigate)
        return true;
    const Price& price = static_cast<const FrigateDef&>(next->GetDefinition()).frigate.basePrice;
    const PlayerEconomy& economy = player->GetEconomy();
    // A frigate that can be paid for in 300 seconds is still waited for; at 301 it is not.
    return economy.CanAfford(price, false) || !(economy.GetTimeUntilAffordable(price) > affordableWaitTime);
}

bool Mission_AttackPlanet::IsSupplyExhausted() const
{
    IPlayer* player = FindPlayer();
    if (!player)
        return true;
    const PlayerEconomy& economy = player->GetEconomy();
    const PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    // Say 100 slots with 96 used leave 4: if the dearest frigate costs 5, supply is exhausted.
    // With 30 left, enough for that frigate but not for a capital ship of 50, the build planner's
    // view of the fleet decides.
    const float free = float(double(slots.maxSupplySlots) - slots.GetUsedSupplySlots(false));
    if (free < economy.GetHighestFrigateSlotCost())
        return true;
    if (free < economy.GetHighestCapitalShipSlotCost())
        return player->GetAI().GetBuildAI().IsFrigateSupplyHeavy();
    return false;
}

// Helpers.

IPlayer* Mission_AttackPlanet::FindPlayer() const
{
    // The player is looked up again on each call, and the result is null outside a galaxy or when
    // the owner index finds no player.
    Galaxy* galaxy = GetGalaxy();
    Entity* player = galaxy ? galaxy->GetPlayerSystem().FindPlayer(GetPlayerOwnerIndex()) : nullptr;
    return player ? player->GetIPlayer() : nullptr;
}

const PlayerOrbitBodyInfo* Mission_AttackPlanet::FindKnowledge(const Entity* body) const
{
    // The lookup takes a body that is not const; the cast only serves that signature, as the
    // record is handed on as const.
    return FindPlayerOrbitBodyInfo(const_cast<Entity*>(body), GetPlayerOwnerIndex());
}

const FleetInfo& Mission_AttackPlanet::GetEnemyStrengthAt(const Entity* body) const
{
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(body);
    return knowledge ? knowledge->lastDetectedFleetInfoOfEnemyEntities : noStrength;
}

const FleetInfo& Mission_AttackPlanet::GetAlliedStrengthAt(const Entity* body) const
{
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(body);
    return knowledge ? knowledge->lastDetectedFleetInfoOfAlliedEntities : noStrength;
}

Entity* Mission_AttackPlanet::GetTargetOrbitBody() const
{
    Entity* target = GetTarget();
    // A target that is an orbit body itself is the answer; for one that moves, it is the body
    // where it is or where its jump ends.
    if (!target || target->GetIOrbitBody())
        return target;
    return GetShipEffectiveOrbitBody(*target);
}

float Mission_AttackPlanet::GetGameTime() const
{
    return float(GameClock::Get().GetGameTime());
}

// The developer's view and the saved state.

void Mission_AttackPlanet::GetStrengthDebugText(DebugTextRender& text) const
{
    FleetInfo roster;
    roster.AddEntitiesOfList(GetRoster());
    const FleetInfo& enemy = GetEnemyStrengthAt(GetTarget());
    const auto timeFor = [](float hitPoints, const FleetInfo& attackers, ArmorType armor) {
        // Only one armor type is filled in, so the time shown is the time needed for that type
        // alone.
        FleetInfo::HitPoints only = {};
        only[armor] = hitPoints;
        const float time = FleetInfo::GetTimeToKill(only, attackers);
        // The figure 9999 is printed both when there are no hit points to destroy and when the
        // attackers would never destroy them.
        return hitPoints > 0.0f && time < maxFloat ? time : 9999.0f;
    };
    for (ArmorType armor : EnumValues<ArmorType>())
    {
        const float enemyHitPoints = enemy.combatHitPoints[armor];
        const float ownHitPoints = roster.combatHitPoints[armor];
        text.Print("Armor %s HpD %.02f TkD %.02f HpA %.02f TkA %.02f", EnumName(armor), enemyHitPoints,
                   timeFor(enemyHitPoints, roster, armor), ownHitPoints, timeFor(ownHitPoints, enemy, armor));
    }
}

void Mission_AttackPlanet::DrawFleetComparison(const DebugFigureView& view) const
{
    Entity* target = GetTarget();
    if (!target || !view.WasDrawnThisFrame(*target))
        return;
    const std::optional<Point> at = view.ProjectToScreen(view.GetDrawnOffset(*target));
    if (!at)
        return;
    DebugTextRender text;
    GetStrengthDebugText(text);
    const Size block = text.GetTextSize();
    // Centres the block above the target: 300 by 60 at the point (500, 400) is drawn from (350,
    // 280).
    text.Render({at->x - block.width / 2, at->y - 2 * block.height});
}

void Mission_AttackPlanet::DescribeState(Fields& fields)
{
    DescribeMissionState(fields);
    fields.Number("State", state, numbersOf<AttackPlanetState>);
    IMissionAttackPlanet::DescribeState(fields);
    // Both times are points on the game clock, not remaining durations, so they keep their meaning
    // only together with the clock they were taken from.
    fields("attackStartTime", attackStartTime, GameClock::timeBounds);
    fields("nextTimeToAssignAttackFleet", nextTimeToAssignAttackFleet, GameClock::timeBounds);
}

void Mission_AttackPlanet::WriteSyncDump(File& file)
{
    file.Printf("Mission_AttackPlanet:%d\n", int(GetCheckSum()));
}

} // namespace Velk

/*
 * Gives each non-player faction its turn at the planet, then lets the planet's owner defend it.
 * Both sides work from the PlayerOrbitBodyInfo that the planet's orbit body holds for the player
 * concerned, so ships missing from its lists play no part. The factions push attack and bombing
 * orders directly, whereas modules, ships and squads of the owner all pass through
 * TryEngageBomber, which leaves units under user orders alone.
 */
#include "game/ai/units/PlanetAI.h"

#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{
namespace
{

/// The order builders' queue mode with which the factions send their ships.
constexpr int factionOrderMode = IOrder::replaceAndLeaveFormation;

// A unit without a roster part counts as being in no mission.
bool IsInMission(Entity& unit)
{
    const IMissionRosterMember* member = unit.GetIMissionRosterMember();
    return member && member->GetMission();
}

/// Alive, in no mission and armed: free to take a faction's orders.
bool IsFreeFighter(Entity& unit)
{
    return !IsEntityDead(unit) && !IsInMission(unit) && CanEntityAttack(unit);
}

/// Whether a user order, or an automatic use of an ability, keeps the defender busy.
bool IsBusy(const IOrder& order)
{
    // AttackAuto leaves the defender free, while Attack and UseTargetAbilityAuto keep it busy.
    // This is the opposite of the interruptible test in OrderAI::UpdateAutoAttack; if the two
    // drift apart, defenders are picked that their own AI would not interrupt, or the other way
    // round.
    const OrderType front = order.GetCurrentOrderType();
    return front != OrderType::None && (!IsAutoOrderType(front) || front == OrderType::UseTargetAbilityAuto);
}

// TryEngageBomber uses the attacker and order parts without testing them again, so a true result
// has to guarantee both.
bool IsFreeToDefend(Entity& defender)
{
    if (IsEntityDead(defender) || !CanEntityAttack(defender))
        return false;
    if (const IPlanetModule* module = defender.GetIPlanetModule(); module && !module->IsWorking())
        return false;
    const IAttacker* attacker = defender.GetIAttacker();
    if (!IsAutoAttackAllowed(defender) || !attacker->IsAutoAttackEnabled())
        return false;
    const IOrder* order = defender.GetIOrder();
    return order && !IsBusy(*order);
}

float GetTotalDamagePerSecond(Entity& entity)
{
    const IWeaponOwner* weapons = entity.GetIWeaponOwner();
    return weapons ? weapons->GetTotalDamagePerSecond() : 0.0f;
}

} // namespace

// Null when the planet has no orbit body part, and callers treat that like a player who knows
// nothing of the place.
PlayerOrbitBodyInfo* PlanetAI::FindKnowledge(int playerIndex) const
{
    IOrbitBody* body = planet.GetIOrbitBody();
    return body ? body->GetPlayerInfo(playerIndex) : nullptr;
}

void PlanetAI::UpdateSlow()
{
    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy)
        return;
    // Indices from normalPlayerCount upwards belong to the factions; ordinary players below it are
    // passed over.
    for (Entity* player : galaxy->GetEntities(EntityType::Player))
        if (player->GetIPlayer()->GetIndex() >= normalPlayerCount)
            UpdateFactionAtPlanet(*player);

    const int ownerIndex = GetOwnerPlayerIndex(&planet);
    const PlayerOrbitBodyInfo* ownerKnowledge = ownerIndex != -1 ? FindKnowledge(ownerIndex) : nullptr;
    // An unowned planet, or one whose owner knows of no attackable siege ships there, needs no
    // defence.
    if (!ownerKnowledge || ownerKnowledge->attackableEnemySiegeShips.IsEmpty())
        return;
    DefendWithModules(ownerKnowledge->attackableEnemySiegeShips);
    DefendWithShips(*ownerKnowledge);
}

void PlanetAI::UpdateFactionAtPlanet(Entity& faction)
{
    const int factionIndex = faction.GetIPlayer()->GetIndex();
    Galaxy& galaxy = *planet.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&planet);
    // An owner index that no longer leads to a player counts as no owner. A faction that holds the
    // planet itself does neither.
    if (ownerIndex == -1 || !galaxy.GetPlayerSystem().FindPlayer(ownerIndex))
        FactionAttackColonizers(factionIndex);
    else if (ownerIndex != factionIndex)
        FactionBombPlanet(factionIndex);
}

void PlanetAI::FactionAttackColonizers(int factionIndex)
{
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(factionIndex);
    // An empty list of colony frigates has to stop here, as its count is the divisor below. With 3
    // of them, the unit with identifier 7 takes index 1 and the one with 8 takes index 2.
    if (!knowledge || knowledge->ownedChildren.IsEmpty() || knowledge->attackableEnemyColonyShips.IsEmpty())
        return;
    const EntityList& colonizers = knowledge->attackableEnemyColonyShips;
    for (Entity* unit : knowledge->ownedChildren)
    {
        IOrder* order = unit->GetIOrder();
        if (!order || !IsFreeFighter(*unit))
            continue;
        // The identifier spreads the faction's ships over the colony frigates without a draw.
        order->PushAttackOrder(*colonizers.GetIteratorAtIndex(unit->GetID() % colonizers.GetCount()), factionOrderMode);
    }
}

// The unit's present order is not looked at, so the push is made again on every slow step while
// the siege frigate is free.
void PlanetAI::FactionBombPlanet(int factionIndex)
{
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(factionIndex);
    if (!knowledge)
        return;
    for (Entity* unit : knowledge->ownedChildren)
    {
        IOrder* order = unit->GetIOrder();
        if (order && IsEntityFrigateOfRole(unit, FrigateRoleType::Siege) && IsFreeFighter(*unit))
            order->PushBombOrder(&planet, factionOrderMode);
    }
}

void PlanetAI::DefendWithModules(const EntityList& bombers)
{
    for (Entity* module : planet.GetIPlanet()->GetModules().GetAllModules())
    {
        // An armed module turns its own weapons on the bombers, and only an unarmed one is asked
        // for squads.
        if (IWeaponOwner::GetWeaponCount(*module) > 0)
            TryEngageBomber(*module, bombers);
        else
            EngageWithSquads(*module, bombers);
    }
}

// Ships are called up in list order until their damage makes up a large enough share. With a total
// of 200 and a quarter of the health lost, a ship of 30 gives 0.15 and a second one 0.30, which
// passes 0.25 and ends the search. At full health the first ship that engages is enough.
void PlanetAI::DefendWithShips(const PlayerOrbitBodyInfo& ownerKnowledge)
{
    const EntityList& bombers = ownerKnowledge.attackableEnemySiegeShips;
    const double total = ownerKnowledge.lastDetectedFleetInfoOfOwnedEntities.GetTotalDps();
    const double lostHealth = 1.0 - planet.GetIPlanet()->GetHealthPerc();
    double committed = 0.0;
    for (Entity* unit : ownerKnowledge.ownedChildren)
    {
        // With a total of 0 there is no share to work out: the division is skipped and every ship
        // is tried.
        if (TryEngageBomber(*unit, bombers) && total > 0.0)
        {
            committed += GetTotalDamagePerSecond(*unit);
            // Enough of the strength present is called up once its share matches the share of health lost.
            if (committed / total >= lostHealth)
                return;
        }
        // Reached by ships that did not engage and by those that did without completing the share.
        // Squads add nothing to the committed damage.
        EngageWithSquads(*unit, bombers);
    }
}

void PlanetAI::EngageWithSquads(Entity& defender, const EntityList& bombers)
{
    if (!CanEntityHaveSquads(defender))
        return;
    for (Entity* squad : defender.GetISquadOwner()->GetSquads())
        TryEngageBomber(*squad, bombers);
}

bool PlanetAI::TryEngageBomber(Entity& defender, const EntityList& bombers)
{
    if (!IsFreeToDefend(defender) || !IsGuardingFriendlyPlanet(defender))
        return false;
    IAttacker& attacker = *defender.GetIAttacker();
    // A defender already aiming at a bombing frigate keeps its target and needs no new order, but
    // still counts as engaged.
    if (IsEntityBombingFrigate(attacker.GetCurrentTarget()))
        return true;
    Entity* target = attacker.ChooseBestTarget(bombers, nullptr, false);
    if (!target)
        return false;
    if (attacker.IsTargetWithinRange(attacker.GetWeaponRange(), *target))
        defender.GetIOrder()->TryPushAutoAttackOrder(target);
    return IsEntityBombingFrigate(target);
}

} // namespace Velk

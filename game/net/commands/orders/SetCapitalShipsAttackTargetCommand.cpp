/*
 * Gives each of the sender's ships a bombing or an attack order from one shared list of targets.
 * Execution first resolves the target ids, then builds the list of attackers, in which a carrier
 * without weapons is replaced by the squads it launches. Only then does each attacker pick its own
 * target, planets to bomb coming before anything else. Fleets are dealt with last, once for all
 * attackers.
 */
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

namespace
{

/// The first of the planets that the attacker may bomb; null for a ship that does not bomb.
Entity* FindPlanetToBomb(Entity& attacker, const EntityList& planets)
{
    if (!CanEntityBomb(&attacker))
        return nullptr;
    // The order of the list decides: of planets A, B and C with only B and C open to bombing, B is
    // returned.
    for (Entity* planet : planets)
        if (CanEntityBombPlanet(&attacker, planet, true, false))
            return planet;
    return nullptr;
}

/// A carrier that fights only through its squads.
bool IsPureCarrier(Entity& ship)
{
    const ISquadOwner* owner = ship.GetISquadOwner();
    const IWeaponOwner* weapons = ship.GetIWeaponOwner();
    // Missing weapons and an empty weapon list count the same. A ship with squads and a single
    // weapon is no pure carrier and joins the attack itself.
    return owner && owner->CanHaveSquads() && (!weapons || weapons->GetWeapons().IsEmpty());
}

/// The carrier stops, and its squads that are aboard or on their way in launch and become the attackers; those
/// already out keep their orders.
void LaunchDockedSquads(Entity& carrier, int mode, EntityList& attackers)
{
    carrier.GetIOrder()->ClearOrdersAndLeaveFormation();
    for (Entity* squad : carrier.GetISquadOwner()->GetSquads())
    {
        IOrder* orders = squad->GetIOrder();
        // A squad without orders counts as None and is skipped by the test below, so the launch is
        // pushed only through an interface that exists.
        const OrderType front = orders ? orders->GetCurrentOrderType() : OrderType::None;
        if (front != OrderType::Dock && front != OrderType::AutoDock)
            continue;
        orders->PushLaunchOrder(mode);
        attackers.PushBack(squad);
    }
}

} // namespace

void SetCapitalShipsAttackTargetCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "EntityIDCount", "EntityID", ships);
    DescribeEntityIdList(fields, "TargetIDCount", "TargetID", targets);
    fields("m_stopAllOrders", stopAllOrders);
}

void SetCapitalShipsAttackTargetCommand::Execute(CommandSystem& commands)
{
    const Galaxy* galaxy = commands.GetGalaxy();
    EntityList targetList;
    EntityList planetTargets;
    // Ids that find no entity are dropped. A planet goes into both lists, so a ship that cannot
    // bomb it may still choose it as a target to attack.
    for (int id : targets)
        if (Entity* target = FindCommandEntity(galaxy, id))
        {
            targetList.PushBack(target);
            if (target->GetIPlanet())
                planetTargets.PushBack(target);
        }

    EntityList owned;
    CollectOwnedEntities(commands, ships, owned);
    const int mode = GetQueueMode(stopAllOrders);
    EntityList attackers;
    for (Entity* ship : owned)
    {
        // Ships without an order interface must be left out here, because the later loops use it
        // without testing it again.
        if (!ship->GetIOrder() || IsEntityDead(*ship))
            continue;
        if (IsPureCarrier(*ship))
            LaunchDockedSquads(*ship, mode, attackers);
        else
            attackers.PushBack(ship);
    }

    for (Entity* attacker : attackers)
    {
        if (Entity* planet = FindPlanetToBomb(*attacker, planetTargets))
        {
            attacker->GetIOrder()->PushBombOrder(planet, mode);
            // A bomber gets no attack order on top of its bombing order.
            continue;
        }
        IAttacker* attack = attacker->GetIAttacker();
        if (!attack)
            continue;
        if (Entity* target = attack->ChooseBestTarget(targetList, nullptr, true))
            attacker->GetIOrder()->PushAttackOrder(target, mode);
    }
    // The first resolved target stands for the whole group; an empty list has no front to take.
    // Attackers that found nothing to attack are passed along too.
    if (!targetList.IsEmpty())
        DetachShipsFromFleetsForOrder(attackers, targetList.Front());
}

} // namespace Velk

/*
 * Turns a mission's wish to have its ships at an orbit body into orders for the single ships.
 * SendRosterTo settles the formations first and then hands the ships to SendShipTo, which compares
 * where a ship is with its last order target and acts only on a difference. It can therefore be
 * called again on later updates without restarting moves. The other functions sort a roster by
 * place or set how it reacts to enemies there.
 */
#include "game/ai/missions/MissionRosterOrders.h"

#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ShipNotices.h"

namespace Velk
{
namespace
{

bool IsFormationLeader(Entity& ship)
{
    const IFormationMember* member = ship.GetIFormationMember();
    return member && member->GetFormation() && member->GetFormationLeader() == &ship;
}

void LeaveFormation(Entity& ship)
{
    const IFormationMember* member = ship.GetIFormationMember();
    if (Entity* formation = member ? member->GetFormation() : nullptr)
        formation->GetIFormation()->RemoveShip(ship, true);
}

void CollectDistinctOrbitBodies(EntityList& out, const EntityList& ships)
{
    for (Entity* ship : ships)
        if (Entity* body = GetShipOrbitBody(*ship))
            out.PushBackUnique(body);
}

} // namespace

bool IsBombingFrigateAt(Entity& ship, const Entity* body)
{
    return IsEntityBombingFrigate(&ship) && GetShipOrbitBody(ship) == body;
}

void SendShipTo(Entity& ship, Entity& body, bool formation)
{
    // Returning here leaves both the orders and the formation flag of a jumping ship as they were.
    if (IsEntityInHyperspace(&ship))
        return;
    if (IFormationMember* member = ship.GetIFormationMember())
    {
        member->SetMoveWithFormation(formation);
        if (Galaxy* galaxy = ship.GetGalaxy())
            galaxy->GetShipNotices().RefreshSelection(ship);
    }
    IOrder* order = ship.GetIOrder();
    if (!order)
        return;
    if (GetShipOrbitBody(ship) != &body)
    {
        IMove* move = ship.GetIMove();
        // A ship whose last order already leads to the body gets no second move, since replacing
        // the order on repeated calls would restart it.
        if (move && order->GetLastOrderTarget() != &body)
            order->PushMoveToleranceOrder(&body, move->GetArrivalRadius(&body),
                                          formation ? IOrder::replace : IOrder::replaceAndLeaveFormation);
        return;
    }
    Entity* elsewhere = order->GetLastOrderTarget();
    // Orders aimed at something around this same body are kept, so a ship that is fighting or
    // bombing here is not interrupted.
    if (!elsewhere || GetEntityOrbitBody(elsewhere) == &body)
        return;
    order->ClearOrders(false);
    if (!formation)
        LeaveFormation(ship);
}

void SendRosterTo(const EntityList& roster, Entity& body, bool formation)
{
    if (!formation)
    {
        for (Entity* ship : roster)
        {
            // SendShipTo may return before it touches the formation, for a ship in a jump or
            // already under way, so the ship has to leave it here.
            LeaveFormation(*ship);
            SendShipTo(*ship, body, false);
        }
        return;
    }
    EnsureFleetsAtOrbitBodies(roster);
    // Two passes over the roster: the first orders the leaders, the second the ships that follow
    // them. A ship without a formation member interface is passed over in both.
    for (bool leaders : {true, false})
        for (Entity* ship : roster)
            if (ship->GetIFormationMember() && IsFormationLeader(*ship) == leaders)
                SendShipTo(*ship, body, true);
}

void SetRosterAutoAttackRange(const EntityList& ships, const Entity* body, AutoAttackRange range, bool force)
{
    for (Entity* ship : ships)
    {
        IAttacker* attacker = ship->GetIAttacker();
        // The effective body also matches ships whose jump ends there, so they take the range
        // before they arrive.
        if (!attacker || (body && GetShipEffectiveOrbitBody(*ship) != body))
            continue;
        if (force || !attacker->IsInCombat())
            attacker->SetAutoAttackRange(range);
    }
}

void SplitBombers(EntityList& bombers, EntityList& others, const EntityList& ships, const Entity* body)
{
    for (Entity* ship : ships)
        (IsBombingFrigateAt(*ship, body) ? bombers : others).PushBack(ship);
}

void EnsureFleetsAtOrbitBodies(const EntityList& ships)
{
    EntityList bodies;
    CollectDistinctOrbitBodies(bodies, ships);
    for (Entity* body : bodies)
    {
        EntityList here;
        for (Entity* ship : ships)
            if (GetShipOrbitBody(*ship) == body)
                here.PushBack(ship);
        if (AreShipsOfOneFleet(here) && AreAllFleetLeadersInList(here))
            continue;
        EntityList fleets;
        CreateFleetsAtOrbitBodies(fleets, bodies, ships);
        // One call has covered the whole list of bodies, so the remaining ones need no check of
        // their own.
        return;
    }
}

Entity* GetShipOrbitBody(Entity& ship)
{
    const IChild* child = ship.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

Entity* GetShipEffectiveOrbitBody(Entity& ship)
{
    const IChild* child = ship.GetIChild();
    return child ? child->GetEffectiveOrbitBody() : nullptr;
}

} // namespace Velk

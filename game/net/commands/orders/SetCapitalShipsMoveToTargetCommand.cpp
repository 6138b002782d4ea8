/*
 * Moves the sender's ships to one target, with or without an offset from it. Ships that cannot be
 * in a formation get their order at once, while the others are collected, detached from their
 * fleets, grouped into formations by orbit body and ordered afterwards. The grouping has to come
 * before those orders, since it settles who leads and who follows.
 */
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetCapitalShipsMoveToTargetCommand::Describe(Fields& fields)
{
    fields("subSelectedID", subSelectedID);
    DescribeEntityIdList(fields, "MoverIDCount", "MoverID", movers);
    fields("TargetID", targetID);
    fields("UseTargetOffset", useTargetOffset);
    fields("TargetOffset", targetOffset);
    fields("stopAllOrders", stopAllOrders);
}

void SetCapitalShipsMoveToTargetCommand::Execute(CommandSystem& commands)
{
    Entity* target = FindCommandEntity(commands.GetGalaxy(), targetID);
    if (!target || !target->GetISpatial())
        return;
    // An offset that is no number would carry every mover to no place at all.
    if (useTargetOffset && !IsFiniteVector(targetOffset))
        return;

    EntityList ships;
    CollectOwnedEntities(commands, movers, ships);
    EntityList formationShips;
    for (Entity* ship : ships)
    {
        // The queue is cleared once here, which is why the move orders below can be pushed with
        // keepQueue in either case. Clearing comes before the path check, so a ship that is
        // refused a path still drops its old orders.
        if (stopAllOrders)
            if (IOrder* order = ship->GetIOrder())
                order->ClearOrdersAndLeaveFormation();
        IMove* move = ship->GetIMove();
        if (!move || move->RequestPath(target, false, false) != MoveRequestStatus::Allowed)
            continue;
        if (ship->GetIFormationMember())
            formationShips.PushBack(ship);
        else
            GiveMoveOrder(*ship, *target);
    }

    DetachShipsFromFleetsForOrder(formationShips, target);
    // The target may itself be among the movers; taken out here, it joins no formation that is
    // bound for itself.
    formationShips.Remove(target);

    EntityList orbitBodies;
    CollectOrbitBodiesOfEntities(formationShips, orbitBodies);
    EntityList formations;
    CreateFormationsAtOrbitBodies(formations, orbitBodies, formationShips);

    // Leaders first, so that each follower takes its slot behind a leader that already knows where it goes.
    for (Entity* ship : formationShips)
    {
        // A ship without a leader and one that leads itself both count as leaders. The interface
        // needs no test, since only ships that have it were put in this list.
        Entity* leader = ship->GetIFormationMember()->GetFormationLeader();
        if (!leader || leader == ship)
            GiveMoveOrder(*ship, *target);
    }
    for (Entity* ship : formationShips)
    {
        Entity* leader = ship->GetIFormationMember()->GetFormationLeader();
        if (leader && leader != ship)
            GiveMoveOrder(*ship, *target);
    }
}

void SetCapitalShipsMoveToTargetCommand::GiveMoveOrder(Entity& ship, Entity& target) const
{
    // Ships outside formations were never filtered against the target, so this test keeps one from
    // being sent to itself.
    if (&ship == &target)
        return;
    IOrder* order = ship.GetIOrder();
    if (!order)
        return;
    // Without an offset, the ship's own arrival radius for this target sets how near it must come.
    // Execute has already dropped ships without a move interface.
    if (useTargetOffset)
        order->PushMoveArbitraryOrder(&target, targetOffset, IOrder::keepQueue);
    else
        order->PushMoveToleranceOrder(&target, ship.GetIMove()->GetArrivalRadius(&target), IOrder::keepQueue);
}

} // namespace Velk

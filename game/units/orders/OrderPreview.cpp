/*
 * Works out what a queued order looks like before it is carried out: the legs it would take and
 * the kind of line that shows them. The prediction compares the orbit bodies at both ends, asks
 * the galaxy's path cache for a route, then appends either a single leg or an exit leg and a jump
 * leg per hop. A running position links the legs, each starting where the one before it ends, so
 * they must be built in travel order. The line kind is chosen separately, from the order type and
 * the gravity wells of the two ends.
 */
#include "game/units/orders/OrderPreview.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/movement/IHyperspace.h"

namespace Velk
{
namespace
{

Entity* EffectiveOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetEffectiveOrbitBody() : nullptr;
}

// False without an owner, a galaxy or a player; the index -1 is ruled out before the research
// lookup, which needs a real player.
bool MayTravelWormholes(Entity* owner)
{
    const IPlayerOwned* owned = owner ? owner->GetIPlayerOwned() : nullptr;
    const Galaxy* galaxy = owner ? owner->GetGalaxy() : nullptr;
    return owned && galaxy && owned->GetPlayerIndex() != -1 &&
           galaxy->GetPlayerSystem().GetResearchBoolModifier(owned->GetPlayerIndex(),
                                                             ResearchBoolModifierType::AllowWormHoleTravel);
}

/// The orbit bodies after `from`'s up to `to`'s that the owner of the order would pass, as far as the local player
/// may be shown them; none for a squad or a module, which never leave their gravity well on their own.
void FindPreviewRoute(EntityList& route, const IOrder::OrderSegment& segment, Entity& from, Entity& to)
{
    Entity* owner = segment.owner;
    Galaxy* galaxy = owner ? owner->GetGalaxy() : nullptr;
    if (!galaxy || owner->GetISquad() || owner->GetIPlanetModule())
        return;
    const IPlayerOwned* owned = owner->GetIPlayerOwned();
    PathQuery query;
    query.start = EffectiveOrbitBodyOf(from);
    query.goal = EffectiveOrbitBodyOf(to);
    query.ship = owner;
    query.player = owned ? owned->GetPlayer() : nullptr;
    query.SetRestrictedByPlayer();
    // Hostile wells are judged by where the route starts, not by the owner.
    query.avoidHostile = !CanRouteThroughHostiles(from);
    EntityList hops;
    // `route` stays empty when either end has no orbit body or no path is found; the caller then
    // draws no hops.
    if (query.start && query.goal && galaxy->GetPathCache().FindPath(&hops, query) == PathResult::Found)
        AppendRouteUntilUnexplored(route, hops);
}

} // namespace

void AppendRouteUntilUnexplored(EntityList& destination, const EntityList& route)
{
    for (Entity* body : route)
    {
        // Added before the test, so the first unexplored body is still shown: with A explored and
        // B not, the route A, B, C gives A, B.
        destination.PushBack(body);
        const IOrbitBody* orbitBody = body->GetIOrbitBody();
        if (orbitBody && !orbitBody->IsExploredByLocalPlayer())
            return;
    }
}

IMove::MoveSegment MakeExitGravityWellPreviewSegment(Entity& from, const IOrder::OrderSegment& segment,
                                                     const GalaxyPosition& position, Entity* to)
{
    IMove::MoveSegment leg;
    leg.owner = segment.owner;
    leg.exitGravityWell = true;
    leg.target = &from;
    leg.hyperspaceTarget = to;
    leg.hyperspaceSource = &from;
    const IOrbitBody* body = from.GetIOrbitBody();
    const bool throughWormhole = to && body && body->GetWormholeDestination() == to && MayTravelWormholes(leg.owner);
    // The offset is computed last because the call reads the leg filled in above. An owner that
    // may use the wormhole leading to `to` gets no exit offset, so its leg aims at `from` itself.
    if (!throughWormhole)
        leg.offset = GetGravityWellExitOffsetForOrder(from, leg, position);
    return leg;
}

IMove::MoveSegment MakeHyperspacePreviewSegment(Entity& from, Entity* to, const IOrder::OrderSegment& segment,
                                                const GalaxyPosition& position)
{
    IMove::MoveSegment leg;
    leg.owner = segment.owner;
    leg.hyperspaceToPosition = true;
    leg.target = to;
    leg.hyperspaceTarget = to;
    leg.hyperspaceSource = &from;
    // `position` must already be the end of the exit leg, since the jump is drawn from this offset
    // to the body.
    if (const ISpatial* spatial = from.GetISpatial())
        leg.offsetFromOrbitBodyWhenHyperspaceEntered =
            GalaxyPosition::GetVectorToAbsolute(spatial->GetBasis().position, position);
    return leg;
}

void IOrder::PredictOrderMoveSegments(Entity* target, const OrderSegment& segment,
                                      DynamicVector<IMove::MoveSegment>& legs, Entity* from, GalaxyPosition position,
                                      const GalaxyViewCamera* camera)
{
    if (!from || !target)
        return;
    Entity* fromBody = GetEntityOrbitBody(from);
    Entity* body = OrderType(GetEntityCurrentOrderType(from)) == OrderType::MoveArbitraryAuto
                       ? GetOrbitBodyOfOrderTarget(target, *from)
                       : GetEntityOrbitBodySeenBy(target, *from, false);
    const bool sameWell = fromBody == body;
    // For a target in another well the leg or route leads to that well's orbit body, not to the
    // target inside it.
    Entity* destination = !sameWell && body ? body : target;

    EntityList route;
    FindPreviewRoute(route, segment, *from, *destination);

    const IMove* move = from->GetIMove();
    const IMove::MoveSegment* front = move ? move->GetFrontSegment() : nullptr;
    if (!fromBody && front)
    {
        // Between gravity wells the unit first ends the leg it is on.
        legs.PushBack(*front);
        // `position` is a by-value copy, so moving it on affects only the legs built below.
        position = front->GetDestinationPosition(camera);
    }

    // With no route to a different well, a unit inside a well still gets one direct leg; a unit
    // between wells falls through and keeps just the leg added above.
    if (sameWell || (route.IsEmpty() && fromBody))
    {
        // A unit already on its way out is shown finishing that exit, toward the jump target of
        // its current leg.
        if (front && front->exitGravityWell && from == segment.owner)
            legs.PushBack(MakeExitGravityWellPreviewSegment(*fromBody, segment, position, front->hyperspaceTarget));
        else
            legs.PushBack(segment.MakeMoveSegment(destination));
        return;
    }

    // A jump for each hop; the route's last gravity well gets no leg of its own.
    Entity* current = EffectiveOrbitBodyOf(*from);
    // From A with the route B, C this appends four legs: exit A, jump A to B, exit B, jump B to C.
    for (Entity* hop : route)
    {
        if (current)
        {
            legs.PushBack(MakeExitGravityWellPreviewSegment(*current, segment, position, hop));
            position = legs.Back().GetDestinationPosition(camera);
            legs.PushBack(MakeHyperspacePreviewSegment(*current, hop, segment, position));
            position = legs.Back().GetDestinationPosition(camera);
        }
        current = hop;
    }
}

// The parameter `target` hides the segment's own member of that name, so the result depends on the
// entity passed in.
OrderLineKind IOrder::OrderSegment::GetLineKind(Entity* target, Entity* from) const
{
    if (order == OrderType::None)
        return OrderLineKind::None;
    const IHyperspace* hyperspace = owner ? owner->GetIHyperspace() : nullptr;
    // Tested before the order type, so an attack on a target in another well counts as leaving,
    // not as an attack. Either end lying in another well is enough.
    if (target && hyperspace &&
        (IsTargetInAnotherGravityWell(target, *hyperspace) || IsTargetInAnotherGravityWell(from, *hyperspace)))
        return OrderLineKind::LeavesGravityWell;
    switch (order)
    {
    case OrderType::Attack:
    case OrderType::AttackAuto:
    case OrderType::Bomb:
    case OrderType::BombAuto:
        return OrderLineKind::Attack;
    // Everything else lands here, including abilities and docking, not just moves.
    default:
        return OrderLineKind::InGravityWell;
    }
}

} // namespace Velk

/*
 * Gathers the entities that an action on several targets may affect. Each public function first
 * builds its own candidate list, either from an orbit body and what it holds or from what a source
 * commands, then appends to the caller's list the candidates that are alive and pass the filter.
 * Candidates and results are separate lists, so appending never disturbs the walk, and the order
 * of gathering decides who gets in when a limit applies.
 */
#include "game/abilities/targeting/TargetCollections.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/SweptSphere.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/planets/modules/IRefinery.h"
#include "game/player/IPlayer.h"
#include "game/units/cargo/ITradePort.h"
#include "game/units/combat/IDamage.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

// Null when the entity is no child; a child's own answer is passed on as it is.
Entity* GetOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

/// The orbit body, then every entity of its own space.
EntityList GatherOrbitBodyCandidates(Entity* orbitBody)
{
    EntityList candidates;
    if (!orbitBody)
        return candidates;
    // The body comes first, so under a limit it is tested before anything it holds.
    candidates.PushBack(orbitBody);
    if (const IParent* parent = orbitBody->GetIParent())
        IParent::CollectDescendants(candidates, *parent, false);
    return candidates;
}

bool IsFull(const EntityList& out, int maxCount)
{
    // At or above the limit counts as full: a list that arrives with five entries and a limit of
    // three takes no more.
    return maxCount != -1 && out.GetCount() >= maxCount;
}

/// Meets the column from `from` to `to` of the radius; an entity without a place meets nothing.
bool MeetsColumn(Entity& candidate, const GalaxyPosition& from, const GalaxyPosition& to, float radius)
{
    const ISpatial* spatial = candidate.GetISpatial();
    if (!spatial)
        return false;
    SweptSphere column;
    // Both the column's end and the candidate's centre are offsets from `from`, so the two shapes
    // share one frame.
    column.end = GalaxyPosition::GetVectorTo(from, to);
    column.radius = radius;
    const Sphere bounds(GalaxyPosition::GetVectorTo(from, spatial->GetBasis().position), spatial->GetRadius());
    return SweptSphereIntersectsSphere(column, bounds);
}

} // namespace

void CollectTargetsAtOrbitBody(const TargetFilter& filter, EntityList& out, Entity& centre, Entity* player)
{
    // The centre acts as user, no range origin is given and the default range info has mode None,
    // so distance plays no part here.
    for (Entity* candidate : GatherOrbitBodyCandidates(GetOrbitBodyOf(centre)))
        if (!IsEntityDead(*candidate) &&
            filter.IsValidTarget(candidate, &centre, player, nullptr, false, nullptr, TargetRangeInfo()))
            out.PushBack(candidate);
}

void CollectTargetsInRadius(const TargetFilter& filter, EntityList& out, Entity* user, Entity* player, Entity& centre,
                            float radius, int maxCount)
{
    if (!user)
        return;
    // The range counts from the centre, not from the user, who may be elsewhere.
    const TargetRangeInfo withinRadius{radius, TargetRangeMode::Distance};
    for (Entity* candidate : GatherOrbitBodyCandidates(GetOrbitBodyOf(centre)))
    {
        // Asked before each candidate, so with a limit of three and two entries already held, at
        // most one is added.
        if (IsFull(out, maxCount))
            return;
        if (!IsEntityDead(*candidate) &&
            filter.IsValidTarget(candidate, user, player, &centre, false, nullptr, withinRadius))
            out.PushBack(candidate);
    }
}

void CollectTargetsInColumn(const TargetFilter& filter, EntityList& out, Entity* user, Entity* player, Entity& holder,
                            Entity& target, float radius, int maxCount)
{
    // The column needs a place at both ends; without either one nothing is collected.
    const ISpatial* from = user ? user->GetISpatial() : nullptr;
    const ISpatial* to = target.GetISpatial();
    if (!from || !to)
        return;

    Entity* orbitBody = GetOrbitBodyOf(holder);
    EntityList candidates;
    // The target leads the list, so with a limit of one and an empty list a passing target is the
    // sole result. Nothing removes duplicates, so it comes up again if the body's descendants
    // include it.
    candidates.PushBack(&target);
    if (orbitBody && orbitBody == user)
        candidates.PushBack(orbitBody);
    if (const IParent* parent = orbitBody ? orbitBody->GetIParent() : nullptr)
        IParent::CollectDescendants(candidates, *parent, false);

    const GalaxyPosition start = from->GetBasis().position;
    const GalaxyPosition end = to->GetBasis().position;
    for (Entity* candidate : candidates)
    {
        if (IsFull(out, maxCount))
            return;
        if (IsEntityDead(*candidate) || !MeetsColumn(*candidate, start, end, radius))
            continue;
        // The range mode is None because the column test has already settled distance.
        if (filter.IsValidTarget(candidate, user, player, &holder, false, nullptr, TargetRangeInfo()))
            out.PushBack(candidate);
    }
}

void CollectLinkedTargets(const TargetFilter& filter, EntityList& out, Entity* source)
{
    if (!source)
        return;
    EntityList candidates;
    // This check guards the squad owner pointer, which is used below without a null test; the port
    // and the refinery are tested through their own pointers.
    if (CanEntityHaveSquads(*source))
        for (Entity* squad : source->GetISquadOwner()->GetSquads())
            candidates.Append(squad->GetISquad()->GetFighters());
    if (const ITradePort* port = source->GetITradePort())
        candidates.Append(port->GetCargoShipController().GetCargoShips());
    if (const IRefinery* refinery = source->GetIRefinery())
        candidates.Append(refinery->GetCargoShipController().GetCargoShips());

    // Ownership is judged from the owner's side; were this null, the filter would accept every
    // ownership.
    Entity* player = GetOwnerPlayer(source);
    for (Entity* candidate : candidates)
        if (!IsEntityDead(*candidate) &&
            filter.IsValidTarget(candidate, source, player, source, false, nullptr, TargetRangeInfo()))
            out.PushBack(candidate);
}

} // namespace Velk

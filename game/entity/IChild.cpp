/*
 * Answers where an entity sits from a cache of its nearest ancestor of each kind, found by walking
 * up the parent links. RefreshAncestors fills that cache and recurses through live and dead
 * children, so it has to run after a link changes and before a lookup relies on the new place. The
 * star and effective orbit body lookups go beyond the cache and follow front moves, jumps, orders
 * and carriers.
 */
#include "game/entity/IChild.h"

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{
namespace
{

/// What an entity of each kind answers.
constexpr EnumArray<AncestorKind, EntityInterface> interfacesOfKinds = {
    {EntityInterface::IStar, EntityInterface::IPlanet, EntityInterface::IOrbitBody}};

} // namespace

Entity* IChild::FindStar(int movesLeft) const
{
    if (Entity* star = FindAncestorOfKind(AncestorKind::Star, true))
        return star;

    // In flight with no star above it: the star at both ends of the front move, if they share one.
    const IMove* move = owner.GetIMove();
    const IMove::MoveSegment* front = move && owner.GetIOrder() ? move->GetFrontSegment() : nullptr;
    // Each hop to another entity spends one of movesLeft, so two ships that target each other end
    // in null instead of recursing without end.
    if (!front || !front->target || movesLeft == 0)
        return nullptr;
    Entity* targetStar = FindStarOf(*front->target, movesLeft - 1);
    if (!front->hyperspaceSource)
        return targetStar;
    // A jump has a star only if both ends resolve to the same one; two ends without a star also
    // compare equal and give null.
    return targetStar == FindStarOf(*front->hyperspaceSource, movesLeft - 1) ? targetStar : nullptr;
}

Entity* IChild::GetEffectiveOrbitBody() const
{
    Entity* body = nullptr;
    const IHyperspace* hyperspace = owner.GetIHyperspace();
    const IOrder* orders = owner.GetIOrder();
    const IOrder::OrderSegment* frontOrder = orders ? orders->GetFrontOrder() : nullptr;
    // A charging drive counts as not yet jumping, so such an entity is still placed by its front
    // order, its carrier or its own orbit body.
    if (hyperspace && hyperspace->GetState() != HyperspaceState::None &&
        hyperspace->GetState() != HyperspaceState::Charging)
        body = GetEntityOrbitBodySeenBy(&owner, owner, true);
    else if (frontOrder && frontOrder->order == OrderType::ForceHyperspace)
        body = frontOrder->target;
    else if (const ISquad* squad = parent ? nullptr : owner.GetISquad(); squad && squad->GetSquadOwner())
    {
        // A launched squad belongs where its carrier does.
        const IChild* carrier = squad->GetSquadOwner()->GetIChild();
        // Asking for the carrier's effective body, not its plain one, sends the squad's answer
        // along with a carrier that is itself in a jump.
        body = carrier ? carrier->GetEffectiveOrbitBody() : nullptr;
    }
    // A branch that was taken but found no body, such as a forced jump without a target, also
    // falls back to the plain orbit body.
    return body ? body : GetOrbitBody();
}

Entity* IChild::FindAncestorOfKind(AncestorKind kind, bool includeSelf) const
{
    // Invalid is -1 and Count is one past the last slot, so either would index outside both arrays
    // below.
    if (kind <= AncestorKind::Invalid || kind >= AncestorKind::Count)
        return nullptr;
    if (includeSelf && owner.Answers(interfacesOfKinds[kind]))
        return &owner;
    return ancestors[std::size_t(kind)];
}

Entity* IChild::WalkToAncestorOfKind(AncestorKind kind) const
{
    for (Entity* ancestor = parent; ancestor;)
    {
        if (IsOfKind(*ancestor, kind))
            return ancestor;
        // An ancestor that is no child has been tested by now and ends the walk as the top of the
        // tree.
        const IChild* link = ancestor->GetIChild();
        ancestor = link ? link->parent : nullptr;
    }
    return nullptr;
}

void IChild::RefreshAncestors()
{
    for (std::size_t kind = 0; kind < ancestors.size(); ++kind)
        ancestors[kind] = WalkToAncestorOfKind(AncestorKind(kind));
    // The count advances even when the same ancestors are found again, so a value cached against
    // it may be recomputed needlessly but is not kept too long.
    ++ancestryChanges;

    const IParent* held = owner.GetIParent();
    if (!held)
        return;
    // A ship that moves from one planet to another takes its squads along: their own links are
    // unchanged, but their cached planet is not.
    for (const EntityList* below : {&held->GetChildren(), &held->GetDeadChildren()})
        for (Entity* child : *below)
            if (IChild* link = child->GetIChild())
                link->RefreshAncestors();
}

bool IChild::IsOfKind(Entity& entity, AncestorKind kind)
{
    return kind > AncestorKind::Invalid && kind < AncestorKind::Count && entity.Answers(interfacesOfKinds[kind]);
}

void IChild::UpdateParentLists(ParentListUpdate update)
{
    if (!parent)
        return;

    // The holder and its lists are fetched before RemoveChild, which can change the parent link
    // that AddChild would otherwise need.
    Entity& holder = *parent;
    IParent* lists = holder.GetIParent();
    if (!lists)
        return;
    lists->RemoveChild(owner);
    if (update == ParentListUpdate::Refile)
        lists->AddChild(owner);
}

void IChild::DescribeState(Fields& fields)
{
    // Only the link is described, so after a load RefreshAncestors must still run before the
    // cached ancestors are right.
    if (!fields.IsSumming())
        DescribeEntityRef(fields, "parent", parent, EntityKinds::parent);
}

Entity* IChild::FindStarOf(Entity& entity, int movesLeft)
{
    const IChild* child = entity.GetIChild();
    return child ? child->FindStar(movesLeft) : nullptr;
}

Entity* GetEntityStar(Entity* entity)
{
    IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetStar() : nullptr;
}

Entity* GetEntityOrbitBody(Entity* entity)
{
    if (!entity)
        return nullptr;
    if (const IChild* child = entity->GetIChild())
        return child->GetOrbitBody();
    // Without a place in the tree there is nothing above the entity, so it can only be its own
    // orbit body.
    return entity->Answers(EntityInterface::IOrbitBody) ? entity : nullptr;
}

} // namespace Velk

/*
 * Holds a member's link to its formation and turns its slot into a place in the galaxy. The slot
 * is kept in the formation's own axes, so a change of facing needs no new layout:
 * GetFormationPosition turns it by the current direction and adds it to the leader's position.
 */
#include "game/units/fleets/IFormationMember.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/fleets/IFormation.h"

namespace Velk
{

IFormationMember::IFormationMember(Entity& owner, const IFormationMemberDefinition& definition)
    : owner(owner), definition(definition)
{}

void IFormationMember::DrawFormationConnection(const DebugFigureView& view) const
{
    if (Entity* leader = GetFormationLeader())
        view.DrawConnection(owner, *leader, DebugFigureView::connectionColor);
}

Entity* IFormationMember::GetFormationLeader() const
{
    // Can be null even within a formation, since joining sets no leader.
    return formation ? formation->GetIFormation()->GetLeader() : nullptr;
}

void IFormationMember::SetFormation(Entity* newFormation)
{
    // Joining the same formation again would otherwise reset the slot to zero.
    if (formation == newFormation)
        return;
    // Leaving comes before joining; RemoveShip and AddShip set the link themselves, so it is not
    // assigned here.
    if (formation)
        formation->GetIFormation()->RemoveShip(owner, true);
    if (newFormation)
        newFormation->GetIFormation()->AddShip(owner);
}

Vector3 IFormationMember::GetSlotOffsetForOrder(const IOrder::OrderSegment* segment) const
{
    if (!formation)
        return offset;
    const Vector3 direction = segment ? segment->formationDirection : owner.GetISpatial()->GetBasis().rotation.forward;
    // An offset of (250, 0, -1500) becomes 250 to the right of the leader and 1500 behind it.
    return offset * formation->GetIFormation()->GetFormationBasis(direction);
}

Vector3 IFormationMember::GetFormationOffset() const
{
    const IOrder* order = owner.GetIOrder();
    return GetSlotOffsetForOrder(order ? order->GetFirstTargetedOrder() : nullptr);
}

GalaxyPosition IFormationMember::GetFormationPosition() const
{
    // The leader's own slot is zero after a layout, so it belongs where it stands.
    Entity* leader = GetFormationLeader();
    if (!leader)
        return owner.GetISpatial()->GetBasis().position;
    return leader->GetISpatial()->GetBasis().position.Add(GetFormationOffset());
}

void IFormationMember::DescribeState(Fields& fields)
{
    fields("formation", ArchivableEntityPtr(formation, EntityKinds::formation));
    fields("moveWithFormation", moveWithFormation);
    fields("offset", offset, galaxyDistance);
}

} // namespace Velk

#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

class DebugFigureView;
class Entity;
class Fields;
struct IFormationMemberDefinition;

/// A ship's or a module's side of the formations: the formation it stands in, its slot there and whether it waits
/// for the formation before it jumps.
class IFormationMember
{
public:
    IFormationMember(Entity& owner, const IFormationMemberDefinition& definition);
    virtual ~IFormationMember() = default;

    Entity& GetEntity() const { return owner; }
    const IFormationMemberDefinition& GetFormationMemberDefinition() const { return definition; }

    /// The formation entity; null for none.
    Entity* GetFormation() const { return formation; }
    Entity* GetFormationLeader() const;

    /// The slot relative to the leader, along the formation's right, up and forward axes.
    const Vector3& GetOffset() const { return offset; }
    void SetOffset(const Vector3& newOffset) { offset = newOffset; }

    /// Leaves the formation it stands in, which goes once it is empty, and joins the new one; null joins none.
    void SetFormation(Entity* newFormation);

    /// The slot along the galaxy's axes, for a formation that faces the order's direction: without an order, the
    /// member's own facing.
    Vector3 GetSlotOffsetForOrder(const IOrder::OrderSegment* segment) const;

    /// The slot for the member's first order that has a target.
    Vector3 GetFormationOffset() const;

    /// Where the member belongs: its slot at the leader, or where it stands without a formation.
    GalaxyPosition GetFormationPosition() const;

    bool GetMoveWithFormation() const { return moveWithFormation; }
    void SetMoveWithFormation(bool move) { moveWithFormation = move; }

    /// For the developer overlay: a line between the drawn places of the member and its leader, when the view drew
    /// both in this frame.
    void DrawFormationConnection(const DebugFigureView& view) const;

    /// "formation", "moveWithFormation", then "offset".
    void DescribeState(Fields& fields);

private:
    friend class IFormation;

    Vector3 offset;
    Entity& owner;
    const IFormationMemberDefinition& definition;
    Entity* formation = nullptr;
    bool moveWithFormation = false;
};

} // namespace Velk

#pragma once

#include "game/entity/EntityInterface.h"
#include "game/rules/PendingSetting.h"

namespace Velk
{

class DebugFigureView;
class Entity;
class Fields;
struct IFleetMemberDefinition;

/// A ship's side of the fleets: the fleet it belongs to, and whether it joins one of its player's fleets by itself
/// where it arrives.
class IFleetMember
{
public:
    IFleetMember(Entity& owner, const IFleetMemberDefinition& definition);
    virtual ~IFleetMember() = default;

    Entity& GetEntity() const { return owner; }

    /// The fleet entity; null for none.
    Entity* GetFleet() const { return fleet; }
    Entity* GetFleetLeader() const;
    bool IsFleetLeader() const;

    /// For the developer overlay: a line between the drawn places of the ship and its fleet's leader, when the view
    /// drew both in this frame.
    void DrawFleetConnection(const DebugFigureView& view) const;

    /// Only a ship of war that has no fleet, and whose player wants it and does not leave it to the computer, joins
    /// one by itself.
    bool CanAutoJoinFleet() const;

    /// Joins the fleet of its player at its orbit body in which the most ships of its kind are; false when it joins
    /// none.
    bool AutoJoinFleetAtOrbitBody();

    bool IsAutoJoinFleetEnabled() const { return isAutoJoinFleetEnabled; }
    void SetAutoJoinFleetEnabled(bool enabled) { isAutoJoinFleetEnabled = enabled; }

    /// The switches that the local player's commands have asked for.
    PendingSetting<bool>& GetPendingAutoJoinSwitches() { return pendingAutoJoinSwitches; }

    /// "fleet", then "isAutoJoinFleetEnabled".
    void DescribeState(Fields& fields);

private:
    friend class IFleet;

    Entity& owner;
    Entity* fleet = nullptr;
    bool isAutoJoinFleetEnabled = true;
    PendingSetting<bool> pendingAutoJoinSwitches;
};

/// False for null and for an entity that is in no fleet.
bool IsEntityFleetLeader(Entity* entity);

} // namespace Velk

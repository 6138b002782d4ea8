#pragma once

#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/rules/PendingSetting.h"
#include "game/units/fleets/records/CohesionRange.h"

namespace Velk
{

class Entity;
class Fields;
class Galaxy;
struct IFleetDefinition;

/// A player's group of ships under one leader, who gives the group its owner and its formation. A fleet lives while
/// it has ships: the removal of its last one takes it out of the galaxy.
class IFleet
{
public:
    IFleet(Entity& owner, const IFleetDefinition& definition);
    virtual ~IFleet();

    IFleet(const IFleet&) = delete;
    IFleet& operator=(const IFleet&) = delete;

    Entity& GetEntity() const { return owner; }
    const EntityList& GetShips() const { return ships; }
    Entity* GetLeader() const { return leader; }
    int GetIconIndex() const { return iconIndex; }
    PipCloudContainer& GetPipClouds() { return pipClouds; }

    /// Not saved: a loaded fleet has its definition's.
    CohesionRange GetCohesionRange() const { return cohesionRange; }
    void SetCohesionRange(CohesionRange range) { cohesionRange = range; }

    /// The ranges that the local player's commands have asked for.
    PendingSetting<CohesionRange>& GetPendingCohesionRanges() { return pendingCohesionRanges; }

    /// The fleet takes exactly these ships, each leaving the fleet it was in, under the leader. An empty list
    /// empties the fleet and takes it out of the galaxy.
    void SetShips(Entity* newLeader, const EntityList& newShips);

    void AddShip(Entity& ship);
    void AddShipWithoutRefresh(Entity& ship);

    /// A leader that leaves hands the fleet to the best of the others.
    void RemoveShip(Entity& ship, bool removeEmptyFleet);
    void RemoveAllShips(bool removeEmptyFleet);

    /// The fleet takes the leader's owner and its formation.
    void SetLeader(Entity* ship);

    /// The ships stand in the leader's formation and fall back to their slots after automatic actions.
    void UpdateMembers();

    /// After a load: the members, which the pip clouds never save, are filed in the clouds of their kinds again.
    void RebuildPipCloudMembers();

    /// "ships", "leader", "pipCloudContainer", then "iconIndex". The cohesion range is not saved.
    void DescribeState(Fields& fields);

private:
    bool Contains(const Entity& ship) const { return ships.Contains(&ship); }

    /// The cloud of the ship's kind as the local player sees it; none for a ship without a kind.
    void AddToPipCloud(Entity& ship);

    Entity& owner;
    const IFleetDefinition& definition;
    EntityList ships; ///< In the order in which they joined.
    Entity* leader = nullptr;
    CohesionRange cohesionRange;
    PendingSetting<CohesionRange> pendingCohesionRanges;
    PipCloudContainer pipClouds;
    int iconIndex = 0;
};

/// A new fleet of the ships, in the galaxy of their leader, the best of them when none is given; null for no ships.
Entity* CreateFleet(const EntityList& ships, Entity* leader = nullptr);

/// The candidates at the orbit body become a fleet; null when none is there.
Entity* CreateFleetAtOrbitBody(Entity& orbitBody, const EntityList& candidates);
void CreateFleetsAtOrbitBodies(EntityList& out, const EntityList& orbitBodies, const EntityList& candidates);

/// The best ship of those at the orbit body where most of them are; null for none.
Entity* ChooseFleetLeader(const EntityList& ships);

/// Whether `a` goes before `b` among leaders: capital ships by level, frigates by damage, capital ships first. It is
/// no strict order, so sort by it with the list's merge sort.
bool IsBetterFleetLeader(Entity& a, Entity& b);

/// The orbit body where a ship counts as being for its fleet: where it is, or, in flight, where it jumps to.
Entity* GetFleetOrbitBody(Entity& ship);

/// Whether the ships are all of the fleet of the first one's leader.
bool AreShipsOfOneFleet(const EntityList& ships);

/// Whether the leader of every ship's fleet is among the ships.
bool AreAllFleetLeadersInList(const EntityList& ships);

/// Ships ordered without their fleet's leader leave their fleets, unless the order takes them to the leader's orbit
/// body.
void DetachShipsFromFleetsForOrder(const EntityList& ships, Entity* target);

} // namespace Velk

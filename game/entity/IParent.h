#pragma once

#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class IChild;

/// The downward side of an entity that can hold others: every live child in one list and the live ones of five kinds
/// in lists of their own, and the children that were dead when they came. The lists own nothing. Every entity of a
/// kind list is in children, and none is both in children and among the dead.
class IParent
{
public:
    explicit IParent(Entity& owner) : owner(owner) {}

    /// The live children leave first, and so do the dead ones, so that none keeps a link to a freed parent.
    virtual ~IParent();

    Entity& GetEntity() const { return owner; }

    /// The child must have an IChild part. The lists are not searched first: callers remove before they add.
    void AddChild(Entity& child);

    /// Whatever lists hold the child let it go, and its parent link is cleared in any case.
    IChild* RemoveChild(Entity& child);

    /// The dead children stay.
    void RemoveAllChildren();

    /// The children that are not orbit bodies, each followed by all it holds; then, with `includeDead`, the parent's
    /// dead children. On a star or planet: the ships and craft of that body's own space.
    static void CollectDescendants(EntityList& out, const IParent& parent, bool includeDead);

    /// Every child, each followed by all it holds, then with `includeDead` the dead children.
    void CollectAllDescendants(EntityList& out, bool includeDead) const;

    const EntityList& GetChildren() const { return children; }
    const EntityList& GetPlanets() const { return planets; }
    const EntityList& GetCapitalShips() const { return capitalShips; }

    /// The capital ships, then the frigates, in order of arrival.
    const EntityList& GetCapitalShipsAndFrigates() const { return capitalShipsAndFrigates; }
    const EntityList& GetSensorShips() const { return sensorShips; }
    const EntityList& GetResourceAsteroids() const { return resourceAsteroids; }
    const EntityList& GetDeadChildren() const { return deadChildren; }

    /// The seven lists under their keys, each summed as its identifiers.
    void DescribeState(Fields& fields);

    /// The sum of the lists as DescribeState gives it, for a class whose checksum is not the sum of its state.
    std::uint32_t GetChildrenCheckSum();

private:
    void AddToKindLists(Entity& child);
    void RemoveFromKindLists(Entity& child);

    Entity& owner;
    EntityList children;
    EntityList planets;
    EntityList capitalShips;
    EntityList capitalShipsAndFrigates;
    EntityList sensorShips;
    EntityList resourceAsteroids;
    EntityList deadChildren;
    bool isBeingDestroyed = false;
};

/// Capital ships, squads, and frigates that carry no cargo.
bool IsSensorShip(Entity& entity);

/// The child leaves the parent that it has, unless that is `newParent`, and joins `newParent`.
void MoveToParent(Entity& child, Entity& newParent);

} // namespace Velk

#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/PointerSet.h"
#include "game/entity/records/EntityType.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/planets/IOrbitBody.h"

namespace Velk
{

class Entity;
class Galaxy;
class IShipPhysics;
class ISpatialModification;

/// Moves the ships and the strike craft by their ship physics, and keeps the ships of every gravity well from passing
/// through each other and through the bodies they orbit; every hundredth tick it also steers movers away from the
/// collisions ahead of them. Collision work is local: an entity is only tested against the others of its collision
/// bubble. Of its own it holds the roll step that its galaxy's first pass fixes, and the arrays of what its physics
/// passes move.
class DynamicsSystem final : public GalaxyPass
{
public:
    explicit DynamicsSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// As an entity joins its type's list: a capital ship, frigate, fighter or entry vehicle that has ship physics and
    /// a place to move joins the end of its physics pass, which walks them in the order of that list.
    void AddEntity(Entity& entity);

    /// As the entity leaves its type's list. It is passed over from now on, and its entry goes before the next pass
    /// or the next entity to join, whichever comes first, with those of all that left meanwhile.
    void RemoveEntity(Entity& entity);

    /// When the galaxy ends, before every entity leaves.
    void LetGoOfAllEntities();

    /// The largest change of a ship's roll in one pass, radians: fixed by the dt of the galaxy's first pass.
    float GetMaxRollStep(float dt);

    /// Every capital ship, then every frigate, in list order.
    void UpdateShipPhysics(float dt);

    /// Every fighter, then every entry vehicle.
    void UpdateCraftPhysics(float dt);

    /// For every planet, then every star: the bodies' bounds are refreshed and the overlaps of each bubble resolved,
    /// and with `avoid` the movers swerve from what lies on their way.
    void UpdateCollisions(bool avoid);

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// The pairs of entities that the last collision pass tested; only for measuring it.
    int GetPairsTestedInLastPass() const { return pairsTestedInLastPass; }

    /// The body's collision bounds, then those of each of its children. Only collision avoidance tests the movers'
    /// path volumes, so without `withPaths` only the boxes are refreshed.
    static void RefreshCollisionBounds(Entity& body, bool withPaths);

    /// Every pair of a bubble with a moving member is tested once, the moving one first. The walk of each bubble ends
    /// at its first entity that cannot move, as the movers lead. Pairs whose spheres lie apart cannot collide and are
    /// passed over; returns the number of pairs tested.
    static int ResolveBubbleCollisions(const DynamicVector<IOrbitBody::CollisionBubble>& bubbles);

    /// Tests the mover `entity` against `other`; on an overlap both are pushed apart, unless `other` holds still, and
    /// the answer is true.
    static bool CollidePair(Entity& entity, Entity& other);

    /// Each mover of the bubbles faster than a unit a second swerves from the nearest entity on its way; a ship of the
    /// body that faces none any more drops its swerve.
    static void UpdateCollisionAvoidance(Entity& body, const DynamicVector<IOrbitBody::CollisionBubble>& bubbles);

    /// The nearest entity of the list, surface to surface, on the mover's way, and its orbit body when that is an
    /// obstacle: the mover swerves from it.
    static void AvoidNearestCollision(Entity& mover, const EntityList& entities);

private:
    /// What a physics pass moves of one entity, found once as it joins, so that the pass walks one array and touches
    /// of each entity only what moving it reads.
    struct PhysicsMover
    {
        Entity* entity = nullptr;
        IShipPhysics* physics = nullptr;
        ISpatialModification* spatial = nullptr;
    };

    using PhysicsMovers = DynamicVector<PhysicsMover>;

    void UpdateCollisionsAt(Entity& body, bool avoid);
    void UpdatePhysicsOf(PhysicsMovers& movers, float dt);

    /// The pass's list of the type, or null for a type that no physics pass moves.
    PhysicsMovers* FindMoversOf(EntityType type);

    /// Drops the entries of the entities that have left, by address alone: they may be no more.
    void DropLeftMovers();

    Galaxy& galaxy;
    PhysicsMovers capitalShips;
    PhysicsMovers frigates;
    PhysicsMovers fighters;
    PhysicsMovers entryVehicles;
    PointerSet leftMovers;     ///< Entities that have left since their entries were last dropped.
    float maxRollStep = -1.0f; ///< Below 0 until the first pass of ship steering.
    int pairsTestedInLastPass = 0;
};

} // namespace Velk

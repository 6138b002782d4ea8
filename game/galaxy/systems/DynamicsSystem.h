#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/planets/IOrbitBody.h"

namespace Velk
{

class Entity;
class Galaxy;

/// Keeps the ships of every gravity well from passing through each other and through the bodies they orbit. Work is
/// local: an entity is only tested against the others of its collision bubble. It holds no state of its own.
class DynamicsSystem final : public GalaxyPass
{
public:
    explicit DynamicsSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// The largest change of a ship's roll in one pass, radians: fixed by the dt of the galaxy's first pass.
    float GetMaxRollStep(float dt);

    /// For every planet, then every star: the bodies' bounds are refreshed and the overlaps of each bubble resolved.
    void UpdateCollisions();

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// The body's collision bounds, then those of each of its children.
    static void RefreshCollisionBounds(Entity& body);

    /// Every pair of a bubble with a moving member is tested once, the moving one first. The walk of each bubble ends
    /// at its first entity that cannot move, as the movers lead.
    static void ResolveBubbleCollisions(const DynamicVector<IOrbitBody::CollisionBubble>& bubbles);

    /// Tests the mover `entity` against `other`; on an overlap both are pushed apart, unless `other` holds still.
    static void CollidePair(Entity& entity, Entity& other);

private:
    void UpdateCollisionsAt(Entity& body);

    Galaxy& galaxy;
    float maxRollStep = -1.0f; ///< Below 0 until the first pass of ship steering.
};

} // namespace Velk

#pragma once

#include "engine/foundation/math/Vector3.h"

namespace Velk
{

class Entity;

// Measures between entities. Each entity must answer ISpatial; differences between positions are the galaxy's
// sector-aware ones.

/// 0 between an entity and itself. Otherwise the distance between their positions, less both radii when asked, so
/// that entities that overlap are a negative distance apart.
float GetDistanceBetweenEntities(bool isLessRadii, Entity& a, Entity& b);

/// From `from`'s position to `to`'s.
Vector3 GetVectorBetweenEntities(Entity& from, Entity& to);

/// The target lies within the angle, radians, of the viewer's heading. A target at the viewer's own position lies 90
/// degrees off it.
bool IsEntityWithinAngle(Entity& viewer, float maxAngle, Entity& target);

/// The direction lies within the angle of the entity's heading; a direction of no length lies 90 degrees off it.
bool IsDirectionWithinAngle(Entity& entity, const Vector3& direction, float maxAngle);

/// The same test, as the movement asks it of a ship turning to a direction.
inline bool IsEntityFacingDirection(Entity& entity, const Vector3& direction, float maxAngle)
{
    return IsDirectionWithinAngle(entity, direction, maxAngle);
}

/// The vector flattened into the plane of the entity's gravity well; unchanged without an orbit body.
Vector3 ProjectOntoOrbitBodyPlane(Entity& entity, const Vector3& vector);

} // namespace Velk

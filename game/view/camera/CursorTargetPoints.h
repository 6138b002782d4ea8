#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"

namespace Velk
{

class Entity;

/// The target of an order to a point in space: a point relative to an entity, usually the orbit body whose gravity
/// well holds it, given as an offset in the entity's plane and a height above that plane.
struct CommandTarget
{
    Entity* entity = nullptr;
    bool useOffset = false; ///< The point lies away from the entity's centre.
    Vector3 offset;         ///< Galaxy units, in the entity's plane.
    float height = 0.0f;    ///< Along the entity's up axis; negative below the plane.
};

/// A ray from the camera's eye through the point under the cursor.
struct CursorRay
{
    GalaxyPosition origin;
    Vector3 direction; ///< A unit vector.
};

/// From the entity's centre.
Vector3 GetTargetOffsetPoint(const CommandTarget& target);

/// The zero position for a target without an entity in space.
GalaxyPosition GetTargetPosition(const CommandTarget& target);

/// Where the ray meets the plane through the entity's frame, raised by the height along its up axis: the point of
/// the plane under it, and its offset from the centre, kept within the distances when clamped. False, with the
/// outputs untouched, when the ray runs along the plane or meets it behind the eye.
bool GetCursorPointOnEntityPlane(const CursorRay& ray, const GalaxyBasis& entityFrame, GalaxyPosition* outPosition,
                                 Vector3* outOffset, float height, float minDistance, float maxDistance,
                                 bool clampDistance);

/// How far along the entity's up axis the ray passes above the point at the offset and height, measured on the plane
/// through that point that faces the viewing axis, up to the largest height. False, with the output untouched, when
/// the ray runs along that plane or meets it behind the eye.
bool GetCursorHeightAboveEntity(const CursorRay& ray, const Vector3& viewingAxis, const GalaxyBasis& entityFrame,
                                float* outHeight, const Vector3& offset, float height, float maxHeight);

} // namespace Velk

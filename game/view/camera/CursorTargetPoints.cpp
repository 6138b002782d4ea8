/*
 * Turns the ray under the cursor into a place or a height relative to an entity, and a stored
 * target back into a galaxy position. The cursor functions first take the entity's centre relative
 * to the ray's origin, so the plane arithmetic runs on small vectors from the eye. Both then go
 * through IntersectPlane and write their outputs only after it has found a distance.
 */
#include "game/view/camera/CursorTargetPoints.h"

#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"

#include <optional>

namespace Velk
{
namespace
{

/// A ray that meets a plane at a smaller cosine counts as running along it.
constexpr float parallelCosine = 0.0001f;

/// The distance along the ray from the eye to the plane through the point, both relative to the eye; none when the
/// ray runs along the plane or meets it behind the eye.
std::optional<float> IntersectPlane(const Vector3& direction, const Vector3& normal, const Vector3& point)
{
    // For unit vectors this is the cosine of the angle between ray and normal, and it is negative
    // when the ray runs against the normal. An eye 10 above a plane looking down at 30 degrees has
    // a cosine of -0.5 and a point term of -10, so the distance is 20.
    const double cosine = Vector3::DotUnrounded(direction, normal);
    if (std::abs(cosine) <= parallelCosine)
        return std::nullopt;
    const float distance = float(Vector3::DotUnrounded(point, normal) / cosine);
    if (distance < 0.0f)
        return std::nullopt;
    return distance;
}

} // namespace

Vector3 GetTargetOffsetPoint(const CommandTarget& target)
{
    // Without an entity in space the height is measured along the world's Y axis.
    const ISpatial* spatial = target.entity ? target.entity->GetISpatial() : nullptr;
    const Vector3 up = spatial ? spatial->GetBasis().rotation.up : Vector3::UnitY();
    return target.offset + up * target.height;
}

GalaxyPosition GetTargetPosition(const CommandTarget& target)
{
    const ISpatial* spatial = target.entity ? target.entity->GetISpatial() : nullptr;
    if (!spatial)
        return {};
    const GalaxyPosition& center = spatial->GetBasis().position;
    // Without useOffset the height is ignored along with the offset.
    return target.useOffset ? center.Add(GetTargetOffsetPoint(target)) : center;
}

bool GetCursorPointOnEntityPlane(const CursorRay& ray, const GalaxyBasis& entityFrame, GalaxyPosition* outPosition,
                                 Vector3* outOffset, float height, float minDistance, float maxDistance,
                                 bool clampDistance)
{
    const Vector3& up = entityFrame.rotation.up;
    const Vector3 center = GalaxyPosition::GetVectorTo(ray.origin, entityFrame.position);
    const std::optional<float> along = IntersectPlane(ray.direction, up, center + up * height);
    if (!along)
        return false;

    // Subtracting the raised centre leaves a vector that lies in the plane, so the offset carries
    // no height and outPosition lands on the entity's own plane, not on the raised one.
    const Vector3 inPlane = ray.direction * *along - center - up * height;
    float distance = inPlane.GetLength();
    const Vector3 direction = inPlane.GetNormalized();
    if (clampDistance)
        distance = Clamp(distance, minDistance, maxDistance);

    const Vector3 offset = direction * distance;
    if (outPosition)
        *outPosition = entityFrame.position.Add(offset);
    if (outOffset)
        *outOffset = offset;
    return true;
}

bool GetCursorHeightAboveEntity(const CursorRay& ray, const Vector3& viewingAxis, const GalaxyBasis& entityFrame,
                                float* outHeight, const Vector3& offset, float height, float maxHeight)
{
    const Vector3& up = entityFrame.rotation.up;
    const Vector3 point = GalaxyPosition::GetVectorTo(ray.origin, entityFrame.position) + offset + up * height;
    const std::optional<float> along = IntersectPlane(ray.direction, viewingAxis, point);
    if (!along)
        return false;

    // The hit is measured from a point that is already raised by the height, so the result is a
    // change from that height and not the total. Only the part along the up axis counts.
    const Vector3 alongUp = (ray.direction * *along - point).ProjectOnto(up);
    // The cap applies to the length before the sign returns, so it holds both ways: with a largest
    // height of 50, a hit 80 below the point gives -50.
    if (outHeight)
        *outHeight = Sign(Vector3::DotProduct(up, alongUp)) * Min(alongUp.GetLength(), maxHeight);
    return true;
}

} // namespace Velk

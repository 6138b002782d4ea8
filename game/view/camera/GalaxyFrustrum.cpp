/*
 * Builds the camera's view volume and sorts spheres into outside, inside or intersecting. The
 * shape is kept in the camera's own axes, so it survives moving and turning the camera, but a new
 * field of view, far plane or viewport needs another Build. ClassifySphere brings each position
 * into those axes and reads the near and far planes from the camera at the time of the call.
 */
#include "game/view/camera/GalaxyFrustrum.h"

#include "game/view/camera/GalaxyCamera.h"

#include <cmath>

namespace Velk
{

void GalaxyFrustrum::Build()
{
    const Size size = camera.GetViewportSize();
    // Keeps the former shape and avoids dividing by a height of zero below.
    if (size.height == 0)
        return;

    const float farPlane = camera.GetFarPlane();
    const float halfHeight = float(double(farPlane) * std::tan(double(camera.GetFieldOfView()) / 2.0));
    const float halfWidth = float(double(halfHeight) * size.width / size.height);
    farCorners = {Vector3{-halfWidth, halfHeight, farPlane}, Vector3{halfWidth, halfHeight, farPlane},
                  Vector3{-halfWidth, -halfHeight, farPlane}, Vector3{halfWidth, -halfHeight, farPlane}};

    const auto& [topLeft, topRight, bottomLeft, bottomRight] = farCorners;
    const Vector3 axisPoint{0.0f, 0.0f, farPlane};
    sides = {MakeSidePlane(topLeft, topRight, axisPoint), MakeSidePlane(bottomLeft, bottomRight, axisPoint),
             MakeSidePlane(topRight, bottomRight, axisPoint), MakeSidePlane(topLeft, bottomLeft, axisPoint)};

    const Vector3 center{float((double(topLeft.x) + topRight.x) / 2.0), float((double(bottomLeft.y) + topLeft.y) / 2.0),
                         farPlane / 2.0f};
    // Centred halfway to the far plane and reaching a far corner, the sphere also contains the
    // eye, and so the whole volume.
    boundingSphere = {center, (topLeft - center).GetLength()};
}

GalaxyFrustrum::SidePlane GalaxyFrustrum::MakeSidePlane(const Vector3& a, const Vector3& b, const Vector3& inside)
{
    // Every side passes through the eye, which is the origin here, so two far corners give its
    // normal and its distance is 0. The normal is turned away from the view axis, which makes
    // positive distances lie outside.
    Vector3 normal = Vector3::CrossProduct(a, b).GetDirection();
    if (Vector3::DotProduct(normal, inside) > 0.0f)
        normal = -normal;
    return {normal, 0.0f};
}

FrustumSide GalaxyFrustrum::ClassifySphere(const GalaxyPosition& position, float radius) const
{
    const Vector3 p = camera.ToCameraAxes(GalaxyPosition::GetVectorTo(camera.GetPosition(), position));
    const double nearPlane = camera.GetNearPlane();
    const double farPlane = camera.GetFarPlane();

    // The bounding sphere and the depth range are checked before the four sides.
    if (!Sphere(p, radius).Intersects(boundingSphere) || double(p.z) + radius < nearPlane ||
        double(p.z) - radius > farPlane)
        return FrustumSide::Outside;

    bool isWithinEverySide = true;
    for (const SidePlane& side : sides)
    {
        const double distance = Vector3::DotUnrounded(side.normal, p) + side.distance;
        if (distance > radius)
            return FrustumSide::Outside;
        // For a radius of 5, a distance of 7 is outside, -3 crosses the side and -8 is within it;
        // merely touching a side counts as crossing.
        isWithinEverySide = isWithinEverySide && distance < -double(radius);
    }

    const bool isWithinDepth = double(p.z) + radius<farPlane&& double(p.z) - radius> nearPlane;
    return isWithinEverySide && isWithinDepth ? FrustumSide::Inside : FrustumSide::Intersecting;
}

} // namespace Velk

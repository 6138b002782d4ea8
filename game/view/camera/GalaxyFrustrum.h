#pragma once

#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/Vector3.h"

#include <array>

namespace Velk
{

class GalaxyCamera;
struct GalaxyPosition;

/// How a sphere lies against the view.
enum class FrustumSide
{
    Outside,
    Intersecting,
    Inside,
};

/// The view pyramid of a galaxy camera, in the camera's own axes (x right, y up, z forward) with its apex at the eye,
/// for culling spheres. It has no near or far face: those are tested against the camera's planes directly.
class GalaxyFrustrum
{
public:
    /// A plane through the apex: a point p lies on its outer side by `normal . p`.
    struct SidePlane
    {
        Vector3 normal;
        float distance = 0.0f;
    };

    /// In the order top, bottom, right, left.
    static constexpr int sideCount = 4;

    explicit GalaxyFrustrum(const GalaxyCamera& camera) : camera(camera) {}
    virtual ~GalaxyFrustrum() = default;

    GalaxyFrustrum(const GalaxyFrustrum&) = delete;
    GalaxyFrustrum& operator=(const GalaxyFrustrum&) = delete;

    /// From the camera's field of view, far plane and viewport; a viewport of no height keeps the last pyramid.
    void Build();

    FrustumSide ClassifySphere(const GalaxyPosition& position, float radius) const;

    /// Top left, top right, bottom left, bottom right.
    const std::array<Vector3, 4>& GetFarCorners() const { return farCorners; }

    const Sphere& GetBoundingSphere() const { return boundingSphere; }

private:
    static SidePlane MakeSidePlane(const Vector3& a, const Vector3& b, const Vector3& inside);

    const GalaxyCamera& camera;
    std::array<SidePlane, sideCount> sides{};
    std::array<Vector3, 4> farCorners{};
    Sphere boundingSphere{{}, -1.0f};
};

} // namespace Velk

#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "game/view/camera/GalaxyFrustrum.h"
#include "platform/devices/graphics/Viewport.h"

#include <optional>

namespace Velk
{

/// Where a point falls on the screen: pixels from the viewport's top left, unrounded, and the depth of the projection.
struct ScreenProjection
{
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
};

/// The eye of the galaxy view: a basis in galaxy coordinates, a perspective and the viewport, with the matrices and
/// the frustum made from them. Galaxy positions span sectors too large for floats, so nothing is transformed in
/// absolute coordinates: a position is first taken relative to the camera, and the view matrix holds only the
/// camera's rotation.
class GalaxyCamera : public Record
{
public:
    /// The projected point snaps to the screen's centre from this many pixels away along each axis, so that what the
    /// camera looks at stays exactly in the middle.
    static constexpr int centerSnapPixels = 2;

    GalaxyCamera();
    ~GalaxyCamera() override = default;

    /// The frustum refers to its own camera, so a copy takes the values and keeps its own frustum.
    GalaxyCamera(const GalaxyCamera& other);
    GalaxyCamera& operator=(const GalaxyCamera& other);

    void Describe(Fields& fields) override;

    /// Also makes the view, view-projection and inverse rotation anew.
    void SetBasis(const GalaxyBasis& newBasis);
    const GalaxyBasis& GetBasis() const { return basis; }
    const GalaxyPosition& GetPosition() const { return basis.position; }

    /// Rows: right, up, forward.
    const Matrix33& GetRotation() const { return basis.rotation; }

    /// Radians and galaxy units. They take effect with UpdateProjection and the frustum's Build.
    void SetPerspective(float newFieldOfView, float newNearPlane, float newFarPlane);
    float GetFieldOfView() const { return fieldOfView; }
    float GetNearPlane() const { return nearPlane; }
    float GetFarPlane() const { return farPlane; }

    /// Takes effect with UpdateProjection and the frustum's Build.
    void SetViewport(const Viewport& newViewport) { viewport = newViewport; }
    Size GetViewportSize() const { return viewport.area.GetSize(); }

    /// Draws one tile of a picture `count` tiles on a side; a count of 0 draws the whole view.
    void SetTile(int count, int x, int y);

    /// The perspective of the field of view, the viewport's aspect and the two planes, for the tile when tiled; a
    /// viewport of no height keeps the last one.
    void UpdateProjection();

    const Matrix44& GetView() const { return view; }
    const Matrix44& GetProjection() const { return projection; }
    const Matrix44& GetViewProjection() const { return viewProjection; }
    const Matrix33& GetInverseRotation() const { return inverseRotation; }

    GalaxyFrustrum& GetFrustum() { return frustum; }
    const GalaxyFrustrum& GetFrustum() const { return frustum; }

    /// A vector from the camera, given in the camera's axes: x right, y up, z forward.
    Vector3 ToCameraAxes(const Vector3& fromCamera) const;

    /// The pixel under a vector from the camera, and its depth; false, with the outputs untouched, for a vector that
    /// does not lie in front of the eye. A pixel within `centerSnapPixels` of the screen's centre is the centre.
    bool ProjectToScreen(const Vector3& fromCamera, Point& outPoint, float* outDepth = nullptr) const;
    bool ProjectPositionToScreen(const GalaxyPosition& position, Point& outPoint, float* outDepth = nullptr) const;

    /// The projection unrounded and unsnapped; none for a vector that does not lie in front of the eye.
    std::optional<ScreenProjection> ProjectVector(const Vector3& fromCamera) const;

    /// The projected point of a position; (0, 0) when it does not lie in front of the eye.
    ScreenProjection ProjectPositionToScreenF(const GalaxyPosition& position) const;

    /// The height in pixels of a sphere's projection; false when either of its poles lies behind the eye.
    bool GetScreenSize(const GalaxyPosition& position, float radius, int& outPixels) const;

    bool IsBeyondNearPlane(const GalaxyPosition& position) const;

    /// Draws an object at the basis: its rotation, and its position relative to the camera.
    Matrix44 GetRelativeWorldMatrix(const GalaxyBasis& objectBasis) const;

    GalaxyPosition PositionFromRelative(const Vector3& fromCamera) const;

    /// The unit direction from the eye through a point of the screen, in pixels.
    Vector3 GetScreenRayDirection(float screenX, float screenY) const;

    /// The centre of the screen, to which projections near it snap.
    Point GetScreenCenter() const { return viewport.area.GetCenter(); }

private:
    void UpdateMatrices();

    /// The projection's x and y scale, with the tiling's offsets, as the projection matrix holds them.
    struct ScreenScale
    {
        double x = 0.0;
        double y = 0.0;
        double offsetX = 0.0;
        double offsetY = 0.0;
    };
    ScreenScale GetScreenScale() const;

    bool isTiled = false;
    int tileX = 0;
    int tileY = 0;
    int tileCount = 0;
    GalaxyBasis basis;
    GalaxyFrustrum frustum{*this};
    float fieldOfView = 0.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    Viewport viewport{{0, 0, 0, 0}, 0.0f, 1.0f};
    Matrix44 view;
    Matrix44 projection;
    Matrix44 viewProjection;
    Matrix33 inverseRotation;
};

} // namespace Velk

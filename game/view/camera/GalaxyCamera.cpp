/*
 * Holds the camera's basis and lens settings, derives the matrices from them, and converts between
 * galaxy positions and pixels. SetPerspective, SetViewport and SetTile only store values, which
 * UpdateProjection then turns into the projection; SetBasis rebuilds the view and combines it with
 * the projection already there. Projection to the screen runs through ProjectVector, and
 * GetScreenRayDirection reverses that mapping. The frustum is built separately, except that
 * copying a camera rebuilds it.
 */
#include "game/view/camera/GalaxyCamera.h"

#include "engine/foundation/records/Fields.h"

#include <cmath>

namespace Velk
{
namespace
{

constexpr Matrix44 zeroMatrix{{{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}};

/// The view matrix turns galaxy axes into the camera's, and moves nothing.
Matrix44 MakeViewMatrix(const Matrix33& rotation)
{
    Matrix44 view;
    // The rotation's rows are the camera's axes and become columns here, so a row vector times
    // this matrix yields its dot products with right, up and forward.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            view[row][column] = rotation[column][row];
    return view;
}

} // namespace

// Until UpdateProjection has run with a usable viewport the projection is all zeros: ProjectVector
// then finds a w of 0 and returns none, and GetScreenRayDirection returns the forward axis.
GalaxyCamera::GalaxyCamera() : projection(zeroMatrix)
{
    UpdateMatrices();
}

GalaxyCamera::GalaxyCamera(const GalaxyCamera& other) : Record(other)
{
    *this = other;
}

GalaxyCamera& GalaxyCamera::operator=(const GalaxyCamera& other)
{
    isTiled = other.isTiled;
    tileX = other.tileX;
    tileY = other.tileY;
    tileCount = other.tileCount;
    basis = other.basis;
    fieldOfView = other.fieldOfView;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    viewport = other.viewport;
    view = other.view;
    projection = other.projection;
    viewProjection = other.viewProjection;
    inverseRotation = other.inverseRotation;
    // Build reads the field of view, far plane and viewport back from this camera, so it must come
    // after they are copied.
    frustum.Build();
    return *this;
}

void GalaxyCamera::Describe(Fields& fields)
{
    fields("Basis", basis);
    // Only the basis passes through the fields, so what is derived from it has to be made again
    // after reading; the lens settings and the projection stay as they were.
    if (fields.IsReading())
        UpdateMatrices();
}

void GalaxyCamera::SetBasis(const GalaxyBasis& newBasis)
{
    basis = newBasis;
    UpdateMatrices();
}

void GalaxyCamera::SetPerspective(float newFieldOfView, float newNearPlane, float newFarPlane)
{
    fieldOfView = newFieldOfView;
    nearPlane = newNearPlane;
    farPlane = newFarPlane;
}

void GalaxyCamera::SetTile(int count, int x, int y)
{
    isTiled = count > 0;
    tileCount = count;
    tileX = x;
    tileY = y;
}

void GalaxyCamera::UpdateProjection()
{
    const Size size = GetViewportSize();
    if (size.height > 0)
    {
        // The field of view is the vertical one. At 90 degrees yScale is 1, and a 1600 by 900
        // viewport gives an xScale of 0.5625.
        const double yScale = 1.0 / std::tan(double(fieldOfView) / 2.0);
        const double xScale = yScale * size.height / size.width;
        // Together with the term in the last row this maps the near plane to depth 0 and the far
        // plane to 1. With planes at 1 and 101 the scale is 1.01: z = 1 gives (1.01 - 1.01) / 1 =
        // 0, and z = 101 gives (102.01 - 1.01) / 101 = 1.
        const double depthScale = double(farPlane) / (double(farPlane) - nearPlane);

        projection = zeroMatrix;
        projection[0][0] = float(xScale);
        projection[1][1] = float(yScale);
        projection[2][2] = float(depthScale);
        // Copies the distance along the forward axis into w, by which ProjectVector divides.
        projection[2][3] = 1.0f;
        projection[3][2] = float(-depthScale * nearPlane);

        if (isTiled)
        {
            // Each tile enlarges the picture by the tile count and shifts its own part into view.
            // The shift sits in the z row, so the division by w leaves it constant. With 2 tiles a
            // side, tile (0, 0) gets offsets 1 and -1: x from -1 to 0 and y from 0 to 1 fill the
            // viewport, which is the top left quarter.
            const int lastTile = tileCount - 1;
            projection[0][0] = float(xScale * tileCount);
            projection[1][1] = float(yScale * tileCount);
            projection[2][0] = float(lastTile - 2 * tileX);
            projection[2][1] = float(-(lastTile - 2 * tileY));
        }
    }
    viewProjection = view * projection;
}

void GalaxyCamera::UpdateMatrices()
{
    view = MakeViewMatrix(basis.rotation);
    // Uses the last projection made, so moving or turning the camera needs no call to
    // UpdateProjection.
    viewProjection = view * projection;
    inverseRotation = basis.rotation.GetInverse();
}

Vector3 GalaxyCamera::ToCameraAxes(const Vector3& fromCamera) const
{
    const Matrix33& axes = basis.rotation;
    return {Vector3::DotProduct(fromCamera, axes.right), Vector3::DotProduct(fromCamera, axes.up),
            Vector3::DotProduct(fromCamera, axes.forward)};
}

std::optional<ScreenProjection> GalaxyCamera::ProjectVector(const Vector3& fromCamera) const
{
    // The negated comparison also turns away a NaN, which a plain test for zero or less would let
    // through.
    if (!(Vector3::DotProduct(fromCamera, basis.rotation.forward) > 0.0f))
        return std::nullopt;

    // One component of the row vector (x, y, z, 1) times the view-projection, summed in doubles.
    const auto transform = [&](int column) {
        return double(fromCamera.x) * viewProjection[0][column] + double(fromCamera.y) * viewProjection[1][column] +
               double(fromCamera.z) * viewProjection[2][column] + viewProjection[3][column];
    };
    const double w = transform(3);
    if (!(w > 0.0))
        return std::nullopt;

    const Rectangle& area = viewport.area;
    const double x = area.left + (transform(0) / w + 1.0) / 2.0 * area.GetWidth();
    // Projected y grows upwards and pixels grow downwards, hence the flip: in a viewport 600 high
    // with its top at 0, a y of 0.5 falls on pixel 150.
    const double y = area.top + (1.0 - transform(1) / w) / 2.0 * area.GetHeight();
    const double depth = viewport.minDepth + transform(2) / w * (double(viewport.maxDepth) - viewport.minDepth);
    return ScreenProjection{float(x), float(y), float(depth)};
}

bool GalaxyCamera::ProjectToScreen(const Vector3& fromCamera, Point& outPoint, float* outDepth) const
{
    const std::optional<ScreenProjection> projected = ProjectVector(fromCamera);
    if (!projected)
        return false;

    outPoint = {FloorToInt(projected->x), FloorToInt(projected->y)};
    const Point center = GetScreenCenter();
    // Both axes must be close for the snap: with the centre at (400, 300), (398, 302) becomes the
    // centre while (397, 300) stays.
    if (AbsInt(WrappingSubtract(outPoint.x, center.x)) <= centerSnapPixels &&
        AbsInt(WrappingSubtract(outPoint.y, center.y)) <= centerSnapPixels)
        outPoint = center;
    if (outDepth)
        *outDepth = projected->depth;
    return true;
}

bool GalaxyCamera::ProjectPositionToScreen(const GalaxyPosition& position, Point& outPoint, float* outDepth) const
{
    return ProjectToScreen(GalaxyPosition::GetVectorTo(basis.position, position), outPoint, outDepth);
}

ScreenProjection GalaxyCamera::ProjectPositionToScreenF(const GalaxyPosition& position) const
{
    return ProjectVector(GalaxyPosition::GetVectorTo(basis.position, position)).value_or(ScreenProjection{});
}

bool GalaxyCamera::GetScreenSize(const GalaxyPosition& position, float radius, int& outPixels) const
{
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(basis.position, position);
    // The poles lie along the camera's up axis, not the object's, so the size does not depend on
    // how the object is turned.
    const Vector3 poleOffset = basis.rotation.up * radius;
    Point top;
    Point bottom;
    if (!ProjectToScreen(fromCamera + poleOffset, top) || !ProjectToScreen(fromCamera - poleOffset, bottom))
        return false;
    outPixels = AbsInt(WrappingSubtract(top.y, bottom.y));
    return true;
}

bool GalaxyCamera::IsBeyondNearPlane(const GalaxyPosition& position) const
{
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(basis.position, position);
    // This is depth along the forward axis, not straight distance, and a point exactly on the near
    // plane does not count.
    return Vector3::DotProduct(fromCamera, basis.rotation.forward) > nearPlane;
}

Matrix44 GalaxyCamera::GetRelativeWorldMatrix(const GalaxyBasis& objectBasis) const
{
    return objectBasis.GetRelativeMatrix(basis.position);
}

GalaxyPosition GalaxyCamera::PositionFromRelative(const Vector3& fromCamera) const
{
    return basis.position.Add(fromCamera);
}

GalaxyCamera::ScreenScale GalaxyCamera::GetScreenScale() const
{
    // Read from the matrix rather than from the settings, so rays match the projection in force,
    // tiling included.
    return {projection[0][0], projection[1][1], projection[2][0], projection[2][1]};
}

Vector3 GalaxyCamera::GetScreenRayDirection(float screenX, float screenY) const
{
    const Rectangle& area = viewport.area;
    const ScreenScale scale = GetScreenScale();
    if (area.GetWidth() == 0 || area.GetHeight() == 0 || scale.x == 0.0 || scale.y == 0.0)
        return basis.rotation.forward;

    // Undoes the viewport step of ProjectVector: in a viewport 800 wide starting at 0, pixel 600
    // becomes 0.5.
    const double ndcX = (double(screenX) - area.left) / area.GetWidth() * 2.0 - 1.0;
    const double ndcY = 1.0 - (double(screenY) - area.top) / area.GetHeight() * 2.0;
    // At one unit forward w is 1, so the projected x is right * scale.x + offsetX; solving for
    // right gives the sideways step for that unit.
    const float right = float((ndcX - scale.offsetX) / scale.x);
    const float up = float((ndcY - scale.offsetY) / scale.y);
    const Matrix33& axes = basis.rotation;
    return (axes.right * right + axes.up * up + axes.forward).GetDirection();
}

} // namespace Velk

#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"

namespace Velk
{

class Entity;

/// The kinds of entity whose main-view icons have a size of the view's own.
enum class MainViewIconKind
{
    Star,
    Planet,
    ResourceAsteroid,
    Squad,
    CapitalShip,
    Frigate,
    Fleet,
};

/// How a view shows a star too far for its mesh to be drawn.
struct FarStarLook
{
    /// The star's icon is placed this many of the system's reaches from the star toward the eye.
    float iconPlaceScale = 1.0f;

    /// The icon and its glow fade in between these ratios of the star's distance to its culling distance.
    float fadeInBegin = 0.0f;
    float fadeInEnd = 0.0f;
};

/// What the render and icon parts of the entities need of a camera of the galaxy view, which implements it. Each
/// camera counts the frames that it has drawn, and the parts stamp what they cache with that count.
class GalaxyViewCamera
{
public:
    virtual ~GalaxyViewCamera() = default;

    virtual int GetIndex() const = 0;
    virtual int GetFrame() const = 0;
    virtual bool IsActive() const = 0;
    virtual const GalaxyPosition& GetPosition() const = 0;

    /// Rows: right, up, forward.
    virtual const Matrix33& GetRotation() const = 0;

    /// The point in pixels and the depth of a vector from the camera; false when it lies outside the view.
    virtual bool ProjectToScreen(const Vector3& fromCamera, Point& screen, float& depth) const = 0;

    /// The side in pixels of a sphere of the radius at the end of the vector.
    virtual int GetProjectedSize(const Vector3& fromCamera, float radius) const = 0;

    /// The player through whose eyes the view shows the galaxy; -1 for nobody.
    virtual int GetViewerIndex() const { return -1; }

    /// Whether a front-end screen is open or waiting to open over the view.
    virtual bool IsAnyScreenOpen() const { return false; }

    /// The orbit body's mesh is too far or too small to draw in this view.
    virtual bool IsMeshHiddenInView(Entity& /*orbitBody*/) const { return false; }

    /// The star's mesh lies outside what this view draws.
    virtual bool IsStarMeshCulled(Entity& /*star*/) const { return false; }

    /// Whether the user chose to see the wreckage of destroyed units.
    virtual bool ShowsDebris() const { return true; }

    /// Whether the user chose to see the main-view icons of cargo ships.
    virtual bool ShowsCargoShipIcons() const { return true; }

    /// In pixels.
    virtual Size GetMainViewIconSize(MainViewIconKind /*kind*/) const { return {}; }

    /// Where a fleet's icon sits from the screen point of its leader, in pixels.
    virtual Point GetFleetIconOffset() const { return {}; }

    virtual FarStarLook GetFarStarLook() const { return {}; }

    /// Draws the glow and the icon of a star too far for its mesh, faded by `alpha`.
    virtual void DrawFarStar(Entity& /*star*/, float /*alpha*/) const {}

    /// Hands an icon to the view's overlay, which draws it later through IMainViewIcon::DrawIcon.
    virtual void AddOverlayItem(Entity& /*entity*/, const Rectangle& /*iconRect*/, float /*value*/, float /*rotation*/,
                                float /*fade*/, int /*flag*/)
    {}
};

} // namespace Velk

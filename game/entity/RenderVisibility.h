#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

class GalaxyViewCamera;
class IRender;

/// What one camera of the galaxy view caches of an entity in a frame: its distance, the blended basis it is drawn
/// with and its place and size on the screen. Each value holds for the camera frame stamped beside it; every frame
/// starts at -1, so no test of whether a value is current passes before the view has updated it.
class RenderVisibility
{
public:
    /// Below this change, a reversal of the icon's growth is refused, so that it does not flicker between two sizes.
    static constexpr int iconSizeHysteresis = 3;

    /// Set by the owner's constructor.
    IRender* owner = nullptr;
    int cameraIndex = -1;

    void UpdateDistance(const GalaxyViewCamera& camera, const GalaxyBasis& drawnBasis);

    /// The blended basis of the camera's current frame, else the entity's spatial basis.
    const GalaxyBasis& GetBasis(const GalaxyViewCamera& camera) const;

    /// As GetBasis, but a basis of the frame before counts too.
    const GalaxyBasis& GetRecentBasis(const GalaxyViewCamera& camera) const;

    /// Projects the basis into the view; the icon rectangle moves only while the entity is on screen.
    void UpdateScreenRect(const GalaxyViewCamera& camera);

    int candidateFrame = -1; ///< The view weighed drawing the mesh.
    int meshListFrame = -1;  ///< The mesh lay in the view and was listed to be drawn.
    int distanceFrame = -1;
    float distanceToCamera = -1.0f;
    int basisFrame = -1;
    GalaxyBasis basis;
    int screenFrame = -1;
    bool onScreen = false;
    int screenX = 0;
    int screenY = 0;
    Rectangle iconRect;
    int iconSize = 0; ///< Pixels.
    int lastSizeChange = 0;
    float depth = -1.0f;

private:
    const GalaxyBasis& GetSpatialBasis() const;
};

} // namespace Velk

/*
 * Fills and reads one camera's cached view of an entity, using frame stamps to tell a current
 * value from an old one. The blended basis is only read here, and the owner supplies the spatial
 * basis and the radius.
 */
#include "game/entity/RenderVisibility.h"

#include "engine/foundation/math/Scalar.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"

namespace Velk
{

const GalaxyBasis& RenderVisibility::GetSpatialBasis() const
{
    return owner->GetSpatialBasis();
}

void RenderVisibility::UpdateDistance(const GalaxyViewCamera& camera, const GalaxyBasis& drawnBasis)
{
    distanceFrame = camera.GetFrame();
    distanceToCamera = GalaxyPosition::GetVectorToAbsolute(camera.GetPosition(), drawnBasis.position).GetLength();
}

const GalaxyBasis& RenderVisibility::GetBasis(const GalaxyViewCamera& camera) const
{
    // The stamp must match exactly; a basis blended for any other frame gives way to the spatial
    // one.
    return basisFrame == camera.GetFrame() ? basis : GetSpatialBasis();
}

const GalaxyBasis& RenderVisibility::GetRecentBasis(const GalaxyViewCamera& camera) const
{
    // Before the camera's first frame, a basis never blended would pass for one of the frame before.
    const bool isBlended = basisFrame >= 0;
    return isBlended && basisFrame >= camera.GetFrame() - 1 ? basis : GetSpatialBasis();
}

void RenderVisibility::UpdateScreenRect(const GalaxyViewCamera& camera)
{
    screenFrame = camera.GetFrame();
    // Reads `basis` without looking at its stamp, so this frame's blend must be stored before this
    // call.
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(camera.GetPosition(), basis.position);
    Point screen;
    onScreen = camera.ProjectToScreen(fromCamera, screen, depth);
    screenX = screen.x;
    screenY = screen.y;
    if (!onScreen)
        return;

    const int projectedSize = camera.GetProjectedSize(fromCamera, owner->GetRenderRadius());
    const int change = projectedSize - iconSize;
    // After growth at size 20, a projected 17 is a reversal of 3 and is refused, while 16 is
    // taken. A refused change leaves both fields alone, so a slow shrink adds up against 20 until
    // it passes the margin.
    const bool keepsDirection = (change >= 0) == (lastSizeChange >= 0);
    if (keepsDirection || AbsInt(change) > iconSizeHysteresis)
    {
        lastSizeChange = change;
        iconSize = projectedSize;
    }

    // Integer halving: size 15 gives a half of 7 and a rectangle 14 across.
    const int half = iconSize / 2;
    iconRect = {screenX - half, screenY - half, screenX + half, screenY + half};
}

} // namespace Velk

/*
 * Turns the camera's right and up axes about its forward, then scales them into corner offsets
 * around a centre anchor.
 */
#include "game/view/space/CameraFacingQuad.h"

namespace Velk
{

QuadCorners GetCameraFacingCorners(const Matrix33& cameraRotation, float width, float height, float angle)
{
    const BillboardAxes axes =
        RotateVectorPairAroundLocalZ({cameraRotation.right, cameraRotation.up}, cameraRotation, angle);
    return ComputeQuadCornerOffsets(axes, GetBillboardAnchorRect(BillboardAnchor::Center), width, height);
}

} // namespace Velk

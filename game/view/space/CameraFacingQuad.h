#pragma once

#include "engine/foundation/math/Matrix33.h"
#include "engine/media/primitives/Billboard.h"

namespace Velk
{

/// The corners of a quad centred on its position that faces a camera of this rotation (rows right, up, forward):
/// `width` along the camera's right and `height` along its up, both turned about its forward by `angle` radians.
QuadCorners GetCameraFacingCorners(const Matrix33& cameraRotation, float width, float height, float angle = 0.0f);

} // namespace Velk

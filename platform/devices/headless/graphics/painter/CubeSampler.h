#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Vector3.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <span>

namespace Velk
{

/// Reads a cube texture in a direction: the face that the direction's largest axis points at, bilinearly, from the
/// largest level. Faces are chosen and read as a graphics card reads them, so that both devices see the same sky.
class CubeSampler
{
public:
    /// The faces in the order +x, -x, +y, -y, +z, -z; with another number of them it reads black. They are borrowed.
    explicit CubeSampler(std::span<const Bitmap> faces) : faces(faces) {}

    Color Sample(const Vector3& direction) const;

private:
    std::span<const Bitmap> faces;
};

} // namespace Velk

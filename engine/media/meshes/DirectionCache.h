#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/BasisDirection.h"
#include "platform/devices/graphics/Vertices.h"

#include <span>

namespace Velk
{

/// The indexes of the vertices whose normals lie within 67.5 degrees of one side of a mesh, ordered by
/// GetDistanceFromDirectionPlane, then by index, with NaN last. A vertex within a hundredth of the radius of the one
/// kept before it is left out. Mesh files store the result, so it must not change.
DynamicVector<int> BuildDirectionCache(std::span<const MeshVertex> vertices, BasisDirection direction,
                                       float boundingRadius);

} // namespace Velk

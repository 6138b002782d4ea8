#pragma once

// Cuts lines and triangles down to what lies over an area of pixels and between the near and far planes.

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

namespace Velk
{

constexpr int clipPlaneCount = 6;

/// A triangle gains at most one corner from each plane.
using ClippedPolygon = FixedVector<ShadedVertex, 3 + clipPlaneCount>;

/// The cuts run a little outside the area, so they change none of its pixels.
ClippedPolygon ClipTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c, const Rectangle& area);

/// False when nothing is left.
bool ClipLine(ShadedVertex& from, ShadedVertex& to, const Rectangle& area);

} // namespace Velk

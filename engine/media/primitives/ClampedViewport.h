#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "platform/devices/graphics/Viewport.h"

namespace Velk
{

/// The viewport of as much of an area as lies on the back buffer. That of an area outside it has no width or height.
Viewport MakeClampedViewport(const Rectangle& area, float minDepth = 0.0f, float maxDepth = 1.0f);

} // namespace Velk

#pragma once

#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

/// The part of the render target, and of the depth range, that the view is fitted into. Nothing is drawn outside it.
struct Viewport
{
    bool operator==(const Viewport&) const = default;

    Rectangle area;
    float minDepth = 0.0f;
    float maxDepth = 1.0f;
};

} // namespace Velk

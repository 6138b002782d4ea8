/*
 * Cuts an area to the back buffer by clamping its edges.
 */
#include "engine/media/primitives/ClampedViewport.h"

#include "engine/media/device/D3D9Device.h"

namespace Velk
{

Viewport MakeClampedViewport(const Rectangle& area, float minDepth, float maxDepth)
{
    const Size screen = D3D9Device::Get().GetBackBufferSize();
    const int left = Clamp(area.left, 0, screen.width);
    const int top = Clamp(area.top, 0, screen.height);
    // Clamped from left, not from 0, so the width cannot be negative: 700 to 900 on a screen 640
    // wide gives 640 to 640.
    const int right = Clamp(area.right, left, screen.width);
    const int bottom = Clamp(area.bottom, top, screen.height);
    return {{left, top, right, bottom}, minDepth, maxDepth};
}

} // namespace Velk

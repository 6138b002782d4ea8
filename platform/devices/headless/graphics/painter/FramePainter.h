#pragma once

#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "platform/devices/headless/graphics/RecordedFrame.h"

namespace Velk
{

/// Paints a recorded frame in software and returns its back buffer. Of a cube or a volume it uses the first layer.
Bitmap PaintFrame(const RecordedFrame& frame, Size backBufferSize);

} // namespace Velk

#pragma once

#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/Adapter.h"
#include "platform/devices/graphics/DeviceSettings.h"

namespace Velk
{

/// The adapter that the headless device offers: 800 x 600, 1024 x 768, 1280 x 1024 and 1920 x 1080 at 60 and 75 Hz, in
/// 32-bit colour, with up to four samples a pixel.
Adapter MakeHeadlessAdapter();

/// Settings that this adapter accepts.
DeviceSettings MakeHeadlessWindowSettings(Size backBufferSize);

} // namespace Velk

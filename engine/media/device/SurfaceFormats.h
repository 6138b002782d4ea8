#pragma once

// What video modes are compared by, and their names on the debug pages and in the options.

#include "platform/devices/graphics/DeviceSettings.h"
#include "platform/devices/graphics/SurfaceFormat.h"

#include <string_view>

namespace Velk
{

/// "???" for a code that is no format.
std::string_view GetD3DFormatName(SurfaceFormat format);

// Each is 0 for a format without such bits.
int GetColorChannelBits(SurfaceFormat format);
int GetDepthBits(SurfaceFormat format);
int GetStencilBits(SurfaceFormat format);

/// "???" for a code that is no type.
std::string_view GetMultiSampleTypeName(MultiSampleType type);

} // namespace Velk

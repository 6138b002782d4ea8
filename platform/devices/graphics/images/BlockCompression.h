#pragma once

// The formats DXT1 to DXT5, which store each square of four by four pixels in a block of fixed size.

#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/SurfaceFormat.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <cstdint>
#include <span>

namespace Velk
{

bool IsBlockCompressed(SurfaceFormat format);
std::int64_t GetCompressedByteCount(SurfaceFormat format, Size size);

/// Needs GetCompressedByteCount bytes. The colours of DXT2 and DXT4 stay multiplied by their alpha, as they are stored.
Bitmap DecompressBlocks(SurfaceFormat format, Size size, std::span<const std::uint8_t> bytes);

} // namespace Velk

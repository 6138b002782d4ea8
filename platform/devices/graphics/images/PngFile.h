#pragma once

// Writes PNG files, for pictures that people look at. Any thread may call it.

#include "engine/foundation/text/StringView.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <cstdint>
#include <vector>

namespace Velk
{

/// The bytes of a PNG file of the bitmap: 24 bits a pixel, compressed.
std::vector<std::uint8_t> EncodePngFile(const Bitmap& bitmap);

/// A failure is reported.
bool SavePngFile(StringView path, const Bitmap& bitmap);

} // namespace Velk

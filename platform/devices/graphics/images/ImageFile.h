#pragma once

// Reads DDS and TGA files and writes BMP files, and screenshots as BMP or PNG. Any thread may call these.

#include "engine/foundation/text/StringView.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "platform/devices/graphics/images/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Velk
{

/// The contents tell the format, whatever the extension. An unreadable, damaged or unsupported file is reported.
std::optional<Image> LoadImageFile(StringView path);

/// The same for a file that is in memory already; the path only names it in a report.
std::optional<Image> DecodeImageFile(StringView path, std::span<const std::uint8_t> bytes);

/// Writes 24 bits a pixel. A failure is reported.
bool SaveBitmapFile(StringView path, const Bitmap& bitmap);

/// A PNG file when the name ends in ".png" in any letter case, else a BMP file.
bool SaveScreenshotFile(StringView path, const Bitmap& bitmap);

} // namespace Velk

#pragma once

#include "platform/devices/graphics/SurfaceFormat.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <cstdint>

namespace Velk
{

/// Which bits of a stored pixel hold each channel. A colour without bits is 0, and an alpha without bits is opaque.
struct PixelMasks
{
    Pixel Unpack(std::uint32_t bits) const;

    /// The format that describes the unpacked pixels.
    SurfaceFormat GetUnpackedFormat() const { return alpha != 0 ? SurfaceFormat::A8R8G8B8 : SurfaceFormat::X8R8G8B8; }

    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;
};

} // namespace Velk

#pragma once

// The file formats behind DecodeImageFile. A decoder takes memory only in proportion to the bytes that are there.

#include "platform/devices/graphics/images/Image.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace Velk
{

/// Why a file holds no image.
struct ImageFault
{
    static constexpr ImageFault Truncated() { return {"the file ends too soon"}; }
    static constexpr ImageFault BadSize() { return {"its size is out of range"}; }
    static constexpr ImageFault UnknownFormat() { return {"its format is not supported"}; }

    std::string_view reason;
};

using DecodedImage = std::variant<Image, ImageFault>;

bool IsDds(std::span<const std::uint8_t> bytes);

/// Flat, cube and volume textures: DXT1 to DXT5, or colour, luminance and alpha in up to 32 bits a pixel.
DecodedImage DecodeDds(std::span<const std::uint8_t> bytes);

/// True-colour, grey and colour-mapped images, plain or run-length encoded.
DecodedImage DecodeTga(std::span<const std::uint8_t> bytes);

} // namespace Velk

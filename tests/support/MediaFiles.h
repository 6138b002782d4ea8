#pragma once

// The bytes of small media files, to be written with WriteWholeFile.

#include "engine/foundation/math/Size.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Velk
{

/// An effect that offers the technique which the engine likes best.
constexpr std::string_view minimalEffectFile = "technique RenderWithPixelShader { pass Only {} }\n";

/// The lowest bytes of a number, lowest first.
std::string ToLittleEndian(std::uint64_t number, int byteCount);

std::span<const std::uint8_t> AsBytes(std::string_view file);

/// The pixels are 0xAARRGGBB, top row first.
std::string MakeTgaFile(Size size, std::span<const std::uint32_t> pixels);
std::string MakeTgaFile(Size size, std::uint32_t color);

/// Silence, whose length is rounded to a millisecond.
std::string MakeWaveFile(double seconds);

struct DdsHeader
{
    static constexpr std::uint32_t cubeShape = 0xFE00;
    static constexpr std::uint32_t volumeShape = 0x200000;

    /// The pixel data follow it.
    std::string ToBytes() const;

    Size size;
    int depth = 0;
    int levelCount = 0;
    std::uint32_t shape = 0;
    std::string_view formatTag = ""; ///< "DXT1"; when empty, the rest describes the pixels.
    std::uint32_t pixelFlags = 0x41; ///< Colour and alpha.
    int bitsPerPixel = 32;
    std::uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
};

} // namespace Velk

#pragma once

#include "engine/foundation/math/Size.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Velk
{

/// Eight bits a channel, in the byte order of A8R8G8B8.
struct Pixel
{
    /// 0xAARRGGBB.
    constexpr std::uint32_t ToPacked() const { return std::uint32_t(alpha) << 24 | red << 16 | green << 8 | blue; }

    constexpr bool operator==(const Pixel&) const = default;

    static constexpr std::uint8_t maxChannel = 255;

    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = maxChannel;
};

/// Uncompressed pixels, top row first. Opaque black when made.
class Bitmap
{
public:
    Bitmap() = default;
    explicit Bitmap(Size size) : size(size), pixels(std::size_t(size.width) * size.height) {}

    Size GetSize() const { return size; }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.width + x]; }

    std::span<Pixel> GetPixels() { return pixels; }
    std::span<const Pixel> GetPixels() const { return pixels; }

private:
    Size size;
    std::vector<Pixel> pixels;
};

} // namespace Velk

/*
 * Computes the stored size of DXT images and unpacks them into plain bitmaps. DecompressBlocks
 * walks the image block by block, left to right and top to bottom, with one reader that moves on
 * by exactly one block each time. Each block is decoded in full to sixteen pixels, and CopyBlock
 * then cuts off what lies beyond the edge of the image.
 */
#include "platform/devices/graphics/images/BlockCompression.h"

#include "platform/devices/ByteReader.h"
#include "platform/devices/graphics/images/PixelMasks.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{

constexpr int blockSide = 4;
constexpr int colorBytesPerBlock = 8;
constexpr int alphaBytesPerBlock = 8;
constexpr PixelMasks colorMasks = {.red = 0xF800, .green = 0x07E0, .blue = 0x001F};

using Block = std::array<Pixel, blockSide * blockSide>;

/// Removes up to eight of the lowest bits of a number and returns them.
std::uint8_t TakeBits(std::uint64_t& bits, int count)
{
    // Fields are packed from the lowest bit up, so repeated calls yield them in order. Taking 2
    // bits from binary 1101 returns 1 and leaves 3.
    const auto taken = std::uint8_t(bits % (1u << count));
    bits >>= count;
    return taken;
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step, int stepCount)
{
    // Half of stepCount is added so that the division rounds to the nearest value: from 0 to 255,
    // step 1 of 3 is 256 / 3 = 85.
    return std::uint8_t((from * (stepCount - step) + to * step + stepCount / 2) / stepCount);
}

Pixel Mix(Pixel from, Pixel to, int step, int stepCount)
{
    // Alpha is left at its default, opaque. The formats with stored alpha overwrite it later.
    return {Mix(from.blue, to.blue, step, stepCount), Mix(from.green, to.green, step, stepCount),
            Mix(from.red, to.red, step, stepCount)};
}

/// Two colours and two between them. In DXT1, ascending order trades one of those for transparent black.
Block DecodeColors(ByteReader& reader, SurfaceFormat format)
{
    constexpr int bitsPerChoice = 2;
    const std::uint16_t packedFrom = reader.Read16();
    const std::uint16_t packedTo = reader.Read16();
    const Pixel from = colorMasks.Unpack(packedFrom);
    const Pixel to = colorMasks.Unpack(packedTo);
    // The order of the two packed numbers is itself the signal, so they are compared as stored,
    // before unpacking.
    const bool hasTransparent = format == SurfaceFormat::Dxt1 && packedFrom <= packedTo;
    const std::array palette = hasTransparent ? std::array{from, to, Mix(from, to, 1, 2), Pixel{.alpha = 0}}
                                              : std::array{from, to, Mix(from, to, 1, 3), Mix(from, to, 2, 3)};

    Block block;
    std::uint64_t choices = reader.Read32();
    for (Pixel& pixel : block)
        pixel = palette[TakeBits(choices, bitsPerChoice)];
    return block;
}

void DecodeExplicitAlpha(std::uint64_t bits, Block& block)
{
    constexpr int bitsPerAlpha = 4;
    // 255 / 15 = 17, which spreads the sixteen stored values evenly: 0 stays 0, 8 becomes 136 and
    // 15 becomes 255.
    constexpr int alphaStep = Pixel::maxChannel / ((1 << bitsPerAlpha) - 1);
    for (Pixel& pixel : block)
        pixel.alpha = std::uint8_t(TakeBits(bits, bitsPerAlpha) * alphaStep);
}

/// Two alphas and six between them. Ascending order trades two of those for transparent and opaque.
void DecodeInterpolatedAlpha(std::uint64_t bits, Block& block)
{
    constexpr int bitsPerAlpha = 8;
    constexpr int bitsPerChoice = 3;
    const std::uint8_t from = TakeBits(bits, bitsPerAlpha);
    const std::uint8_t to = TakeBits(bits, bitsPerAlpha);

    std::array<std::uint8_t, 1 << bitsPerChoice> palette = {from, to};
    palette.back() = Pixel::maxChannel;
    // With seven steps the loop fills entries 2 to 7, replacing the opaque one set above. With
    // five it stops at entry 5, so entry 6 stays 0 and entry 7 stays 255. Alphas 0 and 255 thus
    // give 0, 255, 51, 102, 153, 204, 0, 255.
    const int stepCount = from > to ? 7 : 5;
    for (int step = 1; step < stepCount; ++step)
        palette[step + 1] = Mix(from, to, step, stepCount);

    for (Pixel& pixel : block)
        pixel.alpha = palette[TakeBits(bits, bitsPerChoice)];
}

Block DecodeBlock(ByteReader& reader, SurfaceFormat format)
{
    if (format == SurfaceFormat::Dxt1)
        return DecodeColors(reader, format);

    // The alpha half is stored ahead of the colours, so it is read first, but it can be applied
    // only once DecodeColors has made the pixels.
    const std::uint64_t alphaBits = reader.ReadNumber(alphaBytesPerBlock);
    Block block = DecodeColors(reader, format);
    if (format == SurfaceFormat::Dxt2 || format == SurfaceFormat::Dxt3)
        DecodeExplicitAlpha(alphaBits, block);
    else
        DecodeInterpolatedAlpha(alphaBits, block);
    return block;
}

void CopyBlock(const Block& block, int left, int top, Bitmap& bitmap)
{
    // Blocks at the right and bottom edges may reach past the image. In one 6 pixels wide, the
    // block at left 4 supplies only two columns.
    const int width = std::min(blockSide, bitmap.GetSize().width - left);
    const int height = std::min(blockSide, bitmap.GetSize().height - top);
    for (int row = 0; row < height; ++row)
        std::copy_n(block.begin() + row * blockSide, width, &bitmap.At(left, top + row));
}

std::int64_t CountBlocks(int extent)
{
    // Rounds up, since a partly used block is stored whole: 4 pixels need one block, 5 need two.
    return (extent + blockSide - 1) / blockSide;
}

} // namespace

bool IsBlockCompressed(SurfaceFormat format)
{
    // Relies on the five DXT values being consecutive in the enumeration.
    return format >= SurfaceFormat::Dxt1 && format <= SurfaceFormat::Dxt5;
}

std::int64_t GetCompressedByteCount(SurfaceFormat format, Size size)
{
    const int bytesPerBlock = colorBytesPerBlock + (format == SurfaceFormat::Dxt1 ? 0 : alphaBytesPerBlock);
    return CountBlocks(size.width) * CountBlocks(size.height) * bytesPerBlock;
}

Bitmap DecompressBlocks(SurfaceFormat format, Size size, std::span<const std::uint8_t> bytes)
{
    Bitmap bitmap(size);
    ByteReader reader(bytes);
    for (int top = 0; top < size.height; top += blockSide)
    {
        for (int left = 0; left < size.width; left += blockSide)
            CopyBlock(DecodeBlock(reader, format), left, top, bitmap);
    }
    return bitmap;
}

} // namespace Velk

/*
 * Holds a texture's bytes together with the description that gives them their shape. Offsets are
 * not stored but computed from the description, so the two must change together, and the order of
 * those changes matters.
 */
#include "platform/devices/graphics/images/Image.h"

#include "platform/devices/graphics/images/BlockCompression.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace Velk
{

Image::Image(const TextureDescription& description, std::vector<std::uint8_t> bytes)
    : description(description), bytes(std::move(bytes))
{
    // The parameter of the same name has been moved from, hence this->bytes.
    assert(std::ssize(this->bytes) == description.GetByteCount());
}

Image::Image(const Bitmap& bitmap, SurfaceFormat format)
    : description{.format = format, .size = bitmap.GetSize()}, bytes(bitmap.GetPixels().size_bytes())
{
    assert(!bytes.empty());
    // A plain copy works because a Pixel is laid out as the four bytes of A8R8G8B8; the format
    // given has to share that layout.
    std::memcpy(bytes.data(), bitmap.GetPixels().data(), bytes.size());
}

std::span<const std::uint8_t> Image::GetLayerBytes(int level, int layer) const
{
    assert(level < description.levelCount && layer < description.GetLayerCount(level));
    const std::int64_t byteCount = description.GetLayerByteCount(level);
    return std::span(bytes).subspan(GetLevelOffset(level) + layer * byteCount, byteCount);
}

Bitmap Image::Decode(int level, int layer) const
{
    const Size size = description.GetLevelSize(level);
    const auto layerBytes = GetLayerBytes(level, layer);
    if (IsBlockCompressed(description.format))
        return DecompressBlocks(description.format, size, layerBytes);

    Bitmap bitmap(size);
    std::memcpy(bitmap.GetPixels().data(), layerBytes.data(), layerBytes.size());
    return bitmap;
}

void Image::DropLargestLevels(int count)
{
    // With three levels, a count of 5 is cut to 2, which leaves the smallest.
    const int firstKept = std::min(count, description.levelCount - 1);
    if (firstKept <= 0)
        return;

    // The offset depends on the old size and depth, so the bytes are cut before the description
    // changes.
    bytes = std::vector(bytes.begin() + GetLevelOffset(firstKept), bytes.end());
    if (description.kind == TextureKind::Volume)
        description.depth = description.GetLayerCount(firstKept);
    description.size = description.GetLevelSize(firstKept);
    description.levelCount -= firstKept;
}

void Image::KeepOnlyLargestLevel()
{
    // The largest level comes first, so cutting the tail is enough. The level count is lowered
    // first because GetByteCount uses it.
    description.levelCount = 1;
    bytes.resize(description.GetByteCount());
}

std::int64_t Image::GetLevelOffset(int level) const
{
    // A level starts where the larger ones end, so its offset is the size of a texture with just
    // those levels. At 64 by 64 with four bytes a pixel, level 2 starts at 16384 + 4096 = 20480.
    TextureDescription largerLevels = description;
    largerLevels.levelCount = level;
    return largerLevels.GetByteCount();
}

} // namespace Velk

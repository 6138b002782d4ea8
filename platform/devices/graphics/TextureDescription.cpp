/*
 * Works out the sizes of mip levels and layers, and from them the bytes that a texture takes in
 * memory.
 */
#include "platform/devices/graphics/TextureDescription.h"

#include "platform/devices/graphics/images/BlockCompression.h"

#include <algorithm>

namespace Velk
{
namespace
{

int GetExtentAtLevel(int extent, int level)
{
    // Halves once per level, rounding down but never below 1: an extent of 5 gives 5, 2, 1, 1.
    return std::max(extent >> level, 1);
}

} // namespace

Size TextureDescription::GetLevelSize(int level) const
{
    return {GetExtentAtLevel(size.width, level), GetExtentAtLevel(size.height, level)};
}

int TextureDescription::GetLayerCount(int level) const
{
    // A cube keeps its six faces at every level, while the slices of a volume halve along with its
    // width and height.
    return kind == TextureKind::Cube ? cubeFaceCount : GetExtentAtLevel(depth, level);
}

std::int64_t TextureDescription::GetLayerByteCount(int level) const
{
    const Size levelSize = GetLevelSize(level);
    if (IsBlockCompressed(format))
        return GetCompressedByteCount(format, levelSize);
    return std::int64_t(sizeof(std::uint32_t)) * levelSize.width * levelSize.height;
}

std::int64_t TextureDescription::GetByteCount() const
{
    std::int64_t byteCount = 0;
    for (int level = 0; level < levelCount; ++level)
        byteCount += GetLayerByteCount(level) * GetLayerCount(level);
    return byteCount;
}

} // namespace Velk

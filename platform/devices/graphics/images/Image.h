#pragma once

#include "platform/devices/graphics/TextureDescription.h"
#include "platform/devices/graphics/images/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Velk
{

/// The contents of a texture in main memory, ready to be handed to a device. Compressed pixels stay compressed.
class Image
{
public:
    /// The greatest width, height or depth.
    static constexpr int maxExtent = 16384;
    static constexpr bool IsValidExtent(std::int64_t extent) { return extent >= 1 && extent <= maxExtent; }

    /// The bytes of every layer of the largest level come first, then those of the next level, and so on.
    Image(const TextureDescription& description, std::vector<std::uint8_t> bytes);
    explicit Image(const Bitmap& bitmap, SurfaceFormat format = SurfaceFormat::A8R8G8B8);

    const TextureDescription& GetDescription() const { return description; }
    std::span<const std::uint8_t> GetLayerBytes(int level, int layer) const;
    Bitmap Decode(int level = 0, int layer = 0) const;

    /// Lowers the quality to save memory. The smallest level always stays.
    void DropLargestLevels(int count);

    void KeepOnlyLargestLevel();

private:
    std::int64_t GetLevelOffset(int level) const;

    TextureDescription description;
    std::vector<std::uint8_t> bytes;
};

} // namespace Velk

#pragma once

#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/SurfaceFormat.h"

#include <cstdint>

namespace Velk
{

enum class TextureKind
{
    Flat,
    Cube,
    Volume
};

/// The shape of a texture: mip levels, each half the size of the one before and made of one or more layers.
struct TextureDescription
{
    /// In the order +x, -x, +y, -y, +z, -z.
    static constexpr int cubeFaceCount = 6;

    bool operator==(const TextureDescription&) const = default;

    Size GetLevelSize(int level) const;

    /// The faces of a cube, the slices that a volume has at this level, or else 1.
    int GetLayerCount(int level) const;

    std::int64_t GetLayerByteCount(int level) const;
    std::int64_t GetByteCount() const;

    TextureKind kind = TextureKind::Flat;
    SurfaceFormat format = SurfaceFormat::A8R8G8B8; ///< A8R8G8B8, X8R8G8B8 or one of the block formats.
    Size size;
    int depth = 1; ///< The slices of a volume.
    int levelCount = 1;
};

} // namespace Velk

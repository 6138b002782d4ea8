#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/media/textures/QuadTexCoords.h"

#include <array>
#include <cstdint>

namespace Velk
{

/// The most quads that a batcher queues. They always fit an empty PrimitiveBuffer.
constexpr int maxQueuedQuads = 999;

/// A quad that waits in a batcher to be expanded into vertices.
template<class Corner>
struct QueuedQuad
{
    static QueuedQuad Make(const std::array<Corner, 4>& corners, const Color& colorA, const Color& colorB,
                           const QuadTexCoords& texCoords)
    {
        // Most quads have one colour, and packing it is the dearest part of queuing them.
        const std::uint32_t packedA = colorA.ToPacked();
        return {corners, packedA, colorB == colorA ? packedA : colorB.ToPacked(), texCoords};
    }

    /// `makeVertex` takes a corner, its packed colour and its texture coordinates.
    auto Expand(auto makeVertex) const
    {
        return std::array{
            makeVertex(corners[0], colorA, texCoords.corners[0]), makeVertex(corners[1], colorA, texCoords.corners[1]),
            makeVertex(corners[2], colorB, texCoords.corners[2]), makeVertex(corners[3], colorB, texCoords.corners[3])};
    }

    std::array<Corner, 4> corners;
    std::uint32_t colorA = 0;
    std::uint32_t colorB = 0;
    QuadTexCoords texCoords;
};

} // namespace Velk

#pragma once

// The three kinds of vertex that a graphics device draws. Packed colours are 0xAARRGGBB.

#include "engine/foundation/math/Vector3.h"

#include <cstdint>

namespace Velk
{

using VertexIndex = std::uint16_t;

enum class PrimitiveKind
{
    Lines,
    Triangles
};

constexpr int GetCornerCount(PrimitiveKind kind)
{
    return kind == PrimitiveKind::Lines ? 2 : 3;
}

/// In pixels of the render target, whatever the viewport. Pixel centres lie on whole numbers, so a quad from -0.5 to
/// 1.5 covers two pixels exactly.
struct Vertex2D
{
    bool operator==(const Vertex2D&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint32_t color = 0;
    float u = 0.0f;
    float v = 0.0f;
};

/// In world space: only the effect's ViewProjection applies.
struct Vertex3D
{
    bool operator==(const Vertex3D&) const = default;

    Vector3 position;
    std::uint32_t color = 0;
    float u = 0.0f;
    float v = 0.0f;
};

/// In the mesh's own space: the effect's World applies, then its ViewProjection.
struct MeshVertex
{
    bool operator==(const MeshVertex&) const = default;

    Vector3 position;
    Vector3 normal;
    Vector3 tangent;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

} // namespace Velk

#pragma once

#include "platform/devices/graphics/Vertices.h"

#include <array>
#include <span>

namespace Velk
{

/// A triangle, whose corners run clockwise when it is seen from the front.
struct MeshFace
{
    bool operator==(const MeshFace&) const = default;

    std::array<VertexIndex, 3> corners = {};
    int material = 0;
};

/// The faces of one material, and the run of vertices that they use.
struct MeshRange
{
    bool operator==(const MeshRange&) const = default;

    int material = 0;
    int firstFace = 0;
    int faceCount = 0;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Geometry held by a graphics device.
class DeviceMesh
{
public:
    virtual ~DeviceMesh() = default;

    /// One for each material that a face names, in ascending order of material.
    virtual std::span<const MeshRange> GetRanges() const = 0;
};

} // namespace Velk

#pragma once

#include "platform/devices/graphics/DeviceMesh.h"
#include "platform/devices/graphics/Vertices.h"

#include <span>
#include <vector>

namespace Velk
{

/// A mesh made ready for drawing: the part of GraphicsDevice::CreateMesh that is the same on every device.
struct MeshGeometry
{
    static MeshGeometry Build(std::span<const MeshVertex> vertices, std::span<const MeshFace> faces,
                              bool hasValidTangents);

    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces; ///< Grouped by material, and within a group in their given order.
    std::vector<MeshRange> ranges;
};

} // namespace Velk

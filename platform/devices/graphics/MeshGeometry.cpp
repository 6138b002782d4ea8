/*
 * Turns a caller's vertices and faces into the buffers and draw ranges that a device needs. Build
 * copies the vertices, filters and sorts the faces, cuts them into one range per material, and
 * works out tangents when the given ones are not valid. The filter has to run first, because the
 * tangent step uses the corners as vertex indices without a check.
 */
#include "platform/devices/graphics/MeshGeometry.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

MeshRange MakeRange(std::span<const MeshFace> faces, int firstFace)
{
    // Relies on the faces being sorted: the range ends at the first face of another material.
    // Corners 7, 3 and 5 give firstVertex 3 and vertexCount 5, even if no face uses 4 or 6.
    MeshRange range{.material = faces[firstFace].material, .firstFace = firstFace};
    VertexIndex lowest = faces[firstFace].corners.front();
    VertexIndex highest = lowest;
    for (const MeshFace& face : faces.subspan(firstFace))
    {
        if (face.material != range.material)
            break;
        ++range.faceCount;
        lowest = std::min(lowest, std::ranges::min(face.corners));
        highest = std::max(highest, std::ranges::max(face.corners));
    }
    range.firstVertex = lowest;
    range.vertexCount = highest - lowest + 1;
    return range;
}

/// The direction in which u grows across the face; zero when the face has no area in the texture.
Vector3 GetFaceTangent(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c)
{
    const float textureArea = (b.u0 - a.u0) * (c.v0 - a.v0) - (c.u0 - a.u0) * (b.v0 - a.v0);
    if (textureArea == 0.0f)
        return {};
    const Vector3 tangent = (b.position - a.position) * (c.v0 - a.v0) - (c.position - a.position) * (b.v0 - a.v0);
    // Where the texture is mirrored its area is negative, and the sign turns the tangent back
    // towards growing u.
    return tangent.GetDirection() * Sign(textureArea);
}

/// Each vertex gets the mean of its faces' tangents, at right angles to its normal.
void ComputeTangents(std::span<MeshVertex> vertices, std::span<const MeshFace> faces)
{
    for (MeshVertex& vertex : vertices)
        vertex.tangent = {};
    for (const MeshFace& face : faces)
    {
        const auto [a, b, c] = face.corners;
        const Vector3 tangent = GetFaceTangent(vertices[a], vertices[b], vertices[c]);
        for (const VertexIndex corner : face.corners)
            vertices[corner].tangent += tangent;
    }
    for (MeshVertex& vertex : vertices)
    {
        const Vector3 normal = vertex.normal.GetDirection();
        // Takes away the part along the normal, which is right only for a normal of unit length. A
        // sum of (1, 1, 0) with normal (0, 1, 0) becomes (1, 0, 0).
        vertex.tangent = (vertex.tangent - normal * Vector3::DotProduct(vertex.tangent, normal)).GetDirection();
        if (vertex.tangent == Vector3{})
            vertex.tangent = normal.GetPerpendicular().GetDirection();
    }
}

} // namespace

MeshGeometry MeshGeometry::Build(std::span<const MeshVertex> vertices, std::span<const MeshFace> faces,
                                 bool hasValidTangents)
{
    MeshGeometry geometry;
    geometry.vertices.assign(vertices.begin(), vertices.end());
    std::ranges::copy_if(faces, std::back_inserter(geometry.faces),
                         [&](const MeshFace& face) { return std::ranges::max(face.corners) < vertices.size(); });
    std::ranges::stable_sort(geometry.faces, {}, &MeshFace::material);

    // Each range holds at least its first face, so the loop always moves on.
    for (int face = 0; face < std::ssize(geometry.faces); face += geometry.ranges.back().faceCount)
        geometry.ranges.push_back(MakeRange(geometry.faces, face));
    if (!hasValidTangents)
        ComputeTangents(geometry.vertices, geometry.faces);
    return geometry;
}

} // namespace Velk

#include "engine/media/meshes/DirectionCache.h"

#include "engine/foundation/math/Matrix33.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Velk
{
namespace
{

/// The least float whose ACos is at most 3 pi / 8. Comparing with it spares an arc cosine for each vertex and side.
constexpr float minFacingCosine = 0.382683396f;

constexpr float minSpacingPerRadius = 0.01f;

/// A distance above a vertex index, so that comparing two keys is comparing two integers.
using SortKey = std::uint64_t;

SortKey MakeSortKey(float distance, int vertexIndex)
{
    // Floats that are not negative order as their bits do.
    const std::uint32_t rank =
        std::isnan(distance) ? std::numeric_limits<std::uint32_t>::max() : std::bit_cast<std::uint32_t>(distance);
    return SortKey(rank) << 32 | std::uint32_t(vertexIndex);
}

int GetVertexIndex(SortKey key)
{
    return int(std::uint32_t(key));
}

DynamicVector<SortKey> FindFacingVertices(std::span<const MeshVertex> vertices, BasisDirection direction,
                                          float boundingRadius)
{
    const Vector3 axis = GetSignedAxis(direction, Matrix33());
    DynamicVector<SortKey> keys;
    keys.Reserve(int(vertices.size()));
    for (int index = 0; index < std::ssize(vertices); ++index)
    {
        const MeshVertex& vertex = vertices[index];
        if (Vector3::DotProduct(vertex.normal, axis) >= minFacingCosine)
            keys.PushBack(
                MakeSortKey(GetDistanceFromDirectionPlane(vertex.position, direction, boundingRadius), index));
    }
    return keys;
}

} // namespace

DynamicVector<int> BuildDirectionCache(std::span<const MeshVertex> vertices, BasisDirection direction,
                                       float boundingRadius)
{
    DynamicVector<SortKey> keys = FindFacingVertices(vertices, direction, boundingRadius);
    std::ranges::sort(keys);

    const double minSpacing = double(boundingRadius) * minSpacingPerRadius;
    DynamicVector<int> cache;
    cache.Reserve(keys.GetCount());

    // The first entry is measured from vertex 0, whether or not that faces this side.
    int lastKept = 0;
    for (const SortKey key : keys)
    {
        const int index = GetVertexIndex(key);
        if (index != lastKept && (vertices[index].position - vertices[lastKept].position).GetLength() < minSpacing)
            continue;

        cache.PushBack(index);
        lastKept = index;
    }
    return cache;
}

} // namespace Velk

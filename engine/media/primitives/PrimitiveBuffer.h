#pragma once

#include "platform/devices/graphics/Vertices.h"

#include <array>
#include <cassert>
#include <memory>
#include <span>

namespace Velk
{

/// The vertices and indices of one draw. It takes its memory when it is first filled.
template<class Vertex>
class PrimitiveBuffer
{
public:
    static constexpr int verticesPerQuad = 4;
    static constexpr int vertexCapacity = 4000;

    /// No shape has more indices for each vertex than a quad, so they never run out before the vertices.
    static constexpr int indexCapacity = 6000;

    bool IsEmpty() const { return vertexCount == 0; }
    bool HasRoomFor(int addedVertexCount) const { return vertexCount + addedVertexCount <= vertexCapacity; }

    std::span<const Vertex> GetVertices() const { return std::span(storage->vertices).first(vertexCount); }
    std::span<const VertexIndex> GetIndices() const { return std::span(storage->indices).first(indexCount); }

    void AddLine(const std::array<Vertex, 2>& ends) { Add(ends, std::array{0, 1}); }
    void AddTriangle(const std::array<Vertex, 3>& corners) { Add(corners, std::array{0, 1, 2}); }
    void AddQuad(const std::array<Vertex, verticesPerQuad>& corners) { Add(corners, std::array{0, 1, 2, 2, 3, 0}); }

    void Clear()
    {
        vertexCount = 0;
        indexCount = 0;
    }

private:
    struct Storage
    {
        std::array<Vertex, vertexCapacity> vertices;
        std::array<VertexIndex, indexCapacity> indices;
    };

    void Add(const auto& corners, const auto& drawOrder)
    {
        assert(HasRoomFor(int(corners.size())));
        if (!storage)
            storage = std::make_unique<Storage>();

        for (int corner : drawOrder)
            storage->indices[indexCount++] = VertexIndex(vertexCount + corner);
        for (const Vertex& corner : corners)
            storage->vertices[vertexCount++] = corner;
    }

    std::unique_ptr<Storage> storage;
    int vertexCount = 0;
    int indexCount = 0;
};

} // namespace Velk

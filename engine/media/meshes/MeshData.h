#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/archive/ArchiveType.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/math/BasisDirection.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Triangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "platform/devices/graphics/Vertices.h"

#include <optional>

namespace Velk
{

enum class MeshTextureKind
{
    Diffuse,
    SelfIllumination,
    Normal,
    Displacement,
    TeamColor,
    Count
};

struct MeshMaterial
{
    static constexpr Color noColor = {0.0f, 0.0f, 0.0f, 0.0f};

    void Describe(Fields& fields);
    bool operator==(const MeshMaterial&) const = default;

    EnumArray<MeshTextureKind, FixedString<256>> textureFileNames; ///< Empty for none.
    Color ambient = noColor;
    Color diffuse = noColor;
    Color specular = noColor;
    Color emissive = noColor;
    float glossiness = 0.0f;
    bool isTeamLogo = false; ///< Whoever draws the mesh supplies its team texture. Follows from the name on reading.
};

/// A named place on a mesh, such as the mount of a weapon or an exhaust.
struct MeshPoint
{
    void Describe(Fields& fields);
    bool operator==(const MeshPoint&) const = default;

    FixedString<256> dataString;
    Vector3 position;
    Matrix33 orientation = {Vector3(), Vector3(), Vector3()};
};

/// The indexes are as the file gave them, so any may be out of range.
struct MeshTriangle
{
    void Describe(Fields& fields);
    bool operator==(const MeshTriangle&) const = default;

    int iVertex0 = -1;
    int iVertex1 = -1;
    int iVertex2 = -1;
    int iMaterial = -1;
};

/// The contents of a mesh file. It needs no global system and no device.
struct MeshData : Record
{
    using VertexIndexVector = DynamicVector<int>;
    using DirectionCaches = EnumArray<BasisDirection, VertexIndexVector>;

    struct RayHit
    {
        float distance = 0.0f; ///< In lengths of the ray's direction.
        int triangleIndex = 0;
    };

    /// Reads exactly the file given.
    ArchiveResult Load(const FilePath& path);

    /// The file gets fresh direction caches; those in memory stay as they are.
    ArchiveResult Save(const FilePath& path, ArchiveType type) const;

    void Describe(Fields& fields) override;
    bool operator==(const MeshData&) const = default;

    /// The caches that follow from the vertices and the bounding radius.
    [[nodiscard]] DirectionCaches RebuildDirectionCaches() const;

    /// Nothing when the index, or one that the triangle holds, is out of range.
    std::optional<Triangle> GetTriangle(int index) const;

    /// The nearest hit, the first of equals. The ray is in the mesh's own space.
    std::optional<RayHit> IntersectsRay(const Vector3& origin, const Vector3& direction) const;

    bool hasValidTangents = false;
    float boundingRadius = -1.0f;
    Vector3 maxBoundingExtents = {-maxFloat, -maxFloat, -maxFloat};
    Vector3 minBoundingExtents = {maxFloat, maxFloat, maxFloat};

    // The box between the extents, worked out on reading.
    Vector3 boxSize;
    Vector3 boxCenter;
    Vector3 boxHalfSize;

    DynamicVector<MeshMaterial> materials;
    DynamicVector<MeshPoint> points;
    DynamicVector<MeshVertex> vertices;
    DynamicVector<MeshTriangle> triangles;

    /// For each side, the vertices that face it. They are read as the file has them, so check an index before use.
    DirectionCaches directionCaches;
};

} // namespace Velk

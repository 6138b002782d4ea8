/*
 * Describes the fields of a mesh file and answers geometric questions about its triangles. The
 * same Describe functions serve Load and Save, so both use the same labels in the same order.
 * Reading also derives values that the file does not hold, such as the box and the team logo mark,
 * while writing computes the direction caches afresh. Indexes from the file are not checked on
 * reading; GetTriangle does that at each use.
 */
#include "engine/media/meshes/MeshData.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/DirectionCache.h"

namespace Velk
{
namespace
{

constexpr Label rootLabel = "MeshData";
constexpr StringView teamLogoName = u"TeamLogo";

void DescribeVertex(Fields& fields, MeshVertex& vertex)
{
    // Files have a colour for each vertex, which nothing draws with.
    Color unusedColor = MeshMaterial::noColor;

    fields("Position", vertex.position);
    fields("Normal", vertex.normal);
    fields("Tangent", vertex.tangent);
    // Reading fills a local that is then dropped, and writing puts out noColor, so colours in a
    // file do not survive a load and save.
    fields("Color", unusedColor);
    fields("U0", vertex.u0);
    fields("V0", vertex.v0);
    fields("U1", vertex.u1);
    fields("V1", vertex.v1);
}

void DescribeDirectionCaches(Fields& fields, MeshData::DirectionCaches& caches)
{
    // The direction's enum name becomes part of the label, so renaming a BasisDirection value
    // would change the labels in the file.
    for (const BasisDirection direction : EnumValues<BasisDirection>())
        fields.List(FormattedLabel("NumCachedVertexIndicesInDirection:%s", EnumName(direction)), "Index",
                    caches[direction]);
}

} // namespace

void MeshMaterial::Describe(Fields& fields)
{
    fields("DiffuseTextureFileName", textureFileNames[MeshTextureKind::Diffuse]);
    fields("SelfIlluminationTextureFileName", textureFileNames[MeshTextureKind::SelfIllumination]);
    fields("NormalTextureFileName", textureFileNames[MeshTextureKind::Normal]);
    fields("DisplacementTextureFileName", textureFileNames[MeshTextureKind::Displacement]);
    fields("TeamColorTextureFileName", textureFileNames[MeshTextureKind::TeamColor]);
    fields("Diffuse", diffuse);
    fields("Ambient", ambient);
    fields("Specular", specular);
    fields("Emissive", emissive);
    fields("Glossiness", glossiness);
    // Derived from the file name and not stored: a team colour texture called TeamLogo, with
    // whatever extension, sets it. Mesh then leaves the team colour texture to the caller. Writing
    // skips this, since saving must not alter the material.
    if (fields.IsReading())
        isTeamLogo = GetFileNameWithoutExtension(textureFileNames[MeshTextureKind::TeamColor]) == teamLogoName;
}

void MeshPoint::Describe(Fields& fields)
{
    fields("DataString", dataString);
    fields("Position", position);
    fields("Orientation", orientation);
}

void MeshTriangle::Describe(Fields& fields)
{
    fields("iVertex0", iVertex0);
    fields("iVertex1", iVertex1);
    fields("iVertex2", iVertex2);
    fields("iMaterial", iMaterial);
}

void MeshData::Describe(Fields& fields)
{
    fields("hasValidTangents", hasValidTangents);
    fields("BoundingRadius", boundingRadius);
    fields("MaxBoundingExtents", maxBoundingExtents);
    fields("MinBoundingExtents", minBoundingExtents);
    fields.List("NumMaterials", "Material", materials);
    fields.List("NumPoints", "Point", points);
    fields.List("NumVertices", vertices,
                [&](MeshVertex& vertex) { fields.Nested("Vertex", [&] { DescribeVertex(fields, vertex); }); });
    fields.List("NumTriangles", "Triangle", triangles);

    if (fields.IsWriting())
    {
        // The vertices may have changed since the caches were read, so new ones are built from
        // them. They go into a local, which leaves directionCaches as it was.
        DirectionCaches freshCaches = RebuildDirectionCaches();
        DescribeDirectionCaches(fields, freshCaches);
        return;
    }

    DescribeDirectionCaches(fields, directionCaches);
    // These follow from the extents read above and are updated only here, so code that changes the
    // extents must set them too. Extents from {-1, 0, -2} to {3, 2, 2} give size {4, 2, 4}, centre
    // {1, 1, 0} and half size {2, 1, 2}.
    boxSize = maxBoundingExtents - minBoundingExtents;
    boxCenter = (maxBoundingExtents + minBoundingExtents) * 0.5f;
    boxHalfSize = boxSize * 0.5f;
}

ArchiveResult MeshData::Load(const FilePath& path)
{
    return LoadRecord(path, rootLabel, *this);
}

ArchiveResult MeshData::Save(const FilePath& path, ArchiveType type) const
{
    return SaveRecord(path, type, rootLabel, *this);
}

MeshData::DirectionCaches MeshData::RebuildDirectionCaches() const
{
    DirectionCaches caches;
    for (const BasisDirection direction : EnumValues<BasisDirection>())
        caches[direction] = BuildDirectionCache(vertices, direction, boundingRadius);
    return caches;
}

// Empty when the index or one of the three corners is out of range. Drawing, ray tests and the
// making of device faces all rely on this check.
std::optional<Triangle> MeshData::GetTriangle(int index) const
{
    if (!triangles.IsValidIndex(index))
        return std::nullopt;

    const MeshTriangle& triangle = triangles[index];
    for (const int corner : {triangle.iVertex0, triangle.iVertex1, triangle.iVertex2})
    {
        if (!vertices.IsValidIndex(corner))
            return std::nullopt;
    }
    return Triangle{vertices[triangle.iVertex0].position, vertices[triangle.iVertex1].position,
                    vertices[triangle.iVertex2].position};
}

// Tries each triangle in turn, so the cost grows with the mesh. The corners are used as stored, so
// the ray must be given in the mesh's own space.
std::optional<MeshData::RayHit> MeshData::IntersectsRay(const Vector3& origin, const Vector3& direction) const
{
    std::optional<RayHit> nearest;
    for (int index = 0; index < triangles.GetCount(); ++index)
    {
        const std::optional<Triangle> triangle = GetTriangle(index);
        // A fresh list for each triangle, so that the front distance below belongs to this one.
        HitList hits;
        if (!triangle || !RayIntersectsTriangle(*triangle, origin, direction, hits))
            continue;

        const float distance = hits.GetDistances().front();
        // On a tie the lower index stays: distances 5, 3 and 3 give triangle 1.
        if (!nearest || distance < nearest->distance)
            nearest = RayHit{distance, index};
    }
    return nearest;
}

} // namespace Velk

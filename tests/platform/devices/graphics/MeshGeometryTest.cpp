/*
 * Builds small meshes by hand and checks how their faces are sorted into material ranges and how
 * tangents are made when the stored ones are not valid. The last argument of Build tells whether
 * the stored tangents can be kept.
 */
#include "platform/devices/graphics/MeshGeometry.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

TEST(MeshGeometryTest, GroupsFacesByMaterialAndDropsThoseWithAMissingVertex)
{
    const std::vector<MeshVertex> vertices(6);
    const MeshFace faces[] = {{{3, 4, 5}, 2}, {{0, 1, 2}, -1}, {{0, 1, 6}, 1}, {{2, 3, 4}, 2}};

    const MeshGeometry geometry = MeshGeometry::Build(vertices, faces, true);
    EXPECT_THAT(geometry.faces, ElementsAre(faces[1], faces[0], faces[3]));
    // A range holds the material, first face, face count, lowest vertex and vertex span: the two
    // faces of material 2 use vertices 2 to 5, hence 2 and 4.
    EXPECT_THAT(geometry.ranges, ElementsAre(MeshRange{-1, 0, 1, 0, 3}, MeshRange{2, 1, 2, 2, 4}));
}

TEST(MeshGeometryTest, PointsInvalidTangentsTheWayThatUGrows)
{
    constexpr float tiny = 1.0f / 1024.0f;
    const Vector3 normal = Vector3::UnitZ();
    const Vector3 stored = Vector3::UnitX();
    // U falls to -1 as y rises, so it grows towards negative y.
    const MeshVertex vertices[] = {{{0, 0, 0}, normal, stored, 0, 0},
                                   {{tiny, 0, 0}, normal, stored, 0, 1},
                                   {{0, tiny, 0}, normal, stored, -1, 0},
                                   {{5, 5, 5}, normal, stored, 0, 0}};
    const MeshFace faces[] = {{{0, 1, 2}}};

    EXPECT_EQ(MeshGeometry::Build(vertices, faces, true).vertices[1].tangent, stored);

    const MeshGeometry geometry = MeshGeometry::Build(vertices, faces, false);
    EXPECT_EQ(geometry.vertices[1].tangent, -Vector3::UnitY());
    const Vector3 ofUnusedVertex = geometry.vertices[3].tangent;
    EXPECT_FLOAT_EQ(ofUnusedVertex.GetLength(), 1.0f);
    EXPECT_EQ(ofUnusedVertex.z, 0.0f);
}

} // namespace
} // namespace Velk

/*
 * Checks how MeshData is read, written and hit by rays, and how BuildDirectionCache picks the
 * vertices that face each side. A cache lists vertex indexes: those whose normal is close enough
 * to the side, sorted, then thinned by distance. The archive tests go through sample files or
 * text, while the cache tests build their vertices by hand with MakeVertex and BuildCache.
 */
#include "engine/media/meshes/DirectionCache.h"
#include "engine/media/meshes/MeshData.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using MeshDataTest = EngineTest;

constexpr Vector3 up = Vector3::UnitY();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

MeshVertex MakeVertex(const Vector3& position, const Vector3& normal = {})
{
    return {.position = position, .normal = normal, .tangent = {}};
}

// The radius also governs the thinning: at 100, vertices 0.75 apart are merged and those 1.5 apart
// are kept.
std::vector<int> BuildCache(const DynamicVector<MeshVertex>& vertices, BasisDirection direction, float radius = 100.0f)
{
    const DynamicVector<int> cache = BuildDirectionCache(vertices, direction, radius);
    return {cache.begin(), cache.end()};
}

TEST_F(MeshDataTest, TheSampleConvertsToItsTwin)
{
    ExpectSampleTwins("mesh.mesh", [](const FilePath& source, const FilePath& destination, ArchiveType type) {
        MeshData mesh;
        // ASSERT_TRUE leaves only this lambda, so a failed load skips the save but does not end
        // the test.
        ASSERT_TRUE(mesh.Load(source));
        ASSERT_TRUE(mesh.Save(destination, type));
    });
}

TEST_F(MeshDataTest, ReadsEachValueIntoItsPlaceAndDerivesTheBox)
{
    MeshData mesh;
    // Five stale vertices, to show that Load replaces what is there instead of adding to it.
    mesh.vertices.Resize(5);
    ASSERT_TRUE(mesh.Load(ToFilePath(GetSamplePath(ArchiveType::Text, "mesh.mesh"))));

    // These values are exact in binary, so plain equality works; the half size is half the size,
    // as in 232.109375 / 2 = 116.0546875.
    EXPECT_EQ(mesh.boxSize, (Vector3{232.109375f, 250.796875f, 628.625f}));
    EXPECT_EQ(mesh.boxCenter, (Vector3{-33.0234375f, -106.7890625f, -46.734375f}));
    EXPECT_EQ(mesh.boxHalfSize, (Vector3{116.0546875f, 125.3984375f, 314.3125f}));
    EXPECT_EQ(mesh.materials[0].diffuse.ToPacked(), 0x2ebb3695u);
    EXPECT_EQ(mesh.materials[0].ambient.ToPacked(), 0x146a3673u);
    EXPECT_EQ(mesh.materials[0].textureFileNames[MeshTextureKind::Normal], u"P10MhLaQggb.dds");
    ASSERT_EQ(mesh.vertices.GetCount(), 1);
    EXPECT_EQ(mesh.vertices[0].u1, -1.5625f);
}

TEST_F(MeshDataTest, WritingDropsVertexColoursAndRebuildsTheCachesButKeepsWildIndexes)
{
    MeshData source;
    source.vertices = {MakeVertex({}, up)};
    // The indexes point at no existing vertex or material, and must survive the trip unchanged.
    source.triangles = {{7, -2, 70000, 9}};
    std::string text = WriteToText(source);
    const std::string expected = text;
    // Both searched texts are 7 characters long. If one were not found, replace would throw.
    text.replace(text.find("Color 0"), 7, "Color ff102030");
    text.replace(text.find("Index 0"), 7, "Index 42");

    MeshData mesh;
    ASSERT_TRUE(ReadFromText(text, mesh));
    EXPECT_EQ(WriteToText(mesh), expected);
    EXPECT_EQ(mesh.triangles, source.triangles);
    // The mesh keeps the 42 it read even after being written: the rebuilt cache goes into the
    // output, not into the mesh.
    EXPECT_EQ(mesh.directionCaches[BasisDirection::Up], DynamicVector<int>{42});
}

TEST_F(MeshDataTest, OnlyTheExactNameMakesATeamLogo)
{
    // The flag is never set here, so it can only come from the texture name during the round trip.
    // Folder and extension are ignored, but case matters.
    const auto isTeamLogo = [](StringView name) {
        MeshMaterial material;
        material.textureFileNames[MeshTextureKind::TeamColor] = name;
        return CopyThrough(ArchiveType::Binary, material).isTeamLogo;
    };

    EXPECT_TRUE(isTeamLogo(u"Art\\TeamLogo.tga"));
    EXPECT_TRUE(isTeamLogo(u"TeamLogo"));
    EXPECT_FALSE(isTeamLogo(u"teamlogo.tga"));
    EXPECT_FALSE(isTeamLogo(u"TeamLogo2.tga"));
}

TEST_F(MeshDataTest, ARayFindsTheNearestTriangleAndPassesBrokenOnes)
{
    MeshData mesh;
    for (const float z : {9.0f, 4.0f})
    {
        for (const Vector3& corner : {Vector3{-1, -1, z}, Vector3{0, 2, z}, Vector3{2, -1, z}})
            mesh.vertices.PushBack(MakeVertex(corner));
    }
    // The first triangle is hit at distance 9. The second names vertex 6 of 0 to 5 and the last
    // names -1, so both are passed over. The third and fourth tie at 4, and the earlier one, index
    // 2, wins.
    mesh.triangles = {{0, 1, 2, 0}, {3, 4, 6, 0}, {3, 4, 5, 0}, {3, 4, 5, 0}, {-1, 1, 2, 0}};

    const std::optional<MeshData::RayHit> hit = mesh.IntersectsRay({}, Vector3::UnitZ());
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);
    EXPECT_EQ(hit->triangleIndex, 2);
    EXPECT_FALSE(mesh.IntersectsRay({}, -Vector3::UnitZ()));
}

TEST(DirectionCacheTest, ANormalFacesASideUpToTheExactAngle)
{
    constexpr float maxAngle = 1.1780972f;
    int facingCount = 0;
    // The cosine of the limit is about 0.3826834. Floats are about 3e-8 apart here, so 30 steps
    // reach about 0.3826839 and cross it midway.
    float cosine = 0.382683f;
    constexpr int stepCount = 30;
    for (int step = 0; step < stepCount; ++step, cosine = std::nextafter(cosine, 1.0f))
    {
        // The normal is as long as the cosine, so its product with Up is that cosine, provided
        // that normals are not normalised first.
        const bool isFacing = !BuildCache({MakeVertex({}, {0, cosine, 0})}, BasisDirection::Up).empty();
        EXPECT_EQ(isFacing, ACos(cosine) <= maxAngle) << step;
        facingCount += isFacing;
    }
    // Proves that the steps lay on both sides of the limit; otherwise the loop could pass without
    // testing it.
    EXPECT_GT(facingCount, 0);
    EXPECT_LT(facingCount, stepCount);
}

TEST(DirectionCacheTest, EachSideTakesItsOwnNormals)
{
    MeshData mesh;
    // The normals follow the numbers of the enumerators, so vertex i is expected alone in cache i.
    // The length of 5 gives a cosine beyond the range of acos and must still count as facing. The
    // vertex with NaN, added last, belongs to no side.
    for (const Vector3& normal : {Vector3{0, 5, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}})
        mesh.vertices.PushBack(MakeVertex({}, normal));
    mesh.vertices.PushBack(MakeVertex({}, {notANumber, 1, 1}));

    const MeshData::DirectionCaches caches = mesh.RebuildDirectionCaches();
    for (const BasisDirection direction : EnumValues<BasisDirection>())
        EXPECT_EQ(caches[direction], DynamicVector<int>{int(direction)}) << EnumName(direction);
}

TEST(DirectionCacheTest, SortsByDistanceFromThePlaneThenIndexWithNaNLast)
{
    const Vector3 upAndFront = {0.0f, 0.7f, 0.7f};
    const DynamicVector<MeshVertex> vertices = {
        MakeVertex({notANumber, 0, notANumber}, upAndFront), MakeVertex({95, 0, -50}, upAndFront),
        MakeVertex({10, 0, 110}, upAndFront), MakeVertex({50, 0, 90}, upAndFront),
        MakeVertex({-30, 0, 99}, upAndFront)};

    // The order for Up fits |z - 100|: 1, 10, 10 and 150, where vertices 2 and 3 tie and the lower
    // index goes first. The order for Front fits |x - 100|: 5, 50, 90 and 130.
    EXPECT_THAT(BuildCache(vertices, BasisDirection::Up), ElementsAre(4, 2, 3, 1, 0));
    EXPECT_THAT(BuildCache(vertices, BasisDirection::Front), ElementsAre(1, 3, 2, 4, 0));
}

TEST(DirectionCacheTest, ThinsAgainstTheLastKeptVertexBeginningWithVertexZero)
{
    const DynamicVector<MeshVertex> row = {MakeVertex({0, 0, 0}, up), MakeVertex({0, 0, 0}, up),
                                           MakeVertex({0.75f, 0, 0}, up), MakeVertex({1.5f, 0, 0}, up)};
    // Vertex 3 is only 0.75 from vertex 2, but that one was dropped, so it is measured from vertex
    // 0 at 1.5 and stays. A negative radius turns thinning off, even for equal positions.
    EXPECT_THAT(BuildCache(row, BasisDirection::Up), ElementsAre(0, 3));
    EXPECT_THAT(BuildCache(row, BasisDirection::Up, -1.0f), ElementsAre(0, 1, 2, 3));

    // Vertex 0 faces away and is not listed, yet it is the first to be compared with, so vertex 1
    // at the same place is dropped.
    EXPECT_THAT(BuildCache({MakeVertex({}, -up), MakeVertex({}, up)}, BasisDirection::Up), IsEmpty());
}

} // namespace
} // namespace Velk

/*
 * Draws through the shared Prim3D batch and reads back what the device was asked to draw:
 * primitive counts, vertices, indices, matrices and textures. A batch runs from Start to Stop, and
 * the Add calls between them fill buffers. Buffered shapes become a recorded draw when a buffer is
 * full, when the textures change, when another batch starts or when the batch stops. BeginFrame
 * opens a new frame, so counts taken after it leave out earlier draws.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/TextureSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/DrawingTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

// The corners run clockwise from the top left with y pointing up, and the expected vertices and
// texture coordinates below follow the same order.
constexpr QuadCorners square = {{{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}};
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;

class Prim3DTest : public DrawingTest
{
protected:
    // Copies the vertices of the frame's last draw. At least one draw must have been recorded,
    // because back() on an empty list is undefined.
    std::vector<Vertex3D> GetVertices() const
    {
        const std::span<const Vertex3D> vertices = GetFrame().GetVertices3D(GetFrame().GetDraws().back());
        return {vertices.begin(), vertices.end()};
    }

    /// Of each draw.
    std::vector<int> CountPrimitives() const
    {
        std::vector<int> counts;
        for (const RecordedDraw& draw : GetFrame().GetDraws())
            counts.push_back(draw.GetPrimitiveCount());
        return counts;
    }

    // Opens and closes a batch of its own. A quad is two triangles, so it adds 2 to the counts
    // from CountPrimitives.
    void DrawQuads(int count)
    {
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles);
        for (int i = 0; i < count; ++i)
            batch.AddQuadAroundPoint({}, square, NamedColor::White);
        batch.Stop();
    }

    Prim3D& batch = Prim3D::Get();
};

TEST_F(Prim3DTest, DrawsLinesThroughTheCamerasTransform)
{
    // A rotation differs from the identity, so a batch that ignored the camera would fail below.
    // The vertices are expected untransformed, since the matrix travels separately as an effect
    // parameter.
    const Matrix44 viewProjection = Matrix44::MakeRotationZ(1.0f);
    batch.SetViewProjection(viewProjection);
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddLine({1, 2, 3}, NamedColor::Red, {4, 5, 6}, NamedColor::Blue);
    batch.AddAxes({1, 1, 1}, {Vector3::UnitY(), Vector3::UnitZ(), Vector3::UnitX()}, 10.0f,
                  {NamedColor::Red, NamedColor::Blue, NamedColor::Red});
    // A quad adds nothing to a batch of lines: one line and three axes make up the 4 primitives
    // expected.
    batch.AddQuadAroundPoint({}, square, NamedColor::White);
    batch.Stop();

    ASSERT_THAT(CountPrimitives(), ElementsAre(4));
    const RecordedDraw& draw = GetFrame().GetDraws()[0];
    EXPECT_EQ(draw.primitiveKind, PrimitiveKind::Lines);
    EXPECT_EQ(GetFrame().GetValues(draw).matrices[EffectParameter::ViewProjection], viewProjection);

    // An axis runs from the centre along its direction for the given length, so {1, 1, 1} plus 10
    // times UnitY ends at {1, 11, 1}.
    const Vertex3D expected[] = {{{1, 2, 3}, red},  {{4, 5, 6}, blue},  {{1, 1, 1}, red}, {{1, 11, 1}, red},
                                 {{1, 1, 1}, blue}, {{1, 1, 11}, blue}, {{1, 1, 1}, red}, {{11, 1, 1}, red}};
    EXPECT_THAT(GetVertices(), ElementsAreArray(expected));
}

TEST_F(Prim3DTest, QueuedQuadsFollowTheTrianglesOfTheirBatch)
{
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Triangles);
    batch.AddQuad(square, NamedColor::Red, NamedColor::Blue);
    batch.AddBasisQuad({10, 0, 5}, square, NamedColor::Blue, 0.1f, 0.2f, 0.3f, 0.4f);
    // Added last but expected first in the vertex buffer, because quads wait in a queue until the
    // batch's triangles are in place.
    batch.AddTriangle({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, NamedColor::Red);
    batch.Stop();

    const Vertex3D triangle[] = {{{1, 0, 0}, red, 0, 0}, {{2, 0, 0}, red, 1, 0}, {{3, 0, 0}, red, 1, 1}};
    const Vertex3D quad[] = {
        {{-1, 1, 0}, red, 0, 0}, {{1, 1, 0}, red, 1, 0}, {{1, -1, 0}, blue, 1, 1}, {{-1, -1, 0}, blue, 0, 1}};
    // The centre {10, 0, 5} is added to each corner, so {-1, 1, 0} becomes {9, 1, 5}. The four
    // numbers are left, right, top and bottom texture coordinates, in that order.
    const Vertex3D basisQuad[] = {{{9, 1, 5}, blue, 0.1f, 0.3f},
                                  {{11, 1, 5}, blue, 0.2f, 0.3f},
                                  {{11, -1, 5}, blue, 0.2f, 0.4f},
                                  {{9, -1, 5}, blue, 0.1f, 0.4f}};

    const std::vector<Vertex3D> vertices = GetVertices();
    ASSERT_EQ(vertices.size(), 11u);
    EXPECT_TRUE(std::ranges::equal(std::span(vertices).first(3), triangle));
    EXPECT_TRUE(std::ranges::equal(std::span(vertices).subspan(3, 4), quad));
    EXPECT_TRUE(std::ranges::equal(std::span(vertices).last(4), basisQuad));
    // A quad shares its four vertices between two triangles. The first quad starts at vertex 3,
    // after the triangle, and gives 3, 4, 5 and 5, 6, 3.
    EXPECT_TRUE(std::ranges::equal(GetFrame().GetIndices(GetFrame().GetDraws()[0]),
                                   std::array{0, 1, 2, 3, 4, 5, 5, 6, 3, 7, 8, 9, 9, 10, 7}));
}

TEST_F(Prim3DTest, AFullBufferIsDrawnBeforeItTakesMore)
{
    DrawQuads(2000);
    // A draw takes 999 quads, so 2000 of them split into 999, 999 and 2.
    EXPECT_THAT(CountPrimitives(), ElementsAre(2 * 999, 2 * 999, 2 * 2));

    BeginFrame();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (int i = 0; i < 2001; ++i)
        batch.AddLine({}, {}, NamedColor::White);
    // Starting a batch without stopping the last one still draws what was pending, here the 2001st
    // line. The triangles then split at 1333, which is 3999 vertices.
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Triangles);
    for (int i = 0; i < 1334; ++i)
        batch.AddTriangle({}, {}, {}, NamedColor::White);
    batch.Stop();
    EXPECT_THAT(CountPrimitives(), ElementsAre(2000, 1, 1333, 1));
}

TEST_F(Prim3DTest, TexturesHoldFromWhereTheyAreSetToTheEndOfTheBatch)
{
    WriteTexture("Spark", {1, 1});
    WriteTexture("Smoke", {1, 1});
    const TextureRef spark = TextureSystem::Get().FindOrLoadTexture(u"Spark");
    const TextureRef smoke = TextureSystem::Get().FindOrLoadTexture(u"Smoke");

    batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, spark.get());
    batch.AddQuadAroundPoint({}, square, NamedColor::White);
    // The first quad must be drawn with the old textures before the new ones apply, which is why
    // one batch yields two draws.
    batch.SetTextures(smoke.get(), spark.get());
    batch.AddQuadAroundPoint({}, square, NamedColor::White);
    batch.Stop();
    // This batch names no textures and must not inherit those of the batch before it.
    DrawQuads(1);

    std::vector<std::string> textures;
    for (const RecordedDraw& draw : GetFrame().GetDraws())
        textures.push_back(
            ToUtf8(Format("%s+%s", draw.GetTextureName(), draw.GetTextureName(EffectParameter::SecondTexture))));
    EXPECT_THAT(textures, ElementsAre("Spark+", "Smoke+Spark", "+"));
}

TEST_F(Prim3DTest, KeepsNothingWhileThereIsNoDevice)
{
    batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles);
    batch.AddTriangle({}, {}, {}, NamedColor::White);
    // The device goes while a batch is open and holds a triangle. The calls that follow must
    // neither fail nor store anything for later.
    D3D9Device::Get().ReleaseDevice();
    EXPECT_FALSE(batch.IsEnabled());
    batch.AddQuadAroundPoint({}, square, NamedColor::White);
    batch.FlushQuads();
    batch.DrawBuffered();
    DrawQuads(5);

    devices.StartGraphics(screenSize);
    BeginFrame();
    DrawQuads(1);
    // Two triangles are the single quad drawn since the restart. The pending triangle and the six
    // quads added without a device would raise the count if they had been kept.
    EXPECT_THAT(CountPrimitives(), ElementsAre(2));
}

TEST_F(Prim3DTest, ASteadyFrameAllocatesNothing)
{
    // The first frame lets the buffers grow to the size they need, so that only the repeat is
    // measured.
    DrawQuads(6000);
    BeginFrame();

    const AllocationCounter allocations;
    DrawQuads(6000);
    EXPECT_EQ(allocations.GetCount(), 0);
}

} // namespace
} // namespace Velk

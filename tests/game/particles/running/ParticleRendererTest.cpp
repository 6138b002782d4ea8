/*
 * Renders small particle systems into a recorded frame and checks the vertices, matrices, textures
 * and order of the draws that come out. A test adds emitters to a definition, spawns a simulation
 * on a controller, may then alter settings, camera or controller, and renders again. Positions in
 * the draws are relative to the camera. Facing and anchor are read at each render, so changing
 * them needs no new spawn, whereas the tests spawn again after changing a rotation.
 */
#include "engine/media/meshes/MeshData.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "tests/game/particles/ParticleTest.h"
#include "tests/support/MathMatchers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

auto HasCorners(const Vector3& topLeft, const Vector3& topRight, const Vector3& bottomRight, const Vector3& bottomLeft)
{
    return ElementsAre(IsNearVector(topLeft), IsNearVector(topRight), IsNearVector(bottomRight),
                       IsNearVector(bottomLeft));
}

class ParticleRendererTest : public ParticleTest
{
protected:
    /// Of one particle, 2 wide and 4 high, that lies as its emitter does.
    ParticleEmitterSettings& AddParticle(StringView textureName = {})
    {
        auto& point = AddBurst<ParticleEmitter_Point>();
        // Without variance the particle's direction does not depend on a random draw, so the
        // corners can be compared with fixed numbers.
        point.angleVariance = 0.0f;
        point.settings.particleWidth = 2.0f;
        point.settings.particleHeight = 4.0f;
        point.settings.textureNames[0] = textureName;
        return point.settings;
    }

    ParticleEmitterSettings& AddMeshParticle()
    {
        MeshData rock;
        rock.vertices.Resize(3);
        rock.triangles = {{0, 1, 2, 0}};
        rock.materials.Resize(1);
        // Harmless when called a second time in one test: create_directory reports an existing
        // directory by returning false, not by an error.
        std::filesystem::create_directory("Mesh");
        EXPECT_TRUE(rock.Save(u"Mesh/Rock.mesh", ArchiveType::Binary));

        ParticleEmitterSettings& settings = AddParticle();
        settings.meshName = u"Rock";
        settings.pipelineEffectId = PipelineEffectId::ParticleMesh;
        return settings;
    }

    static void TurnAQuarter(ParticleEmitterSettings& settings)
    {
        settings.particlesRotate = true;
        // Equal limits leave the random start rotation a single possible value.
        settings.minStartRotation = settings.maxStartRotation = halfPi;
    }

    std::span<const RecordedDraw> Render()
    {
        // Starts a new frame first, so that the result holds the draws of this call alone. The
        // span is a view of them, not a copy.
        BeginFrame();
        particleSystem.RenderAll(camera);
        return GetFrame().GetDraws();
    }

    std::vector<Vector3> RenderCorners()
    {
        std::vector<Vector3> corners;
        for (const RecordedDraw& draw : Render())
        {
            for (const Vertex3D& vertex : GetFrame().GetVertices3D(draw))
                corners.push_back(vertex.position);
        }
        return corners;
    }

    /// Each draw as "effect texture triangles".
    std::vector<DynamicString> RenderSummary()
    {
        std::vector<DynamicString> lines;
        for (const RecordedDraw& draw : Render())
            lines.push_back(Format("%s %s %d", draw.GetEffectName(), draw.GetTextureName(), draw.GetPrimitiveCount()));
        return lines;
    }

    /// Where the first draw puts a point of its mesh.
    Vector3 RenderMeshPoint(Vector3 point)
    {
        // Renders anew on each call, so a changed setting or placement shows at once. At least one
        // draw is needed, since front() of an empty span is undefined.
        point.TransformPoint(GetFrame().GetValues(Render().front()).matrices[EffectParameter::World]);
        return point;
    }

    GalaxyBasis camera;
};

TEST_F(ParticleRendererTest, TurnsAndAnchorsBillboards)
{
    ParticleEmitterSettings& settings = AddParticle();
    settings.orientation = {.right = {0, 1, 0}, .up = {0, 0, 1}, .forward = {1, 0, 0}};
    Spawn();
    // The centre is the default anchor, so a particle of 2 by 4 reaches 1 to each side and 2 up
    // and down.
    EXPECT_THAT(RenderCorners(), HasCorners({-1, 2, 0}, {1, 2, 0}, {1, -2, 0}, {-1, -2, 0}));

    settings.billboardAnchor = BillboardAnchor::BottomLeft;
    EXPECT_THAT(RenderCorners(), HasCorners({0, 4, 0}, {2, 4, 0}, {2, 0, 0}, {0, 0, 0}));

    settings.facing = ParticleFacing::AboutForward;
    // The height now runs along the orientation's forward, which is x, and the width along -y, at
    // right angles to both that axis and the camera's view along z.
    EXPECT_THAT(RenderCorners(), HasCorners({4, 0, 0}, {4, -2, 0}, {0, -2, 0}, {0, 0, 0}));

    settings.facing = ParticleFacing::Orientation;
    // The quad lies in the emitter's own plane: its height follows up, which is z, and its width
    // runs against right, so the right corners are at y = -2.
    EXPECT_THAT(RenderCorners(), HasCorners({0, 0, 4}, {0, -2, 4}, {0, -2, 0}, {0, 0, 0}));
    PlaceController({}, quarterTurn);
    // The quarter turn takes x to y and y to -x, so the side at y = -2 moves to x = 2. The live
    // particle follows its controller without a new spawn.
    EXPECT_THAT(RenderCorners(), HasCorners({0, 0, 4}, {2, 0, 4}, {2, 0, 0}, {0, 0, 0}));

    settings.facing = ParticleFacing::Camera;
    camera.rotation = quarterTurn;
    TurnAQuarter(settings);
    Spawn();
    // The camera's quarter turn and the particle's own add up to a half turn: the top left corner,
    // at (0, 4) before, lands at (0, -4).
    EXPECT_THAT(RenderCorners(), HasCorners({0, -4, 0}, {-2, -4, 0}, {-2, 0, 0}, {0, 0, 0}));
}

TEST_F(ParticleRendererTest, MovesOnlyAttachedParticlesWithTheirSimulation)
{
    for (bool isAttached : {true, false})
    {
        ParticleEmitterSettings& settings = AddParticle();
        settings.position = {3, 0, 0};
        // With this anchor the first corner of each quad is the particle's position itself.
        settings.billboardAnchor = BillboardAnchor::TopLeft;
        settings.areParticlesAttached = isAttached;
    }
    camera.position = GalaxyPosition().Add({500000, 0, 0});
    PlaceController({500010, 0, 0});
    Spawn();

    PlaceController({500020, 0, 0}, quarterTurn);
    const std::vector<Vector3> corners = RenderCorners();

    ASSERT_EQ(corners.size(), 8u);
    // The attached particle takes the controller's new place and turn: its offset (3, 0, 0)
    // becomes (0, 3, 0), and 500020 - 500000 gives x = 20.
    EXPECT_THAT(corners[0], IsNearVector({20, 3, 0}));
    // The free one stays where it was spawned: 500010 + 3 - 500000 = 13. Its quad starts at the
    // fifth corner.
    EXPECT_THAT(corners[4], IsNearVector({13, 0, 0}));
}

TEST_F(ParticleRendererTest, BatchesByEffectThenTexturesInOrderOfFirstUse)
{
    WriteTexture("Spark", {2, 2});
    WriteTexture("Smoke", {2, 2});
    AddParticle(u"Spark");
    AddParticle(u"Smoke").pipelineEffectId = PipelineEffectId::ParticleNotAdditive;
    AddParticle(u"Smoke");
    AddParticle(u"Spark").textureNames[1] = u"Smoke";
    AddMeshParticle();
    Start();
    TestController other;
    particleSystem.CreateSimulationFromDefinition(definition, other);
    Step();

    // Meshes come first, one draw for each particle, although their emitter was added last. Quads
    // of both simulations share a batch, 2 x 2 triangles. Additive Smoke precedes the other
    // effect's Smoke, which was added earlier, because batches are grouped by effect before
    // texture. The third additive batch differs from the first only in its second texture.
    EXPECT_THAT(RenderSummary(), ElementsAre(u"Particle_Mesh.fx  1", u"Particle_Mesh.fx  1",
                                             u"Particle_Additive.fx Spark 4", u"Particle_Additive.fx Smoke 4",
                                             u"Particle_Additive.fx Spark 4", u"Particle_NotAdditive.fx Smoke 4"));
    EXPECT_EQ(GetFrame().GetDraws()[4].GetTextureName(EffectParameter::SecondTexture), u"Smoke");

    particleSystem.DestroySimulationOf(controller);
    EXPECT_THAT(RenderSummary(),
                ElementsAre(u"Particle_Mesh.fx  1", u"Particle_Additive.fx Spark 2", u"Particle_Additive.fx Smoke 2",
                            u"Particle_Additive.fx Spark 2", u"Particle_NotAdditive.fx Smoke 2"));
    particleSystem.DestroySimulationOf(other);
    EXPECT_THAT(Render(), IsEmpty());
}

TEST_F(ParticleRendererTest, ShowsTheColorAndFrameOfAParticle)
{
    WriteAnimation();
    ParticleEmitterSettings& settings = AddParticle();
    settings.startColor = {1, 0, 0};
    settings.textureAnimationName = u"Flames.texanim";
    settings.textureAnimationSpawnType = TextureAnimationSpawnType::SequentialFrames;
    Spawn();

    ASSERT_THAT(RenderSummary(), ElementsAre(u"Particle_Additive.fx Flames 2"));
    const std::span<const Vertex3D> vertices = GetFrame().GetVertices3D(GetFrame().GetDraws()[0]);
    // The color is packed with alpha in the highest byte, then red, green and blue.
    EXPECT_EQ(vertices[0].color, 0xFFFF0000);
    // The first two vertices are the top left and top right corners, so the frame spans a quarter
    // of the texture's width.
    EXPECT_EQ(vertices[0].u, 0.25f);
    EXPECT_EQ(vertices[1].u, 0.5f);
}

TEST_F(ParticleRendererTest, DrawsNothingWithoutAnEffectAFacingOrABasis)
{
    AddParticle().pipelineEffectId = PipelineEffectId::Invalid;
    AddMeshParticle().pipelineEffectId = PipelineEffectId::Invalid;
    AddParticle().facing = ParticleFacing(7);
    AddParticle();
    Spawn();
    // Of the four particles only the last has both an effect and a known facing; its quad is the 2
    // triangles.
    EXPECT_THAT(RenderSummary(), ElementsAre(u"Particle_Additive.fx  2"));

    controller.basis.reset();
    EXPECT_THAT(Render(), IsEmpty());
}

TEST_F(ParticleRendererTest, PlacesAndSpinsMeshes)
{
    ParticleEmitterSettings& settings = AddMeshParticle();
    settings.position = {3, 0, 0};
    PlaceController({10, 0, 0}, quarterTurn);
    camera.position = GalaxyPosition().Add({0, 0, 5});
    Prim3D::Get().SetViewProjection(Matrix44::MakeRotationZ(1.0f));
    Spawn();
    // The offset (3, 0, 0) turns to (0, 3, 0), which puts the particle at (10, 3, -5) as seen from
    // the camera. The mesh point turns to (0, 1, 0) and adds 1 to y.
    EXPECT_THAT(RenderMeshPoint({1, 0, 0}), IsNearVector({10, 4, -5}));
    EXPECT_EQ(GetFrame().GetValues(Render().front()).matrices[EffectParameter::ViewProjection],
              Matrix44::MakeRotationZ(1.0f));

    TurnAQuarter(settings);
    Spawn();
    // The particle's own quarter turn comes on top of the controller's, so the point lies at -x of
    // the particle: 10 - 1 = 9.
    EXPECT_THAT(RenderMeshPoint({1, 0, 0}), IsNearVector({9, 3, -5}));

    settings.meshRotationAxisType = MeshParticleRotationAxisType::Fixed;
    Spawn();
    EXPECT_THAT(RenderMeshPoint({1, 0, 0}), IsNearVector({10, 3, -6}));

    settings.meshRotationAxis = {};
    Spawn();
    // A zero axis means no spin, so the point is back where it was before the particle was turned.
    EXPECT_THAT(RenderMeshPoint({1, 0, 0}), IsNearVector({10, 4, -5}));
}

TEST_F(ParticleRendererTest, AsksTheOwnerToPrepareOnlyTheShipEffect)
{
    AddMeshParticle();
    ParticleEmitterSettings& ships = AddMeshParticle();
    ships.pipelineEffectId = PipelineEffectId::Ship;
    ships.maxEmitCount = 3;
    Spawn();

    // One draw for the plain mesh and three for the ships; the controller is asked once for each
    // ship and not for the other.
    EXPECT_EQ(Render().size(), 4u);
    EXPECT_EQ(controller.objectConstantsCount, 3);
}

} // namespace
} // namespace Velk

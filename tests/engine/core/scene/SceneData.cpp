/*
 * Writes the files that SceneApplication loads: two globes as meshes, three particle definitions,
 * and, through other writers, the engine's data, a font and the textures. WriteSceneData runs it
 * all, relative to the working folder. The particle definitions are built from one helper,
 * AddDots, whose still and lasting dots the others narrow or override. File and texture names tie
 * the parts together, so a name changed here must change in SceneApplication and SceneTextures
 * too. A failed save is reported as a test failure and does not stop the rest.
 */
#include "tests/engine/core/scene/SceneData.h"

#include "engine/media/meshes/MeshData.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "game/particles/emitters/ParticleEmitter_Ring.h"
#include "game/particles/emitters/ParticleEmitter_Sphere.h"
#include "tests/engine/core/EngineData.h"
#include "tests/support/ArchiveHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Velk
{
namespace
{

using Definition = ParticleSimulationDefinition;

// Finds its emitters by name: it fades those that AddTail calls "Tail" and leaves the comet's
// head, which has no such name, as it is.
constexpr std::string_view fadeOfTail = R"(Name "Fade"
Enabled TRUE
StartTime 0
HasInfiniteLifeTime TRUE
TotalLifeTime 0
UseYoungParticleAffectThreshold FALSE
YoungParticleAffectThreshold 0
UseOldParticleAffectThreshold FALSE
OldParticleAffectThreshold 0
AffectAttachedParticles TRUE
numAttachedEmitters 1
attachedEmitterName "Tail"
DoFadeOut TRUE
FadeOutTime 2
DoFadeIn FALSE
FadeInTime 0
)";

/// Its poles lie on the forward axis, about which ring emitters place their particles too.
void WriteGlobe(StringView name, float radius, int rowCount)
{
    MeshData mesh;
    mesh.boundingRadius = radius;
    MeshMaterial& material = mesh.materials.EmplaceBack();
    material.textureFileNames[MeshTextureKind::Diffuse] = name;
    material.diffuse = NamedColor::White;

    // Twice as many columns as rows gives cells of equal angle both ways. The loops run to the
    // last row and column inclusive, so the seam has two sets of vertices, one with u = 0 and one
    // with u = 1, and the texture does not run backwards across the last column. The planet gets
    // 37 x 73 = 2701 vertices.
    const int columnCount = 2 * rowCount;
    for (int row = 0; row <= rowCount; ++row)
    {
        for (int column = 0; column <= columnCount; ++column)
        {
            const float u = float(column) / float(columnCount);
            const float v = float(row) / float(rowCount);
            const Vector3 normal = {Sin(pi * v) * Cos(twoPi * u), Sin(pi * v) * Sin(twoPi * u), Cos(pi * v)};
            mesh.vertices.PushBack({.position = normal * radius, .normal = normal, .u0 = u, .v0 = v});
            if (row == 0 || column == 0)
                continue;

            // The vertex just added closes a cell with its left neighbour and the two above, one
            // row of columnCount + 1 earlier. For the planet's first cell corner is 74 and above
            // is 1, giving the triangles 0, 73, 74 and 0, 74, 1. Beside a pole one of the two has
            // no area, as its vertices coincide there.
            const int corner = mesh.vertices.GetCount() - 1;
            const int above = corner - (columnCount + 1);
            mesh.triangles.PushBack({above - 1, corner - 1, corner, 0});
            mesh.triangles.PushBack({above - 1, corner, above, 0});
        }
    }
    EXPECT_TRUE(mesh.Save(Format("Mesh/%s.mesh", name), ArchiveType::Binary));
}

/// Emits glowing dots, all at once, which last.
ParticleEmitter& AddDots(Definition& definition, ParticleEmitter::Kind kind, int count, float size, std::uint32_t color)
{
    // Serves as a rate as well as a lifetime. At this rate even 700 dots are due within 0.0007,
    // less than one tick of 0.01, and maxEmitCount then ends the emission.
    constexpr float forever = 1e6f;

    ParticleEmitter& emitter = *definition.CreateEmitter(kind);
    ParticleEmitterSettings& settings = emitter.settings;
    settings.emitRate = forever;
    settings.hasInfiniteEmitCount = false;
    settings.maxEmitCount = count;
    settings.particleLifeTime = forever;
    settings.particleWidth = size;
    settings.particleHeight = size;
    settings.startColor = Color::FromPacked(color);
    settings.pipelineEffectId = PipelineEffectId::ParticleAdditive;
    settings.textureNames[0] = u"Glow";
    return emitter;
}

ParticleEmitter_Point& AddDot(Definition& definition, float size, std::uint32_t color)
{
    // The cast is valid only because the kind asked for matches the type; the two must change
    // together.
    auto& emitter =
        static_cast<ParticleEmitter_Point&>(AddDots(definition, ParticleEmitter::Kind::Point, 1, size, color));
    emitter.angleVariance = 0.0f;
    return emitter;
}

void AddStars(Definition& definition, int count, float size, std::uint32_t color)
{
    // Well behind the planet at 1000 and short of the projection's far limit of 5000. Equal least
    // and greatest radii make a shell, so a star's size on the screen follows from its width
    // alone: 10 gives 10 x 900 / 3000 = 3 pixels.
    constexpr float distance = 3000.0f;

    auto& stars =
        static_cast<ParticleEmitter_Sphere&>(AddDots(definition, ParticleEmitter::Kind::Sphere, count, size, color));
    stars.shape.minRadii = {distance, distance, distance};
    stars.shape.maxRadii = stars.shape.minRadii;
    stars.latitudeStart = 0.1f;
    stars.latitudeStop = 0.58f;
}

void DefineSky(Definition& definition)
{
    AddStars(definition, 420, 10.0f, 0xB0C8D8FF);
    AddStars(definition, 110, 16.0f, 0xFFFFF0DC);
    AddStars(definition, 24, 28.0f, 0xFFD0E4FF);
}

void DefineRings(Definition& definition)
{
    AddDot(definition, 760.0f, 0xFFFF9850);

    // Half of 720 is 360, and PaintRings starts at 0.56 of that, about 202, which clears the
    // planet's radius of 170. The disc ends by 356, so the ice from 365 to 400 lies just outside
    // it.
    ParticleEmitterSettings& disc = AddDot(definition, 720.0f, 0xFFFFFFFF).settings;
    disc.facing = ParticleFacing::Orientation;
    disc.pipelineEffectId = PipelineEffectId::ParticleNotAdditive;
    disc.textureNames[0] = u"Rings";

    auto& ice =
        static_cast<ParticleEmitter_Ring&>(AddDots(definition, ParticleEmitter::Kind::Ring, 700, 5.0f, 0xE0B0DCFF));
    ice.shape = {.radiusXMin = 365.0f,
                 .radiusXMax = 400.0f,
                 .radiusYMin = 365.0f,
                 .radiusYMax = 400.0f,
                 .minSpawnHeight = -4.0f,
                 .maxSpawnHeight = 4.0f};
}

void AddTail(Definition& definition, float size, std::uint32_t color, float spread, float speed)
{
    ParticleEmitter_Point& tail = AddDot(definition, size, color);
    tail.SetName(u"Tail");
    tail.angleVariance = spread;
    // Lifts the limit of one particle that AddDot set. With 120 emitted per unit of time, each
    // living 2.5, about 300 are alive at once, and at a speed of 130 the farthest get 325 from the
    // head.
    tail.settings.hasInfiniteEmitCount = true;
    tail.settings.emitRate = 120.0f;
    tail.settings.particleLifeTime = 2.5f;
    tail.settings.minStartLinearSpeed = speed / 2.0f;
    tail.settings.maxStartLinearSpeed = speed;
}

void DefineComet(Definition& definition)
{
    AddDot(definition, 44.0f, 0xFFFFFFFF);
    AddTail(definition, 26.0f, 0x303890FF, 0.1f, 130.0f);
    AddTail(definition, 5.0f, 0xC0C0F0FF, 0.16f, 110.0f);

    EXPECT_TRUE(ReadFromText(fadeOfTail, *definition.CreateAffector(ParticleAffector::Kind::Fade)));
}

void WriteParticles(StringView name, void (*define)(Definition&))
{
    // The definition has no end of its own, so its emitters' settings alone decide how long
    // particles keep coming.
    Definition definition;
    definition.hasInfiniteLifeTime = true;
    define(definition);
    EXPECT_TRUE(definition.SaveToFile(Format("Particle/%s.particle", name), ArchiveType::Text));
}

} // namespace

void WriteSceneData()
{
    WriteEngineData();
    WriteFont(FontId::WindowTitle, 32);
    WriteSceneTextures();

    // An existing folder is no error to create_directory, so the data can be written again over an
    // earlier set.
    std::filesystem::create_directory("Mesh");
    WriteGlobe(u"Planet", 170.0f, 36);
    WriteGlobe(u"Moon", 42.0f, 16);

    std::filesystem::create_directory("Particle");
    WriteParticles(u"Sky", DefineSky);
    WriteParticles(u"Rings", DefineRings);
    WriteParticles(u"Comet", DefineComet);
}

} // namespace Velk

// What the headless device adds to the benchmarks that draw through it.

#include "platform/devices/graphics/EffectTechniques.h"
#include "platform/devices/headless/graphics/HeadlessEffect.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "tests/support/MediaFiles.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Velk
{
namespace
{

/// A frame of so many draws, each of so many quads and each after a change of texture.
void RecordFrame(benchmark::State& state)
{
    const std::int64_t drawCount = state.range(0);
    const std::vector<Vertex3D> vertices(4 * state.range(1));
    const std::vector<VertexIndex> indices(6 * state.range(1));

    HeadlessGraphicsDevice graphics;
    graphics.Create(MakeHeadlessWindowSettings({1024, 768}));
    HeadlessEffect effect(nullptr, u"Particle_Additive.fx", FindTechniqueNames(minimalEffectFile), false);
    const auto texture = graphics.CreateTexture(u"Spark", Image(Bitmap({1, 1})));

    for ([[maybe_unused]] const auto iteration : state)
    {
        graphics.BeginFrame();
        for (int draw = 0; draw < drawCount; ++draw)
        {
            effect.SetTexture(EffectParameter::DiffuseTexture, texture.get());
            graphics.Draw3D({effect}, PrimitiveKind::Triangles, vertices, indices);
        }
        graphics.Present();
    }
}

BENCHMARK(RecordFrame)->ArgNames({"draws", "quads"})->Args({6, 1000})->Args({4000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk

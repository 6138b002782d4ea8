// Whole frames through the batchers and the headless device, which copies every vertex.

#include "engine/core/Engine.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

namespace Velk
{
namespace
{

// Times frames of thousands of quads, sent through Prim2D by brushes or through Prim3D as
// billboards. Each benchmark builds its own Scene and hands Scene::Measure a lambda that starts a
// batch, adds the quads and stops it. Measure calls the lambda in the timed loop and reports
// allocations and draws beside the time. The arguments change how often the texture switches or
// how far the quads turn, while the quad counts stay fixed, so the times within one benchmark can
// be compared.
constexpr int interfaceQuadCount = 4000;
constexpr int particleQuadCount = 6000;

/// An engine with a device and two textures.
class Scene
{
public:
    Scene()
    {
        // The texture paths below are relative, so the working folder has to move before they are
        // written.
        std::filesystem::current_path(folder.GetPath());
        WriteWholeFile("Textures/First.tga", MakeTgaFile({64, 64}, 0xFFFFFFFF));
        WriteWholeFile("Textures/Second.tga", MakeTgaFile({64, 64}, 0xFFFFFFFF));
        devices.StartGraphics();
        textures = {TextureSystem::Get().FindOrLoadTexture(u"First"),
                    TextureSystem::Get().FindOrLoadTexture(u"Second")};
    }

    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time its object goes.
    ~Scene() { std::filesystem::current_path(previousFolder); }

    const TextureRef& GetTexture(int index) const { return textures[index % textures.size()]; }

    /// The first frame, which takes the buffers, is not measured.
    void Measure(benchmark::State& state, auto drawFrame)
    {
        drawFrame();
        std::int64_t allocationCount = 0;
        for ([[maybe_unused]] const auto iteration : state)
        {
            const AllocationCounter allocations;
            devices.graphics.BeginFrame();
            drawFrame();
            allocationCount += allocations.GetCount();
        }
        // A sum over all timed iterations, not a mean: 2 allocations a frame over 500 frames show
        // as 1000. The draws are those of the last frame alone.
        state.counters["allocations"] = double(allocationCount);
        state.counters["draws"] = double(devices.graphics.GetFrame().GetDraws().size());
    }

private:
    std::filesystem::path previousFolder = std::filesystem::current_path();
    TemporaryFolder folder;
    Engine engine;
    HeadlessDevices devices;
    std::array<TextureRef, 2> textures;
};

/// Brushes that change their texture after every so many.
void InterfaceQuads(benchmark::State& state)
{
    Scene scene;
    std::array<Brush, 2> brushes;
    for (int index = 0; index < std::ssize(brushes); ++index)
        brushes[index].SetAllStates({scene.GetTexture(index), {8, 8, 40, 40}});

    const int quadsPerTexture = int(state.range(0));
    scene.Measure(state, [&] {
        Prim2D::Get().Start(PipelineEffectId::Prim2D);
        for (int quad = 0; quad < interfaceQuadCount; ++quad)
        {
            // Integer division makes the runs: at 10 per texture, quad 25 gives 2 % 2 = 0, the
            // first brush again. At 4000 every quotient is 0 and one texture serves the frame.
            const Brush& brush = brushes[quad / quadsPerTexture % brushes.size()];
            brush.Draw(Brush::State::Normal, {quad, 0, quad + 32, 32}, BrushDrawMode::Centered, Color());
        }
        Prim2D::Get().Stop();
    });
}

/// Billboards that face the camera, each turned by its own angle.
void ParticleQuads(benchmark::State& state)
{
    Scene scene;
    const Matrix33 camera;
    const BillboardExtents extents = GetBillboardAnchorRect(BillboardAnchor::Center);
    // At 0.001 the last quad, 5999, turns by about 6 radians, just short of a full circle. At 0
    // the rotation is still called, so both arguments run the same steps.
    const float anglePerQuad = state.range(0) ? 0.001f : 0.0f;

    scene.Measure(state, [&] {
        Prim3D& batch = Prim3D::Get();
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, scene.GetTexture(0).get());
        for (int quad = 0; quad < particleQuadCount; ++quad)
        {
            const BillboardAxes axes =
                RotateVectorPairAroundLocalZ({camera.right, camera.up}, camera, float(quad) * anglePerQuad);
            batch.AddQuadAroundPoint({float(quad), 0.0f, 100.0f}, ComputeQuadCornerOffsets(axes, extents, 2.0f, 3.0f),
                                     Color());
        }
        batch.Stop();
    });
}

BENCHMARK(InterfaceQuads)
    ->ArgName("quadsPerTexture")
    ->Arg(interfaceQuadCount)
    ->Arg(10)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticleQuads)->ArgName("turned")->Arg(false)->Arg(true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk

// The galaxy view over a late game of ten computer players, drawn on the headless device without painting: the
// visible-entity collection, the overlays and a whole frame of draw lists at 1280 x 720, with the camera over the
// whole galaxy and close to a home; and the painting of one picture. Each reports the heap allocations of its
// frames, of which a steady frame makes none.

#include "benchmarks/LateGame.h"
#include "engine/core/Core.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

using Aim = LateGame::Aim;

LateGame& GetLateGame()
{
    static LateGame game;
    return game;
}

template<class Step>
void Measure(benchmark::State& state, Step step)
{
    LateGame& game = GetLateGame();
    game.AimCamera(Aim(state.range(0)));
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        step(game);
    state.counters["allocations"] = double(allocations.GetCount());
    const LateGame::SceneCounts seen = game.CountScene();
    state.counters["meshes"] = seen.meshes;
    state.counters["icons"] = seen.icons;
    state.SetLabel(Aim(state.range(0)) == Aim::Home ? "close to a home" : "over the whole galaxy");
}

void CollectVisibleEntities(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.CollectScene(); });
}

void CollectAndDrawOverlays(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.CollectSceneAndOverlays(); });
}

void DrawFrame(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.DrawFrame(); });
}

void PaintScreenshot(benchmark::State& state)
{
    LateGame& game = GetLateGame();
    game.AimCamera(Aim(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(game.GetGraphics().Paint());
    state.SetLabel(Aim(state.range(0)) == Aim::Home ? "close to a home" : "over the whole galaxy");
}

BENCHMARK(CollectVisibleEntities)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(CollectAndDrawOverlays)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrame)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintScreenshot)->Arg(int(Aim::Home))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk

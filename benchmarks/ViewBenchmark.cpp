// The galaxy view over a late game of ten computer players, drawn on the headless device without painting: the
// visible-entity collection, the overlays and a whole frame of draw lists at 1280 x 720, with the camera over the
// whole galaxy and close to a home; and the painting of one picture. Each reports the heap allocations of its
// frames, of which a steady frame makes none. Last, whole frames of the ten Hard players' late game from its saves at
// ticks 500,000 and 1,000,000, with the median and slowest of their times.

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

/// The frames timed one by one in the late game's saves.
constexpr int savedGameFrames = 200;

const char* DescribeAim(Aim aim)
{
    return aim == Aim::Home ? "close to a home" : "over the whole galaxy";
}

template<class Step>
void Measure(benchmark::State& state, Step step)
{
    LateGame& game = *FindLateGame<LateGame>(0, state);
    game.AimCamera(Aim(state.range(0)));
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        step(game);
    state.counters["allocations"] = double(allocations.GetCount());
    const LateGame::SceneCounts seen = game.CountScene();
    state.counters["meshes"] = seen.meshes;
    state.counters["icons"] = seen.icons;
    state.SetLabel(DescribeAim(Aim(state.range(0))));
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
    LateGame& game = *FindLateGame<LateGame>(0, state);
    game.AimCamera(Aim(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(game.GetGraphics().Paint());
    state.SetLabel(DescribeAim(Aim(state.range(0))));
}

/// A whole frame of the late game loaded from its save at the tick of the first argument, timed frame by frame.
void DrawSavedGameFrame(benchmark::State& state)
{
    LateGame* game = FindLateGame<LateGame>(int(state.range(0)), state);
    if (!game)
        return;
    const Aim aim = Aim(state.range(1));
    game->AimCamera(aim);
    FrameTimes times(std::size_t(state.max_iterations));
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        times.Time([game] { game->DrawFrame(); });
    state.counters["allocations"] = double(allocations.GetCount());
    times.Report(state);
    state.SetLabel(DescribeAim(aim));
}

BENCHMARK(CollectVisibleEntities)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(CollectAndDrawOverlays)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrame)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintScreenshot)->Arg(int(Aim::Home))->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSavedGameFrame)
    ->ArgsProduct({{500000, 1000000}, {int(Aim::WholeGalaxy), int(Aim::Home)}})
    ->Iterations(savedGameFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk

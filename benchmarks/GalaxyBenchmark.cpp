// New galaxies of the largest random map for ten players, generated from a fresh seed each time, and the ticks of such
// a galaxy in which nobody gives an order.

#include "benchmarks/GeneratedGame.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

void GenerateLargestRandomMap(benchmark::State& state)
{
    GeneratedGame generated;
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state)
        generated.Start(GeneratedGame::MakeStart(++seed));
    state.counters["entities"] = generated.CountEntities();
    state.counters["planets"] = generated.game.GetGalaxy().GetEntities(EntityType::Planet).GetCount();
}

void TickTenPlayerGalaxy(benchmark::State& state)
{
    GeneratedGame generated;
    generated.Start(GeneratedGame::MakeStart(1));
    for ([[maybe_unused]] const auto iteration : state)
        generated.game.SimulateTick();
    state.SetItemsProcessed(state.iterations());
    state.counters["entities"] = generated.CountEntities();
    state.counters["tick"] = GameClock::Get().GetTick();
}

BENCHMARK(GenerateLargestRandomMap)->Unit(benchmark::kMillisecond);
BENCHMARK(TickTenPlayerGalaxy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk

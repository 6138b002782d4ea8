// Random galaxies for ten players, who each have a home and one extra planet. Five stars with 200 planets in all must
// take under 20 ms; the other two are the largest that the randomizer accepts.

#include "engine/foundation/math/RandomStream.h"
#include "tests/support/RandomScenarios.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

void GenerateRandomGalaxy(benchmark::State& state, int starCount, int ringPlanetsPerStar)
{
    const GalaxyScenario scenario = MakeRandomScenario(starCount, ringPlanetsPerStar);
    int seed = 0;
    int planetCount = 0;
    for ([[maybe_unused]] const auto iteration : state)
        planetCount = GenerateGalaxy(scenario, normalPlayerCount, ++seed).GetPlanetCount();
    state.counters["planets"] = planetCount;
}

BENCHMARK_CAPTURE(GenerateRandomGalaxy, FiveStars, 5, 36)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateRandomGalaxy, LargestStar, 1, 496)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateRandomGalaxy, LargestGalaxy, 10, 498)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk

// A game of ten Hard computer players on the largest random map, run undrawn for 30,000 ticks: the ticks per second
// over each 1,000 and the share of them that the computer players' step takes (with the units' order AI), the peak
// memory of the process, and the time of a save and of a load at the end.

#include "benchmarks/GeneratedGame.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "platform/os/Process.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace Velk
{
namespace
{

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

constexpr int measuredTicks = 30000;
constexpr int ticksPerSpan = 1000;
constexpr double bytesPerMebibyte = 1024.0 * 1024.0;
constexpr StringView saveName = u"GameBenchmark";

/// Runs the galaxy's own pass of a step and keeps the time it took.
class TimedPass final : public GalaxyPass
{
public:
    explicit TimedPass(GalaxyPass& pass) : pass(pass) {}

    void RunPass(GalaxyTickStep step, int tick, float dt) override
    {
        const SteadyClock::time_point start = SteadyClock::now();
        pass.RunPass(step, tick, dt);
        spent += SteadyClock::now() - start;
    }

    GalaxyPass& pass;
    SteadyClock::duration spent{};
};

double SecondsSince(SteadyClock::time_point start)
{
    return Seconds(SteadyClock::now() - start).count();
}

void TenHardComputerPlayers(benchmark::State& state)
{
    GeneratedGame generated;
    Game& game = generated.game;
    for ([[maybe_unused]] const auto iteration : state)
    {
        generated.Start(GeneratedGame::MakeStart(1, false, PlayerAIDifficulty::Hard));
        Galaxy& galaxy = game.GetGalaxy();
        TimedPass computers(*galaxy.GetPass(GalaxyTickStep::AI));
        galaxy.BindPass(GalaxyTickStep::AI, computers);

        double slowestSpan = 0.0;
        double lateSeconds = 0.0;
        const SteadyClock::time_point gameStart = SteadyClock::now();
        for (int span = 0; span < measuredTicks / ticksPerSpan; ++span)
        {
            const SteadyClock::duration computersBefore = computers.spent;
            const SteadyClock::time_point spanStart = SteadyClock::now();
            for (int tick = 0; tick < ticksPerSpan; ++tick)
                game.SimulateTick();
            const double seconds = SecondsSince(spanStart);
            const double computerShare = Seconds(computers.spent - computersBefore).count() / seconds;
            std::printf("ticks %5d to %5d: %7.0f ticks per second, %4.1f%% in the computer players\n",
                        span * ticksPerSpan, (span + 1) * ticksPerSpan - 1, ticksPerSpan / seconds,
                        100.0 * computerShare);
            slowestSpan = std::max(slowestSpan, seconds);
            if (span >= measuredTicks / ticksPerSpan / 2)
                lateSeconds += seconds;
        }
        const double gameSeconds = SecondsSince(gameStart);
        galaxy.BindPass(GalaxyTickStep::AI, computers.pass);

        const SteadyClock::time_point saveStart = SteadyClock::now();
        game.SaveGame(SavedGameKind::SaveSinglePlayer, saveName, false);
        const double saveSeconds = SecondsSince(saveStart);
        const SteadyClock::time_point loadStart = SteadyClock::now();
        game.LoadGame(SavedGameKind::SaveSinglePlayer, saveName);
        const double loadSeconds = SecondsSince(loadStart);

        state.counters["ticks/s"] = measuredTicks / gameSeconds;
        state.counters["late ticks/s"] = (measuredTicks / 2) / lateSeconds;
        state.counters["slowest span ticks/s"] = ticksPerSpan / slowestSpan;
        state.counters["computers %"] = 100.0 * Seconds(computers.spent).count() / gameSeconds;
        state.counters["save ms"] = 1000.0 * saveSeconds;
        state.counters["load ms"] = 1000.0 * loadSeconds;
    }
    state.counters["entities"] = generated.CountEntities();
    state.counters["tick"] = GameClock::Get().GetTick();
    state.counters["peak MiB"] = double(Os::GetPeakMemoryBytes()) / bytesPerMebibyte;
}

BENCHMARK(TenHardComputerPlayers)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Velk

// A game of ten Hard computer players on the largest random map, run undrawn, measured twice. Its first 30,000 ticks:
// the ticks per second over each 1,000, the peak memory, and the time of a save at the end and of starting the game
// again from it. Then a whole game's first hour of game time, in which the players settle and build their fleets and
// after which a computer player may resign, is the opening; the half hour after it is the late part that is measured:
// the ticks per second over each 10,000 ticks and the share of them that the computer players' own updates take (the
// units' order AI is timed apart), the peak memory, and the save and the start from it again.
// Each save is timed as the player asks for one in play too, where the frame waits only while the state goes into
// memory, and so is the end of the game before the start from the save. Last, the late game itself: the same ten Hard
// players, each a team of its own, on the map of seed 1, from the saves that benchmarks/late-game-instructions makes
// with the game program at ticks 500,000, 1,000,000 and 1,500,000, in build/late-game/ or the folder that
// KELVORT_LATE_GAME names: the load, the ticks per second over 2,000 ticks, and the save, the end and the load again;
// and from each, the frames of sixty saves in the background.
// benchmarks/late-game-instructions counts the instructions of a tick, a load, a save and the end of the game in the
// same stretches, which the machine's load does not change, and makes the saves anew once the simulation's output has
// changed.

#include "benchmarks/GeneratedGame.h"
#include "benchmarks/LateGameSaves.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/galaxy/systems/AIUpdateSystem.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/session/SavedGames.h"
#include "platform/os/Process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

constexpr int firstTicks = 30000;
constexpr int ticksPerFirstSpan = 1000;
constexpr int openingTicks = 360000;
constexpr int measuredTicks = 180000;
constexpr int ticksPerSpan = 10000;
constexpr int ticksPerOpeningReport = 30000;
constexpr double bytesPerMebibyte = 1024.0 * 1024.0;
constexpr StringView saveName = u"GameBenchmark";
constexpr int lateStretchTicks = 2000;
constexpr StringView lateSaveName = u"LateStretch";

/// Runs the galaxy's AI step list by list, as it would, and keeps the time that the computer players' lists took
/// apart from that of the rest.
class TimedAIPass final : public GalaxyPass
{
public:
    explicit TimedAIPass(AIUpdateSystem& ai) : ai(ai) {}

    void RunPass(GalaxyTickStep, int tick, float) override
    {
        using enum AIUpdateSystem::Updater;
        for (AIUpdateSystem::Updater updater : AIUpdateSystem::passOrder)
        {
            const SteadyClock::time_point start = SteadyClock::now();
            ai.UpdateList(updater, tick);
            (updater == NormalPlayers || updater == AllPlayers ? computers : units) += SteadyClock::now() - start;
        }
    }

    AIUpdateSystem& ai;
    SteadyClock::duration computers{};
    SteadyClock::duration units{};
};

double SecondsSince(SteadyClock::time_point start)
{
    return Seconds(SteadyClock::now() - start).count();
}

double MillisecondsOf(const std::function<void()>& step)
{
    const SteadyClock::time_point start = SteadyClock::now();
    step();
    return 1000.0 * SecondsSince(start);
}

/// Into the counter "NAME ms" the milliseconds that the step took, and into "NAME CPU ms" those of the processor's
/// time that this thread took in them: on a loaded machine the difference went to waiting for a core.
void TimeInto(benchmark::State& state, const std::string& name, const std::function<void()>& step)
{
    const std::chrono::nanoseconds processorStart = Os::GetThreadProcessorTime();
    state.counters[name + " ms"] = MillisecondsOf(step);
    state.counters[name + " CPU ms"] =
        std::chrono::duration<double, std::milli>(Os::GetThreadProcessorTime() - processorStart).count();
}

double ShareOf(SteadyClock::duration spent, double seconds)
{
    return 100.0 * Seconds(spent).count() / seconds;
}

/// Saves the game, as a player in play does too, ends it and starts it again from the save, as the game does, into
/// the counters "background save frame ms" (what the frame waits for), "background save written ms", "next
/// background save frame ms" (what the frame waits for in a save after that, as an autosave after the first, which
/// writes into the room of the last), each frame's "CPU ms" beside it, "save ms", "end ms" and "load ms"; the loaded
/// game must hold the entities that were saved. Each save in the background follows a tick, as an autosave does, and
/// nothing else: a save just before it would have brought the state that it writes into the caches.
void TimeSaveAndLoad(GeneratedGame& generated, benchmark::State& state)
{
    Game& game = generated.game;
    GameSaves& saves = game.GetSaves();
    game.SimulateTick();
    TimeInto(state, "background save frame",
             [&] { saves.SaveGameInBackground(SavedGameKind::SaveSinglePlayer, saveName, false); });
    state.counters["background save written ms"] = MillisecondsOf([&] { saves.FinishBackgroundSaves(); });
    game.SimulateTick();
    TimeInto(state, "next background save frame",
             [&] { saves.SaveGameInBackground(SavedGameKind::SaveSinglePlayer, saveName, false); });
    saves.FinishBackgroundSaves();
    state.counters["save ms"] =
        MillisecondsOf([&] { saves.SaveGame(SavedGameKind::SaveSinglePlayer, saveName, false); });
    const int savedEntities = generated.CountEntities();
    state.counters["end ms"] = MillisecondsOf([&] { game.EndGame(false); });
    bool isLoaded = false;
    state.counters["load ms"] = MillisecondsOf([&] {
        isLoaded = game.StartGame(
            {.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = DynamicString(saveName)});
    });
    if (!isLoaded)
        state.SkipWithError("The saved game did not load.");
    if (generated.CountEntities() != savedEntities)
        state.SkipWithError("The loaded game has other entities than the saved one.");
}

void RecordGameSize(GeneratedGame& generated, benchmark::State& state)
{
    state.counters["entities"] = generated.CountEntities();
    state.counters["tick"] = GameClock::Get().GetTick();
    state.counters["peak MiB"] = double(Os::GetPeakMemoryBytes()) / bytesPerMebibyte;
}

void TheFirstThirtyThousandTicks(benchmark::State& state)
{
    GeneratedGame generated;
    for ([[maybe_unused]] const auto iteration : state)
    {
        generated.Start(GeneratedGame::MakeStart(1, false, PlayerAIDifficulty::Hard));
        double slowestSpan = 0.0;
        const SteadyClock::time_point start = SteadyClock::now();
        for (int span = 0; span < firstTicks / ticksPerFirstSpan; ++span)
        {
            const SteadyClock::time_point spanStart = SteadyClock::now();
            for (int tick = 0; tick < ticksPerFirstSpan; ++tick)
                generated.game.SimulateTick();
            const double seconds = SecondsSince(spanStart);
            std::printf("ticks %5d to %5d: %7.0f ticks per second\n", span * ticksPerFirstSpan + 1,
                        (span + 1) * ticksPerFirstSpan, ticksPerFirstSpan / seconds);
            slowestSpan = std::max(slowestSpan, seconds);
        }
        state.counters["ticks/s"] = firstTicks / SecondsSince(start);
        state.counters["slowest span ticks/s"] = ticksPerFirstSpan / slowestSpan;
        RecordGameSize(generated, state);
        TimeSaveAndLoad(generated, state);
    }
}

void TenHardComputerPlayers(benchmark::State& state)
{
    GeneratedGame generated;
    Game& game = generated.game;
    for ([[maybe_unused]] const auto iteration : state)
    {
        generated.Start(GeneratedGame::MakeStart(1, false, PlayerAIDifficulty::Hard));
        Galaxy& galaxy = game.GetGalaxy();
        GalaxyPass& aiPass = *galaxy.GetPass(GalaxyTickStep::AI);

        SteadyClock::time_point reportStart = SteadyClock::now();
        for (int tick = 1; tick <= openingTicks; ++tick)
        {
            game.SimulateTick();
            if (tick % ticksPerOpeningReport == 0)
            {
                std::printf("opening to tick %6d: %7.0f ticks per second, %d entities\n", tick,
                            ticksPerOpeningReport / SecondsSince(reportStart), generated.CountEntities());
                reportStart = SteadyClock::now();
            }
        }

        TimedAIPass timed(static_cast<AIUpdateSystem&>(aiPass));
        galaxy.BindPass(GalaxyTickStep::AI, timed);
        double slowestSpan = 0.0;
        const SteadyClock::time_point lateStart = SteadyClock::now();
        for (int span = 0; span < measuredTicks / ticksPerSpan; ++span)
        {
            const SteadyClock::duration computersBefore = timed.computers;
            const SteadyClock::duration unitsBefore = timed.units;
            const SteadyClock::time_point spanStart = SteadyClock::now();
            for (int tick = 0; tick < ticksPerSpan; ++tick)
                game.SimulateTick();
            const double seconds = SecondsSince(spanStart);
            const int firstTick = openingTicks + span * ticksPerSpan + 1;
            std::printf("ticks %6d to %6d: %7.0f ticks per second, %4.1f%% in the computer players, %4.1f%% in the "
                        "units' order AI\n",
                        firstTick, firstTick + ticksPerSpan - 1, ticksPerSpan / seconds,
                        ShareOf(timed.computers - computersBefore, seconds),
                        ShareOf(timed.units - unitsBefore, seconds));
            slowestSpan = std::max(slowestSpan, seconds);
        }
        const double lateSeconds = SecondsSince(lateStart);
        galaxy.BindPass(GalaxyTickStep::AI, aiPass);

        RecordGameSize(generated, state);
        TimeSaveAndLoad(generated, state);

        state.counters["late ticks/s"] = measuredTicks / lateSeconds;
        state.counters["slowest span ticks/s"] = ticksPerSpan / slowestSpan;
        state.counters["computers %"] = ShareOf(timed.computers, lateSeconds);
        state.counters["order AI %"] = ShareOf(timed.units, lateSeconds);
    }
}

/// Copies the late game's save at the tick among the game's saves, where LoadLateGame finds it; false, with the
/// benchmark skipped, where benchmarks/late-game-instructions has made none.
bool CopyLateGameSave(int tick, benchmark::State& state)
{
    const std::filesystem::path save = FindLateGameSave(tick);
    if (save.empty())
    {
        state.SkipWithError("benchmarks/late-game-instructions has made no save at the tick.");
        return false;
    }
    const std::filesystem::path copy =
        FilePath(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, lateSaveName)).ToNative();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(save, copy, std::filesystem::copy_options::overwrite_existing);
    return true;
}

/// Ends the game and starts it from the copied save, as the game program does, into the counter "first load ms";
/// false, with the benchmark skipped, where it does not load at its tick.
bool LoadLateGame(Game& game, int tick, benchmark::State& state)
{
    bool isLoaded = false;
    state.counters["first load ms"] = MillisecondsOf([&] {
        game.EndGame(false);
        isLoaded = game.StartGame(
            {.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = DynamicString(lateSaveName)});
    });
    if (isLoaded && GameClock::Get().GetTick() == tick)
        return true;
    state.SkipWithError("The late game's save did not load.");
    return false;
}

/// Loads the late game's save at the tick, as the game program does, and plays on from it.
void TheLateStretchFromItsSave(benchmark::State& state)
{
    const int savedTick = int(state.range(0));
    GeneratedGame generated;
    Game& game = generated.game;
    if (!CopyLateGameSave(savedTick, state))
        return;
    for ([[maybe_unused]] const auto iteration : state)
    {
        if (!LoadLateGame(game, savedTick, state))
            return;
        const SteadyClock::time_point start = SteadyClock::now();
        for (int tick = 0; tick < lateStretchTicks; ++tick)
            game.SimulateTick();
        state.counters["ticks/s"] = lateStretchTicks / SecondsSince(start);
        RecordGameSize(generated, state);
        TimeSaveAndLoad(generated, state);
    }
}

/// The frames of many saves in the background, as autosaves hold them up, in the late game from its save at the tick:
/// each after some ticks of play, and the file written before the next. Into the counters the frames' median and
/// slowest "frame ms", and "frame CPU ms" of the processor's time that this thread took in them, and how many took
/// "10 ms or more"; each frame's milliseconds are printed too, in their order.
void TheLateGamesBackgroundSaveFrames(benchmark::State& state)
{
    constexpr int frameCount = 60;
    constexpr int ticksBetweenSaves = 20;
    constexpr double frameGoalMilliseconds = 10.0;
    const int savedTick = int(state.range(0));
    GeneratedGame generated;
    Game& game = generated.game;
    if (!CopyLateGameSave(savedTick, state))
        return;
    for ([[maybe_unused]] const auto iteration : state)
    {
        if (!LoadLateGame(game, savedTick, state))
            return;
        GameSaves& saves = game.GetSaves();
        std::vector<double> frames;
        std::vector<double> processorFrames;
        std::printf("background save frames from tick %d, ms:", savedTick);
        for (int frame = 0; frame < frameCount; ++frame)
        {
            for (int tick = 0; tick < ticksBetweenSaves; ++tick)
                game.SimulateTick();
            const std::chrono::nanoseconds processorStart = Os::GetThreadProcessorTime();
            frames.push_back(MillisecondsOf(
                [&] { saves.SaveGameInBackground(SavedGameKind::AutoSaveSinglePlayer, saveName, false); }));
            processorFrames.push_back(
                std::chrono::duration<double, std::milli>(Os::GetThreadProcessorTime() - processorStart).count());
            saves.FinishBackgroundSaves();
            std::printf(" %.2f", frames.back());
        }
        std::printf("\n");
        const auto median = [](std::vector<double> values) {
            std::ranges::sort(values);
            return values[values.size() / 2];
        };
        state.counters["frames"] = frameCount;
        state.counters["median frame ms"] = median(frames);
        state.counters["slowest frame ms"] = std::ranges::max(frames);
        state.counters["median frame CPU ms"] = median(processorFrames);
        state.counters["slowest frame CPU ms"] = std::ranges::max(processorFrames);
        state.counters["10 ms or more"] =
            double(std::ranges::count_if(frames, [](double frame) { return frame >= frameGoalMilliseconds; }));
    }
}

// The short game first, so that its peak memory is its own.
BENCHMARK(TheFirstThirtyThousandTicks)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TenHardComputerPlayers)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TheLateStretchFromItsSave)->Arg(500000)->Arg(1000000)->Arg(1500000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TheLateGamesBackgroundSaveFrames)
    ->Arg(500000)
    ->Arg(1000000)
    ->Arg(1500000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Velk

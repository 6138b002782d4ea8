#include "play/GameProgram.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/session/Game.h"
#include "game/session/GameSystems.h"
#include "platform/os/Console.h"
#include "play/GameOptions.h"

#include <chrono>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

constexpr int exitSuccess = 0;
constexpr int exitFailure = -1;

constexpr std::string_view programName = "kelvort-game: ";

/// A line of progress every so many ticks.
constexpr int ticksPerProgressLine = 1000;

/// One tick per frame at speed 1 makes 100 ticks a second.
constexpr std::chrono::milliseconds frameTime{10};

void PrintLine(std::string_view text)
{
    Os::WriteStandardOutput(std::string(text) + "\n");
}

void PrintError(std::string_view text)
{
    Os::WriteDebuggerOutput(std::string(programName) + std::string(text) + "\n");
}

/// Reports go to the error stream and what the game tells its player to the output, each as it happens.
class Console final : public ErrorHandler, public GameNotices
{
public:
    Console() : previous(std::exchange(GetErrorHooks().handler, this)) {}
    ~Console() override { GetErrorHooks().handler = previous; }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void HandleError(StringView message) override
    {
        std::string text = ToUtf8(message);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        PrintError(text);
    }

    void ShowSystemMessage(StringView text) override { PrintLine(ToUtf8(text)); }
    void ShowMessageWindow(StringView title, StringView text) override
    {
        PrintError(ToUtf8(title) + ": " + ToUtf8(text));
    }

private:
    ErrorHandler* previous = nullptr;
};

/// What the program cannot do yet, or an empty text.
std::string FindUnsupportedRequest(const GameProgramOptions& options)
{
    if (!options.hostPort.empty() || !options.joinAddress.empty())
        return "hosting and joining a network game are not available yet";
    if (!options.randomScenarioSize.empty() || !options.galaxyFile.empty())
        return "a new galaxy cannot be made yet: --load a saved game or --playback a recording";
    if (options.untilVictory)
        return "no side can win a game yet: give --until-tick";
    if (!options.loadName.empty() && !options.untilTick)
        return "a loaded game needs --until-tick, since no side can win it yet";
    return {};
}

GameStart MakeGameStart(const GameProgramOptions& options)
{
    if (!options.playbackName.empty())
        return {.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = ToUtf16(options.playbackName)};
    return {.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = ToUtf16(options.loadName)};
}

/// The folder as a data root, which ends with a separator.
DynamicString MakeDataRoot(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return ToUtf16(folder);
}

/// Spaces the frames evenly; time lost to a slow frame is not made up.
class FramePacer
{
public:
    void WaitForNextFrame()
    {
        due += frameTime;
        const std::chrono::nanoseconds now = GetTime();
        if (now < due)
            Clock::Get().Sleep(due - now);
        else
            due = now;
    }

private:
    static std::chrono::nanoseconds GetTime() { return std::chrono::nanoseconds(Clock::Get().GetCounter()); }

    std::chrono::nanoseconds due = GetTime();
};

void PrintProgress(Game& game)
{
    const GameClock& clock = GameClock::Get();
    PrintLine(ToUtf8(Format("tick %d, %.2f s of game time, checksum %u", clock.GetTick(), clock.GetGameTime(),
                            game.GetSyncMonitor().GetCheckSum())));
}

bool IsFinished(const GameProgramOptions& options, const Game& game)
{
    const int tick = GameClock::Get().GetTick();
    if (options.untilTick && tick >= *options.untilTick)
        return true;
    return GameModeSystem::Get().IsPlayback() && game.GetPlaybackTicksRemaining() <= 0;
}

void SaveWhenDue(const GameProgramOptions& options, Game& game)
{
    const int tick = GameClock::Get().GetTick();
    for (const PlannedSave& save : options.saves)
    {
        if (save.tick == tick)
            game.SaveGame(SavedGameKind::SaveSinglePlayer, ToUtf16(save.name), true);
    }
}

/// Runs the started game to its end and says how fast it went.
void RunFrames(const GameProgramOptions& options, Game& game)
{
    const GameClock& clock = GameClock::Get();
    const int firstTick = clock.GetTick();
    const std::int64_t startCounter = Clock::Get().GetCounter();
    PrintProgress(game);

    FramePacer pacer;
    while (!IsFinished(options, game))
    {
        SaveWhenDue(options, game);
        const int tick = clock.GetTick();
        game.Update();
        if (clock.GetTick() / ticksPerProgressLine != tick / ticksPerProgressLine)
            PrintProgress(game);
        if (options.isPaced)
            pacer.WaitForNextFrame();
    }
    SaveWhenDue(options, game);

    const int ticks = clock.GetTick() - firstTick;
    const double seconds = double(Clock::Get().GetCounter() - startCounter) * 1e-9;
    PrintProgress(game);
    PrintLine(ToUtf8(Format("%d ticks in %.3f s: %.0f ticks per second", ticks, seconds,
                            seconds > 0.0 ? double(ticks) / seconds : 0.0)));
}

int RunGame(const GameProgramOptions& options)
{
    GameSystems systems(EngineOptions{.userDataFolder = ToUtf16(options.userFolder)});
    Console console;

    Settings& settings = Settings::Get();
    settings.Load();
    if (options.checkSumDetail)
        settings.SetInt(SettingKey::CalculateCheckSumDetail, *options.checkSumDetail);
    FileSystem::Get().SetDataRoots(MakeDataRoot(options.dataFolder), u"");
    StringSystem::Get().Load();
    BrushSystem::Get().LoadBrushSets();

    Game game(nullptr, &console);
    game.Initialize();
    bool isDone = game.StartGame(MakeGameStart(options));
    if (isDone)
    {
        RunFrames(options, game);
        if (!options.recordName.empty())
            isDone = game.SaveGame(SavedGameKind::RecordSinglePlayer, ToUtf16(options.recordName), true);
        game.EndGame(false);
    }
    game.Shutdown();
    return isDone ? exitSuccess : exitFailure;
}

} // namespace

int RunGameProgram(std::span<const std::string_view> commandLine)
{
    const ParsedOptions parsed = ParseGameOptions(commandLine.subspan(1));
    if (parsed.options.isHelpAsked)
    {
        Os::WriteStandardOutput(gameProgramUsage);
        return exitSuccess;
    }
    if (!parsed.error.empty())
    {
        PrintError(parsed.error + " (see --help)");
        return exitFailure;
    }
    if (const std::string unsupported = FindUnsupportedRequest(parsed.options); !unsupported.empty())
    {
        PrintError(unsupported);
        return exitFailure;
    }
    return RunGame(parsed.options);
}

} // namespace Velk

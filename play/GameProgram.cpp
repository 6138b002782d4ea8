#include "play/GameProgram.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/session/Game.h"
#include "game/session/GameSystems.h"
#include "platform/os/Console.h"
#include "play/GameOptions.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    if (options.untilVictory)
        return "no side can win a game yet: give --until-tick";
    if (options.playbackName.empty() && !options.untilTick)
        return "a new or loaded game needs --until-tick, since no side can win it yet";
    return {};
}

/// Where a new game's scenario lies: the data's scenarios first, then the user's own. Nothing when neither holds it.
std::optional<GalaxySetup> FindScenario(const GameProgramOptions& options)
{
    GalaxySetup setup;
    const std::string name = options.randomScenarioSize.empty()
                                 ? std::filesystem::path(options.galaxyFile).stem().string()
                                 : "Random-" + options.randomScenarioSize;
    setup.scenarioFileName = ToUtf16(name);
    for (const GalaxyScenarioFileLocation location :
         {GalaxyScenarioFileLocation::BuiltInSmall, GalaxyScenarioFileLocation::UserGenerated})
    {
        if (GalaxyScenarioFileExists(setup.scenarioFileName, location))
        {
            setup.scenarioFileLocation = location;
            return setup;
        }
    }
    return std::nullopt;
}

/// The value of that name, in any letter case; the fallback for an empty text, nothing for an unknown one.
template<class Enum>
std::optional<Enum> FindChoice(std::string_view text, Enum fallback)
{
    if (text.empty())
        return fallback;
    for (const Enum value : EnumValues<Enum>())
    {
        const std::string_view name = EnumName(value);
        if (std::ranges::equal(name, text, [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    }
    return std::nullopt;
}

/// The slots that the options name, a human in slot 0 and a computer in slot 1 when they name none. The races of the
/// lobby take turns, and every slot is a team of its own.
PlayerSetup MakeLobby(const GameProgramOptions& options)
{
    std::vector<SlotPlayer> players = options.players;
    if (players.empty())
        players = {SlotPlayer{.slot = 0, .isHuman = true}, SlotPlayer{.slot = 1}};

    PlayerSetup lobby;
    const auto& races = EntitySystem::Get().GetAllDefNames().selectableRaces;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        PlayerSetupSlot& slot = lobby.slots[index];
        if (!races.IsEmpty())
            slot.actualRace = races[index % races.GetCount()];
        slot.teamIndex = index;
        slot.themeIndex = index;
        slot.colorIndex = index;
    }
    for (const SlotPlayer& player : players)
    {
        PlayerSetupSlot& slot = lobby.slots[player.slot];
        slot.status = player.isHuman ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
        slot.name = player.isHuman ? Settings::Get().GetString(SettingKey::PlayerName) : StringView();
        slot.aiDifficulty = FindChoice(player.difficulty, slot.aiDifficulty).value_or(slot.aiDifficulty);
        slot.aiStyle = FindChoice(player.style, slot.aiStyle).value_or(slot.aiStyle);
    }
    return lobby;
}

/// False, after a report, for a scenario that is nowhere to be found.
bool MakeGameStart(const GameProgramOptions& options, GameStart& start)
{
    if (!options.playbackName.empty())
    {
        start = {.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = ToUtf16(options.playbackName)};
        return true;
    }
    if (!options.loadName.empty())
    {
        start = {.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = ToUtf16(options.loadName)};
        return true;
    }

    for (const SlotPlayer& player : options.players)
    {
        if (!FindChoice(player.difficulty, PlayerAIDifficulty::Medium) ||
            !FindChoice(player.style, PlayerAIStyle::Random))
        {
            PrintError("the computer of slot " + std::to_string(player.slot) + " has no difficulty '" +
                       player.difficulty + "' or no style '" + player.style + "'");
            return false;
        }
    }
    const std::optional<GalaxySetup> setup = FindScenario(options);
    if (!setup)
    {
        PrintError(options.randomScenarioSize.empty()
                       ? "there is no scenario " + options.galaxyFile + " among the data's or the user's"
                       : "there is no random scenario of the size " + options.randomScenarioSize);
        return false;
    }
    start = {.seed = options.seed, .galaxySetup = *setup, .playerSetup = MakeLobby(options)};
    return true;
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
    GameStart start;
    bool isDone = MakeGameStart(options, start) && game.StartGame(start);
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

#include "play/GameProgram.h"

#include "engine/core/Core.h"
#include "engine/core/MainLoop.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/PresentationSystems.h"
#include "game/hud/root/HUD.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuSession.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "platform/os/Console.h"
#include "platform/os/Interrupt.h"
#include "play/FramePacer.h"
#include "play/FrameRunner.h"
#include "play/FrontEndGameProgress.h"
#include "play/GameConsole.h"
#include "play/GameOptions.h"
#include "play/GamePictures.h"
#include "play/GameProgramReport.h"
#include "play/GameProgressLines.h"
#include "play/GameStartFromOptions.h"
#include "play/InputScript.h"
#include "play/InstalledDisplay.h"
#include "play/NetworkGameScript.h"
#include "play/NetworkGameStart.h"
#include "play/PlannedSaves.h"
#include "play/ProgramOutput.h"
#include "play/ScriptedUser.h"
#include "play/Seating.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

constexpr int exitSuccess = 0;
constexpr int exitFailure = -1;

/// The slot of the player whom the user watches where no human plays: the focused one, or in a window the first that
/// plays, whose interface the window then shows whole.
std::optional<int> FindWatchedSlot(const GameProgramOptions& options, const PlayerSystem& players)
{
    if (options.focusSlot || !options.isWindowed)
        return options.focusSlot;
    for (int slot = 0; slot < normalPlayerCount; ++slot)
        if (players.GetNormalPlayer(slot))
            return slot;
    return std::nullopt;
}

/// Where no human plays, the user watches the game as the player whose home the camera looks at sees it: what that
/// player has explored and detects, as the developer's choice of the active player shows it. Who watches is no part of
/// the simulation.
void WatchFocusedPlayer(const GameProgramOptions& options, Game& game)
{
    PlayerSystem& players = game.GetGalaxy().GetPlayerSystem();
    if (players.GetActivePlayerIndex() != -1)
        return;
    const std::optional<int> slot = FindWatchedSlot(options, players);
    if (!slot || !players.GetNormalPlayer(*slot))
        return;
    LocalPlayer::Get().SetIndex(*slot);
    players.SetActivePlayerIndex(*slot);
}

/// The folder as a data root, which ends with a separator.
DynamicString MakeDataRoot(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return ToUtf16(folder);
}

bool IsFinished(const GameProgramOptions& options, Game& game, const NetworkSystem& network)
{
    // A player who quits through the game menu leaves nothing to show, where no front end follows the game.
    if (network.IsGameLeftWithoutScreens())
        return true;
    // Past the longest game, or past the identifiers that a game numbers its entities by, a save of it would hold a
    // tick or a counter that no load takes.
    const int tick = GameClock::Get().GetTick();
    if (tick >= options.untilTick.value_or(GameClock::longestGameTicks) || !game.GetGalaxy().HasIdentifiersToPlayOn())
        return true;
    // With every player defeated nobody is left to win.
    if (options.untilVictory && (!FindWinners(game).empty() || CountPlayersLeft(game) == 0))
        return true;
    return game.GetRecorder().HasPlaybackRunOut();
}

/// Each line waits for the saves before it to be whole, so that whoever reads the lines may take a save that the line
/// after it follows.
void PrintProgressOfSavedGame(Game& game, const GameProgramReport& report)
{
    game.GetSaves().FinishBackgroundSaves();
    PrintProgress(game, report);
}

/// Runs the started game to its end, until its window is closed or until the script of a scripted user has ended, with
/// its lines of progress up to its last tick and the saves that the options ask for; answers how fast it went.
PlayedTicks RunFrames(const GameProgramOptions& options, Game& game, FrameRunner& frames, const NetworkSystem& network,
                      GamePictures& pictures, ScriptedUser* user, GameProgramReport& report, PlannedSaves& saves)
{
    const GameClock& clock = GameClock::Get();
    const int firstTick = clock.GetTick();
    const std::int64_t startCounter = Clock::Get().GetCounter();
    const int ticksPerLine = options.reportEvery.value_or(ticksPerProgressLine);
    const bool isNetworkGame = IsNetworkGameAsked(options);
    PrintProgress(game, report);
    int printedTick = firstTick;

    NetworkGameScript script(options, game);
    FramePacer pacer;
    RenderPassTimes& passTimes = D3D9Device::Get().GetPassTimes();
    passTimes.SetOn(options.arePassesTimed);
    while (!IsFinished(options, game, network) && !frames.IsClosed() && !network.GetMigration().IsGameLost() &&
           !Os::IsInterruptRequested() && !(user && user->IsFinished()))
    {
        saves.SaveWhenDue();
        if (user)
            user->BeforePass(game);
        if (isNetworkGame)
            script.BeforeFrame();
        const int tick = clock.GetTick();
        frames.RunFrame();
        if (isNetworkGame)
            script.AfterFrame();
        pictures.TakeDuePictures();
        PrintToldLines(report);
        if (clock.GetTick() / ticksPerLine != tick / ticksPerLine)
        {
            PrintProgressOfSavedGame(game, report);
            printedTick = clock.GetTick();
        }
        if (options.isPaced)
            pacer.WaitForNextFrame();
    }
    passTimes.SetOn(false);
    saves.SaveWhenDue();
    pictures.TakeDuePictures();

    const PlayedTicks played{clock.GetTick() - firstTick, double(Clock::Get().GetCounter() - startCounter) * 1e-9};
    game.GetSaves().FinishBackgroundSaves();
    if (clock.GetTick() != printedTick)
        PrintProgress(game, report);
    return played;
}

/// Shows the front end from its first screen, and runs frames until the window is closed, the player quits, the script
/// of a scripted user has ended or, without a window, the game clock reaches --until-tick. A game started from the
/// screens plays in those frames, and is left at the end; each ends with the table of its players. False, after a
/// report, when the script has failed.
bool RunFrontEnd(const GameProgramOptions& options, Game& game, FrameRunner& frames, FrontEnd& frontEnd,
                 GamePictures& pictures, NetworkSystem& network, GameConsole& console, ScriptedUser* user)
{
    // The screens host and join through the session, which the game's frames run.
    game.SetNetwork(&network);
    frontEnd.SetNetwork(&network);
    frontEnd.CreateScreens(game);
    frontEnd.OpenScreen(FrontEndScreenId::PublisherLogo);
    FramePacer pacer;
    FrontEndGameProgress progress(options, game);
    console.SetGameEnding([&] { progress.OnGameEnding(); });
    const auto isFinished = [&] {
        return frames.IsClosed() || Core::Get().IsExitRequested() || Os::IsInterruptRequested() ||
               (user && user->IsFinished()) ||
               GameClock::Get().GetTick() >= options.untilTick.value_or(GameClock::longestGameTicks) ||
               !game.GetGalaxy().HasIdentifiersToPlayOn();
    };
    while (!isFinished())
    {
        if (user)
            user->BeforePass(game);
        progress.BeforeFrame();
        frames.RunFrame();
        // Without a window no frame is drawn, and the front end steps here.
        if (!frames.IsDrawn())
            frontEnd.GetGameFrontEnd().UpdateBeforeDrawing();
        progress.AfterFrame();
        pictures.TakeDuePictures();
        if (options.isPaced)
            pacer.WaitForNextFrame();
    }
    pictures.TakeDuePictures();
    const bool hasFailed = user && !user->GetFailure().empty();
    // As a host that the options start, the one that the script started stays until its players have gone.
    if (!hasFailed && user && network.IsServerRunning())
        WaitForPlayersToLeave(network);
    game.EndGame(false);
    console.SetGameEnding({});
    if (hasFailed)
        PrintError("--script " + options.scriptFile + ": " + user->GetFailure());
    frontEnd.Close();
    frontEnd.DestroyScreens();
    return !hasFailed;
}

/// The checksum detail of a network game without --checksum-detail: the random stream.
constexpr int networkCheckSumDetail = 1;

/// Puts the options over the user's settings, and points the engine at the data.
void ApplyOptionSettings(const GameProgramOptions& options)
{
    Settings& settings = Settings::Get();
    // The state of the random stream costs nothing to sum and parts with most divergences, so a network game's peers
    // compare it unless told otherwise.
    const bool isNetworkGame = IsNetworkGameAsked(options);
    if (const std::optional<int> detail =
            isNetworkGame ? options.checkSumDetail.value_or(networkCheckSumDetail) : options.checkSumDetail)
        settings.SetInt(SettingKey::CalculateCheckSumDetail, *detail);
    if (!options.playerName.empty())
        settings.SetString(SettingKey::PlayerName, ToUtf16(options.playerName));
    if (const std::optional<int> port = options.hostPort ? options.hostPort : options.ownPort)
        settings.SetInt(SettingKey::GameHostPort, *port);
    if (options.lanPort)
        settings.SetInt(SettingKey::GameBroadcastPort, *options.lanPort);
    // Pictures are of the window's frames, so it is a window of their size; so is a scripted user's, whose script
    // places its clicks for that size. Otherwise the user's settings choose a window or the full screen.
    if (options.isWindowed && (!options.screenshots.empty() || !options.scriptFile.empty()))
    {
        settings.SetBool(SettingKey::VideoIsWindowed, true);
        settings.SetInt(SettingKey::VideoWindowedWidth, options.pictureSize.width);
        settings.SetInt(SettingKey::VideoWindowedHeight, options.pictureSize.height);
    }
    // The data lie in the folder given alone, under the mod that the user chose: the working folder, where the
    // secondary root points by default, is none of the game's.
    const DynamicString dataRoot = MakeDataRoot(options.dataFolder);
    Mods::Get().SetGameDataRoots(dataRoot, dataRoot);
}

/// Headless, the engine loads only what a game needs, over the user's settings that are read already; in a window, the
/// main loop starts the engine whole, with the devices and the game.
bool StartEngine(const GameProgramOptions& options, Game& game, MainLoop* mainLoop, InstalledDisplay* display)
{
    if (mainLoop)
    {
        return mainLoop->StartUp([&] {
            ApplyOptionSettings(options);
            display->ApplyVerticalSync();
        });
    }
    ApplyOptionSettings(options);
    MainLoop::UseDataFolders();
    // The data that the program ships loads without a word: a report means that the data root is not fit to play.
    const HeldReports reports;
    StringSystem::Get().Load();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    const bool isStarted = game.Initialize();
    if (reports.GetCount() == 0)
        return isStarted;
    const std::string more =
        reports.GetCount() > 1 ? " (and " + CountOf(reports.GetCount() - 1, "report") + " more)" : "";
    PrintError("the game does not start on the data in " + options.dataFolder +
               " and these settings: " + ToUtf8(reports.GetFirstWithSource()) + more);
    return false;
}

/// The data root must be a folder with the game's information in it; what it lacks is told before anything loads.
std::string CheckDataFolder(const std::string& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return "there is no data folder " + folder;
    if (!std::filesystem::is_directory(std::filesystem::path(folder) / "GameInfo", error))
        return "the data folder " + folder + " has no GameInfo folder";
    return {};
}

/// What the options leave open, or an empty text.
std::string FindUnsupportedRequest(const GameProgramOptions& options)
{
    if (options.isFrontEndAsked)
        return options.isWindowed || options.untilTick ? "" : "the front end without a window needs --until-tick";
    if (!IsGameAsked(options))
        return "give one of --random, --galaxy, --load and --playback, or --front-end";
    if (options.playbackName.empty() && !options.untilTick && !options.untilVictory && !options.isWindowed)
        return "a new or loaded game needs --until-tick, --until-victory or --window";
    return {};
}

/// Whether to open a window: as the options ask, or else as the user's settings say. False, after a report, for what
/// the program cannot do then.
bool DecideOnWindow(GameProgramOptions& options)
{
    Settings::Get().Load();
    // A scripted user's window lies on no desktop, so it needs none.
    options.isWindowed = !options.scriptFile.empty() ||
                         options.isWindowAsked.value_or(Settings::Get().GetBool(SettingKey::PlayInWindow));
    options.isFrontEndAsked = options.isFrontEndAsked || (options.isWindowed && !IsGameAsked(options));
    if (const std::string unsupported = FindUnsupportedRequest(options); !unsupported.empty())
    {
        PrintError(unsupported);
        return false;
    }
    return true;
}

/// An interrupted run ends as interrupted, even when it has written all that it was asked to.
int GetExitStatus(bool isDone)
{
    if (Os::IsInterruptRequested())
        return Os::GetInterruptedExitStatus();
    return isDone ? exitSuccess : exitFailure;
}

/// Leaves the network session and stops the engine; answers the exit code.
int ShutDown(Game& game, NetworkSystem& network, std::optional<MainLoop>& mainLoop, int exitCode)
{
    HUD::Get().SetEscapeMenuSession(nullptr);
    HUD::Get().SetLobbyClient(nullptr);
    HUD::Get().SetGameOverNotices(nullptr);
    network.ResetSession();
    game.GetCommands().SetLobby(nullptr);
    game.SetNetwork(nullptr);
    if (mainLoop)
        mainLoop->Shutdown();
    else
        game.Shutdown();
    return exitCode;
}

/// The kept games of the user folder, kind by kind, each with its folder and the option that plays it.
void ListKeptGames()
{
    struct Listed
    {
        SavedGameKind kind;
        std::string_view title;
    };
    for (const auto& [kind, title] :
         {Listed{SavedGameKind::SaveSinglePlayer, "Saves (--load NAME)"},
          Listed{SavedGameKind::AutoSaveSinglePlayer, "Autosaves (--load NAME)"},
          Listed{SavedGameKind::RecordSinglePlayer, "Recordings (--playback NAME)"},
          Listed{SavedGameKind::AutoRecordSinglePlayer, "Automatic recordings (--playback NAME)"}})
    {
        const DynamicVector<FileSystem::FileInfo> files = ListSavedGames(kind);
        PrintLine(std::string(title) + " in " + ToUtf8(GetSavedGameFolder(kind)) + ": " +
                  (files.IsEmpty() ? "none" : std::to_string(files.GetCount())));
        for (const FileSystem::FileInfo& file : files)
            PrintLine("\t" + ToUtf8(file.GetNameWithoutExtension()));
    }
}

/// The scripted user of the options' script, or null after a report when the script cannot be read.
std::unique_ptr<ScriptedUser> ReadScript(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        PrintError("--script: there is no file " + file);
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    ParsedInputScript parsed = ParseInputScript(text);
    if (!parsed.error.empty())
    {
        PrintError("--script " + file + ": " + parsed.error);
        return nullptr;
    }
    return std::make_unique<ScriptedUser>(std::move(parsed.steps), [](const std::string& line) { PrintLine(line); });
}

/// The devices that the options ask for: the window of a scripted user, on no desktop unless --window draws it on one,
/// a desktop's window, or none headless. False, after a report, when the window does not open.
bool InstallDisplay(const GameProgramOptions& options, ScriptedUser* user, std::unique_ptr<InstalledDisplay>& display)
{
    if (user && options.isWindowAsked == true)
        display = InstalledDisplay::OpenForUser(*user);
    else if (user)
        display = std::make_unique<InstalledDisplay>(*user);
    else if (options.isWindowed)
        display = InstalledDisplay::Open();
    return display || !options.isWindowed;
}

/// Plays the game that the options start, alone or over the network, to its end, keeps the recording that they ask
/// for, and ends with the table of its players. False, after a report, when no game started, the game was lost, the
/// script has failed or a save failed or waited in vain.
bool PlayOptionsGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                     Seating& seating, GamePictures& pictures, ScriptedUser* user)
{
    GameStart start;
    const bool hasStarted = IsNetworkGameAsked(options) ? StartNetworkGame(options, game, frames, network, seating)
                                                        : MakeGameStart(options, start) && game.StartGame(start);
    if (!hasStarted)
        return false;
    if (!IsNetworkGameAsked(options))
        WatchFocusedPlayer(options, game);
    PlannedSaves saves(options, game);
    {
        GameProgramReport report(game, options.areAllEventsTold);
        const PlayedTicks played = RunFrames(options, game, frames, network, pictures, user, report, saves);
        if (network.IsServerRunning())
            WaitForPlayersToLeave(network);
        if (!options.recordName.empty())
            game.GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, ToUtf16(options.recordName), true);
        PrintEndOfGame(game, report, played);
        if (options.arePassesTimed)
            Os::WriteStandardOutput(D3D9Device::Get().GetPassTimes().Report());
    }
    const bool hasScriptFailed = user && !user->GetFailure().empty();
    if (hasScriptFailed)
        PrintError("--script " + options.scriptFile + ": " + user->GetFailure());
    const bool areSavesMade = saves.ReportSavesNotMade();
    game.EndGame(false);
    // Each save that failed, the recordings' too, was told as it failed.
    return !hasScriptFailed && areSavesMade && !network.GetMigration().IsGameLost() &&
           game.GetSaves().GetFailedSaveCount() == 0;
}

/// The program once its options are read: the engine, the devices, the game and its front end, and either the front
/// end's screens or the game that the options start.
int RunGame(GameProgramOptions options)
{
    // The user's folders are named in messages and files: a full path says where they are.
    const std::string userFolder =
        options.userFolder.empty() ? std::string() : std::filesystem::absolute(options.userFolder).string();
    PresentationSystems systems(EngineOptions{.userDataFolder = ToUtf16(userFolder)});
    GameConsole console;
    if (options.isListAsked)
    {
        ListKeptGames();
        return exitSuccess;
    }
    if (!DecideOnWindow(options))
        return exitFailure;
    if (const std::string missing = CheckDataFolder(options.dataFolder); !missing.empty())
    {
        PrintError(missing);
        return exitFailure;
    }
    std::unique_ptr<ScriptedUser> user;
    if (!options.scriptFile.empty() && !(user = ReadScript(options.scriptFile)))
        return exitFailure;
    std::unique_ptr<InstalledDisplay> display;
    if (!InstallDisplay(options, user.get(), display))
        return exitFailure;

    PresentationSaves presentationSaves;
    // It outlives the game, which it shows, and stays inert unless the program starts on it.
    FrontEnd frontEnd;
    Game game(&frontEnd.GetGameFrontEnd(), &console, &presentationSaves);
    game.GetSaves().SetMismatchRefused(!options.isMismatchAccepted);
    GamePictures pictures(options, game);
    game.GetCommands().SetNotices(&console);
    console.SetGame(&game);
    std::optional<MainLoop> mainLoop;
    if (display)
        mainLoop.emplace(game);
    if (!StartEngine(options, game, mainLoop ? &*mainLoop : nullptr, display.get()))
        return exitFailure;
    // After the engine, whose devices may have claimed the interrupt: the game ends after its tick, keeping what the
    // options ask for.
    Os::CatchInterrupts();
    // A test's user plays on this machine alone.
    if (user)
        SocketSystem::Get().SetScope(NetworkScope::Loopback());
    // The front end lies under the HUD.
    MainWindow::Get().AddChild(frontEnd);
    pictures.StartView();
    FrameRunner frames(game, mainLoop ? &*mainLoop : nullptr);
    NetworkSystem network(game, console, &frontEnd.GetSessionScreens());
    NetworkEscapeMenuSession escapeMenuSession(network);
    HUD::Get().SetEscapeMenuSession(&escapeMenuSession);
    HUD::Get().SetLobbyClient(&network.GetLobbyClient());
    HUD::Get().SetGameOverNotices(&console);
    NetworkSystem::InitPlayerProfile();
    // The lobby of a hosted game, which the session consults until it is reset.
    Seating seating(network.GetSessionSetup().playerSetup, game.GetCommands(), network);
    const bool isDone = options.isFrontEndAsked
                            ? RunFrontEnd(options, game, frames, frontEnd, pictures, network, console, user.get())
                            : PlayOptionsGame(options, game, frames, network, seating, pictures, user.get());
    pictures.ReportPicturesNotTaken();
    const int exitCode = ShutDown(game, network, mainLoop, GetExitStatus(isDone && !pictures.HasFailed()));
    console.TellHiddenReports();
    return exitCode;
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
    return RunGame(parsed.options);
}

} // namespace Velk

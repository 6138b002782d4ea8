#include "play/GameProgram.h"

#include "engine/core/Core.h"
#include "engine/core/MainLoop.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/PresentationSystems.h"
#include "game/hud/gameover/GameOverNotices.h"
#include "game/hud/root/HUD.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuSession.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "platform/devices/Devices.h"
#include "platform/devices/sdl/SdlDevices.h"
#include "platform/os/Console.h"
#include "platform/os/Interrupt.h"
#include "play/GameOptions.h"
#include "play/GamePictures.h"
#include "play/GameProgramReport.h"
#include "play/InputScript.h"
#include "play/ScriptedUser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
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

constexpr std::string_view programName = "kelvort-game: ";

/// A line of progress every so many ticks, unless the options say otherwise.
constexpr int ticksPerProgressLine = 1000;

/// The name under which the program hosts a game.
constexpr StringView hostedGameName = u"kelvort";

/// How long a host that has reached the end waits for its players to leave before it stops its server.
constexpr std::chrono::seconds playersLeavingTimeout{10};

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
class Console final : public ErrorHandler, public GameNotices, public CommandNotices, public GameOverNotices
{
public:
    Console() : previous(std::exchange(GetErrorHooks().handler, this)) {}
    ~Console() override { GetErrorHooks().handler = previous; }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void HandleError(StringView message) override
    {
        // A file that sets off a report on every line would bury whatever the user needs to read.
        if (++reportCount > maxShownReports)
            return;
        std::string text = ToUtf8(message);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        PrintError(text);
    }

    /// How many reports, and chat lines of each player, were cut from a flood, once the program ends.
    void TellHiddenReports() const
    {
        for (int index = 0; index < normalPlayerCount; ++index)
            TellHiddenChatLines(chatWatches[std::size_t(index)], index);
        if (reportCount > maxShownReports)
            PrintError("and " + std::to_string(reportCount - maxShownReports) + " more reports, not shown");
    }

    /// Borrowed; null for none. While it runs, each line of the game tells its tick and game time.
    void SetGame(const Game* newGame) { game = newGame; }

    void ShowSystemMessage(StringView text) override
    {
        PrintGameLine(ToUtf8(text));
        if (HUD* hud = HUD::Find())
            hud->AddGameSystemMessage(text);
    }
    void ShowMessageWindow(StringView title, StringView text) override
    {
        PrintError(ToUtf8(title) + ": " + ToUtf8(text));
    }
    void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text) override
    {
        if (IsChatLineShown(fromPlayerIndex))
            PrintGameLine("chat from player " + std::to_string(fromPlayerIndex) + ": " + ToUtf8(text));
        if (HUD* hud = HUD::Find())
            hud->ShowPlayerChatMessage(messageType, fromPlayerIndex, text);
    }
    void AddLobbyChatLine(int slotIndex, StringView text) override
    {
        PrintLine("lobby chat from slot " + std::to_string(slotIndex) + ": " + ToUtf8(text));
    }
    void OnGameOverDialogOpened() override
    {
        PrintGameLine("the game-over dialog opens for player " + std::to_string(LocalPlayer::Get().GetIndex()));
    }

private:
    static constexpr int maxShownReports = 20;

    /// A player's chat lines beyond these in a second of game time are counted rather than printed, so that a flood
    /// of chat buries nothing; the count is told with the player's next line that is printed.
    static constexpr int maxShownChatLinesPerSecond = 10;

    struct ChatWatch
    {
        int second = -1;
        int shownCount = 0;
        int hiddenCount = 0;
    };

    bool IsChatLineShown(int fromPlayerIndex)
    {
        const bool isPlayer = fromPlayerIndex >= 0 && fromPlayerIndex < normalPlayerCount;
        ChatWatch& watch = chatWatches[std::size_t(isPlayer ? fromPlayerIndex : normalPlayerCount)];
        const int second = GameClock::Get().GetTick() / 100;
        if (second != watch.second)
        {
            TellHiddenChatLines(watch, fromPlayerIndex);
            watch = {second, 0, 0};
        }
        if (watch.shownCount == maxShownChatLinesPerSecond)
        {
            ++watch.hiddenCount;
            return false;
        }
        ++watch.shownCount;
        return true;
    }

    void PrintGameLine(const std::string& text) const
    {
        PrintLine(game && game->IsGameRunning()
                      ? GameProgramReport::FormatWhen(GameClock::Get().GetTick()) + ": " + text
                      : text);
    }

    void TellHiddenChatLines(const ChatWatch& watch, int fromPlayerIndex) const
    {
        if (watch.hiddenCount > 0)
            PrintGameLine(std::to_string(watch.hiddenCount) + " more chat lines from player " +
                          std::to_string(fromPlayerIndex) + " were not shown");
    }

    ErrorHandler* previous = nullptr;
    int reportCount = 0;
    std::array<ChatWatch, normalPlayerCount + 1> chatWatches{}; ///< The last for a sender of no player.
    const Game* game = nullptr;
};

/// The seats of a hosted game: the slots that the options give to humans wait, in slot order, for the players who
/// join, the host's own first, each under a name that no other has; the slots that they name for nobody are closed.
/// Each player who joins learns the host's program and data, to check its own against them.
class Seating final : public LobbySession
{
public:
    /// Each borrowed.
    Seating(PlayerSetup& setup, CommandSystem& commands, const LobbyGame& host)
        : setup(setup), commands(commands), host(host)
    {}

    /// The lobby of the options, with its seats open.
    static PlayerSetup OpenSeats(PlayerSetup lobby, const GameProgramOptions& options)
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            PlayerSetupSlot& slot = lobby.slots[index];
            const bool isNamed =
                std::ranges::any_of(options.players, [&](const SlotPlayer& p) { return p.slot == index; });
            if (slot.status == PlayerSetupSlotStatus::Human)
            {
                slot.status = PlayerSetupSlotStatus::Available;
                slot.name.Clear();
            }
            else if (!isNamed && !options.players.empty())
                slot.status = PlayerSetupSlotStatus::Closed;
        }
        return lobby;
    }

    int FindFreeSlotOnEmptiestTeam(bool withFriend) const override
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            const PlayerSetupSlotStatus status = setup.slots[index].status;
            if (status == PlayerSetupSlotStatus::Available ||
                (withFriend && status == PlayerSetupSlotStatus::AvailableForFriend))
                return index;
        }
        return -1;
    }

    void AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int /*themeIndex*/,
                          int /*pictureIndex*/, int /*colorIndex*/) override
    {
        const int index = FindFreeSlotOnEmptiestTeam(withFriend);
        if (index < 0)
            return;
        PlayerSetupSlot& slot = setup.slots[index];
        slot.name = setup.MakeUniqueHumanName(name);
        slot.status = PlayerSetupSlotStatus::Human;
        slot.networkPlayerID = networkPlayerID;
        PrintLine(ToUtf8(Format("%s joins as player %d with network id %d", slot.name, index, networkPlayerID)));

        ChangeClientPlayerSetupTypeCommand hostInfo;
        hostInfo.hostPlayerSetupType = int(PlayerSetupType::MultiPlayerHost);
        hostInfo.hostExeInfo = host.GetHostExeInfo();
        hostInfo.gameOptions = host.GetGameOptions();
        commands.SendCommand(hostInfo);
    }

    void RemoveLeavingPlayer(std::uint32_t networkPlayerID) override
    {
        for (PlayerSetupSlot& slot : setup.slots)
        {
            if (slot.networkPlayerID != networkPlayerID || slot.status != PlayerSetupSlotStatus::Human)
                continue;
            slot.status = PlayerSetupSlotStatus::Available;
            slot.networkPlayerID = 0;
            slot.name.Clear();
        }
    }

private:
    PlayerSetup& setup;
    CommandSystem& commands;
    const LobbyGame& host;
};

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

/// The slots that the options name; when they name none, a human in slot 0 and a computer in slot 1, or without a
/// window, where nobody is at the keys, computers in both. The races of the lobby take turns. A slot plays on the team
/// that the options give it, or else on the one that the scenario gives its player of that slot, or else on a team of
/// its own.
PlayerSetup MakeLobby(const GameProgramOptions& options, const GalaxyScenario& scenario)
{
    std::vector<SlotPlayer> players = options.players;
    if (players.empty())
        players = {SlotPlayer{.slot = 0, .isHuman = options.isWindowed}, SlotPlayer{.slot = 1}};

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
    PlayerSetup scenarioLobby = lobby;
    scenarioLobby.ApplyScenarioPlayers(scenario, PlayerSetupSlotStatus::Available);
    for (int index = 0; index < normalPlayerCount; ++index)
        lobby.slots[index].teamIndex = scenarioLobby.slots[index].teamIndex;
    for (const SlotPlayer& player : players)
    {
        PlayerSetupSlot& slot = lobby.slots[player.slot];
        slot.status = player.isHuman ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
        slot.name = player.isHuman ? Settings::Get().GetString(SettingKey::PlayerName) : StringView();
        slot.aiDifficulty = FindChoice(player.difficulty, slot.aiDifficulty).value_or(slot.aiDifficulty);
        slot.aiStyle = FindChoice(player.style, slot.aiStyle).value_or(slot.aiStyle);
    }
    for (const SlotTeam& team : options.teams)
        lobby.slots[team.slot].teamIndex = team.team;
    return lobby;
}

/// Where no human plays, the user watches the game as the player whose home the camera looks at sees it: what that
/// player has explored and detects, as the developer's choice of the active player shows it. Who watches is no part of
/// the simulation.
void WatchFocusedPlayer(const GameProgramOptions& options, Game& game)
{
    PlayerSystem& players = game.GetGalaxy().GetPlayerSystem();
    if (!options.focusSlot || players.GetActivePlayerIndex() != -1 || !players.GetNormalPlayer(*options.focusSlot))
        return;
    LocalPlayer::Get().SetIndex(*options.focusSlot);
    players.SetActivePlayerIndex(*options.focusSlot);
}

/// "1 player", "2 players".
std::string CountOf(int count, std::string_view thing)
{
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

/// What is wrong with the difficulty or style that a computer player is given, or an empty text.
std::string FindWrongChoice(const std::vector<SlotPlayer>& players)
{
    for (const SlotPlayer& player : players)
    {
        const std::string slot = "the computer of slot " + std::to_string(player.slot);
        if (!FindChoice(player.difficulty, PlayerAIDifficulty::Medium))
            return slot + " has no difficulty '" + player.difficulty + "'";
        if (!FindChoice(player.style, PlayerAIStyle::Random))
            return slot + " has no style '" + player.style + "'";
    }
    return {};
}

/// Why the scenario read cannot be played, or an empty text: a file that is no scenario, whose reading made a report,
/// of another version, or that gives a home planet to nobody among its players.
std::string FindScenarioFault(const ArchiveResult& read, StringView firstReport, const GalaxyScenario& scenario)
{
    if (!read)
        return ToUtf8(read.failure);
    if (!firstReport.empty())
        return ToUtf8(firstReport);
    if (!scenario.isValid)
        return "it is of another version than " + std::to_string(GalaxyScenario::currentFileFormat);
    for (const GalaxyScenarioStar& star : scenario.stars)
    {
        for (const GalaxyScenarioPlanet& planet : star.planets)
        {
            const auto owns = [&](const GalaxyScenarioPlayer& player) {
                return StringView(player.nameInfo.designName) == StringView(planet.owner);
            };
            if (planet.isHomePlanet && std::ranges::none_of(scenario.players, owns))
                return "a home planet belongs to '" + ToUtf8(planet.owner) + "', who is none of its players";
        }
    }
    return {};
}

/// The scenario has a home for as many players as its player count; a slot beyond them would start with nothing.
std::string FindSlotWithoutHome(const GameProgramOptions& options, const GalaxySetup& setup,
                                const GalaxyScenario& scenario)
{
    const int homes = scenario.GetPlayerCount();
    int highestSlot = 1;
    for (const SlotPlayer& player : options.players)
        highestSlot = std::max(highestSlot, player.slot);
    if (highestSlot < homes)
        return {};
    return ToUtf8(setup.scenarioFileName) + " takes " + CountOf(homes, "player") + ", in slots 0 to " +
           std::to_string(homes - 1) + ": slot " + std::to_string(highestSlot) + " has no place in it";
}

/// False, after a report, for a scenario that is nowhere to be found or cannot be played as the options ask.
bool MakeGameStart(const GameProgramOptions& options, GameStart& start)
{
    if (!options.playbackName.empty())
    {
        // A recording that the player kept first, then the automatic recording of that name.
        const DynamicString name = ToUtf16(options.playbackName);
        const bool isKept = DoesSavedGameFileExist(SavedGameKind::RecordSinglePlayer, name) ||
                            !DoesSavedGameFileExist(SavedGameKind::AutoRecordSinglePlayer, name);
        start = {.savedGameKind = isKept ? SavedGameKind::RecordSinglePlayer : SavedGameKind::AutoRecordSinglePlayer,
                 .savedGameName = name};
        return true;
    }
    if (!options.loadName.empty())
    {
        // A save that the player made first, then the autosave of that name.
        const DynamicString name = ToUtf16(options.loadName);
        const bool isMade = DoesSavedGameFileExist(SavedGameKind::SaveSinglePlayer, name) ||
                            !DoesSavedGameFileExist(SavedGameKind::AutoSaveSinglePlayer, name);
        start = {.savedGameKind = isMade ? SavedGameKind::SaveSinglePlayer : SavedGameKind::AutoSaveSinglePlayer,
                 .savedGameName = name};
        return true;
    }

    if (const std::string wrong = FindWrongChoice(options.players); !wrong.empty())
    {
        PrintError(wrong);
        return false;
    }
    const std::optional<GalaxySetup> setup = FindScenario(options);
    if (!setup)
    {
        PrintError(options.randomScenarioSize.empty()
                       ? "there is no scenario " + options.galaxyFile + " among the data's or the user's"
                       : "there is no random scenario of the size " + options.randomScenarioSize);
        return false;
    }
    GalaxyScenario scenario;
    ArchiveResult read;
    DynamicString firstReport;
    {
        // The fault found says in one line what the reports of a broken file would say in many.
        const HeldReports reports;
        read = scenario.Load(setup->scenarioFileName, setup->scenarioFileLocation);
        firstReport = reports.GetFirst();
    }
    if (const std::string fault = FindScenarioFault(read, firstReport, scenario); !fault.empty())
    {
        PrintError("the scenario " + ToUtf8(setup->scenarioFileName) + " cannot be played: " + fault);
        return false;
    }
    if (const std::string crowded = FindSlotWithoutHome(options, *setup, scenario); !crowded.empty())
    {
        PrintError(crowded);
        return false;
    }
    start = {.seed = options.seed, .galaxySetup = *setup, .playerSetup = MakeLobby(options, scenario)};
    start.galaxySetup.gameOptions.areTeamsLocked = options.areTeamsLocked;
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

/// Runs the game's frames: headless, each an update of the game; in a window, a pass of the engine's main loop, which
/// also takes the devices' input, plays the sound and draws the frame.
class FrameRunner
{
public:
    /// Both borrowed; no main loop for a headless game.
    FrameRunner(Game& game, MainLoop* mainLoop) : game(game), mainLoop(mainLoop) {}

    void RunFrame()
    {
        if (mainLoop)
            mainLoop->RunPass();
        else
            game.Update();
    }

    /// The player has closed the window.
    bool IsClosed() const { return mainLoop && Core::Get().IsExitRequested(); }

    /// Each frame is drawn in the main loop's pass.
    bool IsDrawn() const { return mainLoop != nullptr; }

private:
    Game& game;
    MainLoop* mainLoop;
};

/// An address and port as the options give it; nothing when the address cannot be found.
std::optional<EndPoint> ResolveEndPoint(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    const IpAddress address = ResolveHostAddress(ToUtf16(text.substr(0, colon)));
    if (address == IpAddress::Unknown())
        return std::nullopt;
    return EndPoint{std::stoi(text.substr(colon + 1)), address};
}

/// Runs frames without a game until `isDone` holds; false as soon as `hasFailed` does, or the window is closed.
template<class Done, class Failed>
bool RunLobbyFrames(Game& game, FrameRunner& frames, bool isPaced, Done isDone, Failed hasFailed)
{
    FramePacer pacer;
    while (!isDone())
    {
        frames.RunFrame();
        if (hasFailed() || frames.IsClosed() || Os::IsInterruptRequested())
            return false;
        if (isPaced || !game.IsGameRunning())
            pacer.WaitForNextFrame();
    }
    return true;
}

/// The host: opens the seats, waits for every seat to be taken, and starts the game.
bool HostNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                     Seating& seating)
{
    GameStart start;
    if (!MakeGameStart(options, start))
        return false;
    game.GetCommands().SetLobby(&seating);
    const PlayerSetup lobby = Seating::OpenSeats(start.playerSetup, options);
    if (!network.HostSession({}, start.galaxySetup, hostedGameName, lobby, SessionKind::LanHostNewGame))
        return false;
    PrintLine("Hosting a game on port " + std::to_string(*options.hostPort));

    RandomStreams::Get().simulation.SetSeed(options.seed);
    bool isStartSent = false;
    return RunLobbyFrames(
        game, frames, options.isPaced, [&] { return game.IsGameRunning(); },
        [&] {
            const bool isEveryoneSeated = network.GetGameClient().GetJoinState() == GameClientJoinState::Joined &&
                                          seating.FindFreeSlotOnEmptiestTeam(true) < 0;
            if (isEveryoneSeated && !isStartSent)
            {
                network.SendStartGameCommand();
                isStartSent = true;
            }
            return !network.IsServerRunning();
        });
}

/// A client: joins the host and waits for the game to start.
bool JoinNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network)
{
    const std::optional<EndPoint> host = ResolveEndPoint(options.joinAddress);
    if (!host)
    {
        PrintError("there is no address " + options.joinAddress);
        return false;
    }
    // The lobby of the joiner checks this program and its data against the host's, and leaves a host that differs.
    PlayerSetupLobby lobby(network.GetSessionSetup().playerSetup, game.GetCommands(), network);
    lobby.SetOpen(true);
    game.GetCommands().SetLobby(&lobby);
    network.JoinLanSession(*host);
    PrintLine("Joining the game at " + options.joinAddress);
    const bool hasStarted = RunLobbyFrames(
        game, frames, options.isPaced, [&] { return game.IsGameRunning(); },
        [&] { return network.GetConnectionState() == ClientConnectionState::Disconnected; });
    game.GetCommands().SetLobby(nullptr);
    if (!hasStarted)
        PrintError("could not join the game at " + options.joinAddress);
    return hasStarted;
}

/// The host, at the end: its players have their last grants; it stays until they have gone.
void WaitForPlayersToLeave(NetworkSystem& network)
{
    const std::int64_t deadline = Clock::Get().GetCounter() + std::chrono::nanoseconds(playersLeavingTimeout).count();
    FramePacer pacer;
    while (network.GetGameServer().GetConnections().size() > 1 && Clock::Get().GetCounter() < deadline)
    {
        network.Update();
        pacer.WaitForNextFrame();
    }
}

/// The lobby players who are still playing.
int CountPlayersLeft(Game& game)
{
    int count = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
        count += game.GetGalaxy().IsPlayerStillPlaying(index) ? 1 : 0;
    return count;
}

/// The lobby players who have won, in slot order.
std::vector<const IPlayer*> FindWinners(Game& game)
{
    std::vector<const IPlayer*> winners;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(index);
        if (player && player->GetIPlayer()->GetVictoryStatus() == PlayerVictoryStatus::Won)
            winners.push_back(player->GetIPlayer());
    }
    return winners;
}

void PrintProgress(Game& game, const GameProgramReport& report)
{
    const GameClock& clock = GameClock::Get();
    const std::uint32_t checkSum = game.GetSyncMonitor().GetCheckSum();
    // A game that sums nothing has no checksum to show.
    const std::string checkSumText = checkSum == 0 ? "" : ", checksum " + std::to_string(checkSum);
    PrintLine(ToUtf8(Format("tick %d, %.2f s of game time, %s left", clock.GetTick(), clock.GetGameTime(),
                            CountOf(CountPlayersLeft(game), "player"))) +
              checkSumText + report.FormatPlayers());
}

/// Who won, or that nobody has.
void PrintWinners(Game& game)
{
    const std::vector<const IPlayer*> winners = FindWinners(game);
    if (winners.empty())
        PrintLine("No side has won");
    for (const IPlayer* winner : winners)
        PrintLine(ToUtf8(Format("Player %d, %s, has won", winner->GetIndex(), winner->GetName())));
}

bool IsFinished(const GameProgramOptions& options, Game& game)
{
    const int tick = GameClock::Get().GetTick();
    if (options.untilTick && tick >= *options.untilTick)
        return true;
    // With every player defeated nobody is left to win.
    if (options.untilVictory && (!FindWinners(game).empty() || CountPlayersLeft(game) == 0))
        return true;
    return game.GetRecorder().HasPlaybackRunOut();
}

/// As a player's save in play: the frame waits only for the state in memory, and the file is written behind it.
void SaveWhenDue(const GameProgramOptions& options, Game& game)
{
    const int tick = GameClock::Get().GetTick();
    for (const PlannedSave& save : options.saves)
    {
        if (save.tick == tick)
            game.GetSaves().SaveGameInBackground(SavedGameKind::SaveSinglePlayer, ToUtf16(save.name), true);
    }
}

/// Each line waits for the saves before it to be whole, so that whoever reads the lines may take a save that the line
/// after it follows.
void PrintProgressOfSavedGame(Game& game, const GameProgramReport& report)
{
    game.GetSaves().FinishBackgroundSaves();
    PrintProgress(game, report);
}

/// What the options have a network game's player do as it goes, and what the program shows of it.
class Script
{
public:
    Script(const GameProgramOptions& options, Game& game) : options(options), game(game) {}

    /// Before each frame.
    void BeforeFrame()
    {
        const int tick = GameClock::Get().GetTick();
        const bool isNewTick = tick != lastTick;
        lastTick = tick;
        if (isNewTick && tick == firstTick && !options.lobbyChat.empty())
            SayInLobby();
        for (const PlannedChat& chat : options.chats)
        {
            if (isNewTick && chat.tick == tick)
                SendChat(chat.text);
        }
        for (const PlannedPause& pause : options.pauses)
        {
            if (isNewTick && pause.tick == tick)
                TogglePause(pause.frames);
        }
        if (framesUntilUnpause > 0 && --framesUntilUnpause == 0)
            TogglePause(0);
        // At the first frame from that tick on, since a frame may run more than one tick.
        if (!hasDiverged && options.divergeTick && tick >= *options.divergeTick)
        {
            RandomStreams::Get().simulation.GetFloat();
            hasDiverged = true;
        }
    }

    /// After each frame: the commands that have run.
    void AfterFrame()
    {
        const CommandSystem& commands = game.GetCommands();
        for (; printedClumps < commands.GetExecutedClumpCount(); ++printedClumps)
        {
            if (!commands.IsClumpKept(printedClumps))
                continue;
            const CommandSystem::SimulationCommandClump& clump = commands.GetClump(printedClumps);
            std::string names;
            for (const std::unique_ptr<Command>& command : clump.commands)
                names += (names.empty() ? "" : ", ") + std::string(GetCommandName(command->GetId()));
            PrintLine("tick " + std::to_string(clump.executeTick) + " ran " +
                      std::to_string(clump.commands.GetCount()) + " commands: " + names);
        }
    }

private:
    void SendChat(const std::string& text)
    {
        InGameChatMessageCommand chat;
        chat.SetMessage(ToUtf16(text));
        chat.SetFromPlayer(LocalPlayer::Get().GetIndex());
        for (int index = 0; index < normalPlayerCount; ++index)
            chat.SetRecipient(index, true);
        game.GetCommands().SendCommand(chat);
    }

    void SayInLobby()
    {
        LobbyChatMessageCommand line;
        line.SetText(ToUtf16(options.lobbyChat));
        line.SetSenderSlot(LocalPlayer::Get().GetIndex());
        game.GetCommands().SendCommand(line);
    }

    void TogglePause(int frames)
    {
        TogglePausedCommand toggle;
        toggle.playerIndex = LocalPlayer::Get().GetIndex();
        game.GetCommands().SendCommand(toggle);
        framesUntilUnpause = frames;
    }

    const GameProgramOptions& options;
    Game& game;
    int firstTick = GameClock::Get().GetTick();
    int lastTick = -1;
    int framesUntilUnpause = 0;
    int printedClumps = 0;
    bool hasDiverged = false;
};

/// Runs the started game to its end, until its window is closed or until the script of a scripted user has ended, and
/// says how fast it went. False when the network game was lost or the script has failed, after a report.
bool RunFrames(const GameProgramOptions& options, Game& game, FrameRunner& frames, const NetworkSystem& network,
               bool isNetworkGame, GamePictures& pictures, ScriptedUser* user)
{
    const GameClock& clock = GameClock::Get();
    const int firstTick = clock.GetTick();
    const std::int64_t startCounter = Clock::Get().GetCounter();
    const int ticksPerLine = options.reportEvery.value_or(ticksPerProgressLine);
    GameProgramReport report(game, options.areAllEventsTold);
    PrintProgress(game, report);
    int printedTick = firstTick;

    Script script(options, game);
    FramePacer pacer;
    while (!IsFinished(options, game) && !frames.IsClosed() && !network.GetMigration().IsGameLost() &&
           !Os::IsInterruptRequested() && !(user && user->IsFinished()))
    {
        SaveWhenDue(options, game);
        if (user)
            user->BeforePass(game);
        if (isNetworkGame)
            script.BeforeFrame();
        const int tick = clock.GetTick();
        frames.RunFrame();
        if (isNetworkGame)
            script.AfterFrame();
        pictures.TakeDuePictures();
        for (const std::string& event : report.TakeEvents())
            PrintLine(event);
        for (const std::string& result : report.TakeResults())
            PrintLine(result);
        if (clock.GetTick() / ticksPerLine != tick / ticksPerLine)
        {
            PrintProgressOfSavedGame(game, report);
            printedTick = clock.GetTick();
        }
        if (options.isPaced)
            pacer.WaitForNextFrame();
    }
    SaveWhenDue(options, game);
    pictures.TakeDuePictures();

    const int ticks = clock.GetTick() - firstTick;
    const double seconds = double(Clock::Get().GetCounter() - startCounter) * 1e-9;
    game.GetSaves().FinishBackgroundSaves();
    if (clock.GetTick() != printedTick)
        PrintProgress(game, report);
    for (const std::string& row : report.FormatSummary())
        PrintLine(row);
    PrintWinners(game);
    PrintLine(ToUtf8(Format("%s in %.3f s: %.0f ticks per second", CountOf(ticks, "tick"), seconds,
                            seconds > 0.0 ? double(ticks) / seconds : 0.0)));
    if (user && !user->GetFailure().empty())
    {
        PrintError("--script " + options.scriptFile + ": " + user->GetFailure());
        return false;
    }
    return !network.GetMigration().IsGameLost();
}

/// Hosts or joins, as the options ask; false, after a report, when no game starts.
bool StartNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                      Seating& seating)
{
    game.SetNetwork(&network);
    const bool hasStarted = options.hostPort ? HostNetworkGame(options, game, frames, network, seating)
                                             : JoinNetworkGame(options, game, frames, network);
    if (!hasStarted)
        return false;
    if (options.lagMilliseconds)
    {
        const std::chrono::milliseconds lag(*options.lagMilliseconds);
        network.GetGameClient().SetFakeLag(lag);
        network.GetGameServer().SetFakeLag(lag);
    }
    PrintLine("Playing as player " + std::to_string(LocalPlayer::Get().GetIndex()) + " with network id " +
              std::to_string(network.GetLocalNetworkId()));
    return true;
}

/// The lines of progress of a game started from the front end, as those of a game that the options start.
class FrontEndGameProgress
{
public:
    FrontEndGameProgress(const GameProgramOptions& options, Game& game)
        : game(game), ticksPerLine(options.reportEvery.value_or(ticksPerProgressLine)),
          areAllEventsTold(options.areAllEventsTold)
    {}

    /// Before each frame.
    void BeforeFrame() { tickBefore = GameClock::Get().GetTick(); }

    /// After each frame: a line when a game has started, at every so many ticks and when the game has ended.
    void AfterFrame()
    {
        if (!game.IsGameRunning())
        {
            if (report)
                PrintProgress(game, *report);
            report.reset();
            return;
        }
        const int tick = GameClock::Get().GetTick();
        if (!report)
        {
            report.emplace(game, areAllEventsTold);
            PrintProgress(game, *report);
            return;
        }
        for (const std::string& event : report->TakeEvents())
            PrintLine(event);
        for (const std::string& result : report->TakeResults())
            PrintLine(result);
        if (tick / ticksPerLine != tickBefore / ticksPerLine)
            PrintProgress(game, *report);
    }

private:
    Game& game;
    const int ticksPerLine;
    const bool areAllEventsTold;
    int tickBefore = 0;
    std::optional<GameProgramReport> report;
};

/// Shows the front end from its first screen, and runs frames until the window is closed, the player quits, the script
/// of a scripted user has ended or, without a window, the game clock reaches --until-tick. A game started from the
/// screens plays in those frames, and is left at the end. False, after a report, when the script has failed.
bool RunFrontEnd(const GameProgramOptions& options, Game& game, FrameRunner& frames, FrontEnd& frontEnd,
                 GamePictures& pictures, NetworkSystem& network, ScriptedUser* user)
{
    frontEnd.CreateScreens(game);
    frontEnd.OpenScreen(FrontEndScreenId::PublisherLogo);
    FramePacer pacer;
    FrontEndGameProgress progress(options, game);
    const auto isFinished = [&] {
        return frames.IsClosed() || Core::Get().IsExitRequested() || Os::IsInterruptRequested() ||
               (user && user->IsFinished()) || (options.untilTick && GameClock::Get().GetTick() >= *options.untilTick);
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
    if (hasFailed)
        PrintError("--script " + options.scriptFile + ": " + user->GetFailure());
    // As a host that the options start, the one that the script started stays until its players have gone.
    else if (user && network.IsServerRunning())
        WaitForPlayersToLeave(network);
    game.EndGame(false);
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
    const bool isNetworkGame = options.hostPort || !options.joinAddress.empty();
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
    FileSystem::Get().SetDataRoots(MakeDataRoot(options.dataFolder), u"");
}

/// The devices of the window, in the engine for as long as it lives.
class InstalledDisplay
{
public:
    explicit InstalledDisplay(std::unique_ptr<SdlDevices> devices) : devices(std::move(devices))
    {
        Devices::Get().Install(this->devices->GetDeviceSet());
    }
    /// The window on no desktop that a scripted user works; borrowed.
    explicit InstalledDisplay(ScriptedUser& user) { Devices::Get().Install(user.GetDeviceSet()); }
    ~InstalledDisplay() { Devices::Get().Install({}); }
    InstalledDisplay(const InstalledDisplay&) = delete;
    InstalledDisplay& operator=(const InstalledDisplay&) = delete;

    /// Vertical sync as the settings ask, for the video mode that the start-up applies next. Each pass of the main
    /// loop draws a frame, so a display that refreshes less often than the loop passes would hold the game below its
    /// 100 ticks a second: there the frames do not wait for it.
    void ApplyVerticalSync()
    {
        if (!devices)
            return;
        const Settings& settings = Settings::Get();
        const std::span<const Adapter> adapters = devices->graphics.GetAdapters();
        const int desktopRefreshRate = adapters.empty() ? 0 : adapters.front().desktopMode.refreshRate;
        const int refreshRate = settings.GetBool(SettingKey::VideoIsWindowed)
                                    ? desktopRefreshRate
                                    : settings.GetInt(SettingKey::VideoRefreshRate);
        devices->graphics.SetVerticalSync(settings.GetBool(SettingKey::VideoVerticalSync) &&
                                          refreshRate >= passesPerSecond);
    }

private:
    static constexpr int passesPerSecond = int(std::chrono::seconds(1) / MainLoop::passTime);

    std::unique_ptr<SdlDevices> devices;
};

/// A window, or nothing with a line that says why there is none.
std::unique_ptr<InstalledDisplay> OpenDisplay()
{
    DynamicString error;
    std::unique_ptr<SdlDevices> devices = SdlDevices::Open({.title = hostedGameName, .clientSize = {}}, error);
    if (!devices)
    {
        PrintError("--window: " + ToUtf8(error));
        return nullptr;
    }
    return std::make_unique<InstalledDisplay>(std::move(devices));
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
               " and these settings: " + ToUtf8(reports.GetFirst()) + more);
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
        return Os::interruptedExitStatus;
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

int RunGame(GameProgramOptions options)
{
    // The user's folders are named in messages and files: a full path says where they are.
    const std::string userFolder =
        options.userFolder.empty() ? std::string() : std::filesystem::absolute(options.userFolder).string();
    PresentationSystems systems(EngineOptions{.userDataFolder = ToUtf16(userFolder)});
    Console console;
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
    if (user)
        display = std::make_unique<InstalledDisplay>(*user);
    else if (options.isWindowed && !(display = OpenDisplay()))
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
    if (options.isFrontEndAsked)
    {
        // The screens host and join through the session, which the game's frames run.
        game.SetNetwork(&network);
        frontEnd.SetNetwork(&network);
        const bool isDone = RunFrontEnd(options, game, frames, frontEnd, pictures, network, user.get());
        const int exitCode = ShutDown(game, network, mainLoop, GetExitStatus(isDone && !pictures.HasFailed()));
        console.TellHiddenReports();
        return exitCode;
    }
    Seating seating(network.GetSessionSetup().playerSetup, game.GetCommands(), network);

    const bool isNetworkGame = options.hostPort || !options.joinAddress.empty();
    GameStart start;
    bool isDone = isNetworkGame ? StartNetworkGame(options, game, frames, network, seating)
                                : MakeGameStart(options, start) && game.StartGame(start);
    if (isDone && !isNetworkGame)
        WatchFocusedPlayer(options, game);
    if (isDone)
    {
        isDone = RunFrames(options, game, frames, network, isNetworkGame, pictures, user.get());
        if (network.IsServerRunning())
            WaitForPlayersToLeave(network);
        if (!options.recordName.empty())
            game.GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, ToUtf16(options.recordName), true);
        game.EndGame(false);
        // Each save that failed, the recording's too, was told as it failed.
        isDone = isDone && game.GetSaves().GetFailedSaveCount() == 0;
    }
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

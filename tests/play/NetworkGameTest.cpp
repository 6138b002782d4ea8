// Network games of real game programs on loopback ports: each peer is a process of its own, since the tick, the galaxy
// and the random streams of a process are its own.

#include "engine/foundation/text/Utf.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/session/GameSaves.h"
#include "game/session/SyncMonitor.h"
#include "tests/play/GameProcess.h"
#include "tests/support/ConnectionFlood.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostilePeer.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/SlowLink.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

using Arguments = std::vector<std::string>;

/// "tick 400, 4.00 s of game time, checksum 123": the checksum of each reported tick from `firstTick` on.
std::map<int, std::string> GetCheckSums(const GameProcess& peer, int firstTick)
{
    std::map<int, std::string> checkSums;
    for (const std::string& line : peer.GetLinesStartingWith("tick "))
    {
        const std::size_t comma = line.find(',');
        const std::size_t at = line.find("checksum ");
        if (comma == std::string::npos || at == std::string::npos)
            continue;
        const int tick = std::stoi(line.substr(5, comma - 5));
        if (tick >= firstTick && tick % 100 == 0)
            checkSums[tick] = line.substr(at);
    }
    return checkSums;
}

/// The checksums of the ticks that both peers reported agree. A peer that catches up with two ticks in a frame can
/// step over a reported tick, but over no two in a row.
void ExpectAgree(const std::map<int, std::string>& checkSums, const std::map<int, std::string>& others)
{
    int common = 0;
    for (const auto& [tick, checkSum] : checkSums)
    {
        if (const auto found = others.find(tick); found != others.end())
        {
            ++common;
            EXPECT_EQ(found->second, checkSum) << "at tick " << tick;
        }
    }
    EXPECT_GE(2 * common, int(std::min(checkSums.size(), others.size())));
}

/// "tick 161 ran 1 commands: INGAMECHATMESSAGE".
std::vector<std::string> GetRunCommands(const GameProcess& peer)
{
    std::vector<std::string> lines;
    for (const std::string& line : peer.GetLinesStartingWith("tick "))
    {
        if (line.find(" ran ") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

int GetTickOfRunCommands(const std::string& line)
{
    return std::stoi(line.substr(5, line.find(' ', 5) - 5));
}

/// "600 ticks in 6.012 s: 100 ticks per second".
int GetTicksPerSecond(const GameProcess& peer)
{
    const std::string output = peer.GetOutput();
    const std::size_t end = output.rfind(" ticks per second");
    const std::size_t start = output.rfind(' ', end - 1);
    return end == std::string::npos ? 0 : std::stoi(output.substr(start + 1, end - start - 1));
}

/// "tick 400, 4.00 s of game time, ...": the tick of the peer's latest line of progress; -1 before the first.
int FindLatestTick(const GameProcess& peer)
{
    const std::vector<std::string> lines = peer.GetLinesStartingWith("tick ");
    return lines.empty() ? -1 : GetTickOfRunCommands(lines.back());
}

/// The checksum that the peer showed at the tick, as a report of that tick carries it; 0 where it showed none.
int FindCheckSumAt(const GameProcess& peer, int tick)
{
    const std::map<int, std::string> checkSums = GetCheckSums(peer, tick);
    const auto found = checkSums.find(tick);
    return found == checkSums.end() ? 0 : int(std::stoul(found->second.substr(std::string("checksum ").size())));
}

/// The report of the player of slot `self` that it has reached the tick with the checksum, as its game sends it.
std::vector<std::uint8_t> MakeReport(int self, int tick, int checkSum)
{
    return EncodeCommand<SimulationUpdatedCommand>(
        self,
        [&](auto& c) {
            c.playerIndex = std::uint32_t(self);
            c.gameTimeTick = tick;
            c.checkSum = checkSum;
        },
        CommandReceiveAction::Execute);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What the hostile player of slot `self` sends: every value that it may not send, or that acts on no one, and no
/// command that it may.
std::vector<std::vector<std::uint8_t>> MakeHostileMessages(int self)
{
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    using Action = CommandReceiveAction;
    const auto trade = [&](int sender, int trader, int resource, float amount) {
        return EncodeCommand<TradeResourceCommand>(sender, [&](auto& c) { c.Set(trader, 0, resource, amount); });
    };
    const auto save = [&](std::u16string name) {
        return EncodeCommand<SaveGameCommand>(self, [&](auto& c) { c.SetFileName(name); });
    };
    std::vector<std::vector<std::uint8_t>> messages = {
        trade(0, 0, 0, 100.0f),           // a forged sender
        trade(self, 0, 0, 100.0f),        // for another player
        trade(self, self, 3, 100.0f),     // a resource out of range
        trade(self, self, 0, -100.0f),    // a negative amount
        trade(self, self, 0, notANumber), // no number
        EncodeCommand<ChangePlayerBountyCommand>(self, [&](auto& c) { c.Set(self, 12, 50.0f); }),
        EncodeCommand<ChangePlayerBountyCommand>(self, [&](auto& c) { c.Set(self, 0, notANumber); }),
        EncodeCommand<RequestAllianceChangeCommand>(
            self, [&](auto& c) { c.Set(RequestAllianceChangeCommand::Action::Toggle, self, 0, AllianceType(9)); }),
        EncodeCommand<RequestAllianceChangeCommand>(
            self, [&](auto& c) { c.Set(RequestAllianceChangeCommand::Action::Toggle, 14, 0, AllianceType::Trade); }),
        save(u"../outside"),
        save(u"a/b"),
        save(u"C:drive"),
        save(u".."),
        EncodeCommand<InGamePlayerDisconnectedCommand>(self, [](auto& c) { c.Set(0, false); }), // only the host's
        EncodeCommand<InGamePlayerDisconnectedCommand>(self, [](auto& c) { c.Set(0, true); }),  // another's surrender
        EncodeCommand<SyncErrorDetectedCommand>(self, [](auto&) {}),                            // only the host's
        EncodeCommand<TogglePausedCommand>(
            self, [](auto& c) { c.playerIndex = 0; }, Action::Execute),
        EncodeCommand<SimulationUpdatedCommand>(
            1, [](auto& c) { c.playerIndex = 1; }, Action::Execute), // a report for another
        EncodeCommand<SimulationUpdatedCommand>(
            self,
            [&](auto& c) {
                c.playerIndex = std::uint32_t(self);
                c.gameTimeTick = 1 << 30;
            },
            Action::Execute), // from beyond the grants
        EncodeCommand<LobbyChatMessageCommand>(
            self,
            [](auto& c) {
                c.SetSenderSlot(0);
                c.SetText(u"not mine");
            },
            Action::SendToAll),
        EncodeCommand<UpdateSimulationCommand>(
            self, [](auto&) {}, Action::Execute),             // a grant, which only the host gives
        EncodeCommandMessage(51, self, Action::AddToPending), // unknown ids
        EncodeCommandMessage(-1, self, Action::AddToPending),
        EncodeCommandMessage(1000, self, Action::Execute),
        {0xFF, 0xFF, 0xFF},
    };
    // Cut short, and an order without its fields.
    std::vector<std::uint8_t> truncated = trade(self, self, 0, 100.0f);
    truncated.resize(truncated.size() - 2);
    messages.push_back(truncated);
    messages.push_back(EncodeCommandMessage(int(CommandId::SetCapitalShipsStop), self, Action::AddToPending, nullptr));
    return messages;
}

class NetworkGame : public EngineTest
{
protected:
    NetworkGame() { CopyData("data"); }

    /// A peer with its own user folder, paced at 100 ticks a second, reporting every 100 ticks.
    std::unique_ptr<GameProcess> StartPeer(const std::string& name, Arguments arguments)
    {
        const std::filesystem::path folder = userDataFolder / (runName + name);
        Arguments common = {"--data", ".", "--user-folder", folder.string(), "--name", name, "--report-every", "100"};
        if (checkSumDetail)
            common.insert(common.end(), {"--checksum-detail", std::to_string(int(*checkSumDetail))});
        common.insert(common.end(), arguments.begin(), arguments.end());
        return std::make_unique<GameProcess>(workingFolder.GetPath(), folder / "streams", common);
    }

    /// A host whose slots 0 to 2 wait for humans, the host first, with a computer in slot 3.
    std::unique_ptr<GameProcess> StartHost(int port, int untilTick, Arguments more = {})
    {
        Arguments arguments = {"--random",     "Small",
                               "--seed",       "3",
                               "--player",     "0=human",
                               "--player",     "1=human",
                               "--player",     "2=human",
                               "--player",     "3=computer",
                               "--host",       std::to_string(port),
                               "--until-tick", std::to_string(untilTick)};
        // A slot that the test names again replaces its default here, since the program refuses a slot named twice.
        for (std::size_t index = 0; index + 1 < more.size(); index += 2)
        {
            if (more[index] != "--player")
                continue;
            const std::string slot = more[index + 1].substr(0, more[index + 1].find('='));
            for (std::size_t at = 0; at + 1 < arguments.size(); at += 2)
            {
                if (arguments[at] == "--player" && arguments[at + 1].starts_with(slot + "="))
                    arguments.erase(arguments.begin() + std::ptrdiff_t(at), arguments.begin() + std::ptrdiff_t(at) + 2);
            }
        }
        arguments.insert(arguments.end(), more.begin(), more.end());
        return StartPeer("Host", arguments);
    }

    std::unique_ptr<GameProcess> StartClient(const std::string& name, int hostPort, int untilTick, Arguments more = {})
    {
        Arguments arguments = {"--join",       "127.0.0.1:" + std::to_string(hostPort),
                               "--own-port",   std::to_string(FindFreePort()),
                               "--until-tick", std::to_string(untilTick)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return StartPeer(name, arguments);
    }

    /// The files of any peer whose names hold the text: those that a detected synchronisation error leaves.
    std::vector<std::string> FindFiles(const std::string& text = "SyncError") const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(userDataFolder.GetPath()))
        {
            if (entry.path().filename().string().find(text) != std::string::npos)
                files.push_back(entry.path().string());
        }
        return files;
    }

    /// The peer of the name starts with the setting's value in its user folder, as this test's engine has it.
    void GivePeerSetting(const std::string& name, SettingKey key, int value)
    {
        Settings::Get().SetInt(key, value);
        ASSERT_TRUE(Settings::Get().Save());
        const std::filesystem::path file = ToUtf8(Directories::Get().GetFilePath(Directory::Setting, u"user.setting"));
        const std::filesystem::path copy =
            userDataFolder / (runName + name) / std::filesystem::relative(file, userDataFolder.GetPath());
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    }

    /// The hostile player of the slot reports as a peer does, until the condition holds.
    static void KeepUpUntil(HostilePeer& peer, int self, const std::function<bool()>& isDone)
    {
        while (!isDone())
        {
            peer.KeepUp(self);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static void KeepUpUntil(HostilePeer& peer, int self, std::chrono::steady_clock::time_point time)
    {
        KeepUpUntil(peer, self, [&] { return std::chrono::steady_clock::now() >= time; });
    }

    /// Until the host's game has ended, or the time for an event has passed.
    static void KeepUpUntilTheEnd(HostilePeer& peer, int self, const GameProcess& host)
    {
        const auto deadline = std::chrono::steady_clock::now() + processEventTimeout;
        KeepUpUntil(peer, self, [&] {
            return host.WaitForOutput("ticks per second", std::chrono::seconds(0)) ||
                   std::chrono::steady_clock::now() >= deadline;
        });
    }

    /// A host with a human's seat that Mallory took as a raw peer, joined by Alice over a home link of 4 Mbit/s.
    struct HomeLinkGame
    {
        std::unique_ptr<GameProcess> host;
        std::unique_ptr<SlowLink> link;
        std::unique_ptr<GameProcess> alice;
        std::unique_ptr<HostilePeer> mallory;
    };

    /// Until the game of that many ticks has reached its tick 100.
    void StartHomeLinkGame(int ticks, HomeLinkGame& game)
    {
        constexpr int homeLinkBytesPerSecond = 4'000'000 / 8;
        const int port = FindFreePort();
        game.host = StartHost(port, ticks, {"--player", "2=human"});
        ASSERT_TRUE(game.host->WaitForOutput("Hosting a game on port")) << game.host->GetErrors();
        game.link = std::make_unique<SlowLink>(port, homeLinkBytesPerSecond);
        game.alice = StartClient("Alice", game.link->GetPort(), ticks);
        ASSERT_TRUE(game.host->WaitForOutput("Alice joins")) << game.alice->GetErrors();
        game.mallory = std::make_unique<HostilePeer>(port);
        ASSERT_EQ(game.mallory->Join(u"Mallory"), 3u);
        ASSERT_TRUE(game.host->WaitForOutput("tick 100,")) << game.host->GetErrors();
    }

    /// Both honest peers played the game to its end, and the host never dropped Alice.
    static void ExpectAliceKeptUp(const HomeLinkGame& game, int ticks)
    {
        for (GameProcess* peer : {game.host.get(), game.alice.get()})
            EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(game.host->GetOutput(), Not(HasSubstr("Alice has left the game")));
        EXPECT_THAT(game.alice->GetOutput(),
                    AllOf(HasSubstr("tick " + std::to_string(ticks - 100) + ","), Not(HasSubstr("MigratedGame"))));
    }

    /// Set apart the user folders of games that a test plays one after the other.
    std::string runName;

    /// What the peers sum, rather than the detail of a network game without the option: the whole state unless a test
    /// asks for less. A game that sums nothing lets a hostile player that the test plays report its ticks honestly.
    std::optional<CheckSumDetail> checkSumDetail = CheckSumDetail::Full;
};

TEST_F(NetworkGame, ThreePeersOneOfThemLaggingPlayInStepWithCommandsOfEveryClass)
{
    const int port = FindFreePort();
    const auto host = StartHost(port, 800, {"--lobby-chat", "ready"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 800, {"--chat-at", "150=hello"});
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 800, {"--lag", "300", "--chat-at", "220=hi", "--pause-at", "300=50"});

    const std::vector<GameProcess*> peers = {host.get(), alice.get(), bob.get()};
    for (GameProcess* peer : peers)
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetErrors(), IsEmpty());
    }
    EXPECT_THAT(host->GetOutput(), AllOf(HasSubstr("Host joins as player 0 with network id 1"),
                                         HasSubstr("Alice joins as player 1 with network id 2"),
                                         HasSubstr("Bob joins as player 2 with network id 3")));

    // A lobby line goes through the host to every peer; the pause is asked of the host, which tells everyone; the
    // chat lines run in a grant's clump, the lagging peer's as well.
    const std::vector<std::string> hostCommands = GetRunCommands(*host);
    ASSERT_THAT(hostCommands, SizeIs(testing::Ge(2)));
    for (const std::string& line : hostCommands)
        EXPECT_EQ((GetTickOfRunCommands(line) - 1) % 5, 0) << line;
    const std::map<int, std::string> hostCheckSums = GetCheckSums(*host, 100);
    EXPECT_THAT(hostCheckSums, SizeIs(8));
    for (GameProcess* peer : peers)
    {
        EXPECT_THAT(peer->GetOutput(),
                    AllOf(HasSubstr("lobby chat from slot 0: ready"), HasSubstr("chat from player 1: hello"),
                          HasSubstr("chat from player 2: hi"), HasSubstr("Bob has paused the game."),
                          HasSubstr("Bob has resumed the game.")));
        EXPECT_EQ(GetRunCommands(*peer), hostCommands);
        ExpectAgree(GetCheckSums(*peer, 100), hostCheckSums);
    }
    EXPECT_THAT(FindFiles(), IsEmpty());
}

/// The host of a game of the local network set up on the front end, with a password. It waits for Alice and her line,
/// changes an option, gets ready, asks whether she is, and starts once she is and says so.
constexpr std::string_view frontEndHostScript = R"(# The data has no movies: a key skips each logo that shows instead.
wait-for PublisherLogoScreen shown
press Esc
wait-for DeveloperLogoScreen shown
press Esc
wait-for OpeningCinematicScreen shown
press Esc
click MainMenuScreen/multiPlayerButton
click MultiPlayerNewGameContentWindow/gamePasswordTextEntry
type secret
click MultiPlayerNewGameContentWindow/playNewGameButton
wait-for MultiPlayerGameLobbyScreen shown
tell MultiPlayerGameLobbyScreen/startGameButton
wait-for-text MultiPlayerGameLobbyScreen/PlayerSetupWindow Alice
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList Alice: hello
click MultiPlayerGameLobbyScreen/openGameOptionsDialogButton
click GameOptionsDialogWindow/buildSpeedButton
click GameOptionsDialogWindow/acceptButton
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList The game setup has changed.
click MultiPlayerGameLobbyScreen/PlayerWindowGroup[Host]/PlayerReadyToStartWindow
frames 50
tell MultiPlayerGameLobbyScreen/startGameButton
click MultiPlayerGameLobbyScreen/chatEntry
type ready?
press Enter
wait-for MultiPlayerGameLobbyScreen/startGameButton enabled
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList Alice: go
tell MultiPlayerGameLobbyScreen/chatReceivedTextList
click MultiPlayerGameLobbyScreen/startGameButton
wait-for-tick 300
)";

/// Alice finds the host's game on the local network, joins it with its password, greets, looks at the options that
/// only the host may change, and gets ready when asked.
constexpr std::string_view frontEndClientScript = R"(wait-for PublisherLogoScreen shown
press Esc
wait-for DeveloperLogoScreen shown
press Esc
wait-for OpeningCinematicScreen shown
press Esc
click MainMenuScreen/multiPlayerButton
click MultiPlayerSetupScreen/TabWindowButton#2
click-row MultiPlayerJoinGameContentWindow/gameBroadcastResponseList 0
click MultiPlayerJoinGameContentWindow/joinGameButton
click EnterPasswordDialogWindow/passwordTextEntry
type secret
click EnterPasswordDialogWindow/acceptButton
wait-for MultiPlayerGameLobbyScreen shown
click MultiPlayerGameLobbyScreen/chatEntry
type hello
press Enter
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList The game setup has changed.
click MultiPlayerGameLobbyScreen/openGameOptionsDialogButton
tell GameOptionsDialogWindow/buildSpeedButton
click GameOptionsDialogWindow/cancelButton
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList Host: ready?
click MultiPlayerGameLobbyScreen/PlayerWindowGroup[Alice]/PlayerReadyToStartWindow
frames 50
tell MultiPlayerGameLobbyScreen/startGameButton
click MultiPlayerGameLobbyScreen/chatEntry
type go
press Enter
wait-for-text MultiPlayerGameLobbyScreen/chatReceivedTextList Alice: go
tell MultiPlayerGameLobbyScreen/chatReceivedTextList
wait-for-tick 300
)";

/// The lines of the errors but those of the sounds that the data only names.
std::vector<std::string> FindReportsBesidesSounds(const std::string& errors)
{
    std::vector<std::string> reports;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(".sounddata'") == std::string::npos && line.find("Sound not found") == std::string::npos)
            reports.push_back(line);
    }
    return reports;
}

TEST_F(NetworkGame, TwoFrontEndsMeetOnTheLocalNetworkTalkInTheLobbyAndPlayInStep)
{
    WriteWholeFile(workingFolder / "host.script", frontEndHostScript);
    WriteWholeFile(workingFolder / "alice.script", frontEndClientScript);
    const std::string lanPort = std::to_string(FindFreePort());
    const auto startScripted = [&](const std::string& name, const std::string& script) {
        return StartPeer(name,
                         {"--script", script, "--lan-port", lanPort, "--own-port", std::to_string(FindFreePort())});
    };
    const auto host = startScripted("Host", "host.script");
    const std::string startButton = "MultiPlayerGameLobbyScreen/startGameButton: ";
    ASSERT_TRUE(host->WaitForOutput(startButton)) << host->GetErrors();
    const auto alice = startScripted("Alice", "alice.script");

    for (GameProcess* peer : {host.get(), alice.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(FindReportsBesidesSounds(peer->GetErrors()), IsEmpty());
    }
    // Alone, and then ready alone, the host cannot start; Alice never can, and sees the host's option without being
    // able to change it.
    EXPECT_THAT(host->GetLinesStartingWith(startButton),
                testing::ElementsAre(startButton + "shown, disabled: \"Start game\"",
                                     startButton + "shown, disabled: \"Start game\""));
    EXPECT_THAT(alice->GetLinesStartingWith(startButton),
                testing::ElementsAre(startButton + "shown, disabled: \"Start game\""));
    EXPECT_THAT(alice->GetOutput(), ContainsRegex("GameOptionsDialogWindow/buildSpeedButton: shown, disabled: .*"
                                                  "\"Build speed: fast\""));

    // Each line of chat reaches both lobbies; the host's change of an option adds one line to each.
    for (GameProcess* peer : {host.get(), alice.get()})
    {
        EXPECT_THAT(peer->GetLinesStartingWith("MultiPlayerGameLobbyScreen/chatReceivedTextList"),
                    testing::ElementsAre("MultiPlayerGameLobbyScreen/chatReceivedTextList: shown, enabled: "
                                         "\"Alice: hello\", \"The game setup has changed.\", \"Host: ready?\", "
                                         "\"Alice: go\""))
            << peer->GetOutput();
    }

    const std::map<int, std::string> hostCheckSums = GetCheckSums(*host, 100);
    EXPECT_THAT(hostCheckSums, SizeIs(3));
    ExpectAgree(GetCheckSums(*alice, 100), hostCheckSums);
}

/// "tick 200 (2.00 s): Host has won the game.": the tick of the first line that ends so.
int FindTickOfLineEndingWith(const GameProcess& peer, const std::string& ending)
{
    for (const std::string& line : peer.GetLinesStartingWith("tick "))
    {
        if (line.ends_with(ending))
            return std::stoi(line.substr(5, line.find(' ', 5) - 5));
    }
    return -1;
}

TEST_F(NetworkGame, TheGameOverDialogOpensOnceOnEachPeerAtTheTickOfItsPlayersDefeatOrVictory)
{
    // Host and Alice with the computer against Bob, each in a window on no desktop. Bob surrenders from the escape
    // menu that F10 opens, whose dialog opens at once; the victory check that follows declares the other team the
    // winner.
    WriteWholeFile(workingFolder / "watch.script", "wait-for-tick 400\n");
    WriteWholeFile(workingFolder / "surrender.script", "wait-for-tick 150\n"
                                                       "press F10\n"
                                                       "click EscapeMenuScreen/surrenderButton\n"
                                                       "wait-for-tick 400\n");
    const Arguments teams = {"--team", "0=0", "--team", "1=0", "--team", "2=1", "--team", "3=0"};
    Arguments hostArguments = {"--script", "watch.script"};
    hostArguments.insert(hostArguments.end(), teams.begin(), teams.end());
    const int port = FindFreePort();
    const auto host = StartHost(port, 400, hostArguments);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 400, {"--script", "watch.script"});
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 400, {"--script", "surrender.script"});

    const std::vector<GameProcess*> peers = {host.get(), alice.get(), bob.get()};
    for (GameProcess* peer : peers)
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(FindReportsBesidesSounds(peer->GetErrors()), IsEmpty());
    }
    const int defeatTick = FindTickOfLineEndingWith(*host, ": Bob has been defeated.");
    const int victoryTick = FindTickOfLineEndingWith(*host, ": Host has won the game.");
    ASSERT_GT(defeatTick, 150) << host->GetOutput();
    ASSERT_GE(victoryTick, defeatTick) << host->GetOutput();
    EXPECT_EQ(victoryTick % 100, 0) << "at a victory check";
    for (GameProcess* peer : peers)
    {
        EXPECT_EQ(FindTickOfLineEndingWith(*peer, ": Bob has been defeated."), defeatTick);
        EXPECT_EQ(FindTickOfLineEndingWith(*peer, ": Host has won the game."), victoryTick);
        EXPECT_EQ(FindTickOfLineEndingWith(*peer, ": Alice has won the game."), victoryTick);
    }

    const std::string opens = ": the game-over dialog opens for player ";
    const auto countOpenings = [&](const GameProcess& peer) {
        return std::ranges::count_if(peer.GetLinesStartingWith("tick "),
                                     [&](const std::string& line) { return line.find(opens) != std::string::npos; });
    };
    for (GameProcess* peer : peers)
        EXPECT_EQ(countOpenings(*peer), 1) << peer->GetOutput();
    EXPECT_EQ(FindTickOfLineEndingWith(*host, opens + "0"), victoryTick);
    EXPECT_EQ(FindTickOfLineEndingWith(*alice, opens + "1"), victoryTick);
    // The surrender's click comes before its command runs, and the defeat finds the dialog open.
    const int surrenderTick = FindTickOfLineEndingWith(*bob, opens + "2");
    EXPECT_GE(surrenderTick, 150);
    EXPECT_LT(surrenderTick, defeatTick);
}

TEST_F(NetworkGame, AStateChangedOnOnePeerLeavesOneSyncErrorFileOnEachAtTheDefaultChecksumDetail)
{
    // The peers sum the random stream alone, whose extra draw shows.
    checkSumDetail.reset();
    const int port = FindFreePort();
    const auto host = StartHost(port, 600, {"--player", "2=computer"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 600, {"--diverge-at", "150"});

    // The reports of tick 200 are the first to differ; every peer files the state that it has when told.
    const std::vector<std::pair<GameProcess*, std::string>> peers = {{host.get(), "Host"}, {alice.get(), "Alice"}};
    for (const auto& [peer, name] : peers)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        std::vector<std::string> files = FindFiles();
        const std::string folder = "/" + name + "/";
        std::erase_if(files, [&](const std::string& path) { return path.find(folder) == std::string::npos; });
        ASSERT_THAT(files, SizeIs(1)) << peer->GetOutput();
        const std::string file = std::filesystem::path(files[0]).filename().string();
        EXPECT_THAT(file,
                    MatchesRegex("SyncError-Tick[0-9]+-Player" + std::string(name == "Host" ? "0" : "1") + "\\.txt"));
        EXPECT_GE(std::stoi(file.substr(std::string("SyncError-Tick").size())), 200);
        EXPECT_THAT(peer->GetOutput(), HasSubstr("Saved SyncError: "));
    }
    EXPECT_THAT(FindFiles(), SizeIs(2));
}

TEST_F(NetworkGame, FalseReportsOfThePastBlindNothingAndALaterDivergenceIsFoundAndItsPlayerNamed)
{
    // Mallory reports each step with the host's own checksum, as the host shows it, and at tick 500 reports ticks 100
    // and 200, long past, once more with a checksum of 12345. Alice's simulation parts from the others' at tick 1050.
    constexpr int ticks = 1500;
    checkSumDetail.reset();
    const int port = FindFreePort();
    const auto host = StartHost(port, ticks, {"--player", "2=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, ticks, {"--diverge-at", "1050"});
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    HostilePeer mallory(port);
    ASSERT_EQ(mallory.Join(u"Mallory"), 3u);
    for (int tick = 0; tick < ticks; tick += 100)
    {
        ASSERT_TRUE(host->WaitForOutput("tick " + std::to_string(tick) + ",")) << host->GetErrors();
        mallory.DiscardReceived();
        mallory.SendCommandData(MakeReport(2, tick, FindCheckSumAt(*host, tick)));
        if (tick == 500)
        {
            for (const int past : {100, 200})
                mallory.SendCommandData(MakeReport(2, past, 12345));
        }
    }

    // The two that agree outvote Alice, whose first differing report is of tick 1100; each peer files its state once.
    const std::vector<std::pair<GameProcess*, std::string>> peers = {{host.get(), "Host"}, {alice.get(), "Alice"}};
    for (const auto& [peer, name] : peers)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetOutput(), AllOf(HasSubstr("Alice is out of step with Host from tick 1100."),
                                             Not(HasSubstr("Mallory is out of step"))));
        std::vector<std::string> files = FindFiles();
        const std::string folder = "/" + name + "/";
        std::erase_if(files, [&](const std::string& path) { return path.find(folder) == std::string::npos; });
        ASSERT_THAT(files, SizeIs(1)) << peer->GetOutput();
        const std::string file = std::filesystem::path(files[0]).filename().string();
        EXPECT_GE(std::stoi(file.substr(std::string("SyncError-Tick").size())), 1100) << file;
    }
}

TEST_F(NetworkGame, APeerThatDripsItsReportsIsDroppedWithinTheTimeOutAndTheHostRunsAtItsPaceAgain)
{
    // Mallory reports nothing until the host waits for her, then, every three seconds, the next step with the host's
    // own checksum: each report moves her on, and none out of the lag. The host drops a player who has held the game
    // up for its time-out, four seconds here.
    constexpr int ticks = 1600;
    constexpr int timeOutSeconds = 4;
    constexpr auto dripInterval = std::chrono::seconds(3);
    constexpr auto longestDrip = std::chrono::seconds(30);
    checkSumDetail.reset();
    GivePeerSetting("Host", SettingKey::SilentPeerTimeOut, timeOutSeconds);
    const int port = FindFreePort();
    const auto host = StartHost(port, ticks, {"--player", "2=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, ticks);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    HostilePeer mallory(port);
    ASSERT_EQ(mallory.Join(u"Mallory"), 3u);

    // The lag tolerance of 500 ticks holds the host at its report of tick 500.
    ASSERT_TRUE(host->WaitForOutput("tick 500,")) << host->GetErrors();
    const auto stallStart = std::chrono::steady_clock::now();
    const auto isDropped = [&] { return host->GetOutput().find("Mallory has left the game.") != std::string::npos; };
    for (int tick = 0; !isDropped() && std::chrono::steady_clock::now() < stallStart + longestDrip; tick += 100)
    {
        for (const auto next = std::chrono::steady_clock::now() + dripInterval;
             !isDropped() && std::chrono::steady_clock::now() < next;)
        {
            mallory.DiscardReceived();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!isDropped())
            mallory.SendCommandData(MakeReport(2, tick, FindCheckSumAt(*host, tick)));
    }
    const double secondsHeldUp = SecondsSince(stallStart);
    const int heldUpTicksPerSecond = int((FindLatestTick(*host) - 500) / secondsHeldUp);
    RecordProperty("secondsToDrop", std::to_string(secondsHeldUp));
    RecordProperty("hostTicksPerSecondWhileHeldUp", heldUpTicksPerSecond);
    ASSERT_TRUE(isDropped()) << "held up for " << secondsHeldUp << " s at " << heldUpTicksPerSecond
                             << " ticks a second";
    EXPECT_LE(secondsHeldUp, timeOutSeconds + 2.0);

    ASSERT_TRUE(host->WaitForOutput("tick 1000,")) << host->GetErrors();
    const auto paceStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(host->WaitForOutput("tick 1500,")) << host->GetErrors();
    const int ticksPerSecond = int(500 / SecondsSince(paceStart));
    RecordProperty("hostTicksPerSecondAfterDrop", ticksPerSecond);
    // A build with sanitizers runs too slowly to hold any pace.
    if (!isSanitized)
    {
        EXPECT_GE(ticksPerSecond, 60);
    }
    for (GameProcess* peer : {host.get(), alice.get()})
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));
    EXPECT_THAT(FindFiles(), IsEmpty());
}

TEST_F(NetworkGame, ASuccessorThatTheHostDroppedWhileItHungHostsNothingWhenItWakes)
{
    // Alice, whom the host chose to take over from it, hangs until the host has dropped her for holding the game up
    // for its time-out of three seconds, and then runs on.
    GivePeerSetting("Host", SettingKey::SilentPeerTimeOut, 3);
    GivePeerSetting("Host", SettingKey::LaggingPlayersToleranceForDropping, 100);
    const int port = FindFreePort();
    const auto host = StartHost(port, 800);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 800);
    ASSERT_TRUE(alice->WaitForOutput("tick 200,")) << alice->GetErrors();
    alice->Pause();
    ASSERT_TRUE(host->WaitForOutput("Alice has left the game.")) << host->GetOutput();
    alice->Resume();

    EXPECT_EQ(alice->WaitForExit(), 255) << alice->GetOutput();
    EXPECT_THAT(alice->GetOutput(), Not(HasSubstr("Hosting MigratedGame")));
    EXPECT_THAT(alice->GetErrors(), HasSubstr("Network Error: The host has dropped you from this network game, "
                                              "which goes on without you."));
    for (GameProcess* peer : {host.get(), bob.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetOutput(), Not(HasSubstr("Rejoined")));
    }
    ExpectAgree(GetCheckSums(*bob, 100), GetCheckSums(*host, 100));
    EXPECT_THAT(FindFiles(), IsEmpty());
}

TEST_F(NetworkGame, WhenTheHostIsLostTheNextPeerTakesOverAndTheGameGoesOnInStep)
{
    const int port = FindFreePort();
    auto host = StartHost(port, 800);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 800);
    ASSERT_TRUE(host->WaitForOutput("tick 300,")) << host->GetErrors();
    host->Kill();

    for (GameProcess* peer : {alice.get(), bob.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetErrors(), IsEmpty());
        EXPECT_THAT(peer->GetOutput(), HasSubstr("Host has left the game."));
    }
    // Alice joined first, so the host chose her.
    EXPECT_THAT(alice->GetOutput(),
                AllOf(HasSubstr("Hosting MigratedGame on port"), HasSubstr("Rejoined the game with network id 2.")));
    EXPECT_THAT(bob->GetOutput(),
                AllOf(Not(HasSubstr("Hosting MigratedGame")), HasSubstr("Rejoined the game with network id 3.")));

    // The host's player passes to the computer at one tick everywhere, and the two go on to the end alike.
    const std::vector<std::string> commands = GetRunCommands(*alice);
    ASSERT_THAT(commands, SizeIs(1));
    EXPECT_THAT(commands[0], HasSubstr("ran 1 commands: InGamePlayerDisconnected"));
    EXPECT_EQ((GetTickOfRunCommands(commands[0]) - 1) % 5, 0);
    EXPECT_EQ(GetRunCommands(*bob), commands);
    const std::map<int, std::string> checkSums = GetCheckSums(*alice, 100);
    EXPECT_THAT(checkSums, SizeIs(testing::Ge(4)));
    ExpectAgree(GetCheckSums(*bob, 100), checkSums);
    EXPECT_THAT(FindFiles(), IsEmpty());
}

TEST_F(NetworkGame, WhenAHumanLeavesItsAlliesWinAtTheSameTickOnEveryPeer)
{
    // Bob plays alone against the locked team of the host, Alice and the computer; once he has left, nobody that
    // still plays is at war.
    const Arguments teams = {"--team", "0=0", "--team", "1=0", "--team", "3=0", "--team", "2=1", "--locked-teams"};
    const int port = FindFreePort();
    Arguments hostArguments = {"--until-victory"};
    hostArguments.insert(hostArguments.end(), teams.begin(), teams.end());
    const auto host = StartHost(port, 5000, hostArguments);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, 5000, {"--until-victory"});
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    auto bob = StartClient("Bob", port, 5000, {"--until-victory"});
    ASSERT_TRUE(alice->WaitForOutput("tick 300,")) << alice->GetErrors();
    bob->Kill();

    for (GameProcess* peer : {host.get(), alice.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetOutput(), HasSubstr("Bob has left the game."));
    }
    const auto findWins = [](const GameProcess& peer) {
        std::vector<std::string> wins;
        for (const std::string& line : peer.GetLinesStartingWith("tick "))
        {
            if (line.ends_with(" has won the game."))
                wins.push_back(line);
        }
        return wins;
    };
    const std::vector<std::string> hostWins = findWins(*host);
    ASSERT_THAT(hostWins, Not(IsEmpty())) << host->GetOutput();
    EXPECT_THAT(hostWins[0], HasSubstr(": Host has won the game."));
    const std::vector<std::string> aliceWins = findWins(*alice);
    EXPECT_EQ(aliceWins, hostWins);
    EXPECT_EQ(GetRunCommands(*alice), GetRunCommands(*host));
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));
}

TEST_F(NetworkGame, WhenTheHostAndItsSuccessorAreLostTogetherTheBackupTakesOverAndTheGameGoesOnInStep)
{
    const int port = FindFreePort();
    auto host = StartHost(port, 800, {"--player", "3=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    auto alice = StartClient("Alice", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Bob joins")) << bob->GetErrors();
    const auto carol = StartClient("Carol", port, 800);
    ASSERT_TRUE(carol->WaitForOutput("tick 300,")) << carol->GetErrors();
    host->Kill();
    alice->Kill();

    for (GameProcess* peer : {bob.get(), carol.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetErrors(), IsEmpty());
    }
    // Alice joined first and Bob next: Bob, the backup, serves in her place.
    EXPECT_THAT(bob->GetOutput(),
                AllOf(HasSubstr("Hosting MigratedGame on port"), HasSubstr("Rejoined the game with network id 3.")));
    EXPECT_THAT(carol->GetOutput(),
                AllOf(Not(HasSubstr("Hosting MigratedGame")), HasSubstr("Rejoined the game with network id 4.")));

    // The players of the host and of Alice pass to the computer at the same ticks on both.
    const std::vector<std::string> commands = GetRunCommands(*bob);
    ASSERT_THAT(commands, Not(IsEmpty()));
    EXPECT_EQ(GetRunCommands(*carol), commands);
    const std::map<int, std::string> checkSums = GetCheckSums(*bob, 100);
    EXPECT_THAT(checkSums, SizeIs(testing::Ge(4)));
    ExpectAgree(GetCheckSums(*carol, 100), checkSums);
    EXPECT_THAT(FindFiles(), IsEmpty());
}

TEST_F(NetworkGame, APeerThatLosesTheHostItsSuccessorAndTheBackupTogetherIsToldThatTheGameIsLostAndEnds)
{
    const int port = FindFreePort();
    auto host = StartHost(port, 800, {"--player", "3=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    auto alice = StartClient("Alice", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    auto bob = StartClient("Bob", port, 800);
    ASSERT_TRUE(host->WaitForOutput("Bob joins")) << bob->GetErrors();
    const auto carol = StartClient("Carol", port, 800);
    ASSERT_TRUE(carol->WaitForOutput("tick 300,")) << carol->GetErrors();
    host->Kill();
    alice->Kill();
    bob->Kill();

    EXPECT_EQ(carol->WaitForExit(), 255) << carol->GetOutput();
    EXPECT_THAT(carol->GetErrors(), HasSubstr("Network Error: The host and the players who were to take over from it "
                                              "are all gone: this network game cannot go on."));
}

TEST_F(NetworkGame, AJoinerWithOtherDataIsToldWhatDiffersAndTwoOfOneNameAreSeatedApart)
{
    // The joiner's data differ from the host's by one value of one ship.
    const std::filesystem::path otherData = userDataFolder / "OtherData";
    std::filesystem::copy(workingFolder.GetPath(), otherData, std::filesystem::copy_options::recursive);
    const std::filesystem::path frigate = otherData / "GameInfo" / "FrigatePhaseAntiFighter.entity";
    std::string text = ReadWholeFile(frigate);
    const std::size_t at = text.find("MaxHullPoints 630.");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("MaxHullPoints 630.").size(), "MaxHullPoints 631.");
    WriteWholeFile(frigate, text);

    const int port = FindFreePort();
    const auto host = StartHost(port, 300);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    runName = "Other";
    const auto other = StartClient("Alice", port, 300, {"--data", otherData.string()});
    EXPECT_NE(other->WaitForExit(), 0);
    EXPECT_THAT(other->GetErrors(), HasSubstr("Network Error: Your game data differ from the host's."));
    runName = "";
    const auto alice = StartClient("Alice", port, 300);
    ASSERT_TRUE(host->WaitForOutput("Alice joins as player 1 with network id 3")) << alice->GetErrors();
    runName = "Second";
    const auto second = StartClient("Alice", port, 300);

    for (GameProcess* peer : {host.get(), alice.get(), second.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        EXPECT_THAT(peer->GetErrors(), IsEmpty());
    }
    EXPECT_THAT(host->GetOutput(), HasSubstr("Alice0 joins as player 2 with network id 4"));
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));
    ExpectAgree(GetCheckSums(*second, 100), GetCheckSums(*host, 100));
}

TEST_F(NetworkGame, AHostUnderAFloodOfConnectionsKeepsItsFrameRateAndLetsEveryHonestPeerJoin)
{
    const int port = FindFreePort();
    const auto host = StartHost(port, 600);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const ConnectionFlood flood(port);
    const auto alice = StartClient("Alice", port, 600);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    const auto bob = StartClient("Bob", port, 600);

    for (GameProcess* peer : {host.get(), alice.get(), bob.get()})
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
    EXPECT_THAT(host->GetOutput(), HasSubstr("Bob joins as player 2 with network id 3"));
    RecordProperty("hostTicksPerSecond", GetTicksPerSecond(*host));
    RecordProperty("floodConnectionsOpened", flood.GetOpenedCount());
    // A build with sanitizers runs too slowly to hold any pace.
    if (!isSanitized)
    {
        EXPECT_GE(GetTicksPerSecond(*host), 60) << host->GetOutput();
    }
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));
    ExpectAgree(GetCheckSums(*bob, 100), GetCheckSums(*host, 100));
    EXPECT_GT(flood.GetClosedCount(), 0) << "the host closed no flooding connection";
}

TEST_F(NetworkGame, AFloodOfSavesAndOfLargeOrdersWritesAtMostTheBoundAndLeavesEveryPeersMemoryWhereItWas)
{
    // Twenty seconds of orders at the 600 kB a second that grew every peer's memory by 4.7 MB a second without the
    // bound, after 1,000 saves at once. What a peer keeps grows through the flood; what its allocator holds on to after
    // the first large messages, and what the game itself builds, do not: the second half of the flood may add little,
    // and the whole of it less than half of what the unbounded peers kept.
    constexpr int ticks = 2600;
    constexpr int floodSeconds = 20;
    constexpr auto orderInterval = std::chrono::milliseconds(667);
    constexpr long allowedSecondHalfGrowthKilobytes = 8 * 1024;
    constexpr long allowedGrowthKilobytes = 40 * 1024;
    const int port = FindFreePort();
    // The scripted peer reports no tick: the host runs on without waiting for it, rather than stand still for the
    // silent-peer time-out.
    GivePeerSetting("Host", SettingKey::LaggingPlayersToleranceForDropping, 2 * ticks);
    const auto host = StartHost(port, ticks, {"--player", "2=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, ticks);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    HostilePeer mallory(port);
    ASSERT_EQ(mallory.Join(u"Mallory"), 3u);
    ASSERT_TRUE(alice->WaitForOutput("tick 100,")) << alice->GetErrors();
    const std::vector<GameProcess*> peers = {host.get(), alice.get()};
    const auto readKilobytes = [&] {
        std::vector<long> kilobytes;
        for (const GameProcess* peer : peers)
            kilobytes.push_back(peer->GetResidentKilobytes());
        return kilobytes;
    };
    const std::vector<long> startKilobytes = readKilobytes();
    std::vector<long> halfwayKilobytes;

    SendSaveFlood(mallory, 2);
    const std::vector<std::uint8_t> order = MakeLargeOrder(2);
    const auto floodStart = std::chrono::steady_clock::now();
    const auto halfway = floodStart + std::chrono::seconds(floodSeconds / 2);
    for (auto next = floodStart; next < floodStart + std::chrono::seconds(floodSeconds); next += orderInterval)
    {
        // It takes what the host sends as it comes, as a peer does, so that the host never has a reason to drop it.
        while (std::chrono::steady_clock::now() < next)
        {
            mallory.DiscardReceived();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (halfwayKilobytes.empty() && next >= halfway)
            halfwayKilobytes = readKilobytes();
        mallory.SendCommandData(order);
    }
    const std::vector<long> endKilobytes = readKilobytes();
    ASSERT_TRUE(alice->WaitForOutput("tick " + std::to_string(ticks - 100) + ",")) << alice->GetErrors();
    for (std::size_t index = 0; index < peers.size(); ++index)
    {
        const std::string name = index == 0 ? "host" : "alice";
        const long growth = endKilobytes[index] - startKilobytes[index];
        const long secondHalfGrowth = endKilobytes[index] - halfwayKilobytes[index];
        // The sanitizers hold freed memory back for a while to catch late uses, so what is resident there measures
        // what was allocated, not what is kept.
        if (!isSanitized)
        {
            EXPECT_LE(secondHalfGrowth, allowedSecondHalfGrowthKilobytes) << name << "\n" << peers[index]->GetOutput();
            EXPECT_LE(growth, allowedGrowthKilobytes) << name << "\n" << peers[index]->GetOutput();
        }
        RecordProperty(name + "GrowthKilobytes", int(growth));
        RecordProperty(name + "SecondHalfGrowthKilobytes", int(secondHalfGrowth));
    }
    EXPECT_THAT(host->GetOutput(), Not(HasSubstr("Mallory has left the game."))) << "the flood was not received";
    for (GameProcess* peer : peers)
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));

    // One save by command in each interval, on each peer, and its statistics beside it.
    const std::ptrdiff_t bound = std::ssize(peers) * 2 * (ticks / GameSaves::commandSaveIntervalTicks + 1);
    const std::ptrdiff_t saves = std::ssize(FindFiles("flood"));
    EXPECT_GT(saves, 0);
    EXPECT_LE(saves, bound);
}

TEST_F(NetworkGame, AFloodOfOrdersFromOnePlayerDrivesNoPeerOnAHomeLinkAwayAndHoldsUpNoOne)
{
    // 22 orders a second to as many ships as an order names, 880 kB a second: below what the host takes from one
    // connection, and more than the 4 Mbit/s of Alice's link carries. The flooding player keeps up with the grants,
    // so the host waits for whoever lags.
    constexpr int ticks = 3000;
    constexpr int floodSeconds = 20;
    constexpr int ordersPerSecond = 22;
    checkSumDetail = CheckSumDetail::None;
    HomeLinkGame game;
    ASSERT_NO_FATAL_FAILURE(StartHomeLinkGame(ticks, game));
    HostilePeer& mallory = *game.mallory;

    // It reports as a peer does while it floods, and until the host's game has ended.
    const std::vector<std::uint8_t> order = MakeFullMoveOrder(2);
    const auto orderInterval = std::chrono::microseconds(1'000'000 / ordersPerSecond);
    const auto floodEnd = std::chrono::steady_clock::now() + std::chrono::seconds(floodSeconds);
    for (auto next = std::chrono::steady_clock::now(); next < floodEnd; next += orderInterval)
    {
        KeepUpUntil(mallory, 2, next);
        mallory.SendCommandData(order);
    }
    KeepUpUntilTheEnd(mallory, 2, *game.host);

    ExpectAliceKeptUp(game, ticks);
    RecordProperty("hostTicksPerSecond", GetTicksPerSecond(*game.host));
    RecordProperty("aliceTicksPerSecond", GetTicksPerSecond(*game.alice));
    if (!isSanitized)
    {
        for (const GameProcess* peer : {game.host.get(), game.alice.get()})
            EXPECT_GE(GetTicksPerSecond(*peer), 60) << peer->GetOutput();
    }
}

TEST_F(NetworkGame, AFloodOfLobbyChatInAGameDrivesNoPeerOnAHomeLinkAway)
{
    // 880 kB a second of the lobby's longest lines, below what the host takes from one connection, for 20 s of a game:
    // the host sends each on to every peer at once, and Alice's link carries 4 Mbit/s.
    constexpr int ticks = 3000;
    constexpr int floodSeconds = 20;
    constexpr int bytesPerTenthOfASecond = 88'000;
    checkSumDetail = CheckSumDetail::None;
    HomeLinkGame game;
    ASSERT_NO_FATAL_FAILURE(StartHomeLinkGame(ticks, game));
    HostilePeer& mallory = *game.mallory;
    const std::vector<std::uint8_t> line = EncodeCommand<LobbyChatMessageCommand>(
        2,
        [](auto& c) {
            c.SetText(std::u16string(LobbyChatMessageCommand::textCapacity - 1, u'x'));
            c.SetSenderSlot(2);
        },
        CommandReceiveAction::SendToAll);
    const auto floodEnd = std::chrono::steady_clock::now() + std::chrono::seconds(floodSeconds);
    for (auto next = std::chrono::steady_clock::now(); next < floodEnd; next += std::chrono::milliseconds(100))
    {
        for (std::size_t sent = 0; sent < bytesPerTenthOfASecond; sent += line.size())
            mallory.SendCommandData(line);
        KeepUpUntil(mallory, 2, next + std::chrono::milliseconds(100));
    }
    KeepUpUntilTheEnd(mallory, 2, *game.host);

    ExpectAliceKeptUp(game, ticks);
}

/// Two honest game programs and a hostile player that the test plays, for the ticks of $KELVORT_LONG_GAME_TICKS (20,000
/// unless set) at 100 ticks a second: the honest two agree throughout, and the host writes few saves and keeps its
/// memory. Too long for CI; benchmarks/hostile-game runs it.
TEST_F(NetworkGame, DISABLED_TwoHonestProgramsAndAHostilePlayerPlayALongGameInStep)
{
    const char* setTicks = std::getenv("KELVORT_LONG_GAME_TICKS");
    const int ticks = setTicks ? std::stoi(setTicks) : 20'000;
    const int port = FindFreePort();
    const auto host = StartHost(port, ticks, {"--player", "2=human"});
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, ticks);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    HostilePeer mallory(port);
    ASSERT_EQ(mallory.Join(u"Mallory"), 3u);
    ASSERT_TRUE(host->WaitForOutput("tick 100,")) << host->GetErrors();
    const long startKilobytes = host->GetResidentKilobytes();

    // Everything that it may not send, a flood of saves and chat, then orders of 100,000 movers a second, 400 kB each,
    // while the host runs ahead of it; it reports nothing, and is dropped once silent for the time-out.
    for (const std::vector<std::uint8_t>& message : MakeHostileMessages(2))
        mallory.SendCommandData(message);
    SendSaveFlood(mallory, 2);
    const std::vector<std::uint8_t> spam = MakeChatToAll(2);
    for (int line = 0; line < 3000; ++line)
        mallory.SendCommandData(spam);
    const std::vector<std::uint8_t> order = MakeLargeOrder(2);
    for (int tick = 200; tick <= 500; tick += 100)
    {
        if (!host->WaitForOutput("tick " + std::to_string(tick) + ","))
            break;
        mallory.SendCommandData(order);
    }

    const std::chrono::seconds wholeGame(ticks / 100 + 300);
    ASSERT_TRUE(host->WaitForOutput("tick " + std::to_string(ticks - 100) + ",", wholeGame)) << host->GetErrors();
    const long endKilobytes = host->GetResidentKilobytes();
    for (GameProcess* peer : {host.get(), alice.get()})
        EXPECT_EQ(peer->WaitForExit(wholeGame), 0) << peer->GetErrors();
    ExpectAgree(GetCheckSums(*alice, 100), GetCheckSums(*host, 100));
    EXPECT_THAT(GetCheckSums(*host, 100), SizeIs(testing::Ge(ticks / 100 - 2)));
    EXPECT_LE(std::ssize(FindFiles("flood")), 2 * (ticks / GameSaves::commandSaveIntervalTicks + 1))
        << "each with its stats";
    EXPECT_THAT(host->GetOutput(), HasSubstr("Mallory has left the game."));
    RecordProperty("hostStartKilobytes", int(startKilobytes));
    RecordProperty("hostEndKilobytes", int(endKilobytes));
    RecordProperty("hostTicksPerSecond", GetTicksPerSecond(*host));
}

TEST_F(NetworkGame, AHostilePeerChangesNothingAndStopsNoHonestCommand)
{
    // The same game twice: once with a hostile fourth player, once with the same player silent but for one honest
    // line. Whatever of the hostile commands acted would part the two games' checksums.
    std::vector<std::map<int, std::string>> checkSums;
    for (const bool isHostile : {true, false})
    {
        SCOPED_TRACE(isHostile ? "hostile" : "silent");
        runName = isHostile ? "Hostile" : "Silent";
        const int port = FindFreePort();
        const auto host = StartHost(port, 400, {"--player", "3=human"});
        ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
        const auto alice = StartClient("Alice", port, 400, {"--chat-at", "200=hello"});
        ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
        const auto bob = StartClient("Bob", port, 400);
        ASSERT_TRUE(host->WaitForOutput("Bob joins")) << bob->GetErrors();
        HostilePeer mallory(port);
        ASSERT_EQ(mallory.Join(u"Mallory"), 4u);

        ASSERT_TRUE(host->WaitForOutput("tick 100,")) << host->GetErrors();
        if (isHostile)
        {
            for (const std::vector<std::uint8_t>& message : MakeHostileMessages(3))
                mallory.SendCommandData(message);
            mallory.SendMessage(std::vector<std::uint8_t>{0x07, 0x00, 0x00, 0x00, 0xFF}); // no message at all
        }
        mallory.SendCommandData(EncodeCommand<InGameChatMessageCommand>(3, [](auto& c) {
            c.SetMessage(u"still here");
            c.SetFromPlayer(3);
            for (int index = 0; index < normalPlayerCount; ++index)
                c.SetRecipient(index, true);
        }));

        for (GameProcess* peer : {host.get(), alice.get(), bob.get()})
        {
            EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
            EXPECT_THAT(peer->GetOutput(),
                        AllOf(HasSubstr("chat from player 1: hello"), HasSubstr("chat from player 3: still here"),
                              Not(HasSubstr("paused")), Not(HasSubstr("not mine"))));
            ExpectAgree(GetCheckSums(*peer, 100), GetCheckSums(*host, 100));
        }
        checkSums.push_back(GetCheckSums(*host, 100));
        EXPECT_THAT(FindFiles(), IsEmpty());
        EXPECT_THAT(FindFiles("outside"), IsEmpty());
        EXPECT_THAT(FindFiles("drive"), IsEmpty());
    }
    EXPECT_THAT(checkSums[0], SizeIs(4));
    ExpectAgree(checkSums[0], checkSums[1]);
}

TEST_F(NetworkGame, AFloodOfChatReachesThePeersAsTenLinesAndThenOneInFiveSecondsAndCostsNoRecording)
{
    // 20,010 lines of the longest text, 4.5 MB, in stretches that stay below what the host takes from one connection
    // in a second: as many as would fill every peer's memory for the recording twice over.
    constexpr int ticks = 1200;
    constexpr int lineCount = 20'010;
    constexpr int linesPerStretch = 1'000;
    constexpr auto stretchInterval = std::chrono::milliseconds(400);
    checkSumDetail = CheckSumDetail::None;
    const int port = FindFreePort();
    const auto host = StartHost(port, ticks);
    ASSERT_TRUE(host->WaitForOutput("Hosting a game on port")) << host->GetErrors();
    const auto alice = StartClient("Alice", port, ticks);
    ASSERT_TRUE(host->WaitForOutput("Alice joins")) << alice->GetErrors();
    HostilePeer mallory(port);
    ASSERT_EQ(mallory.Join(u"Mallory"), 3u);
    ASSERT_TRUE(host->WaitForOutput("tick 100,")) << host->GetErrors();
    std::u16string text;
    while (text.size() + 5 < InGameChatMessageCommand::messageCapacity)
        text += u"spam ";
    text += u"spam";
    const std::vector<std::uint8_t> line = EncodeCommand<InGameChatMessageCommand>(2, [&](auto& c) {
        c.SetMessage(text);
        c.SetFromPlayer(2);
        for (int index = 0; index < normalPlayerCount; ++index)
            c.SetRecipient(index, true);
    });
    for (int sent = 0; sent < lineCount; sent += linesPerStretch)
    {
        for (int index = sent; index < std::min(lineCount, sent + linesPerStretch); ++index)
            mallory.SendCommandData(line);
        KeepUpUntil(mallory, 2, std::chrono::steady_clock::now() + stretchInterval);
    }
    KeepUpUntilTheEnd(mallory, 2, *host);

    // Ten at once, and one for each 500 of the 1,100 ticks that follow the first.
    for (GameProcess* peer : {host.get(), alice.get()})
    {
        EXPECT_EQ(peer->WaitForExit(), 0) << peer->GetErrors();
        const std::ptrdiff_t printed =
            std::ranges::count_if(peer->GetLinesStartingWith("tick "), [](const std::string& line) {
                return line.find("chat from player 2: spam") != std::string::npos;
            });
        EXPECT_GE(printed, 10);
        EXPECT_LE(printed, 12);
        EXPECT_THAT(peer->GetOutput(), Not(HasSubstr("no longer recorded")));
        RecordProperty("chatLinesShown", int(printed));
    }
    EXPECT_THAT(host->GetOutput(), Not(HasSubstr("Mallory has left the game"))) << "the flood was not received";
    EXPECT_THAT(FindFiles(), IsEmpty());
}

} // namespace
} // namespace Velk

// Network games of real game programs on loopback ports: each peer is a process of its own, since the tick, the galaxy
// and the random streams of a process are its own.

#include "tests/play/GameProcess.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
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
        if (tick >= firstTick)
            checkSums[tick] = line.substr(at);
    }
    return checkSums;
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

class NetworkGame : public EngineTest
{
protected:
    NetworkGame() { CopyData("data"); }

    /// A peer with its own user folder, paced at 100 ticks a second, reporting every 100 ticks.
    std::unique_ptr<GameProcess> StartPeer(const std::string& name, Arguments arguments)
    {
        const std::filesystem::path folder = userDataFolder / name;
        Arguments common = {"--data",
                            ".",
                            "--user-folder",
                            folder.string(),
                            "--name",
                            name,
                            "--report-every",
                            "100",
                            "--checksum-detail",
                            "3"};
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

    /// The files that a detected synchronisation error leaves, in any peer's folders.
    std::vector<std::string> FindSyncErrorFiles() const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(userDataFolder.GetPath()))
        {
            if (entry.path().filename().string().find("SyncError") != std::string::npos)
                files.push_back(entry.path().string());
        }
        return files;
    }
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
        EXPECT_EQ(GetCheckSums(*peer, 100), hostCheckSums);
    }
    EXPECT_THAT(FindSyncErrorFiles(), IsEmpty());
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
    EXPECT_THAT(checkSums, SizeIs(8));
    EXPECT_EQ(GetCheckSums(*bob, 100), checkSums);
    EXPECT_THAT(FindSyncErrorFiles(), IsEmpty());
}

} // namespace
} // namespace Velk

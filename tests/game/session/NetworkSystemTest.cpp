/*
 * Runs a network session around a real game and plays the other side of its connections by hand:
 * the lobby service, a host, or peers that join. A test sends raw messages, pumps the session's
 * frames until the awaited state appears, and then reads the notices, the screen steps or the
 * player setup. Waits that depend on time move the test's clock with AdvanceTime. The fixture's
 * helpers build on one another, from hosting a game to taking one over from a lost host. A test
 * that starts a game ends it before the fixture tears the session down.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/SetGalaxyCreationInfoCommand.h"
#include "game/net/commands/records/GameServerMigration.h"
#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "tests/game/net/transport/connection/GameBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostilePeer.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/network/Pumping.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/ScriptedLobby.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using LobbyBytes::AddFriendAnswer;
using LobbyBytes::AddPlayerAnswer;
using LobbyBytes::ChatLine;
using LobbyBytes::HostAnswer;
using LobbyBytes::JoinAnswer;
using LobbyBytes::LoginAnswer;
using LobbyBytes::ProxyJoinAnswer;
using LobbyBytes::ProxyJoinRequest;
using LobbyBytes::WrongVersion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the session shows on the screens, one line a step.
class KeptScreens final : public SessionScreens
{
public:
    void OpenScreen(SessionScreen screen) override { steps.push_back("open " + std::to_string(int(screen))); }
    void ShowGalaxySetup(const GalaxySetup& setup) override
    {
        // The quotes make an empty name visible, as in "galaxy ''" for a setup that names no
        // scenario.
        steps.push_back("galaxy '" + ToUtf8(setup.scenarioFileName.View()) + "'");
    }
    void OnLobbyDisconnected() override { steps.push_back("login window disconnected"); }
    void OpenNetworkStatus() override { steps.push_back("network status"); }
    void TakeLoginResult(LoginResult result) override { steps.push_back("login " + std::to_string(int(result))); }
    void AddChatLine(StringView sender, StringView text, LobbyChatKind /*chatKind*/) override
    {
        steps.push_back("chat " + ToUtf8(sender) + ": " + ToUtf8(text));
    }
    void TakeCreatedCustomGame(int pendingCreateRequest, bool onProxyServer) override
    {
        // The bool prints as 1 or 0, so a game created through the relay reads "proxy=1".
        steps.push_back("created for " + std::to_string(pendingCreateRequest) +
                        " proxy=" + std::to_string(onProxyServer));
    }

    // Hands the steps over and leaves the list empty, so each check sees just what was shown since
    // the one before.
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    std::vector<std::string> steps;
};

/// No line for an empty text.
std::vector<std::string> Expected(const std::string& line)
{
    return line.empty() ? std::vector<std::string>() : std::vector<std::string>{line};
}

/// A game with its network session, between games, whose lobby client is connected to a scripted service.
class NetworkSystemTest : public EngineTest
{
protected:
    // Built from the inside out: data, game, session, lobby. The player lobby works on the
    // session's own setup, so a change that a lobby command makes can be read from
    // GetSessionSetup. The slots start out available so that joining players find a seat.
    NetworkSystemTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, notices, &screens);
        game->SetNetwork(network.get());
        lobby =
            std::make_unique<PlayerSetupLobby>(network->GetSessionSetup().playerSetup, game->GetCommands(), *network);
        game->GetCommands().SetLobby(lobby.get());
        PlayerSetup& lobbySetup = network->GetSessionSetup().playerSetup;
        lobbySetup.Reset(PlayerSetupSlotStatus::Available);
        lobbySetup.type = int(PlayerSetupType::MultiPlayerHost);
        ConnectLobby();
    }

    // Undoes the constructor in reverse. The game and its commands are given null before the
    // objects they point to are destroyed, and the game shuts down last because the session was
    // built on a reference to it.
    ~NetworkSystemTest() override
    {
        game->GetCommands().SetLobby(nullptr);
        game->SetNetwork(nullptr);
        lobby.reset();
        network.reset();
        game->Shutdown();
    }

    /// The host of a LAN game whose own client has joined its server, on a free port.
    void HostAndJoin()
    {
        network->GetSessionSetup().sessionKind = SessionKind::LanHostNewGame;
        // Port 0 lets the system choose a free port, which is read back below for the client to
        // connect to.
        ASSERT_TRUE(network->GetGameServer().Start(u"Duel", 0, {}));
        network->GetGameClient().GetPrivateEndPoint().Connect(
            {network->GetGameServer().GetPort(), IpAddress::Loopback()});
        // One Update serves both ends, the server and the client that joins it, so the handshake
        // needs several frames.
        ASSERT_TRUE(PumpUntil([&] {
            network->Update();
            return network->GetGameClient().GetJoinState() == GameClientJoinState::Joined;
        }));
    }

    /// The peer joins the hosted game under the name as network id 2, and the game of the host's player and the
    /// joiner starts.
    void StartGameWithJoiner(RawPeer& joiner, StringView name)
    {
        joiner.SendMessage(HelloBytes());
        // A first join carries no secret; the server gives out the id, which is 2 because the
        // host's own client took 1.
        joiner.SendMessage(JoinRequestBytes({}, name));
        ASSERT_TRUE(PumpUntil([&] {
            network->Update();
            return network->GetGameServer().HasClientWithPlayerId(2);
        }));
        GameStart start{.seed = 7};
        // Every slot is given a race, including the ones nobody plays.
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        // Index and id differ by one: slot 0 belongs to the host with id 1, slot 1 to the joiner
        // with id 2.
        for (int index : {0, 1})
        {
            start.playerSetup.slots[index].status = PlayerSetupSlotStatus::Human;
            start.playerSetup.slots[index].networkPlayerID = PlayerNetworkId(index + 1);
        }
        ASSERT_TRUE(game->StartGame(start));
        LocalPlayer::Get().SetIndex(0);
    }

    void ConnectLobby()
    {
        network->GetLobbyClient().Connect(lobbyService.GetEndPoint());
        session = std::make_unique<ScriptedLobby::Session>(lobbyService.Accept());
        // Drops whatever was shown while connecting, so that a test's first look at the steps
        // begins with its own.
        screens.TakeSteps();
    }

    /// A game of this peer and Bob, network id 7, whose host, id 5, has named a third peer, id 6, its successor.
    void StartGameWithBob()
    {
        GameStart start{.seed = 7};
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
        // Uses whichever id this peer has at the time: 1 after HostAndJoin, 6 after
        // JoinAsSuccessor.
        start.playerSetup.slots[0].networkPlayerID = network->GetLocalNetworkId();
        start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Human;
        start.playerSetup.slots[1].networkPlayerID = 7;
        start.playerSetup.slots[1].name = u"Bob";
        ASSERT_TRUE(game->StartGame(start));
        // The plan is kept in the fixture so that a test can complete it or hand it over again for
        // a second loss.
        lostHostPlan.oldServerPlayerNetworkId = 5;
        lostHostPlan.newServerPlayerNetworkId = 6;
        network->TakeMigrationPlan(lostHostPlan);
    }

    /// Lets the session's frames run until the lobby client has heard the service hang up.
    void LoseLobby()
    {
        session->GetPeer().Close();
        ASSERT_TRUE(PumpUntil([&] {
            network->Update();
            return !network->GetLobbyClient().GetSocket();
        }));
    }

    /// This peer joins a host as id 6, is named its successor and told the seats of the host (5), itself and Bob (7),
    /// and the game with Bob runs. Returns the host's end of the connection.
    RawPeer JoinAsSuccessor(RawListener& listener)
    {
        network->GetGameClient().GetPrivateEndPoint().Connect(listener.GetEndPoint());
        RawPeer host = listener.Accept();
        // The messages are read in the order the client sends them. The greeting must be answered
        // before the join request arrives, whose content is read and dropped here.
        EXPECT_EQ(host.TakeMessage(), HelloBytes());
        host.SendMessage(HelloAnswerBytes());
        host.TakeMessage();
        // Result 0 accepts the join, and the secret is what proves the holder of id 6 later.
        host.SendMessage(JoinAnswerBytes(0, 6, SecretBytes(6, 66)));
        // The length of 208 is 8 bytes of head and ten seats of 20 bytes, each an id of 4 and a
        // secret of 16: three seats filled and seven zero.
        host.SendMessage(Words({6, 208, 5}) + SecretBytes(5, 55) + Words({6}) + SecretBytes(6, 66) + Words({7}) +
                         SecretBytes(7, 77) + Zeros(7 * 20));
        // The seats come in one message, so once the third has arrived the first two are there as
        // well.
        EXPECT_TRUE(PumpUntil([&] {
            network->Update();
            return network->GetGameClient().GetSeatsToHold()[2].playerNetworkId == 7;
        }));

        StartGameWithBob();
        LocalPlayer::Get().SetIndex(0);
        {
            // Binding a listener finds a free port, and leaving the block releases it for the
            // server that this peer may have to start.
            const RawListener probe;
            lostHostPlan.newServerPort = probe.GetEndPoint().port;
        }
        // StartGameWithBob has already handed over the plan without a port, so it is given again
        // now that the port is known.
        network->TakeMigrationPlan(lostHostPlan);
        return host;
    }

    /// As JoinAsSuccessor, and the host is gone. Returns the port of this peer's new server.
    int TakeOverFromTheLostHost()
    {
        RawListener listener;
        // The connection breaks off with no message that this peer was dropped, which is what
        // makes it take over; compare the test in which such a message comes first.
        JoinAsSuccessor(listener).Abort();
        EXPECT_TRUE(PumpUntil([&] {
            network->Update();
            return network->GetGameServer().IsListening();
        }));
        return lostHostPlan.newServerPort;
    }

    /// A peer that greets the server and asks for a seat; the answer.
    static RawBytes Rejoin(RawPeer& peer, int id, const RawBytes& secret, NetworkSystem& network)
    {
        // Both messages go out before the greeting is answered, so the answer to the greeting has
        // to be skipped on the way to the one that matters.
        peer.SendMessage(HelloBytes());
        peer.SendMessage(RejoinRequestBytes(id, secret));
        std::optional<RawBytes> answer;
        EXPECT_TRUE(PumpUntil([&] {
            network.Update();
            // Reads on while messages are waiting and none but the greeting's answer has come;
            // with nothing waiting it leaves, and the next frame tries again.
            while (!answer && (answer = peer.PollMessage()))
            {
                if (*answer == HelloAnswerBytes())
                    answer.reset();
            }
            return answer.has_value();
        }));
        // With no answer in time this is empty, so the caller's comparison fails as well.
        return answer.value_or(RawBytes());
    }

    GalaxySetup MakeScenarioSetup(StringView name) const
    {
        GalaxySetup setup;
        setup.scenarioFileName = name;
        setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        return setup;
    }

    KeptGameNotices notices;
    KeptScreens screens;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    std::unique_ptr<PlayerSetupLobby> lobby;
    ScriptedLobby lobbyService;
    std::unique_ptr<ScriptedLobby::Session> session;
    GameServerMigration lostHostPlan;
};

TEST_F(NetworkSystemTest, AJoinerThatRenamesItsSlotAfterAnotherPlayerIsGivenANameOfItsOwn)
{
    // Set before hosting, because the host's client joins under this name and the requests below
    // are made to clash with it.
    Settings::Get().SetString(SettingKey::PlayerName, u"Host");
    HostAndJoin();
    RawPeer joiner = RawPeer::ConnectTo(network->GetGameServer().GetPort());
    joiner.SendMessage(HelloBytes());
    joiner.SendMessage(JoinRequestBytes({}, u"Alice"));
    const PlayerSetup& setup = network->GetSessionSetup().playerSetup;
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return setup.FindSlotByNetworkId(2) != PlayerSetup::noSlot;
    }));
    const int slotIndex = setup.FindSlotByNetworkId(2);
    ASSERT_EQ(setup.slots[slotIndex].name, u"Alice");

    // Each request in turn, made from the joiner's own copy of its slot, for the host to grant. Its own name is no
    // clash: the last changes only the team.
    struct Rename
    {
        std::u16string asked;
        int team;
        std::u16string granted;
    };
    // The grants show the rule: blanks at the ends go, the comparison ignores case, and a clash
    // appends a digit. So " host\t" becomes "host", clashes with "Host" and is granted as "host0",
    // in the letters that were asked for.
    const Rename renames[] = {{u"Host", 0, u"Host0"},    {u"HOST", 0, u"HOST0"}, {u"Host ", 0, u"Host0"},
                              {u" host\t", 0, u"host0"}, {u"Ada", 0, u"Ada"},    {u"Ada", 1, u"Ada"}};
    for (const Rename& rename : renames)
    {
        SCOPED_TRACE(ToUtf8(rename.asked));
        const std::vector<std::uint8_t> request = EncodeCommand<RequestChangePlayerSetupSlotCommand>(
            slotIndex,
            [&](auto& c) {
                // Starts from the slot as it now stands, so the name and the team are the only
                // fields that the request changes.
                PlayerSetupSlot renamed = setup.slots[slotIndex];
                renamed.name = rename.asked;
                renamed.teamIndex = rename.team;
                c.Set(slotIndex, renamed);
            },
            CommandReceiveAction::Execute);
        joiner.SendMessage(GameMessages::EncodeCommandData(request));
        // Each granted name differs from the one before it except the last. There the name stays
        // "Ada", and only the team going from 0 to 1 shows that the request has run.
        EXPECT_TRUE(PumpUntil([&] {
            network->Update();
            return setup.slots[slotIndex].teamIndex == rename.team;
        }));
        EXPECT_TRUE(PumpUntil([&] {
            network->Update();
            return setup.slots[slotIndex].name == rename.granted;
        })) << ToUtf8(setup.slots[slotIndex].name.View());
    }
    // The host's name gives way in none of the clashes.
    EXPECT_EQ(setup.slots[setup.FindSlotByNetworkId(1)].name, u"Host");
}

TEST_F(NetworkSystemTest, AClientTakesTheHostsGalaxyOnlyWhenItCanBuildTheSameOne)
{
    GalaxySetup hostSetup = MakeScenarioSetup(u"Crossing");
    // The session's setup is borrowed to work out the checksum of the scenario file and is emptied
    // again straight after, so that no case starts with it.
    network->GetSessionSetup().galaxySetup = hostSetup;
    const int crossingCheckSum = network->GetScenarioFileChecksum();
    ASSERT_NE(crossingCheckSum, 0);
    network->GetSessionSetup().galaxySetup = {};

    GalaxySetup savedGame;
    savedGame.savedGameType = int(SavedGameKind::SaveMultiPlayer);
    savedGame.savedGameFileName = u"Nowhere";
    GalaxySetup randomSetup;
    randomSetup.scenarioFileName = u"only a name";
    const std::string missing = "Network Error: The host's saved game or galaxy file is not on this computer.";
    const struct
    {
        const char* name;
        GalaxySetup setup;
        int checkSum;
        bool isTaken;       ///< Into the session, before its file is compared.
        std::string window; ///< Empty when the client stays.
    } cases[] = {
        {"the same scenario", hostSetup, crossingCheckSum, true, ""},
        {"a random scenario needs no file", randomSetup, 0, true, ""},
        {"another copy of the scenario", hostSetup, crossingCheckSum + 1, true,
         "Network Error: This computer's galaxy file differs from the host's."},
        {"a scenario missing here", MakeScenarioSetup(u"Elsewhere"), crossingCheckSum, false, missing},
        {"a saved game missing here", savedGame, 0, false, missing},
    };
    for (const auto& sample : cases)
    {
        SCOPED_TRACE(sample.name);
        // Emptied so that a name found afterwards can only have come from this case's command.
        network->GetSessionSetup().galaxySetup = {};
        // A fresh host for each case, because a refusal disconnects the client.
        RawListener host;
        network->GetGameClient().GetPrivateEndPoint().Connect(host.GetEndPoint());
        RawPeer hostEnd = host.Accept();

        SetGalaxyCreationInfoCommand info;
        info.galaxySetup = sample.setup;
        info.scenarioFileChecksum = sample.checkSum;
        // Executed directly on the client's commands, without a trip over the connection, so the
        // result can be checked at once.
        info.Execute(game->GetCommands());

        EXPECT_EQ(network->GetSessionSetup().galaxySetup.scenarioFileName.View(),
                  sample.isTaken ? sample.setup.scenarioFileName.View() : StringView());
        EXPECT_EQ(notices.windows, Expected(sample.window));
        // Compares two bools, which ties both ways: the client is disconnected exactly when a
        // window was shown.
        EXPECT_EQ(network->GetGameClient().GetPrivateEndPoint().GetConnectionState() ==
                      ClientConnectionState::Disconnected,
                  !sample.window.empty());
        notices.windows.clear();
        network->GetGameClient().Disconnect();
    }
    // Three steps from five cases: the two setups whose file is missing are turned down before
    // they are shown, while the differing copy is shown first and refused afterwards.
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("galaxy 'Crossing'", "galaxy 'only a name'", "galaxy 'Crossing'"));
}

TEST_F(NetworkSystemTest, EachLobbyAnswerShowsItsMessage)
{
    const struct
    {
        RawBytes answer;
        const char* window; ///< Empty for none.
    } cases[] = {
        {LoginAnswer(0), ""},
        {LoginAnswer(3), "Login Failed: An account of that name already exists."},
        {LoginAnswer(5), "Login Failed: The login failed."},
        {LoginAnswer(77), "Login Failed: The login failed."},
        {AddPlayerAnswer(0), ""},
        {AddPlayerAnswer(3), "New Player: The account has as many players as it may."},
        {AddPlayerAnswer(4), "New Player: The player could not be added."},
        {AddFriendAnswer(0), "Add Friend: The friend was added."},
        {AddFriendAnswer(5), "Add Friend: You have as many friends as you may."},
        {AddFriendAnswer(6), "Add Friend: The friend could not be added."},
        {HostAnswer(1, false), "Host Game: A game of that name exists already."},
        {HostAnswer(2, false), "Host Game: The game could not be created."},
        {JoinAnswer(0, true), ""},
        {JoinAnswer(3, false), "Join Game: The game is full."},
        {JoinAnswer(9, false), "Join Game: The game could not be joined."},
    };
    for (const auto& sample : cases)
    {
        // The window is matched as a whole list, so an answer with an empty text must show no
        // window at all.
        SCOPED_TRACE(sample.window);
        session->Tell(sample.answer);
        EXPECT_EQ(notices.windows, Expected(sample.window));
        notices.windows.clear();
    }
    // The login window hears every result, and a refused creation forgets which window asked.
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("login 0", "login 3", "login 5", "login 77"));
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, -1);

    // A request is pending again, so the accepted creation can be traced to the window that asked;
    // afterwards the value returns to -1, which means none.
    network->GetSessionSetup().pendingCreateRequest = 1;
    session->Tell(HostAnswer(0, true));
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("created for 1 proxy=1"));
    EXPECT_EQ(network->GetSessionSetup().pendingCreateRequest, -1);

    session->Tell(JoinAnswer(0, true));
    EXPECT_TRUE(network->GetSessionSetup().isFriendOfHost);
}

TEST_F(NetworkSystemTest, ChatFromAnIgnoredSenderIsShownNowhere)
{
    // Added in lower case while the line comes from "Bob", so the match has to ignore case.
    IgnoreList::Get().Add(u"bob");
    session->Tell(ChatLine(u"Bob", u"spam", 1));
    session->Tell(ChatLine(u"Cid", u"hello", 1));
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("chat Cid: hello"));
}

TEST_F(NetworkSystemTest, LosingTheLobbyBetweenGamesEndsTheSessionAndAWrongVersionSilencesTheLoss)
{
    const std::string lost = "Network Error: The connection to the online lobby was lost.";

    session->GetPeer().SendMessage(WrongVersion());
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return !network->GetLobbyClient().GetSocket();
    }));
    // A single window is expected: the connection closes here too, but the notice of the loss
    // stays away because the reason has already been given.
    EXPECT_THAT(notices.windows, ElementsAre("Network Error: The online lobby runs another version of the game."));
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("login window disconnected"));
    notices.windows.clear();

    // A new connection starts over, so the loss that follows is announced again.
    ConnectLobby();
    RawListener host;
    // Gives the session a game connection, so that losing the lobby has something to end.
    network->GetGameClient().GetPrivateEndPoint().Connect(host.GetEndPoint());
    RawPeer hostEnd = host.Accept();
    LoseLobby();
    EXPECT_THAT(notices.windows, ElementsAre(lost));
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("login window disconnected", "open 9"));
    EXPECT_EQ(network->GetGameClient().GetConnectionState(), ClientConnectionState::Disconnected);
    // The flag that silences a loss is not left set for the next connection.
    EXPECT_FALSE(network->GetSessionSetup().lobbyDisconnectExpected);
}

TEST_F(NetworkSystemTest, TheRelaysEventsActOnlyForASessionThatRunsThroughIt)
{
    // Nothing is hosted yet, so neither the relayed request nor the answer may give this peer an
    // id.
    session->Tell(ProxyJoinRequest(8, u"Bob", false));
    session->Tell(ProxyJoinAnswer(9, u"Duel", 0));
    EXPECT_EQ(network->GetGameClient().GetPlayerNetworkId(), invalidPlayerNetworkId);

    ASSERT_TRUE(network->HostSession({}, {}, u"Duel", network->GetSessionSetup().playerSetup,
                                     SessionKind::OnlineHostNewGame, false, true));
    // Joined as soon as HostSession returns, with no frame pumped in between, unlike a host on a
    // LAN.
    EXPECT_EQ(network->GetGameClient().GetJoinState(), GameClientJoinState::Joined);
    EXPECT_TRUE(network->IsHost());
    session->Tell(ProxyJoinRequest(8, u"Bob", false));
    session->Tell(ProxyJoinAnswer(9, u"Duel", 0));
    // The id comes from the lobby's answer and not from a server of this peer's own.
    EXPECT_EQ(network->GetGameClient().GetPlayerNetworkId(), 9u);

    // The host's own join goes to the lobby, and only the second request of Bob is admitted, under the lobby's id.
    const std::vector<RawBytes> requests = session->TakeRequests();
    std::vector<RawBytes> answers;
    for (const RawBytes& request : requests)
        if (request.size() == 16 && request[0] == 101)
            answers.push_back(request);
    // Both concern Bob's id 8. The request sent before hosting is refused with 3, and the same one
    // sent afterwards is accepted with 0.
    EXPECT_THAT(answers, ElementsAre(Words({101, 16, 8, 3}), Words({101, 16, 8, 0})));
    const PlayerSetupSlot* bob = nullptr;
    for (const PlayerSetupSlot& slot : network->GetSessionSetup().playerSetup.slots)
        if (slot.name.View() == u"Bob")
            bob = &slot;
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->networkPlayerID, 8u);
}

TEST_F(NetworkSystemTest, AHostAnnouncesItsGameWhileItsServerRunsAndNeitherConnectsNorAnnouncesWhenItCannotStart)
{
    const PlayerSetup lobbySetup = network->GetSessionSetup().playerSetup;
    // Port 0 lets the system pick the broadcast port. The announcement's own port then tells its
    // state: 0 while it is silent, some other number while it runs.
    Settings::Get().SetInt(SettingKey::GameBroadcastPort, 0);
    // Stays open for the whole test and so keeps its port occupied, which makes the first attempt
    // to host fail.
    const RawListener taken;
    Settings::Get().SetInt(SettingKey::GameHostPort, taken.GetEndPoint().port);
    EXPECT_FALSE(network->HostSession(u"pw", {}, u"Duel", lobbySetup, SessionKind::LanHostNewGame, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not listen on port")));
    EXPECT_EQ(network->GetLanAnnouncement().GetPort(), 0);
    EXPECT_EQ(network->GetConnectionState(), ClientConnectionState::Disconnected);

    // The probe finds a port that was free a moment ago and gives it up at the end of the block.
    int freePort = 0;
    {
        const RawListener probe;
        freePort = probe.GetEndPoint().port;
    }
    Settings::Get().SetInt(SettingKey::GameHostPort, freePort);
    ASSERT_TRUE(network->HostSession(u"pw", {}, u"Duel", lobbySetup, SessionKind::LanHostNewGame, true));
    EXPECT_NE(network->GetLanAnnouncement().GetPort(), 0);
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return network->GetGameClient().GetJoinState() == GameClientJoinState::Joined;
    }));
    // The host's own client joined with the password, which the session then forgets.
    EXPECT_TRUE(network->GetSessionSetup().password.IsEmpty());
    EXPECT_EQ(network->GetLocalNetworkId(), 1u);

    // No frame is pumped before the check, so stopping the server has to end the announcement by
    // itself.
    network->GetGameServer().Stop();
    EXPECT_EQ(network->GetLanAnnouncement().GetPort(), 0);
}

TEST_F(NetworkSystemTest, AGameThatHasStartedIsNoLongerAnnounced)
{
    const PlayerSetup lobbySetup = network->GetSessionSetup().playerSetup;
    Settings::Get().SetInt(SettingKey::GameBroadcastPort, 0);
    {
        const RawListener probe;
        Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
    }
    ASSERT_TRUE(network->HostSession(u"pw", {}, u"Duel", lobbySetup, SessionKind::LanHostNewGame, true));
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return network->GetGameClient().GetJoinState() == GameClientJoinState::Joined;
    }));
    ASSERT_NE(network->GetLanAnnouncement().GetPort(), 0);

    // The start travels as a command, so it takes effect in a later frame of the game and not in
    // this call.
    network->SendStartGameCommand();
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        return game->IsGameRunning();
    }));
    EXPECT_EQ(network->GetLanAnnouncement().GetPort(), 0);
    // The server goes on running, which shows that the start of the game, and not a stopped
    // server, ended the announcement.
    EXPECT_TRUE(network->IsServerRunning());
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, AGameLeavesTheLobbysChannelAndItsEndReportsToTheLobbyAndReturnsThere)
{
    // Builds the request to enter a channel; with an empty name it is the one that leaves the
    // channel.
    const auto channelRequest = [](StringView name) { return Words({12, 52}) + LobbyBytes::Name(name) + Zeros(2); };
    NOXClient& lobbyClient = network->GetLobbyClient();
    lobbyClient.Login(u"ada", u"secret");
    session->AdmitLogin(u"Ada");
    session->EnterChannel(u"General", {});
    lobbyClient.JoinCustomGame(u"Duel", {});
    session->Tell(JoinAnswer(0, false));
    // Throws away the requests of logging in and joining, so that the list below begins with the
    // start of the game.
    session->TakeRequests();

    // Called directly in place of a start command: it remembers the channel by name, for the
    // return after the game.
    network->OnStartGameExecuted();
    EXPECT_EQ(network->GetSessionSetup().savedChatChannel.View(), u"General");
    StartGameWithBob();
    LocalPlayer::Get().SetIndex(0);
    network->ResetSession();

    const std::vector<RawBytes> requests = session->TakeRequests();
    // In order: leaving the channel at the start, the report at the end, and entering the
    // remembered channel again.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], channelRequest({}));
    // Compares the first 9 bytes of the report, two words of head and one octet, and leaves the
    // rest of its 740 bytes open.
    EXPECT_EQ(RawBytes(ByteSpan(requests[1]).first(9)), Words({19, 740}) + Octets({1}))
        << "the custom game's report, filled";
    EXPECT_EQ(requests[2], channelRequest(u"General"));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, TheDeveloperSwitchesOfMigrationChooseTheOldServerAndBlockRejoins)
{
    HostAndJoin();
    // The host's lobby shows the galaxy that it sent, as every peer's does.
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("open 7", "galaxy ''"));
    const PlayerNetworkId hostId = network->GetLocalNetworkId();
    ASSERT_NE(hostId, invalidPlayerNetworkId);
    network->GetMigration().SendUpdate();
    // The host's own client is the only one joined, so by default there is nobody to name as
    // successor.
    EXPECT_EQ(network->GetMigration().GetPlan().newServerPlayerNetworkId, invalidPlayerNetworkId);
    // With the switch on, the same lone host may name itself, and the next update does so.
    DebugSwitches::Get().serverMigrationUseOldServer = true;
    network->GetMigration().SendUpdate();
    EXPECT_EQ(network->GetMigration().GetPlan().newServerPlayerNetworkId, hostId);

    StartGameWithBob();
    // The loss is reported by a direct call, so the connection to the server need not really
    // break.
    network->OnDisconnectedFromGameServer(0);
    ASSERT_TRUE(network->IsMigrating());
    EXPECT_THAT(screens.TakeSteps(), ElementsAre("network status"));

    EXPECT_TRUE(network->GetMigration().CanRejoin(7));
    // Nobody in the running game has id 8, whereas 7 is Bob's. The switch set next turns even Bob
    // away.
    EXPECT_FALSE(network->GetMigration().CanRejoin(8));
    DebugSwitches::Get().serverMigrationBlockNewClients = true;
    EXPECT_FALSE(network->GetMigration().CanRejoin(7));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, TheDevelopersFakeLagToTheServerHoldsBackWhatThisPeerSendsToTheHost)
{
    HostAndJoin();
    const CommandSystem& commands = game->GetCommands();
    const std::uint8_t message[] = {1, 2, 3};
    // In milliseconds: the message may arrive half a second after it is sent.
    DebugSwitches::Get().fakeLagToServer = 500;
    // Gives the session a frame with the switch on before anything is sent, so the message below
    // is subject to the delay.
    network->Update();
    const std::uint32_t received = commands.GetBytesReceived();
    ASSERT_TRUE(network->SendCommandBytes(message, false));
    AdvanceTime(0.4);
    // Lets everything in transit arrive first, so an unchanged count means that the message was
    // held and not merely slow. At 0.4 seconds it must still be held; at 0.6 it must have come.
    PumpUntilQuiet();
    network->Update();
    EXPECT_EQ(commands.GetBytesReceived(), received) << "held back for half a second";

    AdvanceTime(0.2);
    EXPECT_TRUE(PumpUntil([&] {
        network->Update();
        // Exactly the 3 bytes of the message, so nothing is lost, doubled or added by the delay.
        return commands.GetBytesReceived() == received + sizeof(message);
    }));
}

TEST_F(NetworkSystemTest, APeerBackFromOneMigrationMigratesAgainAndARefusedRejoinHandsTheOthersToTheComputer)
{
    HostAndJoin();
    StartGameWithBob();
    ServerMigration& migration = network->GetMigration();
    network->OnDisconnectedFromGameServer(0);
    ASSERT_TRUE(migration.IsMigrating());
    // An accepted rejoin has to clear the whole state of the migration, otherwise the second loss
    // below could not start a new one.
    migration.OnRejoinAnswer(JoinResult::Accepted);
    EXPECT_FALSE(migration.IsMigrating());
    EXPECT_FALSE(migration.HasMigrated());
    EXPECT_FALSE(migration.IsAwaitingFirstConnection());

    // The plan is handed over again, as it would be by the host that this peer has just rejoined.
    network->TakeMigrationPlan(lostHostPlan);
    network->OnDisconnectedFromGameServer(0);
    ASSERT_TRUE(migration.IsMigrating());
    // Leaves out the lines of the first migration, so that the one expected below belongs to the
    // refusal.
    notices.lines.clear();
    migration.OnRejoinAnswer(JoinResult::Refused);
    EXPECT_FALSE(migration.IsMigrating());
    // Bob's seat has lost its network id, since 0 means that no peer plays it.
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[1].networkPlayerID, 0u);
    EXPECT_THAT(notices.lines, ElementsAre("Bob has left the game. The computer takes over their empire."));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, AJoinedPeerThatFallsSilentIsDroppedAfterTheTimeOutAndTheComputerTakesItsSeat)
{
    Settings::Get().SetInt(SettingKey::LaggingPlayersToleranceForDropping, 20);
    // The two waits below lie on either side of these 5 seconds: 4 seconds keep the peer, and 2
    // more, 6 in all, drop it.
    Settings::Get().SetInt(SettingKey::SilentPeerTimeOut, 5);
    HostAndJoin();
    RawPeer silent = RawPeer::ConnectTo(network->GetGameServer().GetPort());
    StartGameWithJoiner(silent, u"Mallory");

    // The host waits for the silent peer, as for any that lags, until the time-out.
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        return game->GetLockstep().IsAnyPlayerLagging();
    }));
    AdvanceTime(4.0);
    game->Update();
    EXPECT_TRUE(network->GetGameServer().HasClientWithPlayerId(2)) << "not dropped before the time-out";

    AdvanceTime(2.0);
    game->Update();
    EXPECT_TRUE(silent.WaitForClose());
    Entity* mallory = game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(1);
    ASSERT_NE(mallory, nullptr);
    // Time in the game stood still while the host waited, so a tick beyond this one proves that
    // the game goes on once the computer has the seat.
    const int stalledTick = GameClock::Get().GetTick();
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        return mallory->GetIPlayer()->GetAI().IsPlayerAIControlActive() && GameClock::Get().GetTick() > stalledTick;
    }));
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[1].networkPlayerID, 0u);
    game->EndGame(false);
}

/// Player 1's report of the tick, with no checksum, as its peer sends it to the host.
RawBytes ReportOf(int tick)
{
    // The command is encoded as a peer would encode it and then wrapped as a game message, so it
    // passes through the host's ordinary receiving path.
    const std::vector<std::uint8_t> command = EncodeCommand<SimulationUpdatedCommand>(
        1,
        [&](auto& c) {
            c.playerIndex = 1;
            c.gameTimeTick = tick;
        },
        CommandReceiveAction::Execute);
    return RawBytes(GameMessages::EncodeCommandData(command));
}

TEST_F(NetworkSystemTest, APeerThatLagsIsDroppedOnceItHasHeldTheGameUpForTheTimeOutWhateverItReportsMeanwhile)
{
    Settings::Get().SetInt(SettingKey::LaggingPlayersToleranceForDropping, 300);
    Settings::Get().SetInt(SettingKey::SilentPeerTimeOut, 5);
    HostAndJoin();
    RawPeer peer = RawPeer::ConnectTo(network->GetGameServer().GetPort());
    StartGameWithJoiner(peer, u"Mallory");
    // Moves the clock and then runs a single frame, so the host sees the whole span as one step.
    const auto update = [&](double seconds) {
        AdvanceTime(seconds);
        game->Update();
    };
    // The frames pumped here add no time to the clock, so waiting for the state to change does not
    // count towards the peer's time-out.
    const auto updateUntilLagging = [&](bool isLagging) {
        return PumpUntil([&] {
            update(0.0);
            return game->GetLockstep().IsAnyPlayerLagging() == isLagging;
        });
    };

    // The peer stalls the game for four seconds, and catches up: the four seconds in which it keeps up then pay the
    // stall back.
    peer.SendMessage(ReportOf(0));
    ASSERT_TRUE(updateUntilLagging(true));
    update(4.0);
    // Integer division rounds down to a multiple of 100: at tick 437 the peer reports 400.
    peer.SendMessage(ReportOf(GameClock::Get().GetTick() / 100 * 100));
    ASSERT_TRUE(updateUntilLagging(false));
    // Four seconds of keeping up cancel the four of the first stall, so the next stall is counted
    // from nothing.
    update(4.0);
    ASSERT_TRUE(updateUntilLagging(true));

    // Then it reports only the next step every three seconds, which keeps the game held up.
    int drips = 0;
    // After the first 3 seconds the peer is still there and reports, which makes one drip; after 6
    // it has passed the limit of 5 and is gone before it can report again. A report that does not
    // end the stall buys no time.
    for (int tick = 100; tick < GameClock::Get().GetTick(); tick += 100)
    {
        update(3.0);
        if (!network->GetGameServer().HasClientWithPlayerId(2))
            break;
        peer.SendMessage(ReportOf(tick));
        ++drips;
    }
    EXPECT_EQ(drips, 1) << "dropped once it had held the game up for more than five seconds, and not before";
    EXPECT_TRUE(peer.WaitForClose());
    // More than 100 further ticks show that the game no longer waits for the reports of the
    // dropped peer.
    const int stalledTick = GameClock::Get().GetTick();
    ASSERT_TRUE(PumpUntil([&] {
        update(0.0);
        return GameClock::Get().GetTick() > stalledTick + 100;
    }));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, ADepartedSeatKeepsItsIdUntilTheDepartureRunsInAClumpAndHoldsNobodyUp)
{
    HostAndJoin();
    RawPeer bob = RawPeer::ConnectTo(network->GetGameServer().GetPort());
    StartGameWithJoiner(bob, u"Bob");
    const PlayerSetup& setup = game->GetGalaxy().GetPlayerSystem().GetCurrentSetup();

    bob.Abort();
    // Only the session's frames run here, not the game's. The server learns that Bob is gone,
    // while the simulation has no chance yet to execute his departure.
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return !network->GetGameServer().HasClientWithPlayerId(2);
    }));
    // Every peer sees the seat empty at the tick of the departure's clump, the host as late as the others.
    EXPECT_EQ(setup.slots[1].networkPlayerID, 2u);
    EXPECT_TRUE(game->GetGalaxy().IsPlayerStillPlaying(1));

    // The host grants on without waiting for the connection that has gone, and the clump comes.
    Entity* player = game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(1);
    ASSERT_NE(player, nullptr);
    // The game's own frames now run, and with them the command that empties the seat.
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        return setup.slots[1].networkPlayerID == 0;
    }));
    EXPECT_TRUE(player->GetIPlayer()->GetAI().IsPlayerAIControlActive());
    EXPECT_FALSE(game->GetGalaxy().IsPlayerStillPlaying(1));
    const int tick = GameClock::Get().GetTick();
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        // Twenty ticks beyond the departure, so the game is seen to go on and not just to have
        // finished one last step.
        return GameClock::Get().GetTick() > tick + 20;
    }));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, ASuccessorThatItsHostDropsTakesNothingOverAndIsToldSo)
{
    RawListener listener;
    RawPeer host = JoinAsSuccessor(listener);
    // The message comes before the close, and that order decides the outcome: a peer that has been
    // told it was dropped must not mistake the closing for a lost host.
    host.SendMessage(DroppedBytes(6));
    host.Close();
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        return network->GetMigration().IsGameLost();
    }));
    // The plan named this peer the successor, yet it opens no server and starts no migration.
    EXPECT_FALSE(network->GetGameServer().IsListening());
    EXPECT_FALSE(network->IsMigrating());
    EXPECT_THAT(notices.windows, ElementsAre("Network Error: The host has dropped you from this network game, which "
                                             "goes on without you."));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, OnlyTheHolderOfASeatTakesItBackFromTheSuccessor)
{
    const int port = TakeOverFromTheLostHost();
    ASSERT_TRUE(network->IsMigrating());

    // An outsider that names Bob's id, with no secret, a guess, or the successor's own, is refused.
    for (const RawBytes& secret : {SecretBytes(), SecretBytes(7, 76), SecretBytes(6, 66)})
    {
        RawPeer outsider = RawPeer::ConnectTo(port);
        EXPECT_EQ(Rejoin(outsider, 7, secret, *network), JoinAnswerBytes(3));
    }
    RawPeer bob = RawPeer::ConnectTo(port);
    const RawBytes answer = Rejoin(bob, 7, SecretBytes(7, 77), *network);
    // The server makes up the backup secret, so it is taken from the answer itself; the result,
    // the id and the returned secret are still compared exactly.
    EXPECT_EQ(answer, JoinAnswerBytes(0, 7, SecretBytes(7, 77), BackupSecretOf(answer)));

    // Goes just past the delay after which the successor's own client connects to its new server.
    AdvanceTime(ServerMigration::firstReconnectDelay + 0.1);
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        // Called beside Update, as the migration has its own step: it brings the successor's
        // client in and ends once the held seats are settled.
        network->UpdateMigration();
        return !network->IsMigrating();
    }));
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[1].networkPlayerID, 7u);
    EXPECT_TRUE(network->GetGameServer().HasClientWithPlayerId(6));
    EXPECT_TRUE(network->GetGameServer().HasClientWithPlayerId(7));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, TheMigrationCompletesUnderAFloodOfConnectionsToTheSuccessor)
{
    const int port = TakeOverFromTheLostHost();
    std::vector<RawPeer> flood;
    const auto floodOn = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            // The vector keeps the connections, so they pile up on the server and do not leave one
            // after the other.
            flood.push_back(RawPeer::ConnectTo(port));
            PumpUntilQuiet();
            network->Update();
            AdvanceTime(0.005); // 200 a second
        }
    };
    // Two hundred connections at 0.005 seconds apart make one second of flood before Bob asks for
    // his seat; a hundred more follow his answer.
    floodOn(200);
    RawPeer bob = RawPeer::ConnectTo(port);
    const RawBytes answer = Rejoin(bob, 7, SecretBytes(7, 77), *network);
    EXPECT_EQ(answer, JoinAnswerBytes(0, 7, SecretBytes(7, 77), BackupSecretOf(answer)));
    floodOn(100);
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        network->UpdateMigration();
        return !network->IsMigrating();
    }));
    EXPECT_TRUE(network->GetGameServer().HasClientWithPlayerId(6));
    game->EndGame(false);
}

TEST_F(NetworkSystemTest, ASeatThatItsHolderDoesNotTakeBackInTimeGoesToTheComputer)
{
    // The returned port is not used, because in this test nobody connects from outside.
    TakeOverFromTheLostHost();
    AdvanceTime(ServerMigration::firstReconnectDelay + 0.1);
    ASSERT_TRUE(PumpUntil([&] {
        network->Update();
        network->UpdateMigration();
        return network->GetGameClient().GetJoinState() == GameClientJoinState::Joined;
    }));
    // The successor is back in its own seat, but the migration stays open for as long as another
    // seat may still be claimed.
    network->UpdateMigration();
    EXPECT_TRUE(network->IsMigrating()) << "Bob's seat is held";

    // The whole holding time passes on top of what has gone by already, so the claim on Bob's seat
    // has certainly run out.
    AdvanceTime(ServerMigration::seatHoldTime);
    network->UpdateMigration();
    EXPECT_FALSE(network->IsMigrating());

    // The seat empties as the departure runs in a clump, at one tick on every peer.
    const PlayerSetupSlot& bob = game->GetGalaxy().GetPlayerSystem().GetCurrentSetup().slots[1];
    // The migration has ended, yet the id remains until the game's frames below execute the
    // departure; the reference reads the live slot, so the change shows through it.
    EXPECT_EQ(bob.networkPlayerID, 7u);
    ASSERT_TRUE(PumpUntil([&] {
        game->Update();
        return bob.networkPlayerID == 0;
    }));
    game->EndGame(false);
}

} // namespace
} // namespace Velk

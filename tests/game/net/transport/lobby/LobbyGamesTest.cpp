/*
 * Drives the lobby's game traffic from both ends: calls on the client are compared byte for byte
 * with the requests that the service receives, and messages of the service with the list, status
 * and events that they lead to. A frame begins with its kind and its whole size, the header of 8
 * bytes included. What the client may send depends on its game status, so a test first brings it
 * into a game.
 */
#include "game/net/transport/lobby/records/CustomGameListFilter.h"
#include "game/net/transport/lobby/records/GameReport.h"
#include "tests/game/net/transport/lobby/LobbyTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using enum LobbyGameStatus;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using LobbyGamesTest = LobbyTest;

CustomGameSummary MakeStartedSummary()
{
    CustomGameSummary summary = {true, true, 2, 3, 4, 1};
    summary.options.arePiratesActive = false;
    summary.options.areTeamsLocked = true;
    summary.options.buildSpeed = GameSpeed::Fast;
    summary.options.fleetSupplyScalar = FleetSupply::Small;
    return summary;
}

// The same summary on the wire. In its options, one byte each holds arePiratesActive and
// areTeamsLocked, with 2 bytes of filler. Six words follow that are 1 by default; the two changed
// options show as 2 and 0.
const Summary startedSummaryBytes = {
    true, true, 2, 3, 4, 1, Zeros(4) + Octets({0, 1, 0, 0}) + Words({2, 1, 1, 1, 1, 0})};

auto IsNamed(StringView name)
{
    return Field(&NOXCustomGameInfo::gameName, WireName(name));
}

TEST_F(LobbyGamesTest, AsksForGamesByFilterOrByName)
{
    client.QueryCustomGames({.friendsOnly = true, .minPlayerCount = 2, .maxPlayerCount = 6});
    client.QueryCustomGame(u"Duel");

    const RawBytes anyOptions = Zeros(4) + Octets({1, 0, 0, 0}) + Words({-1, -1, -1, -1, -1, -1});
    // An empty name still takes its 42 bytes, plus 2 that align the next word, hence 44 zeros. The
    // words after it begin with the friends flag and both player counts, which are 0 and 10 if the
    // filter leaves them out.
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(Words({20, 100}) + Zeros(44) + Words({1, 2, 6, 0}) + anyOptions,
                            Words({20, 100}) + Name(u"Duel") + Zeros(2) + Words({0, 0, 10, 0}) + anyOptions));
}

TEST_F(LobbyGamesTest, ListsGamesAsTheyArrive)
{
    session.ListGames({{.name = u"Old"}});
    session.ListGames({{.name = u"Melee"}, {true, 7001, u"Duel", u"pw", false, u"Autumn", 3, startedSummaryBytes}});
    EXPECT_THAT(user.TakeEvents(), ElementsAre("games", "games", "games", "games"));

    EXPECT_THAT(Hear(GameListChange({.name = u"Melee"}, added)), ElementsAre("games"));
    EXPECT_THAT(Hear(GameListChange({.name = u"Odd"}, 3)), IsEmpty());

    NOXCustomGameInfo duel(true, 7001, u"Duel", u"pw", MakeStartedSummary());
    duel.SetSavedGame(u"Autumn", 3);
    // The second listing replaced the first, so Old is gone. Unlike names, games keep the order of
    // their arrival and may repeat: Melee was listed and then added again.
    EXPECT_THAT(client.GetCustomGames(), ElementsAre(IsNamed(u"Melee"), duel, IsNamed(u"Melee")));
}

TEST_F(LobbyGamesTest, ASummaryGoesToTheFirstGameOfItsExactName)
{
    session.ListGames({{.name = u"Melee"}, {.name = u"Duel"}, {.name = u"Duel"}});

    EXPECT_THAT(Hear(GameSettingsChange(u"duel", startedSummaryBytes)), IsEmpty());
    // Case counts, so duel matched nothing. Of the two games named Duel, the one at index 1 gets
    // the summary and the one at 2 stays as it was.
    EXPECT_THAT(Hear(GameSettingsChange(u"Duel", startedSummaryBytes)), ElementsAre("settings of Duel at 1"));
    EXPECT_EQ(client.GetCustomGames()[1].summary, MakeStartedSummary());
    EXPECT_FALSE(client.GetCustomGames()[2].summary.isInProgress);
}

TEST_F(LobbyGamesTest, HostsAGameAndReportsIt)
{
    LogIn();
    NOXCustomGameInfo game(true, 7001, u"Duel", u"pw", {});
    game.SetNewGameScenario(u"Twin Suns");
    client.HostCustomGame(game);
    session.Tell(HostAnswer(0, true));
    EXPECT_EQ(client.GetGameStatus(), PlayingCustomGameAsHost);
    client.SendCustomGameSettings(MakeStartedSummary());

    GameReport report = {.isFilled = true,
                         .hasLost = true,
                         .playerDefName = u"PlayerTech",
                         .isRaceRandom = true,
                         .gameTime = 90.5f,
                         .capitalShipTypes = {31, 32},
                         .abilityTypes = {41}};
    report.statistics.front() = 1.0f;
    report.statistics.back() = 2.0f;
    // The game is a custom one, so this call sends nothing; the next one sends the report and ends
    // the game.
    client.SendMatchedGameReport(report);
    client.SendCustomGameReport(report);
    EXPECT_EQ(client.GetGameStatus(), None);

    // The 24 zeros are 20 bytes of an empty summary and the 4 that open its options. The first 1
    // after them is arePiratesActive with the three bytes behind it.
    const RawBytes gameBytes = Words({1, 7001}) + Name(u"Duel") + Name(u"pw") + Octets({1, 0}) + Name(u"Twin Suns") +
                               Words({-1}) + Zeros(24) + Words({1, 1, 1, 1, 1, 1, 1});
    // The 114 statistics are the first, 112 zeros and the last. Each list is its count, its
    // entries and zeros up to a fixed length, so that what follows keeps its place.
    const RawBytes reportBytes = Octets({1, 0, 1, 0}) + TextField(u"PlayerTech", 50) + Words({1}) + FloatWord(90.5f) +
                                 Zeros(4) + FloatWord(1.0f) + Zeros(112 * 4) + FloatWord(2.0f) + Zeros(4) +
                                 Words({2, 31, 32}) + Zeros(13 * 4 + 4) + Words({1, 41}) + Zeros(19 * 4 + 4);
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(Words({16, 200}) + gameBytes, Words({17, 60}) + startedSummaryBytes.GetBytes(),
                            Words({19, 740}) + reportBytes));
}

TEST_F(LobbyGamesTest, JoinsAGameAndLeavesItOnce)
{
    LogIn();
    client.JoinCustomGame(u"Duel", u"pw");
    session.Tell(JoinAnswer(0, false));
    EXPECT_EQ(client.GetGameStatus(), PlayingCustomGameAsClient);

    // A client that joined doesn't own the settings, so nothing is sent. Leaving sends an empty
    // report, and the second call finds no game to leave.
    client.SendCustomGameSettings({});
    client.LeaveCustomGame();
    client.LeaveCustomGame();
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(Words({18, 92}) + Name(u"Duel") + Name(u"pw"), Words({19, 740}) + Zeros(732)));
}

TEST_F(LobbyGamesTest, OffersAGameOnlyToASelectedPlayerWhoIsInNone)
{
    session.Tell(SelectedPlayer(u"Ada"));
    EXPECT_FALSE(client.CanJoinCustomGame());
    session.Tell(SelectedPlayer(u""));
    session.Tell(LoginAnswer(0));
    EXPECT_FALSE(client.CanJoinCustomGame());
    session.Tell(SelectedPlayer(u"Ada"));

    // Each of these messages must free the client from the game it asked to host, even an answer
    // about joining.
    for (const RawBytes& ending : {HostAnswer(1, false), JoinAnswer(99, false), Words({9, 8}), Words({17, 8})})
    {
        client.HostCustomGame({});
        EXPECT_FALSE(client.CanHostCustomGame() || client.CanJoinCustomGame());
        session.Tell(ending);
        EXPECT_TRUE(client.CanHostCustomGame() && client.CanJoinCustomGame());
    }
}

TEST_F(LobbyGamesTest, ReportsAMatchedGameThatTheServiceBegan)
{
    for (const auto& [kind, status] : {std::pair(10, SettingUpMatchedGameServer), {11, WaitingForMatchedGameServer}})
    {
        session.Tell(Words({kind, 12, 0}));
        // Leaves custom games only, so the matched one goes on.
        client.LeaveCustomGame();
        EXPECT_EQ(client.GetGameStatus(), status);

        client.SendMatchedGameReport({.hasWon = true});
        EXPECT_EQ(client.GetGameStatus(), None);
        EXPECT_THAT(session.TakeRequests(), ElementsAre(Words({11, 740}) + Octets({0, 1}) + Zeros(730)));
    }
}

TEST_F(LobbyGamesTest, RelaysAJoinAndCommandsBetweenTwoClients)
{
    RecordingLobbyUser joiner;
    ScriptedLobby::Session joinerSession = Connect(joiner);
    RecordingGuest guest;
    guest.client.SetRelay(joiner.client);

    guest.client.SendJoinRequest(u"never relayed", u"Duel", 7001, {u"Bob", true, 5, 6, 7});
    EXPECT_EQ(joinerSession.TakeRequest(100), Words({100, 108}) + Name(u"Duel") + Name(u"Bob") + Words({1, 5, 6, 7}));

    // The user admits nobody at first, so player 8 is answered with 3; once it admits players, 9
    // gets 0.
    session.Tell(ProxyJoinRequest(8, u"Bob", true));
    user.admitsPlayers = true;
    session.Tell(ProxyJoinRequest(9, u"Bob", true));
    client.DropProxyPlayer(9);
    EXPECT_THAT(session.TakeRequests(),
                ElementsAre(Words({101, 16, 8, 3}), Words({101, 16, 9, 0}), Words({103, 12, 9})));

    for (const RawBytes& command : {Octets({1, 2, 3}), RawBytes()})
    {
        joiner.client.SendCommandData(command);
        // What the joiner sends is handed unchanged to the host, where it must arrive as the same
        // command. An empty one is a frame of just 8 bytes and still counts.
        const RawBytes relayed = joinerSession.TakeRequest(102);
        EXPECT_EQ(relayed, Words({102, 8 + std::ssize(command)}) + command);
        session.Tell(relayed);
    }
    EXPECT_THAT(user.commands, ElementsAre(Octets({1, 2, 3}), IsEmpty()));
}

} // namespace
} // namespace Velk

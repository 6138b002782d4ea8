/*
 * Carries a player's network session from hosting or joining, through the game's lobby, into a
 * game and back to the menus. Three connections feed it: the client of a game server, the server
 * that a host runs, and the client of the online lobby, which can also relay a game. Each reports
 * through a small listener class that forwards to the shared owner. What hosting and joining store
 * in the session decides how later answers are handled, so it is filled before a connection opens.
 * Several handlers first ask whether a game is running, since the same event then concerns the
 * running game or its migration instead of the lobby.
 */
#include "game/session/NetworkSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/settings/SettingTable.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/transport/lobby/chat/IgnoreList.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/records/GameOptions.h"
#include "game/session/SavedGames.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The longest name that a join request carries of the "PlayerName" setting.
constexpr int maxJoinNameLength = 49;

/// A setting of the player's profile that is not chosen yet.
constexpr int notChosen = -1;

/// The texts of the lobby's answers by result; the last of each table stands for any result beyond it.
constexpr StringView loginFailures[] = {
    {},
    u"IDS_NOXLOGINSCREEN_FAILEDLOGIN_NAMENOTFOUND",
    u"IDS_NOXLOGINSCREEN_FAILEDLOGIN_INCORRECTPASSWORD",
    u"IDS_NOXLOGINSCREEN_FAILEDLOGIN_DUPLICATENAME",
    u"IDS_NOXLOGINSCREEN_FAILEDLOGIN_ALREADYLOGGEDIN",
    u"IDS_NOXLOGINSCREEN_FAILEDLOGIN_UNKNOWN",
};
// A text's place in the table is the number of its result, so the order must follow the result
// values. Entry 0 is empty because the handler looks up a text for failures alone.
constexpr StringView addPlayerFailures[] = {
    {},
    u"IDS_NOXLOGINSCREEN_ADDCHARARCTERRESPONSE_INVALIDNAME",
    u"IDS_NOXLOGINSCREEN_ADDCHARARCTERRESPONSE_DUPLICATENAME",
    u"IDS_NOXLOGINSCREEN_ADDCHARARCTERRESPONSE_HASMAXNUMCHARACTERS",
    u"IDS_NOXLOGINSCREEN_ADDCHARARCTERRESPONSE_UNKNOWN",
};
// Unlike the other tables, this one has a text in its first entry: the handler shows a message for
// every answer, success included.
constexpr StringView addFriendAnswers[] = {
    u"IDSNOXAddFriendResultSuccess",           u"IDSNOXAddFriendResultInvalidPlayerName",
    u"IDSNOXAddFriendResultInvalidFriendName", u"IDSNOXAddFriendResultBothPlayersOwnedBySameAccount",
    u"IDSNOXAddFriendResultDuplicateFriend",   u"IDSNOXAddFriendResultHasMaximumFriends",
    u"IDSNOXAddFriendResultUnknown",
};
constexpr StringView joinCustomGameFailures[] = {
    {},
    u"IDS_NOXJOINCUSTOMGAMEFAILED_GAMENOTFOUND",
    u"IDS_NOXJOINCUSTOMGAMEFAILED_INVALIDPASSWORD",
    u"IDS_NOXJOINCUSTOMGAMEFAILED_ISFULL",
    u"IDS_NOXJOINCUSTOMGAMEFAILED_ISINPROGRESS",
    u"IDS_NOXJOINCUSTOMGAMEFAILED_ISNOTSETUP",
    u"IDS_NOXJOINCUSTOMGAMEFAILED",
};

template<std::size_t count>
StringView ByResult(const StringView (&texts)[count], std::uint32_t result)
{
    // A result of 9 in a table of 6 texts gives entry 5, the last. A negative value becomes a huge
    // number in the unsigned parameter and ends there too.
    return texts[std::min<std::size_t>(result, count - 1)];
}

// Decides whether a left session returns to the online lobby and whether an accepted join enters a
// chat channel. A new online kind has to be added here, and to IsHostKind as well if it hosts.
bool IsOnlineKind(SessionKind kind)
{
    return kind == SessionKind::OnlineHostNewGame || kind == SessionKind::OnlineHostLoadedGame ||
           kind == SessionKind::OnlineClient;
}

} // namespace

// Two flags change their names on the way: hosted becomes set up, and started becomes in progress.
// The speeds and the fleet supply arrive as plain numbers and are converted to the types of the
// game options.
CustomGameSummary ToCustomGameSummary(const PlayerSetupSummary& summary)
{
    CustomGameSummary custom;
    custom.isSetUp = summary.isHosted;
    custom.isInProgress = summary.isStarted;
    custom.humanCount = summary.humanCount;
    custom.aiCount = summary.aiCount;
    custom.availableCount = summary.availableCount;
    custom.availableForFriendCount = summary.availableForFriendCount;
    custom.options.arePiratesActive = summary.arePiratesActive;
    custom.options.areTeamsLocked = summary.areTeamsLocked;
    custom.options.buildSpeed = GameSpeed(summary.buildSpeed);
    custom.options.cultureSpeed = GameSpeed(summary.cultureSpeed);
    custom.options.researchSpeed = GameSpeed(summary.researchSpeed);
    custom.options.incomeSpeed = GameSpeed(summary.incomeSpeed);
    custom.options.shipPhysicsSpeed = GameSpeed(summary.shipPhysicsSpeed);
    custom.options.fleetSupplyScalar = FleetSupply(summary.fleetSupplyScalar);
    return custom;
}

// The kinds that host join their own game with the session's password once the connection stands.
// A host kind left out here would fall to the default and send no join request from
// OnConnectedToGameServer.
bool SessionSetup::IsHostKind() const
{
    switch (sessionKind)
    {
    case SessionKind::LanHostNewGame:
    case SessionKind::LanHostLoadedGame:
    case SessionKind::OnlineHostNewGame:
    case SessionKind::OnlineHostLoadedGame:
        return true;
    default:
        return false;
    }
}

// Null screens are replaced by the inert ones, so the rest of the code calls them without a test.
NetworkSystem::NetworkSystem(Game& game, GameNotices& notices, SessionScreens* screens)
    : game(game), notices(notices), screens(screens ? screens : &inertScreens)
{}

NetworkSystem::~NetworkSystem()
{
    Shutdown();
}

// The expected flag has to be set before the lobby is hung up on, because OnLobbyDisconnected
// reads it to decide whether to open the login screen with an error.
void NetworkSystem::Shutdown()
{
    gameClient.Disconnect();
    gameServer.Stop();
    // The program hangs up on the lobby itself; nothing was lost.
    session.lobbyDisconnectExpected = true;
    lobbyClient.Disconnect();
}

// Fills in what the player has not chosen and leaves a chosen value alone. The draws come from the
// presentation stream, so they do not shift the simulation stream, whose state a host sends to the
// peers at the start of a game.
void NetworkSystem::InitPlayerProfile()
{
    Settings& settings = Settings::Get();
    RandomStream& random = RandomStreams::Get().presentation;
    const struct
    {
        SettingKey key;
        int count;
    } choices[] = {{SettingKey::PlayerThemeIndex, profileImageCount},
                   {SettingKey::PlayerPictureIndex, profileImageCount},
                   {SettingKey::PlayerColorIndex, profileColorCount}};
    for (const auto& choice : choices)
    {
        // A draw of 0.5 among 10 choices gives 5. The upper bound matters for a draw of exactly 1,
        // which would give 10, one past the last index.
        if (settings.GetInt(choice.key) == notChosen)
            settings.SetInt(choice.key, std::min(int(random.GetFloat() * float(choice.count)), choice.count - 1));
    }
}

// The sockets are pumped before the clients and the server are updated. The fake lags are set anew
// each time, so a changed switch takes effect with the next update.
void NetworkSystem::Update()
{
    SocketSystem::Get().Pump();
    // The developer's fake lags hold back what this peer sends to the host, and what the host sends to every peer.
    const DebugSwitches& switches = DebugSwitches::Get();
    gameClient.SetFakeLag(std::chrono::milliseconds(switches.fakeLagToServer));
    gameServer.SetFakeLag(std::chrono::milliseconds(switches.fakeLagToClients));
    gameClient.Update();
    gameServer.Update();
    if (lobbyClient.GetSocket() && lobbyClient.IsConnected())
        lobbyClient.Receive();
    lobbyClient.Update();
}

// A relayed game starts no server here: the lobby client becomes the relay, and the connection
// counts as made at once. Otherwise the server starts first, and this peer's client then connects
// to it on the local host address, so that the host joins its own game as a client like the
// others. The result is false only when the server cannot listen.
bool NetworkSystem::HostSession(StringView password, const GalaxySetup& galaxySetup, StringView gameName,
                                const PlayerSetup& playerSetup, SessionKind kind, bool announceOnLan,
                                bool viaLobbyRelay)
{
    // The session is stored before anything connects, because OnConnectedToGameServer reads the
    // kind and the password from it, and on the relay's path it runs within this call.
    session.galaxySetup = galaxySetup;
    session.playerSetup = playerSetup;
    session.password = password.substr(0, session.password.capacity - 1);
    session.sessionKind = kind;

    const int port = Settings::Get().GetInt(SettingKey::GameHostPort);
    if (viaLobbyRelay)
    {
        gameClient.SetRelay(lobbyClient);
        OnConnectedToGameServer(gameName);
    }
    else
    {
        if (!gameServer.Start(gameName, port, password))
        {
            ReportError("The game server could not listen on port %d.\n", port);
            return false;
        }
        gameClient.GetPrivateEndPoint().Connect({port, GetLocalHostAddress()});
    }
    if (announceOnLan)
        lanAnnouncement.Open(gameName, port);
    // This only warns the player: the session goes on, and the call still succeeds. A relayed game
    // needs no warning, as no peer connects to this machine directly.
    if (!viaLobbyRelay && lobbyClient.IsConnected() &&
        lobbyClient.GetHostCapability() == HostCapability::CannotBeJoined)
        ShowMessage(u"IDSNoxDetectedGameServerCannotBeJoinedTitle", u"IDSNoxDetectedGameServerCannotBeJoinedMessage");
    return true;
}

// The connection alone sends no join request for this kind. The request follows in OnGameInfo,
// once the game's information tells whether the player must type a password.
void NetworkSystem::JoinLanSession(const EndPoint& host)
{
    session.playerSetup = PlayerSetup();
    session.sessionKind = SessionKind::LanClient;
    gameClient.GetPrivateEndPoint().Connect(host);
}

// Without the relay both of the host's addresses are tried side by side, since either may be the
// one that this peer can reach. Through the relay there is nothing to connect, so the connected
// step is called directly.
void NetworkSystem::JoinOnlineSession(StringView gameName, bool viaLobbyRelay, const EndPoint& publicEndPoint,
                                      const EndPoint& privateEndPoint)
{
    session.playerSetup = PlayerSetup();
    session.sessionKind = SessionKind::OnlineClient;
    if (viaLobbyRelay)
    {
        gameClient.SetRelay(lobbyClient);
        return OnConnectedToGameServer(gameName);
    }
    gameClient.GetPublicEndPoint().Connect(publicEndPoint);
    gameClient.GetPrivateEndPoint().Connect(privateEndPoint);
}

void NetworkSystem::SendJoinRequest(StringView gameName, StringView password, bool isFriendOfHost)
{
    const Settings& settings = Settings::Get();
    JoiningPlayer player;
    const StringView lobbyPlayer = lobbyClient.IsLoggedIn() ? lobbyClient.GetSelectedPlayer() : StringView();
    // The name selected in the online lobby goes before the one in the settings, which also serves
    // when no player is selected there. A name of 60 characters is cut to its first 49.
    player.name =
        (lobbyPlayer.empty() ? settings.GetString(SettingKey::PlayerName) : lobbyPlayer).substr(0, maxJoinNameLength);
    player.isFriendOfHost = isFriendOfHost;
    player.themeIndex = settings.GetInt(SettingKey::PlayerThemeIndex);
    player.pictureIndex = settings.GetInt(SettingKey::PlayerPictureIndex);
    player.colorIndex = settings.GetInt(SettingKey::PlayerColorIndex);
    gameClient.SendJoinRequest(password, gameName, settings.GetInt(SettingKey::GameHostPort), player);
}

void NetworkSystem::LeaveSession()
{
    // The client's disconnection below reports itself, and comes back here: the leaving is under way already, and
    // would otherwise ask the lobby for the chat channel twice.
    if (isLeavingSession)
        return;
    isLeavingSession = true;
    // -1 stands for no creation request, so that no host page goes on waiting for an answer.
    session.pendingCreateRequest = -1;
    lobbyClient.LeaveCustomGame();
    gameServer.Stop();
    gameClient.Disconnect();
    // A session that never had a kind opens no screen. Online kinds go back to the online lobby,
    // the rest to the multiplayer setup.
    if (session.sessionKind != SessionKind::None)
        screens->OpenScreen(IsOnlineKind(session.sessionKind) ? SessionScreen::NOXLobby
                                                              : SessionScreen::MultiPlayerSetup);
    ReturnToSavedChatChannel();
    isLeavingSession = false;
}

// Closes what LeaveSession closes and leaves the lobby besides, but opens no screen and joins no
// chat channel; both are left to the caller.
void NetworkSystem::LeaveOnlineLobby()
{
    // As the connections close, the session is left with them, but not for the lobby that is being left.
    isLeavingSession = true;
    session.pendingCreateRequest = -1;
    lobbyClient.LeaveCustomGame();
    lobbyClient.LeaveLobby();
    gameServer.Stop();
    gameClient.Disconnect();
    isLeavingSession = false;
}

void NetworkSystem::ReturnToSavedChatChannel()
{
    if (lobbyClient.IsConnected())
        lobbyClient.JoinChannel(session.savedChatChannel);
}

// The open seats are closed before the setup is copied into the command, so the peers start with
// the same closed seats as the host, and the summary for the lobby is built from them too. The
// state of the simulation stream goes along as the seed, so that each peer draws the same numbers
// from there on.
void NetworkSystem::SendStartGameCommand()
{
    for (PlayerSetupSlot& slot : session.playerSetup.slots)
    {
        if (slot.status == PlayerSetupSlotStatus::Available || slot.status == PlayerSetupSlotStatus::AvailableForFriend)
            slot.status = PlayerSetupSlotStatus::Closed;
    }
    screens->CloseFrontEnd();
    StartGameCommand start;
    start.randomStreamSeed = RandomStreams::Get().simulation.GetState();
    start.galaxySetup = session.galaxySetup;
    start.playerSetup = session.playerSetup;
    game.GetCommands().SendCommand(start);
    SendCustomGameSettings(session.playerSetup.BuildSummary(session.galaxySetup.gameOptions, true, true));
}

bool NetworkSystem::StartHostedGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup)
{
    // Both setups must be stored first, because the command is built from the session and not from
    // arguments.
    session.galaxySetup = galaxySetup;
    session.playerSetup = playerSetup;
    SendStartGameCommand();
    return true;
}

StringView NetworkSystem::GetLobbyPlayerName() const
{
    return lobbyClient.IsLoggedIn() ? lobbyClient.GetSelectedPlayer() : StringView();
}

void NetworkSystem::ShowSinglePlayerLobby(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup)
{
    session.galaxySetup = galaxySetup;
    session.playerSetup = playerSetup;
    screens->ShowGalaxySetup(session.galaxySetup);
    screens->OpenScreen(SessionScreen::SinglePlayerGameLobby);
}

// Tests whether this peer can build the host's galaxy. A saved game needs its file, a scenario
// from a file needs that file with the host's checksum, and a setup with neither passes. On
// failure the player sees why and the client disconnects. A file that cannot be found leaves the
// session's setup untouched, while a differing checksum is found only after the setup has been
// stored and shown.
bool NetworkSystem::ApplyGalaxyCreationInfo(const GalaxySetup& setup, int scenarioFileCheckSum)
{
    const bool isSavedGame = setup.savedGameType != -1;
    const bool hasScenarioFile = !isSavedGame && setup.scenarioFileLocation != GalaxyScenarioFileLocation::Invalid;
    const bool canBuild =
        isSavedGame ? DoesSavedGameFileExist(SavedGameKind(setup.savedGameType), setup.savedGameFileName)
                    : !hasScenarioFile || GalaxyScenarioFileExists(setup.scenarioFileName, setup.scenarioFileLocation);
    if (!canBuild)
    {
        ShowNetworkError(u"IDS_GAMESERVERGALAXYSETUPNOTVALID");
        gameClient.Disconnect();
        return false;
    }

    session.galaxySetup = setup;
    screens->ShowGalaxySetup(setup);
    if (!hasScenarioFile)
        return true;
    GalaxyScenario scenario;
    scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation);
    // The checksum travels as a signed number and is compared unsigned: 4294967295 arrives as -1
    // and is equal again after the conversion.
    if (scenario.fileCheckSum != std::uint32_t(scenarioFileCheckSum))
    {
        ShowNetworkError(u"IDS_GAMESERVERGALAXYSCENARIODIFFERSFROMHOST");
        gameClient.Disconnect();
        return false;
    }
    return true;
}

// False means that the bytes were handed to no connection, because the one that the route needs is
// not up. A relayed session is tested first, since it has neither a listening server nor a direct
// connection to use.
bool NetworkSystem::SendCommandBytes(std::span<const std::uint8_t> message, bool toAll)
{
    // The relay carries the host's messages to every peer and a peer's to the host alike.
    if (IsLobbyRelaySet())
    {
        if (!lobbyClient.IsConnected())
            return false;
        lobbyClient.SendCommandData(message);
        return true;
    }
    if (toAll)
    {
        if (!gameServer.IsListening())
            return false;
        gameServer.BroadcastCommandData(message);
        return true;
    }
    if (gameClient.GetConnectionState() != ClientConnectionState::Connected)
        return false;
    gameClient.SendCommandData(message);
    return true;
}

// A peer that does not host finds the host through the migration plan, which names the player
// whose machine is the server. The result is -1 when no seat holds that id.
int NetworkSystem::GetHostSlot() const
{
    if (!IsHost())
        return FindSlotOfNetworkId(migration.GetPlan().oldServerPlayerNetworkId);
    // In the lobby the host's user plays no player yet: it sits in the slot of its own connection.
    return game.IsGameRunning() ? LocalPlayer::Get().GetIndex() : FindSlotOfNetworkId(GetLocalNetworkId());
}

void NetworkSystem::UpdateMigration()
{
    migration.FinishMigration();
    migration.Update();
}

void NetworkSystem::ResetSession()
{
    // The report is built before anything is taken down, as it reads the running game. The
    // migration is reset before the client disconnects, because the disconnection is reported to
    // the migration as well.
    const GameReport report = BuildGameReport();
    migration.Reset();
    lobbyClient.SendMatchedGameReport(report);
    lobbyClient.SendCustomGameReport(report);
    gameClient.Disconnect();
    gameServer.Stop();
    ReturnToSavedChatChannel();
}

void NetworkSystem::OnStartGameExecuted()
{
    isGameLeftWithoutScreens = false;
    // A game under way answers no more searches of the local network.
    lanAnnouncement.Close();
    session.savedChatChannel = lobbyClient.GetChannel();
    if (lobbyClient.IsConnected())
        lobbyClient.JoinChannel({});
}

// The connections close while the game still counts as running, so OnDisconnectedFromGameServer
// stops short of leaving the session and opening its screen. A preview or a tutorial then ends at
// once for a menu. Any other game stays, paused, behind its statistics, or is marked as left
// without screens if there are none to show.
void NetworkSystem::ExitGameToFrontEnd()
{
    ResetSession();
    game.SetLocalPause(true, false);
    screens->HideInGameWindows();
    const GalaxySetup& setup = game.GetGalaxy().GetSetup();
    if (setup.isPreview || setup.tutorialType != -1)
        ShowFrontEndScreen(lobbyClient.IsLoggedIn() ? SessionScreen::NOXLobby : SessionScreen::SinglePlayerSetup);
    else if (!screens->ShowStatistics())
        isGameLeftWithoutScreens = true;
}

void NetworkSystem::ShowFrontEndScreen(SessionScreen screen)
{
    screens->ShowFrontEnd(screen);
    game.EndGame(false);
}

// Without a running game or a player of the local index, the report goes back as it was created,
// and isFilled is not set here.
GameReport NetworkSystem::BuildGameReport() const
{
    GameReport report;
    const int index = LocalPlayer::Get().GetIndex();
    Entity* player = game.IsGameRunning() ? game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(index) : nullptr;
    if (!player)
        return report;

    const PlayerVictoryStatus status = player->GetIPlayer()->GetVictoryStatus();
    report.isFilled = true;
    report.hasWon = status == PlayerVictoryStatus::Won;
    report.hasLost = status == PlayerVictoryStatus::Lost;
    report.playerDefName = player->GetDefinition().GetName().GetName().substr(0, report.playerDefName.capacity - 1);
    const PlayerSetupSlot* slot = game.GetGalaxy().GetPlayerSystem().GetCurrentSetup().FindSlot(index);
    report.isRaceRandom = slot && slot->isRaceRandom;
    report.gameTime = float(GameClock::Get().GetGameTime());
    for (int stat = 0; stat < GameReport::statisticCount; ++stat)
    {
        const GameStat reported = GameReport::GetReportedStat(stat);
        // A place in the report with no statistic assigned to it keeps its initial value.
        if (reported != GameStat::Invalid)
            report.statistics[stat] = game.GetStats().GetMostRecentValue(index, reported);
    }
    return report;
}

// A connection made during a migration belongs to a game under way: the peer asks for its old seat
// by the network id in the running setup, not by name. Before a game, the session's kind decides:
// a host and an online client ask to join here, while a client on the local network waits for
// OnGameInfo.
void NetworkSystem::OnConnectedToGameServer(StringView gameName)
{
    migration.OnConnected();
    const bool isInGame = game.IsGameRunning();
    if (migration.IsMigrating() && isInGame && LocalPlayer::Get().HasPlayer())
    {
        const PlayerSetup& running = game.GetGalaxy().GetPlayerSystem().GetCurrentSetup();
        const PlayerSetupSlot* slot = running.FindSlot(LocalPlayer::Get().GetIndex());
        if (slot)
            gameClient.SendJoinByPlayerId(slot->networkPlayerID, Settings::Get().GetInt(SettingKey::GameHostPort),
                                          migration.IsTurnedToBackup());
    }
    if (isInGame)
        return;

    if (session.IsHostKind())
    {
        // The host joins as a friend of itself, which opens the seats kept for friends to it. The
        // password has then served its purpose and is cleared.
        SendJoinRequest(gameName, session.password, true);
        session.password.Clear();
    }
    else if (session.sessionKind == SessionKind::OnlineClient)
    {
        SendJoinRequest(gameName, {}, session.isFriendOfHost);
        // The flag came with the lobby's answer to this one join and must not carry over to the
        // next game.
        session.isFriendOfHost = false;
    }
}

// The migration hears of each loss, and a running game is left to it entirely. Before a game the
// session is left first, so the message appears over the screen that the player returns to. A code
// of 0 shows no message.
void NetworkSystem::OnDisconnectedFromGameServer(int code)
{
    migration.OnDisconnectedFromServer();
    if (game.IsGameRunning())
        return;
    LeaveSession();
    if (code != 0)
        ShowNetworkError(u"IDS_DISCONNECTEDFROMGAMESERVER");
}

void NetworkSystem::OnJoinAnswer(JoinResult result, StringView gameName)
{
    // In a running game the only join that can be answered is a rejoin after a migration.
    if (game.IsGameRunning())
        return migration.OnRejoinAnswer(result);
    if (result == JoinResult::Accepted)
    {
        if (!IsOnlineKind(session.sessionKind))
            return screens->OpenScreen(SessionScreen::MultiPlayerGameLobby);
        screens->OpenScreen(SessionScreen::NOXGameLobby);
        // The channel must be noted before the game's own is joined, or there would be none to
        // return to on leaving.
        session.savedChatChannel = lobbyClient.GetChannel();
        if (lobbyClient.IsConnected())
            lobbyClient.JoinChannel(gameName);
        return;
    }

    switch (result)
    {
    case JoinResult::ServerFull:
        ShowNetworkError(u"IDS_CONNECTFAILED_SESSION_FULL");
        break;
    case JoinResult::Refused:
        ShowNetworkError(u"IDS_CONNECTFAILED_REJECTED_BY_HOST");
        break;
    case JoinResult::WrongPassword:
        ShowNetworkError(u"IDS_CONNECTFAILED_INVALID_PASSWORD");
        break;
    default:
        ShowNetworkError(u"IDS_CONNECTFAILED_UNKNOWN_FAILURE");
        break;
    }
    // A refused client does not stay connected. Its disconnection comes back through
    // OnDisconnectedFromGameServer and leaves the session.
    gameClient.Disconnect();
}

// A seat reserved under the player's name goes first, then a free one on the emptiest team. An
// empty name skips the reservations. Nothing is taken here: the seat is filled in OnPlayerJoined,
// so the answer holds only for the moment.
bool NetworkSystem::CanPlayerJoin(StringView name, bool isFriendOfHost) const
{
    if (!game.GetFrontEnd().AcceptsJoins(game.IsGameRunning()))
        return false;
    const LobbySession& lobby = game.GetCommands().GetLobby();
    int slot = name.empty() ? -1 : lobby.FindReservedSlotByName(name, isFriendOfHost);
    if (slot < 0)
        slot = lobby.FindFreeSlotOnEmptiestTeam(isFriendOfHost);
    return slot >= 0;
}

// The migration plan goes out again with each arrival, in a running game too. There the player
// already has a seat, so none is filled.
void NetworkSystem::OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player)
{
    migration.SendUpdate();
    if (!game.IsGameRunning())
        game.GetCommands().GetLobby().AddJoiningPlayer(player.name, player.isFriendOfHost, id, player.themeIndex,
                                                       player.pictureIndex, player.colorIndex);
}

void NetworkSystem::OnPlayerDisconnected(PlayerNetworkId id)
{
    // The player who would take over as server has gone, so the others need a new plan before the
    // host can be lost.
    if (id == migration.GetPlan().newServerPlayerNetworkId)
        migration.SendUpdate();
    if (!game.IsGameRunning())
        return game.GetCommands().GetLobby().RemoveLeavingPlayer(id);
    if (id == gameClient.GetPlayerNetworkId())
        return;

    // The seat keeps the id until the departure runs in a clump: the victory check reads it, so it changes at one tick
    // on every peer, the host's own included. The pacer waits for no seat whose connection has gone.
    const int slot = FindSlotOfNetworkId(id);
    if (slot < 0)
        return;
    InGamePlayerDisconnectedCommand left;
    left.Set(slot, false);
    game.GetCommands().SendCommand(left);
}

// The network id is filled in only while the client is connected, so a stale id is not passed on
// after a loss.
LobbyPeer NetworkSystem::GetPeer() const
{
    LobbyPeer peer;
    if (gameClient.GetConnectionState() == ClientConnectionState::Connected)
        peer.connectedNetworkPlayerID = gameClient.GetPlayerNetworkId();
    peer.isOnlineLobbyConnected = lobbyClient.IsConnected();
    return peer;
}

GameOptions NetworkSystem::GetGameOptions() const
{
    return session.galaxySetup.gameOptions;
}

void NetworkSystem::SetGameOptions(const GameOptions& options)
{
    session.galaxySetup.gameOptions = options;
}

// 0 stands for a setup without a scenario file, where ApplyGalaxyCreationInfo ignores the number.
// The file is loaded anew on each call.
int NetworkSystem::GetScenarioFileChecksum() const
{
    const GalaxySetup& setup = session.galaxySetup;
    if (setup.savedGameType != -1 || setup.scenarioFileLocation == GalaxyScenarioFileLocation::Invalid)
        return 0;
    GalaxyScenario scenario;
    scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation);
    return int(scenario.fileCheckSum);
}

void NetworkSystem::SetGalaxyCreationInfo(const GalaxySetup& setup, int scenarioFileChecksum)
{
    // The host sent its own setup, which it has already; its lobby shows it as every peer's does.
    if (IsHost())
        return screens->ShowGalaxySetup(setup);
    ApplyGalaxyCreationInfo(setup, scenarioFileChecksum);
}

ExeStats NetworkSystem::GetExeStats() const
{
    return game.GetExeStats();
}

HostExeInfo NetworkSystem::GetHostExeInfo() const
{
    return HostExeInfo(game.GetExeStats(), session.galaxySetup.savedGameFileName);
}

bool NetworkSystem::DoesSavedGameExist(StringView name) const
{
    return DoesSavedGameFileExist(SavedGameKind::SaveMultiPlayer, name) ||
           DoesSavedGameFileExist(SavedGameKind::AutoSaveMultiPlayer, name);
}

// The message comes after the session is left, so the screen change cannot cover it. An empty
// message leaves without a word, whatever the title.
void NetworkSystem::LeaveSession(StringView title, StringView message)
{
    LeaveSession();
    if (!message.empty())
        notices.ShowMessageWindow(title, message);
}

void NetworkSystem::SendCustomGameSettings(const PlayerSetupSummary& summary)
{
    lobbyClient.SendCustomGameSettings(ToCustomGameSummary(summary));
}

// A running game goes on after the loss and gets just a line of system text. Before a game, server
// and client close first, which may open a screen of its own through LeaveSession; the login
// screen follows, so it is the one that stays. An expected loss shows neither screen nor error
// here, and its flag is used up so that the next loss is reported.
void NetworkSystem::OnLobbyDisconnected()
{
    // The service that would have answered a creation request is gone; the host pages must not wait for it.
    session.pendingCreateRequest = -1;
    screens->OnLobbyDisconnected();
    if (game.IsGameRunning())
        return notices.ShowSystemMessage(StringSystem::Get().GetString(u"IDS_DISCONNECTEDFROMNOXSERVER"));

    gameServer.Stop();
    gameClient.Disconnect();
    if (!session.lobbyDisconnectExpected)
    {
        screens->OpenScreen(SessionScreen::NOXLogin);
        ShowNetworkError(u"IDS_DISCONNECTEDFROMNOXSERVER");
    }
    session.lobbyDisconnectExpected = false;
}

int NetworkSystem::FindSlotOfNetworkId(PlayerNetworkId id) const
{
    // The invalid id is turned away first, so that a seat holding it is not mistaken for a
    // player's.
    if (id == invalidPlayerNetworkId)
        return -1;
    // Once a game runs, its own setup tells the seats; the session's setup serves only until then.
    const PlayerSetup& setup =
        game.IsGameRunning() ? game.GetGalaxy().GetPlayerSystem().GetCurrentSetup() : session.playerSetup;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (setup.slots[index].networkPlayerID == id)
            return index;
    }
    return -1;
}

void NetworkSystem::ShowNetworkError(StringView textId) const
{
    ShowMessage(u"IDS_MESSAGEWINDOW_TITLETEXT_NETWORKERROR", textId);
}

void NetworkSystem::ShowMessage(StringView titleId, StringView textId) const
{
    StringSystem& strings = StringSystem::Get();
    // The title is copied before the second lookup, so it does not depend on what that lookup does
    // to the first result.
    const DynamicString title(strings.GetString(titleId));
    notices.ShowMessageWindow(title, strings.GetString(textId));
}

void NetworkSystem::CustomGameClientImpl::OnGameInfo()
{
    // The other kinds have sent their request on connecting, and a second one from here would ask
    // twice.
    if (owner.game.IsGameRunning() || owner.session.sessionKind != SessionKind::LanClient)
        return;
    // The dialog sends the request with the password that the player types.
    if (owner.gameClient.GetGameInfo().hasPassword)
        return owner.screens->ShowPasswordDialog();
    // A joiner from the local network counts as a friend of the host, so the seats kept for
    // friends are open to it.
    owner.SendJoinRequest({}, {}, true);
}

void NetworkSystem::CustomGameClientImpl::OnJoinAnswer(JoinResult result)
{
    owner.OnJoinAnswer(result, owner.gameClient.GetGameInfo().gameName);
}

void NetworkSystem::CustomGameClientImpl::OnCommandData(ByteSpan bytes)
{
    owner.game.GetCommands().ReceiveCommandData(bytes, CommandOrigin::FromServer());
}

bool NetworkSystem::CustomGameServerImpl::CanJoin(const Socket& /*connection*/, const JoiningPlayer& player)
{
    return owner.CanPlayerJoin(player.name, player.isFriendOfHost);
}

bool NetworkSystem::CustomGameServerImpl::CanRejoin(const Socket& /*connection*/, PlayerNetworkId id)
{
    return owner.migration.CanRejoin(id);
}

void NetworkSystem::CustomGameServerImpl::OnCommandData(PlayerNetworkId sender, ByteSpan bytes)
{
    // The sender's network id is turned into its seat here, so the commands carry the seat that
    // the connection belongs to, or -1 when it has none.
    owner.game.GetCommands().ReceiveCommandData(bytes, CommandOrigin::FromClient(owner.FindSlotOfNetworkId(sender)));
}

void NetworkSystem::CustomGameServerImpl::OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player)
{
    owner.OnPlayerJoined(id, player);
}

int NetworkSystem::CustomNOXClientImpl::GetGameHostPort() const
{
    return Settings::Get().GetInt(SettingKey::GameHostPort);
}

void NetworkSystem::CustomNOXClientImpl::OnWrongVersion()
{
    owner.ShowNetworkError(u"IDS_INVALIDNOXSERVERVERSIONNUMBER");
    // The loss of the lobby that follows is expected, so OnLobbyDisconnected does not add a second
    // error to this one.
    owner.session.lobbyDisconnectExpected = true;
}

void NetworkSystem::CustomNOXClientImpl::OnLoginResult(LoginResult result)
{
    if (result != LoginResult::Success)
        owner.ShowMessage(u"IDS_MESSAGEWINDOW_TITLETEXT_NOXLOGINERROR", ByResult(loginFailures, std::uint32_t(result)));
    // The screens hear of success and failure alike.
    owner.screens->TakeLoginResult(result);
}

void NetworkSystem::CustomNOXClientImpl::OnAddPlayerResult(AddPlayerResult result)
{
    if (result != AddPlayerResult::Success)
        owner.ShowMessage(u"IDS_MESSAGEWINDOW_TITLETEXT_NOXADDACCOUNTRESPONSE",
                          ByResult(addPlayerFailures, std::uint32_t(result)));
}

void NetworkSystem::CustomNOXClientImpl::OnAddFriendResult(AddFriendResult result)
{
    owner.ShowMessage(u"IDSNOXAddFriendResultDialogTitle", ByResult(addFriendAnswers, std::uint32_t(result)));
}

void NetworkSystem::CustomNOXClientImpl::OnPlayerInfoChanged(const NOXPlayerInfo& previous,
                                                             const NOXPlayerInfo& current, bool isInitial)
{
    owner.screens->RefreshFriends();
    if (Settings::Get().GetBool(SettingKey::NoxShowFriendChanges))
        owner.screens->ShowFriendNotice(previous, current, isInitial);
}

void NetworkSystem::CustomNOXClientImpl::OnChatMessage(StringView sender, StringView text, LobbyChatKind chatKind)
{
    if (!IgnoreList::Get().Contains(sender))
        owner.screens->AddChatLine(sender, text, chatKind);
}

void NetworkSystem::CustomNOXClientImpl::OnCreateCustomGameResult(CreateCustomGameResult result, bool onProxyServer)
{
    if (result == CreateCustomGameResult::Success)
        owner.screens->TakeCreatedCustomGame(owner.session.pendingCreateRequest, onProxyServer);
    else
        owner.ShowMessage(u"IDS_MESSAGEWINDOW_TITLETEXT_NOXCREATECUSTOMGAMEERROR",
                          result == CreateCustomGameResult::DuplicateGameName
                              ? u"IDS_NOXCREATECUSTOMGAMEFAILED_DUPLICATEGAMENAME"
                              : u"IDS_NOXCREATECUSTOMGAMEFAILED");
    // Cleared for either answer, and only after the screens have been told which request
    // succeeded.
    owner.session.pendingCreateRequest = -1;
}

void NetworkSystem::CustomNOXClientImpl::OnJoinCustomGameResult(JoinCustomGameResult result, bool isFriendOfHost)
{
    // Kept for the join request that OnConnectedToGameServer sends later, when the lobby's answer
    // is no longer at hand.
    owner.session.isFriendOfHost = isFriendOfHost;
    if (result != JoinCustomGameResult::Success)
        owner.ShowMessage(u"IDS_MESSAGEWINDOW_TITLETEXT_NOXJOINCUSTOMGAMEERROR",
                          ByResult(joinCustomGameFailures, std::uint32_t(result)));
}

// The relay's events belong to a session that runs through it, and to no other.

bool NetworkSystem::CustomNOXClientImpl::OnProxyJoinRequest(PlayerNetworkId connectionId, const JoiningPlayer& player)
{
    // The relay asks and seats in one call, whereas the game server tests with CanJoin and reports
    // the arrival separately.
    if (!owner.IsLobbyRelaySet() || !owner.CanPlayerJoin(player.name, player.isFriendOfHost))
        return false;
    owner.OnPlayerJoined(connectionId, player);
    return true;
}

void NetworkSystem::CustomNOXClientImpl::OnProxyJoinAnswer(PlayerNetworkId networkId, StringView name,
                                                           JoinResult result)
{
    if (!owner.IsLobbyRelaySet())
        return;
    owner.OnJoinAnswer(result, name);
    // The id is set only for an accepted join, since a refusal has already disconnected the client
    // in the call above.
    if (result == JoinResult::Accepted)
        owner.gameClient.SetPlayerNetworkId(networkId);
}

void NetworkSystem::CustomNOXClientImpl::OnCommandData(ByteSpan bytes)
{
    if (owner.IsLobbyRelaySet())
        owner.game.GetCommands().ReceiveCommandData(bytes, CommandOrigin::FromServer());
}

void NetworkSystem::CustomNOXClientImpl::OnProxyDropped()
{
    if (owner.IsLobbyRelaySet())
        owner.gameClient.Disconnect();
}

void NetworkSystem::CustomNOXClientImpl::OnProxyPlayerLeft(PlayerNetworkId networkId)
{
    // From here on the departure is handled as on a direct server, including the seat that is kept
    // until the command runs.
    if (owner.IsLobbyRelaySet())
        owner.OnPlayerDisconnected(networkId);
}

} // namespace Velk

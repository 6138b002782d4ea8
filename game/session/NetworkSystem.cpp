#include "game/session/NetworkSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/rules/LocalPlayer.h"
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

/// How many themes and pictures, and colours, a profile draws from.
constexpr int profileImageCount = 101;
constexpr int profileColorCount = 10;

} // namespace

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

NetworkSystem::NetworkSystem(Game& game, GameNotices& notices) : game(game), notices(notices) {}

NetworkSystem::~NetworkSystem()
{
    Shutdown();
}

void NetworkSystem::Shutdown()
{
    gameClient.Disconnect();
    gameServer.Stop();
}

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
        if (settings.GetInt(choice.key) == notChosen)
            settings.SetInt(choice.key, std::min(int(random.GetFloat() * float(choice.count)), choice.count - 1));
    }
}

void NetworkSystem::Update()
{
    SocketSystem::Get().Pump();
    gameClient.Update();
    gameServer.Update();
}

bool NetworkSystem::HostSession(StringView password, const GalaxySetup& galaxySetup, StringView gameName,
                                const PlayerSetup& playerSetup, SessionKind kind)
{
    session.galaxySetup = galaxySetup;
    session.playerSetup = playerSetup;
    session.password = password.substr(0, session.password.capacity - 1);
    session.sessionKind = kind;

    const int port = Settings::Get().GetInt(SettingKey::GameHostPort);
    if (!gameServer.Start(gameName, port, password))
    {
        ReportError("The game server could not listen on port %d.\n", port);
        return false;
    }
    gameClient.GetPrivateEndPoint().Connect({port, GetLocalHostAddress()});
    return true;
}

void NetworkSystem::JoinLanSession(const EndPoint& host)
{
    session.playerSetup = PlayerSetup();
    session.sessionKind = SessionKind::LanClient;
    gameClient.GetPrivateEndPoint().Connect(host);
}

void NetworkSystem::SendJoinRequest(StringView gameName, StringView password, bool isFriendOfHost)
{
    const Settings& settings = Settings::Get();
    JoiningPlayer player;
    player.name = settings.GetString(SettingKey::PlayerName).substr(0, maxJoinNameLength);
    player.isFriendOfHost = isFriendOfHost;
    player.themeIndex = settings.GetInt(SettingKey::PlayerThemeIndex);
    player.pictureIndex = settings.GetInt(SettingKey::PlayerPictureIndex);
    player.colorIndex = settings.GetInt(SettingKey::PlayerColorIndex);
    gameClient.SendJoinRequest(password, gameName, settings.GetInt(SettingKey::GameHostPort), player);
}

void NetworkSystem::LeaveSession()
{
    session.pendingCreateRequest = -1;
    gameServer.Stop();
    gameClient.Disconnect();
}

void NetworkSystem::SendStartGameCommand()
{
    for (PlayerSetupSlot& slot : session.playerSetup.slots)
    {
        if (slot.status == PlayerSetupSlotStatus::Available || slot.status == PlayerSetupSlotStatus::AvailableForFriend)
            slot.status = PlayerSetupSlotStatus::Closed;
    }
    StartGameCommand start;
    start.randomStreamSeed = RandomStreams::Get().simulation.GetState();
    start.galaxySetup = session.galaxySetup;
    start.playerSetup = session.playerSetup;
    game.GetCommands().SendCommand(start);
}

void NetworkSystem::StartHostedGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup)
{
    session.galaxySetup = galaxySetup;
    session.playerSetup = playerSetup;
    SendStartGameCommand();
}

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
    if (!hasScenarioFile)
        return true;
    GalaxyScenario scenario;
    scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation);
    if (scenario.fileCheckSum != std::uint32_t(scenarioFileCheckSum))
    {
        ShowNetworkError(u"IDS_GAMESERVERGALAXYSCENARIODIFFERSFROMHOST");
        gameClient.Disconnect();
        return false;
    }
    return true;
}

bool NetworkSystem::SendCommandBytes(std::span<const std::uint8_t> message, bool toAll)
{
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

int NetworkSystem::GetHostSlot() const
{
    if (gameServer.IsListening())
        return LocalPlayer::Get().GetIndex();
    return FindSlotOfNetworkId(migration.GetPlan().oldServerPlayerNetworkId);
}

void NetworkSystem::UpdateMigration()
{
    migration.FinishMigration();
    migration.Update();
}

void NetworkSystem::ResetSession()
{
    migration.Reset();
    gameClient.Disconnect();
    gameServer.Stop();
}

void NetworkSystem::OnConnectedToGameServer(StringView gameName)
{
    migration.OnConnected();
    const bool isInGame = game.IsGameRunning();
    if (migration.IsMigrating() && isInGame && LocalPlayer::Get().HasPlayer())
    {
        const PlayerSetup& running = game.GetGalaxy().GetPlayerSystem().GetCurrentSetup();
        const PlayerSetupSlot* slot = running.FindSlot(LocalPlayer::Get().GetIndex());
        if (slot)
            gameClient.SendJoinByPlayerId(slot->networkPlayerID, Settings::Get().GetInt(SettingKey::GameHostPort));
    }
    if (isInGame)
        return;

    if (session.IsHostKind())
    {
        SendJoinRequest(gameName, session.password, true);
        session.password.Clear();
    }
    else if (session.sessionKind == SessionKind::OnlineClient)
    {
        SendJoinRequest(gameName, {}, session.isFriendOfHost);
        session.isFriendOfHost = false;
    }
}

void NetworkSystem::OnDisconnectedFromGameServer(int code)
{
    migration.OnDisconnectedFromServer();
    if (game.IsGameRunning())
        return;
    LeaveSession();
    if (code != 0)
        ShowNetworkError(u"IDS_DISCONNECTEDFROMGAMESERVER");
}

void NetworkSystem::OnJoinAnswer(JoinResult result, StringView /*gameName*/)
{
    if (game.IsGameRunning())
        return migration.OnRejoinAnswer(result);
    if (result == JoinResult::Accepted)
        return;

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
    gameClient.Disconnect();
}

bool NetworkSystem::CanPlayerJoin(StringView name, bool isFriendOfHost) const
{
    // A game under way takes no new players.
    if (game.IsGameRunning())
        return false;
    const LobbySession& lobby = game.GetCommands().GetLobby();
    int slot = name.empty() ? -1 : lobby.FindReservedSlotByName(name, isFriendOfHost);
    if (slot < 0)
        slot = lobby.FindFreeSlotOnEmptiestTeam(isFriendOfHost);
    return slot >= 0;
}

void NetworkSystem::OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player)
{
    migration.SendUpdate();
    if (!game.IsGameRunning())
        game.GetCommands().GetLobby().AddJoiningPlayer(player.name, player.isFriendOfHost, id, player.themeIndex,
                                                       player.pictureIndex, player.colorIndex);
}

void NetworkSystem::OnPlayerDisconnected(PlayerNetworkId id)
{
    if (id == migration.GetPlan().newServerPlayerNetworkId)
        migration.SendUpdate();
    if (!game.IsGameRunning())
        return game.GetCommands().GetLobby().RemoveLeavingPlayer(id);
    if (id == gameClient.GetPlayerNetworkId())
        return;

    const int slot = FindSlotOfNetworkId(id);
    if (slot < 0)
        return;
    game.GetGalaxy().GetPlayerSystem().SetSlotNetworkPlayerId(slot, invalidPlayerNetworkId);
    InGamePlayerDisconnectedCommand left;
    left.Set(slot, false);
    game.GetCommands().SendCommand(left);
}

int NetworkSystem::FindSlotOfNetworkId(PlayerNetworkId id) const
{
    if (id == invalidPlayerNetworkId)
        return -1;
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
    StringSystem& strings = StringSystem::Get();
    const DynamicString title(strings.GetString(u"IDS_MESSAGEWINDOW_TITLETEXT_NETWORKERROR"));
    notices.ShowMessageWindow(title, strings.GetString(textId));
}

void NetworkSystem::CustomGameClientImpl::OnGameInfo()
{
    if (owner.game.IsGameRunning() || owner.session.sessionKind != SessionKind::LanClient)
        return;
    // The password that the player gave goes with the request; a game without one takes any.
    owner.SendJoinRequest({}, owner.session.password, true);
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
    owner.game.GetCommands().ReceiveCommandData(bytes, CommandOrigin::FromClient(owner.FindSlotOfNetworkId(sender)));
}

void NetworkSystem::CustomGameServerImpl::OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player)
{
    owner.OnPlayerJoined(id, player);
}

} // namespace Velk

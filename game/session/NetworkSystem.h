#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/net/transport/discovery/GameBroadcastServer.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/lobby/NOXClientImpl.h"
#include "game/net/transport/lobby/records/GameReport.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/Game.h"
#include "game/session/ServerMigration.h"
#include "game/session/SessionScreens.h"

#include <cstdint>

namespace Velk
{

/// The kind of session that this peer is in.
enum class SessionKind
{
    None = -1,
    LanHostNewGame,
    LanHostLoadedGame,
    LanClient,
    OnlineHostNewGame,
    OnlineHostLoadedGame,
    OnlineClient
};

/// The lobby that the game is in: what it will start, and the state of hosting or joining it.
struct SessionSetup
{
    bool IsHostKind() const;

    GalaxySetup galaxySetup;
    PlayerSetup playerSetup;
    SessionKind sessionKind = SessionKind::None;
    FixedString<256> password; ///< The host's own client joins with it; then it is emptied.
    bool lobbyDisconnectExpected = false;
    bool isFriendOfHost = false;
    int pendingCreateRequest = -1;
    FixedString<256> savedChatChannel;
};

/// The summary of a game's slots and options as the online lobby service lists it.
CustomGameSummary ToCustomGameSummary(const PlayerSetupSummary& summary);

/// The game's connections in a network session: the game client that every peer has, the game server of the host,
/// the online lobby's client with its relay, and the hand-over of the server role. It takes a session from hosting or
/// joining through the lobby and the game to its end, and is the lobby's game.
class NetworkSystem final : public GameNetwork, public LobbyGame
{
public:
    /// The game, the notices and the screens are borrowed; without screens nothing is shown of the lobby.
    NetworkSystem(Game& game, GameNotices& notices, SessionScreens* screens = nullptr);
    ~NetworkSystem() override;

    NetworkSystem(const NetworkSystem&) = delete;
    NetworkSystem& operator=(const NetworkSystem&) = delete;

    /// Disconnects the client, stops the server and leaves the online lobby.
    void Shutdown();

    /// At the game's start-up: the player's theme, picture and colour that are not chosen yet are drawn, and kept.
    static void InitPlayerProfile();

    // Hosting and joining.

    /// The host: starts the game server on "GameHostPort" and joins it with its own client, or joins through the
    /// online lobby's relay. False, after a report, when the server cannot start: nothing then connects or announces.
    bool HostSession(StringView password, const GalaxySetup& galaxySetup, StringView gameName,
                     const PlayerSetup& playerSetup, SessionKind kind, bool announceOnLan = false,
                     bool viaLobbyRelay = false);

    /// A LAN client: connects to the host, and asks to join once the game info has come.
    void JoinLanSession(const EndPoint& host);

    /// An online client: connects both of the host's end points and keeps the first that answers, or joins through
    /// the online lobby's relay.
    void JoinOnlineSession(StringView gameName, bool viaLobbyRelay, const EndPoint& publicEndPoint,
                           const EndPoint& privateEndPoint);

    /// The join request: the selected player of the online lobby, or the "PlayerName" setting, and the player's
    /// chosen theme, picture and colour.
    void SendJoinRequest(StringView gameName, StringView password, bool isFriendOfHost);

    /// Ends the session: stops the server, disconnects, and returns to the setup or online lobby screen.
    void LeaveSession();

    /// Leaves the online lobby with whatever custom game this peer hosts or joins: the game's connections close, and
    /// no screen opens.
    void LeaveOnlineLobby();

    /// The host: every open slot closes, and every peer starts the game from the setup and the simulation's random
    /// stream.
    void SendStartGameCommand();
    bool StartHostedGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) override;
    StringView GetLobbyPlayerName() const override;

    /// The single-player lobby, showing the galaxy and the options of the setup.
    void ShowSinglePlayerLobby(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup);

    /// A client: the host's galaxy must be one that this peer can build. False, after a report and a disconnection,
    /// when its saved game or scenario is missing here or differs from the host's.
    bool ApplyGalaxyCreationInfo(const GalaxySetup& setup, int scenarioFileCheckSum);

    /// The player leaves the running game: the session ends and the game pauses. A preview or a tutorial returns to
    /// the front end at once; any other game shows its statistics, where there are screens to show them on.
    void ExitGameToFrontEnd() override;

    /// The player has left the running game and no screen took it over, as in a game that the program started
    /// without its menus: whoever runs the frames ends the game. Cleared when a game starts.
    bool IsGameLeftWithoutScreens() const { return isGameLeftWithoutScreens; }

    /// Ends the running game and opens the screen.
    void ShowFrontEndScreen(SessionScreen screen);

    /// The local player's result of the running game, for the online lobby; not filled without a local player.
    GameReport BuildGameReport() const;

    SessionSetup& GetSessionSetup() { return session; }
    GameClient& GetGameClient() { return gameClient; }
    const GameClient& GetGameClient() const { return gameClient; }
    GameServer& GetGameServer() { return gameServer; }
    const GameServer& GetGameServer() const { return gameServer; }
    NOXClient& GetLobbyClient() { return lobbyClient; }
    ServerMigration& GetMigration() { return migration; }
    const ServerMigration& GetMigration() const { return migration; }
    const GameBroadcastServer& GetLanAnnouncement() const { return lanAnnouncement; }

    // What the game asks of its connection.

    void Update() override;
    ClientConnectionState GetConnectionState() const override { return gameClient.GetConnectionState(); }
    bool SendCommandBytes(std::span<const std::uint8_t> message, bool toAll) override;
    bool IsHost() const override { return gameServer.IsListening() || IsRelayHost(); }
    int GetHostSlot() const override;
    bool IsMigrating() const override { return migration.IsMigrating(); }
    bool IsServerRunning() const override { return gameServer.IsListening() || IsRelayHost(); }

    /// This peer's client connects or is connected, or it runs a server: what sets a session up stays as it is.
    bool IsHostingOrJoining() const
    {
        const ClientConnectionState state = GetConnectionState();
        return state == ClientConnectionState::Connecting || state == ClientConnectionState::Connected ||
               IsServerRunning();
    }
    std::uint32_t GetLocalNetworkId() const override { return gameClient.GetPlayerNetworkId(); }
    float GetPlayerLatency(std::uint32_t networkId) const override { return gameServer.GetPlayerLatency(networkId); }
    bool HasClientWithPlayerId(std::uint32_t networkId) const override
    {
        return gameServer.HasClientWithPlayerId(networkId);
    }
    void DropPlayer(std::uint32_t networkId) override { gameServer.DisconnectPlayer(networkId); }
    void UpdateMigration() override;
    void ResetSession() override;
    void TakeMigrationPlan(const GameServerMigration& plan) override { migration.TakePlan(plan); }
    void OnStartGameExecuted() override;

    // What the lobby asks of the game.

    LobbyPeer GetPeer() const override;
    GameOptions GetGameOptions() const override;
    void SetGameOptions(const GameOptions& options) override;
    GalaxySetup GetGalaxyCreationInfo() const override { return session.galaxySetup; }
    int GetScenarioFileChecksum() const override;
    void SetGalaxyCreationInfo(const GalaxySetup& setup, int scenarioFileChecksum) override;
    ExeStats GetExeStats() const override;
    HostExeInfo GetHostExeInfo() const override;
    bool DoesSavedGameExist(StringView name) const override;
    void LeaveSession(StringView title, StringView message) override;
    void SendCustomGameSettings(const PlayerSetupSummary& summary) override;

    // The session's answers to its connections' events.

    void OnConnectedToGameServer(StringView gameName);
    void OnDisconnectedFromGameServer(int code);
    void OnJoinAnswer(JoinResult result, StringView gameName);
    bool CanPlayerJoin(StringView name, bool isFriendOfHost) const;
    void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player);
    void OnPlayerDisconnected(PlayerNetworkId id);
    void OnLobbyDisconnected();

    /// The lobby slot that holds the network id: that of the running game, or of the lobby between games; -1 for
    /// none.
    int FindSlotOfNetworkId(PlayerNetworkId id) const;

    Game& GetGame() const { return game; }
    GameNotices& GetNotices() const { return notices; }
    SessionScreens& GetScreens() const { return *screens; }

    /// The text of the string id, shown in the message window under the network error title.
    void ShowNetworkError(StringView textId) const;

    /// The texts of the two string ids, shown in the message window as its title and its text.
    void ShowMessage(StringView titleId, StringView textId) const;

private:
    class CustomGameClientImpl final : public GameClientImpl
    {
    public:
        explicit CustomGameClientImpl(NetworkSystem& owner) : owner(owner) {}

        void OnConnected() override { owner.OnConnectedToGameServer({}); }
        void OnDisconnected(int code) override { owner.OnDisconnectedFromGameServer(code); }
        void OnGameInfo() override;
        void OnJoinAnswer(JoinResult result) override;
        void OnCommandData(ByteSpan bytes) override;

    private:
        NetworkSystem& owner;
    };

    class CustomGameServerImpl final : public GameServerImpl
    {
    public:
        explicit CustomGameServerImpl(NetworkSystem& owner) : owner(owner) {}

        void OnServerStopped() override { owner.lanAnnouncement.Close(); }
        bool CanJoin(const Socket& connection, const JoiningPlayer& player) override;
        bool CanRejoin(const Socket& connection, PlayerNetworkId id) override;
        void OnCommandData(PlayerNetworkId sender, ByteSpan bytes) override;
        void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player) override;
        void OnPlayerDisconnected(PlayerNetworkId id) override { owner.OnPlayerDisconnected(id); }

    private:
        NetworkSystem& owner;
    };

    class CustomNOXClientImpl final : public NOXClientImpl
    {
    public:
        explicit CustomNOXClientImpl(NetworkSystem& owner) : owner(owner) {}

        int GetGameHostPort() const override;
        void OnConnected() override { owner.GetScreens().OnLobbyConnected(); }
        void OnDisconnected(int /*code*/, StringView /*text*/) override { owner.OnLobbyDisconnected(); }
        void OnWrongVersion() override;
        void OnLoginResult(LoginResult result) override;
        void OnPlayersChanged() override { owner.GetScreens().RefreshAccountPlayers(); }
        void OnAddPlayerResult(AddPlayerResult result) override;
        void OnFriendsChanged() override { owner.GetScreens().RefreshFriends(); }
        void OnAddFriendResult(AddFriendResult result) override;
        void OnPlayerInfoAnswer(const NOXPlayerInfo& info) override { owner.GetScreens().TakePlayerInfo(info); }
        void OnPlayerInfoChanged(const NOXPlayerInfo& previous, const NOXPlayerInfo& current, bool isInitial) override;
        void OnChannelJoined(StringView channel) override { owner.GetScreens().ShowChannel(channel); }
        void OnChannelMemberChanged(StringView name, bool hasJoined) override
        {
            owner.GetScreens().ChangeChannelMember(name, hasJoined);
        }
        void OnChatMessage(StringView sender, StringView text, LobbyChatKind chatKind) override;
        void OnCustomGamesChanged() override { owner.GetScreens().RefreshCustomGames(); }
        void OnCreateCustomGameResult(CreateCustomGameResult result, bool onProxyServer) override;
        void OnJoinCustomGameResult(JoinCustomGameResult result, bool isFriendOfHost) override;
        void OnConnectToGameHost(StringView gameName, bool viaProxy, const EndPoint& publicEndPoint,
                                 const EndPoint& privateEndPoint) override
        {
            owner.JoinOnlineSession(gameName, viaProxy, publicEndPoint, privateEndPoint);
        }
        bool OnProxyJoinRequest(PlayerNetworkId connectionId, const JoiningPlayer& player) override;
        void OnProxyJoinAnswer(PlayerNetworkId networkId, StringView name, JoinResult result) override;
        void OnCommandData(ByteSpan bytes) override;
        void OnProxyDropped() override;
        void OnProxyPlayerLeft(PlayerNetworkId networkId) override;

    private:
        /// The message window, under the title, with the text of the string id.

        NetworkSystem& owner;
    };

    bool IsLobbyRelaySet() const { return gameClient.GetRelay() == &lobbyClient; }

    /// A host whose session runs through the relay grants the ticks without a game server of its own.
    bool IsRelayHost() const { return IsLobbyRelaySet() && session.IsHostKind(); }

    /// The online lobby's chat channel that the player was in before the game's own.
    void ReturnToSavedChatChannel();

    Game& game;
    GameNotices& notices;
    CustomGameClientImpl gameClientCallbacks{*this};
    CustomGameServerImpl gameServerCallbacks{*this};
    CustomNOXClientImpl lobbyCallbacks{*this};
    SessionScreens inertScreens;
    SessionScreens* screens;
    GameClient gameClient{gameClientCallbacks};
    GameServer gameServer{gameServerCallbacks};
    NOXClient lobbyClient{lobbyCallbacks};
    GameBroadcastServer lanAnnouncement;
    ServerMigration migration{*this};
    SessionSetup session;
    bool isLeavingSession = false;
    bool isGameLeftWithoutScreens = false;
};

} // namespace Velk

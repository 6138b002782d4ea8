#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/Game.h"
#include "game/session/ServerMigration.h"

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

/// The game's connections in a network session: the game client that every peer has, the game server of the host,
/// and the hand-over of the server role. It takes a session from hosting or joining through the lobby and the game
/// to its end.
class NetworkSystem final : public GameNetwork
{
public:
    /// The game and the notices are borrowed. The game's commands are carried by this system once it is set.
    NetworkSystem(Game& game, GameNotices& notices);
    ~NetworkSystem() override;

    NetworkSystem(const NetworkSystem&) = delete;
    NetworkSystem& operator=(const NetworkSystem&) = delete;

    /// Disconnects the client and stops the server.
    void Shutdown();

    /// At the game's start-up: the player's theme, picture and colour that are not chosen yet are drawn, and kept.
    static void InitPlayerProfile();

    // Hosting and joining.

    /// The host: starts the game server on "GameHostPort" and joins it with its own client. False, after a report,
    /// when the server cannot start: nothing then connects.
    bool HostSession(StringView password, const GalaxySetup& galaxySetup, StringView gameName,
                     const PlayerSetup& playerSetup, SessionKind kind);

    /// A LAN client: connects to the host, and asks to join once the game info has come.
    void JoinLanSession(const EndPoint& host);

    /// The join request: the "PlayerName" setting and the player's chosen theme, picture and colour.
    void SendJoinRequest(StringView gameName, StringView password, bool isFriendOfHost);

    /// Ends the session: stops the server and disconnects.
    void LeaveSession();

    /// The host: every open slot closes, and every peer starts the game from the setup and the simulation's random
    /// stream.
    void SendStartGameCommand();
    void StartHostedGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup);

    /// A client: the host's galaxy must be one that this peer can build. False, after a report and a disconnection,
    /// when its saved game or scenario is missing here or differs from the host's.
    bool ApplyGalaxyCreationInfo(const GalaxySetup& setup, int scenarioFileCheckSum);

    SessionSetup& GetSessionSetup() { return session; }
    GameClient& GetGameClient() { return gameClient; }
    GameServer& GetGameServer() { return gameServer; }
    ServerMigration& GetMigration() { return migration; }

    // What the game asks of its connection.

    void Update() override;
    ClientConnectionState GetConnectionState() const override { return gameClient.GetConnectionState(); }
    bool SendCommandBytes(std::span<const std::uint8_t> message, bool toAll) override;
    bool IsHost() const override { return gameServer.IsListening(); }
    int GetHostSlot() const override;
    bool IsMigrating() const override { return migration.IsMigrating(); }
    bool IsServerRunning() const override { return gameServer.IsListening(); }
    std::uint32_t GetLocalNetworkId() const override { return gameClient.GetPlayerNetworkId(); }
    float GetPlayerLatency(std::uint32_t networkId) const override { return gameServer.GetPlayerLatency(networkId); }
    bool HasClientWithPlayerId(std::uint32_t networkId) const override
    {
        return gameServer.HasClientWithPlayerId(networkId);
    }
    void UpdateMigration() override;
    void ResetSession() override;
    void TakeMigrationPlan(const GameServerMigration& plan) override { migration.TakePlan(plan); }

    // The session's answers to its connections' events.

    void OnConnectedToGameServer(StringView gameName);
    void OnDisconnectedFromGameServer(int code);
    void OnJoinAnswer(JoinResult result, StringView gameName);
    bool CanPlayerJoin(StringView name, bool isFriendOfHost) const;
    void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player);
    void OnPlayerDisconnected(PlayerNetworkId id);

    /// The lobby slot that holds the network id: that of the running game, or of the lobby between games; -1 for
    /// none.
    int FindSlotOfNetworkId(PlayerNetworkId id) const;

    Game& GetGame() const { return game; }
    GameNotices& GetNotices() const { return notices; }

    /// The text of the string id, shown in the message window under the network error title.
    void ShowNetworkError(StringView textId) const;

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

        void OnServerStopped() override {}
        bool CanJoin(const Socket& connection, const JoiningPlayer& player) override;
        bool CanRejoin(const Socket& connection, PlayerNetworkId id) override;
        void OnCommandData(PlayerNetworkId sender, ByteSpan bytes) override;
        void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player) override;
        void OnPlayerDisconnected(PlayerNetworkId id) override { owner.OnPlayerDisconnected(id); }

    private:
        NetworkSystem& owner;
    };

    Game& game;
    GameNotices& notices;
    CustomGameClientImpl gameClientCallbacks{*this};
    CustomGameServerImpl gameServerCallbacks{*this};
    GameClient gameClient{gameClientCallbacks};
    GameServer gameServer{gameServerCallbacks};
    ServerMigration migration{*this};
    SessionSetup session;
};

} // namespace Velk

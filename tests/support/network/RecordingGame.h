#pragma once

// A game server and a game client whose games do nothing but remember what they hear.

#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "tests/support/network/RawBytes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// Events as short texts, such as "joined 1".
class EventLog
{
public:
    /// Those since the last call.
    std::vector<std::string> TakeEvents();

    /// Runs inside each event, once it is logged.
    std::function<void(std::string_view event)> onEvent;

protected:
    void Log(const std::string& event);

private:
    std::vector<std::string> events;
};

class RecordingHost final : public EventLog, private GameServerImpl
{
public:
    GameServer server{*this};
    bool admitsPlayers = true;
    std::vector<JoiningPlayer> joinedPlayers;
    std::vector<RawBytes> commands;

private:
    void OnServerStopped() override { Log("stopped"); }
    bool CanJoin(const Socket& connection, const JoiningPlayer& player) override;
    bool CanRejoin(const Socket& connection, PlayerNetworkId id) override;
    void OnCommandData(PlayerNetworkId sender, ByteSpan bytes) override;
    void OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player) override;
    void OnPlayerDisconnected(PlayerNetworkId id) override;
};

class RecordingGuest final : public EventLog, private GameClientImpl
{
public:
    /// Connects to a server on loopback, asks to join and pumps until it has the answer.
    std::optional<JoinResult> Join(int port, StringView password = {});

    GameClient client{*this};
    std::optional<JoinResult> joinResult;
    std::vector<RawBytes> commands;

private:
    void OnConnected() override { Log("connected"); }
    void OnDisconnected(int code) override;
    void OnGameInfo() override { Log("game info"); }
    void OnJoinAnswer(JoinResult result) override;
    void OnCommandData(ByteSpan bytes) override;
};

} // namespace Velk

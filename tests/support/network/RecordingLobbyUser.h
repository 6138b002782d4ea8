/*
 * Lets a test stand in for the game that uses a lobby client. The class implements the client's
 * callback interface and passes itself to the client it owns, so what the client reports ends up
 * in the inherited log. A test drives the public client, sets the public fields to steer the
 * answers, and reads the log afterwards. The interface is a private base and the handlers are
 * private, so a test does not call them directly.
 */
#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/lobby/NOXClientImpl.h"
#include "tests/support/network/RawBytes.h"
#include "tests/support/network/RecordingGame.h"

#include <cstdint>
#include <vector>

namespace Velk
{

/// A lobby client whose game does nothing but remember what it hears.
class RecordingLobbyUser final : public EventLog, private NOXClientImpl
{
public:
    // Declared first, so it is constructed before the fields below and destroyed after them.
    // Callbacks that use those fields must not come from its constructor or destructor.
    NOXClient client{*this};
    // Read anew whenever the client asks, so a change counts from the next question on.
    int gameHostPort = anyFreePort;
    // The answer to every proxy join request; players are refused until a test sets it to true.
    bool admitsPlayers = false;
    // Oldest first, one entry for each command received.
    std::vector<RawBytes> commands;

private:
    // Formats with the engine's text type and converts the result to UTF-8 for the log: "left %s"
    // with the channel Lobby is logged as "left Lobby".
    void Note(FormatText format, const auto&... arguments) { Log(ToUtf8(Format(format, arguments...))); }

    // The one override that leaves no line in the log.
    int GetGameHostPort() const override { return gameHostPort; }
    void OnConnecting(const EndPoint& server) override;
    void OnConnected() override;
    void OnDisconnected(int code, StringView text) override;
    void OnWrongVersion() override;
    void OnLoggingIn(StringView account, StringView password) override;
    void OnLoginResult(LoginResult result) override;
    void OnPlayersChanged() override;
    void OnAddPlayerResult(AddPlayerResult result) override;
    void OnSelectedPlayerChanged() override;
    void OnFriendsChanged() override;
    void OnAddFriendResult(AddFriendResult result) override;
    void OnPlayerInfoAnswer(const NOXPlayerInfo& info) override;
    void OnPlayerInfoChanged(const NOXPlayerInfo& previous, const NOXPlayerInfo& current, bool isInitial) override;
    void OnChannelJoined(StringView channel) override;
    void OnChannelLeft(StringView channel) override;
    void OnChannelMemberChanged(StringView name, bool hasJoined) override;
    void OnChatMessage(StringView sender, StringView text, LobbyChatKind chatKind) override;
    void OnFindingMatchedGameEnded() override;
    void OnSettingUpMatchedGameServer(std::uint32_t value) override;
    void OnWaitingForMatchedGameServer(std::uint32_t value) override;
    void OnMatchedGameNotice(std::uint32_t value) override;
    void OnMatchedGameEnded() override;
    void OnCustomGamesChanged() override;
    void OnCustomGameSettingsChanged(int gameIndex) override;
    void OnCreateCustomGameResult(CreateCustomGameResult result, bool onProxyServer) override;
    void OnJoinCustomGameResult(JoinCustomGameResult result, bool isFriendOfHost) override;
    void OnConnectToGameHost(StringView gameName, bool viaProxy, const EndPoint& publicEndPoint,
                             const EndPoint& privateEndPoint) override;
    bool OnProxyJoinRequest(PlayerNetworkId connectionId, const JoiningPlayer& player) override;
    void OnProxyJoinAnswer(PlayerNetworkId networkId, StringView name, JoinResult result) override;
    void OnCommandData(ByteSpan bytes) override;
    void OnProxyDropped() override;
    void OnProxyPlayerLeft(PlayerNetworkId networkId) override;
};

} // namespace Velk

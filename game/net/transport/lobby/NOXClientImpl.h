#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/wire/Bytes.h"

#include <cstdint>

namespace Velk
{

struct NOXPlayerInfo;

/// What the game does on the events of its NOXClient; by default nothing. The client has updated its own state by then.
/// An event may send requests, disconnect the client or connect it anew. Its arguments are valid only during the call.
class NOXClientImpl
{
public:
    virtual ~NOXClientImpl() = default;

    /// The port whose reachability is to be tested.
    virtual int GetGameHostPort() const = 0;

    // The connection.

    virtual void OnConnecting(const EndPoint& /*server*/) {}
    virtual void OnConnected() {}

    /// The code is 0 and the text empty unless no connection could be made.
    virtual void OnDisconnected(int /*code*/, StringView /*text*/) {}

    /// OnDisconnected follows.
    virtual void OnWrongVersion() {}

    // The account and its players.

    /// The password must be neither logged nor shown.
    virtual void OnLoggingIn(StringView /*account*/, StringView /*password*/) {}
    virtual void OnLoginResult(LoginResult /*result*/) {}
    virtual void OnPlayersChanged() {}
    virtual void OnAddPlayerResult(AddPlayerResult /*result*/) {}
    virtual void OnSelectedPlayerChanged() {}

    // Friends and chat.

    virtual void OnFriendsChanged() {}
    virtual void OnAddFriendResult(AddFriendResult /*result*/) {}
    virtual void OnPlayerInfoAnswer(const NOXPlayerInfo& /*info*/) {}

    /// The previous record is empty for a player not heard of before. An initial one is part of a batch, and no news.
    virtual void OnPlayerInfoChanged(const NOXPlayerInfo& /*previous*/, const NOXPlayerInfo& /*current*/,
                                     bool /*isInitial*/)
    {}

    virtual void OnChannelJoined(StringView /*channel*/) {}
    virtual void OnChannelLeft(StringView /*channel*/) {}

    /// With an empty name, the whole list was cleared.
    virtual void OnChannelMemberChanged(StringView /*name*/, bool /*hasJoined*/) {}
    virtual void OnChatMessage(StringView /*sender*/, StringView /*text*/, LobbyChatKind /*chatKind*/) {}

    // Matched games.

    virtual void OnFindingMatchedGameEnded() {}
    virtual void OnSettingUpMatchedGameServer(std::uint32_t /*value*/) {}
    virtual void OnWaitingForMatchedGameServer(std::uint32_t /*value*/) {}
    virtual void OnMatchedGameNotice(std::uint32_t /*value*/) {}
    virtual void OnMatchedGameEnded() {}

    // Custom games.

    /// Not raised for a disconnection, although that empties the list too.
    virtual void OnCustomGamesChanged() {}
    virtual void OnCustomGameSettingsChanged(int /*gameIndex*/) {}
    virtual void OnCreateCustomGameResult(CreateCustomGameResult /*result*/, bool /*onProxyServer*/) {}
    virtual void OnJoinCustomGameResult(JoinCustomGameResult /*result*/, bool /*isFriendOfHost*/) {}
    virtual void OnConnectToGameHost(StringView /*gameName*/, bool /*viaProxy*/, const EndPoint& /*publicEndPoint*/,
                                     const EndPoint& /*privateEndPoint*/)
    {}

    // The relay.

    /// At the host. Returns whether the player is admitted, with the connection's id for a network id.
    virtual bool OnProxyJoinRequest(PlayerNetworkId /*connectionId*/, const JoiningPlayer& /*player*/) { return false; }
    virtual void OnProxyJoinAnswer(PlayerNetworkId /*networkId*/, StringView /*name*/, JoinResult /*result*/) {}
    virtual void OnCommandData(ByteSpan /*bytes*/) {}

    /// The host has dropped this player.
    virtual void OnProxyDropped() {}

    /// At the host.
    virtual void OnProxyPlayerLeft(PlayerNetworkId /*networkId*/) {}
};

} // namespace Velk

/*
 * Defines the requests as plain structs, each with a kind constant and a Describe that hands its
 * fields to a WireFields in wire order. Requests that are empty, hold one value, one name or raw
 * bytes are aliases of templates; the others have a struct of their own. One Describe serves both
 * writing and reading, so a field added there changes both ends at once. The kind is not part of
 * what Describe lays out.
 */
#pragma once

// What a client sends to the lobby service. The two directions number their kinds apart.

#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/lobby/messages/MessageShapes.h"
#include "game/net/transport/lobby/records/CustomGameListFilter.h"
#include "game/net/transport/lobby/records/GameReport.h"
#include "game/net/transport/lobby/records/NOXCustomGameInfo.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/wire/WireFields.h"

#include <cstdint>

namespace Velk::LobbyRequests
{

// A default Version message carries 0, not this number, so the sender has to put it in.
constexpr std::uint32_t protocolVersion = 15;

// These numbers travel, so each is written out. The gaps matter: if the compiler counted from
// Version = 0, Login would become 1 instead of 2, and every later kind would shift too.
enum class Kind : std::uint32_t
{
    Version = 0,
    Login = 2,
    AddPlayer = 4,
    RemovePlayer = 5,
    SelectPlayer = 6,
    LeaveLobby = 8,
    MatchedGameReport = 11,
    JoinChannel = 12,
    Chat = 13,
    AddFriend = 14,
    RemoveFriend = 15,
    HostCustomGame = 16,
    CustomGameSettings = 17,
    JoinCustomGame = 18,
    CustomGameReport = 19,
    QueryCustomGames = 20,
    HostTestPort = 21,
    KeepAliveEcho = 22,
    PlayerInfo = 23,
    HostTest = 24,
    ChangeAccount = 25,
    ProxyJoin = 100,
    ProxyJoinAnswer = 101,
    CommandData = 102,
    DropProxyPlayer = 103
};

/// One name, padded to a multiple of four bytes.
template<Kind RequestKind>
struct NameRequest
{
    // As a template argument, the kind makes AddPlayer and RemovePlayer distinct types, though
    // their layout is the same.
    static constexpr Kind kind = RequestKind;

    void Describe(WireFields& wire)
    {
        wire(name);
        wire.Align();
    }

    WireName name;
};

using Version = ValueMessage<Kind::Version, std::uint32_t>;
using KeepAliveEcho = ValueMessage<Kind::KeepAliveEcho, KeepAliveValue>;
using LeaveLobby = EmptyMessage<Kind::LeaveLobby>;

// The account and its players.

struct Login
{
    static constexpr Kind kind = Kind::Login;
    void Describe(WireFields& wire);

    EndPoint localEndPoint; ///< Tells the service the client's private address.
    WireName account;
    WireName password;
};

/// An empty field is left as it is.
struct ChangeAccount
{
    static constexpr Kind kind = Kind::ChangeAccount;
    void Describe(WireFields& wire);

    WireName newPassword;
    FixedString<101> newEmailAddress;
};

using AddPlayer = NameRequest<Kind::AddPlayer>;
using RemovePlayer = NameRequest<Kind::RemovePlayer>;
using SelectPlayer = NameRequest<Kind::SelectPlayer>;

// Friends and chat.

using AddFriend = NameRequest<Kind::AddFriend>;
using RemoveFriend = NameRequest<Kind::RemoveFriend>;
using PlayerInfo = NameRequest<Kind::PlayerInfo>;
using JoinChannel = NameRequest<Kind::JoinChannel>;

// The target is written whatever the audience is, so the layout does not depend on it.
struct Chat
{
    static constexpr Kind kind = Kind::Chat;
    void Describe(WireFields& wire);

    LobbyChatText text;
    WireName target;
    LobbyChatAudience audience = LobbyChatAudience::Channel;
};

// Games.

using HostCustomGame = ValueMessage<Kind::HostCustomGame, NOXCustomGameInfo>;
using CustomGameReport = ValueMessage<Kind::CustomGameReport, GameReport>;
using MatchedGameReport = ValueMessage<Kind::MatchedGameReport, GameReport>;
using HostTest = EmptyMessage<Kind::HostTest>;
using HostTestPort = ValueMessage<Kind::HostTestPort, int>;

// Sends the same summary layout that ends HostCustomGame, so a change to DescribeCustomGameSummary
// alters both messages. It has no field to say which game is meant.
struct CustomGameSettings
{
    static constexpr Kind kind = Kind::CustomGameSettings;
    void Describe(WireFields& wire);

    CustomGameSummary summary;
};

// The password is sent even when empty, which is how a game without one is marked.
struct JoinCustomGame
{
    static constexpr Kind kind = Kind::JoinCustomGame;
    void Describe(WireFields& wire);

    WireName gameName;
    WireName password;
};

// As built, it asks for every game: the name is empty and the filter lets all through.
struct QueryCustomGames
{
    static constexpr Kind kind = Kind::QueryCustomGames;
    void Describe(WireFields& wire);

    WireName gameName; ///< Empty for every game.
    CustomGameListFilter filter;
};

// The relay.

struct ProxyJoin
{
    static constexpr Kind kind = Kind::ProxyJoin;
    void Describe(WireFields& wire);

    WireName gameName;
    JoiningPlayer player;
};

// The defaults refuse: an answer sent without being filled in carries an invalid id and Refused,
// so a join succeeds only when someone sets both.
struct ProxyJoinAnswer
{
    static constexpr Kind kind = Kind::ProxyJoinAnswer;
    void Describe(WireFields& wire);

    PlayerNetworkId connectionId = invalidPlayerNetworkId;
    JoinResult result = JoinResult::Refused;
};

using CommandData = BytesMessage<Kind::CommandData>;
using DropProxyPlayer = ValueMessage<Kind::DropProxyPlayer, PlayerNetworkId>;

} // namespace Velk::LobbyRequests

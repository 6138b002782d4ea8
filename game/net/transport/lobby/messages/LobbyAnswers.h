/*
 * Defines one type for each kind of message from the service, pairing a constant kind with the
 * fields it carries. Messages with no value or a single one are aliases of the shapes in
 * MessageShapes.h, and the three name lists share one template. The other structs declare a
 * Describe, defined in LobbyAnswers.cpp, that gives their layout. The kind is not among the
 * described fields, so it has to be known before a message's type can be chosen.
 */
#pragma once

// What the lobby service sends to a client, asked or unasked. No padding is needed after a message's last field.

#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/lobby/messages/MessageShapes.h"
#include "game/net/transport/lobby/records/NOXCustomGameInfo.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/wire/WireFields.h"

#include <cstdint>

namespace Velk::LobbyAnswers
{

// These numbers travel, so an entry must keep its value when others are added or moved. They are
// not contiguous: 2 is not used here, and the relay's messages start at 100.
enum class Kind : std::uint32_t
{
    WrongVersion = 1,
    Login = 3,
    AddPlayer = 4,
    PlayerListChange = 5,
    SelectedPlayer = 6,
    AddFriend = 7,
    FriendListChange = 8,
    FindingMatchedGameEnded = 9,
    SettingUpMatchedGameServer = 10,
    WaitingForMatchedGameServer = 11,
    MatchedGameNotice = 12,
    ChannelJoined = 13,
    ChannelLeft = 14,
    ChannelMemberChange = 15,
    Chat = 16,
    MatchedGameEnded = 17,
    CustomGameListChange = 18,
    CustomGameSettings = 19,
    CreateCustomGame = 20,
    JoinCustomGame = 21,
    ConnectToGameHost = 22,
    LobbyStatus = 23,
    StartHostTest = 24,
    EndHostTest = 25,
    KeepAlive = 26,
    PlayerInfo = 27,
    PlayerInfoChange = 28,
    ProxyJoinRequest = 100,
    ProxyJoinAnswer = 101,
    CommandData = 102,
    ProxyDropped = 103,
    ProxyPlayerLeft = 104
};

// The kind is a template argument so that changes of players, friends and channel members are
// distinct types, although their fields are the same.
template<Kind ListKind>
struct NameListChange
{
    static constexpr Kind kind = ListKind;

    void Describe(WireFields& wire)
    {
        wire(name);
        // The operation starts aligned after the name; leaving this out would shift it.
        wire.Align();
        wire(operation);
    }

    WireName name;
    // NameList::Update returns false for this one even when the name was added, so there is
    // nothing to announce.
    NameListOperation operation = NameListOperation::AddSilently;
};

using WrongVersion = EmptyMessage<Kind::WrongVersion>;
using KeepAlive = ValueMessage<Kind::KeepAlive, KeepAliveValue>;

struct LobbyStatus
{
    static constexpr Kind kind = Kind::LobbyStatus;
    void Describe(WireFields& wire);

    HostCapability hostCapability = HostCapability::Unknown;
    int userCount = 0;
    int gamesAvailableCount = 0;
    int gamesStartedCount = 0;
};

// The account and its players.

using Login = ValueMessage<Kind::Login, LoginResult>;
using AddPlayer = ValueMessage<Kind::AddPlayer, AddPlayerResult>;
using PlayerListChange = NameListChange<Kind::PlayerListChange>;
using SelectedPlayer = ValueMessage<Kind::SelectedPlayer, WireName>;

// Friends and chat.

using AddFriend = ValueMessage<Kind::AddFriend, AddFriendResult>;
using FriendListChange = NameListChange<Kind::FriendListChange>;
using PlayerInfo = ValueMessage<Kind::PlayerInfo, NOXPlayerInfo>;
using ChannelJoined = ValueMessage<Kind::ChannelJoined, WireName>;
using ChannelLeft = ValueMessage<Kind::ChannelLeft, WireName>;
using ChannelMemberChange = NameListChange<Kind::ChannelMemberChange>;

struct PlayerInfoChange
{
    static constexpr Kind kind = Kind::PlayerInfoChange;
    void Describe(WireFields& wire);

    NOXPlayerInfo info;
    // Passed on by NOXClientImpl::OnPlayerInfoChanged, where it tells a record that is part of a
    // batch from real news.
    bool isInitial = false;
};

struct Chat
{
    static constexpr Kind kind = Kind::Chat;
    void Describe(WireFields& wire);

    WireName sender;
    LobbyChatText text;
    LobbyChatKind chatKind = LobbyChatKind::FromServer;
};

// Matched games. What their values mean is the service's own affair.

using FindingMatchedGameEnded = EmptyMessage<Kind::FindingMatchedGameEnded>;
using SettingUpMatchedGameServer = ValueMessage<Kind::SettingUpMatchedGameServer, std::uint32_t>;
using WaitingForMatchedGameServer = ValueMessage<Kind::WaitingForMatchedGameServer, std::uint32_t>;
using MatchedGameNotice = ValueMessage<Kind::MatchedGameNotice, std::uint32_t>;
using MatchedGameEnded = EmptyMessage<Kind::MatchedGameEnded>;

// Custom games.

struct CustomGameListChange
{
    static constexpr Kind kind = Kind::CustomGameListChange;
    void Describe(WireFields& wire);

    NOXCustomGameInfo game;
    GameListOperation operation = GameListOperation::AddSilently;
};

// Carries the summary alone and not the whole game record, so the game is identified by its name,
// whereas the callback OnCustomGameSettingsChanged speaks of an index.
struct CustomGameSettings
{
    static constexpr Kind kind = Kind::CustomGameSettings;
    void Describe(WireFields& wire);

    WireName gameName;
    CustomGameSummary summary;
};

struct CreateCustomGame
{
    static constexpr Kind kind = Kind::CreateCustomGame;
    void Describe(WireFields& wire);

    CreateCustomGameResult result = CreateCustomGameResult::Success;
    bool onProxyServer = false;
};

struct JoinCustomGame
{
    static constexpr Kind kind = Kind::JoinCustomGame;
    void Describe(WireFields& wire);

    JoinCustomGameResult result = JoinCustomGameResult::Success;
    bool isFriendOfHost = false;
};

// Tells a joining client where the host is. Both end points are described whether or not the relay
// is used, so the layout does not depend on the flag.
struct ConnectToGameHost
{
    static constexpr Kind kind = Kind::ConnectToGameHost;
    void Describe(WireFields& wire);

    WireName gameName;
    bool viaProxy = false;
    EndPoint publicEndPoint;
    EndPoint privateEndPoint;
};

using StartHostTest = EmptyMessage<Kind::StartHostTest>;
using EndHostTest = EmptyMessage<Kind::EndHostTest>;

// The relay.

struct ProxyJoinRequest
{
    static constexpr Kind kind = Kind::ProxyJoinRequest;
    void Describe(WireFields& wire);

    // When the host admits the player, this same id becomes the player's network id, as
    // NOXClientImpl::OnProxyJoinRequest lays down.
    PlayerNetworkId connectionId = invalidPlayerNetworkId;
    JoiningPlayer player;
};

struct ProxyJoinAnswer
{
    static constexpr Kind kind = Kind::ProxyJoinAnswer;
    void Describe(WireFields& wire);

    PlayerNetworkId networkId = invalidPlayerNetworkId;
    WireName name;
    // Together with the invalid id above, an answer that was never filled in reads as a refusal
    // and not as an admission.
    JoinResult result = JoinResult::Refused;
};

using CommandData = BytesMessage<Kind::CommandData>;
using ProxyDropped = EmptyMessage<Kind::ProxyDropped>;
using ProxyPlayerLeft = ValueMessage<Kind::ProxyPlayerLeft, PlayerNetworkId>;

} // namespace Velk::LobbyAnswers

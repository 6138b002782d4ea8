#pragma once

// The records of the lobby protocol and the messages of the service, byte for byte. Results, operations and kinds of
// chat are the numbers that travel.

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/sockets/Addresses.h"
#include "tests/support/network/RawBytes.h"

namespace Velk::LobbyBytes
{

// What became of an entry, or of a list.

constexpr int addedSilently = 0;
constexpr int added = 1;
constexpr int removed = 2;
constexpr int cleared = 2;

/// A field of 21 units.
RawBytes Name(StringView name);

/// A header of that kind and the true size, then the fields.
RawBytes Message(int kind, const RawBytes& fields = {});

// Records.

struct Player
{
    RawBytes GetBytes() const;

    StringView name;
    bool isLoggedIn = true;
    StringView channel;
    float latency = 0.0f;
    StringView gameName;
    bool isGameStarted = false;
    RawBytes gameCounts = Words({0, 0, 0});
};

struct Summary
{
    RawBytes GetBytes() const;

    bool isSetUp = true;
    bool isInProgress = false;
    int humanCount = 1;
    int aiCount = 0;
    int availableCount = 1;
    int availableForFriendCount = 0;
    RawBytes options = Zeros(4) + Octets({1, 0, 0, 0}) + Words({1, 1, 1, 1, 1, 1});
};

struct Game
{
    RawBytes GetBytes() const;

    bool onProxyServer = false;
    int port = 6112;
    StringView name;
    StringView password;
    bool isNewGame = true;
    StringView scenarioOrFile;
    int hostOption = -1;
    Summary summary;
};

// The account and its players.

RawBytes WrongVersion();
RawBytes LoginAnswer(int result);
RawBytes AddPlayerAnswer(int result);
RawBytes PlayerListChange(StringView name, int operation);
RawBytes SelectedPlayer(StringView name);

// Friends and chat.

RawBytes AddFriendAnswer(int result);
RawBytes FriendListChange(StringView name, int operation);
RawBytes PlayerInfoAnswer(const Player& player);
RawBytes PlayerInfoChange(const Player& player, bool isInitial);
RawBytes ChannelJoined(StringView channel);
RawBytes ChannelLeft(StringView channel);
RawBytes ChannelMemberChange(StringView name, int operation);
RawBytes ChatLine(StringView sender, StringView text, int chatKind);

// Custom games.

RawBytes GameListChange(const Game& game, int operation);
RawBytes GameSettingsChange(StringView gameName, const Summary& summary);
RawBytes HostAnswer(int result, bool onProxyServer);
RawBytes JoinAnswer(int result, bool isFriendOfHost);
RawBytes ConnectToHost(StringView gameName, bool viaProxy, const EndPoint& publicEnd, const EndPoint& privateEnd);
RawBytes Status(int hostCapability, int userCount, int gamesAvailableCount, int gamesStartedCount);
RawBytes StartHostTest();
RawBytes EndHostTest();

// The relay.

/// With theme 5, picture 6 and colour 7.
RawBytes ProxyJoinRequest(int connectionId, StringView playerName, bool isFriendOfHost);
RawBytes ProxyJoinAnswer(int networkId, StringView name, int result);
RawBytes CommandData(const RawBytes& bytes);
RawBytes ProxyDropped();
RawBytes ProxyPlayerLeft(int networkId);

} // namespace Velk::LobbyBytes

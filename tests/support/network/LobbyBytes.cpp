/*
 * Builds each message of the lobby as one run of bytes: a word for the kind, a word for the size,
 * then the fields. The size counts the whole message, with the 8 bytes of those two words. Most
 * functions write it as a literal, so whoever changes a field must also change the size of every
 * message that carries it. Player, Summary and Game give only their fields, without a header, and
 * the message functions put them inside larger messages.
 */
#include "tests/support/network/LobbyBytes.h"

namespace Velk::LobbyBytes
{

RawBytes Name(StringView name)
{
    // At two bytes a unit this is 42 bytes, which the fixed sizes below count for each name.
    return TextField(name, 21);
}

RawBytes Message(int kind, const RawBytes& fields)
{
    // The one size that is computed: no fields give 8, and three bytes of fields give 11.
    return Words({kind, 8 + std::ssize(fields)}) + fields;
}

RawBytes Player::GetBytes() const
{
    // The fields take 42 + 2 + 42 + 2 + 4 + 42 + 2 + 12 = 148 bytes, so gameCounts must stay three
    // words long. With the header that is the 156 of PlayerInfoAnswer; the extra octet of
    // PlayerInfoChange makes 157.
    return Name(name) + Octets({isLoggedIn, 0}) + Name(channel) + Zeros(2) + FloatWord(latency) + Name(gameName) +
           Octets({isGameStarted, 0}) + gameCounts;
}

RawBytes Summary::GetBytes() const
{
    // Four flags, four words and 32 bytes of options make 52; options of another length would
    // break the sizes 104 and 204 below.
    return Octets({isSetUp, isInProgress, 0, 0}) +
           Words({humanCount, aiCount, availableCount, availableForFriendCount}) + options;
}

RawBytes Game::GetBytes() const
{
    // Comes to 192 bytes, 52 of them the summary; GameListChange adds the header and the operation
    // for 204.
    return Octets({onProxyServer, 0, 0, 0}) + Words({port}) + Name(name) + Name(password) + Octets({isNewGame, 0}) +
           Name(scenarioOrFile) + Words({hostOption}) + summary.GetBytes();
}

RawBytes WrongVersion()
{
    return Words({1, 8});
}

RawBytes LoginAnswer(int result)
{
    return Words({3, 12, result});
}

RawBytes AddPlayerAnswer(int result)
{
    return Words({4, 12, result});
}

RawBytes PlayerListChange(StringView name, int operation)
{
    // The two zeros bring the word after the 42-byte name to a multiple of four: 8 + 42 + 2 = 52,
    // and the operation ends at 56.
    return Words({5, 56}) + Name(name) + Zeros(2) + Words({operation});
}

RawBytes SelectedPlayer(StringView name)
{
    return Words({6, 50}) + Name(name);
}

RawBytes AddFriendAnswer(int result)
{
    return Words({7, 12, result});
}

RawBytes FriendListChange(StringView name, int operation)
{
    return Words({8, 56}) + Name(name) + Zeros(2) + Words({operation});
}

RawBytes PlayerInfoAnswer(const Player& player)
{
    return Words({27, 156}) + player.GetBytes();
}

RawBytes PlayerInfoChange(const Player& player, bool isInitial)
{
    return Words({28, 157}) + player.GetBytes() + Octets({isInitial});
}

RawBytes ChannelJoined(StringView channel)
{
    return Words({13, 50}) + Name(channel);
}

RawBytes ChannelLeft(StringView channel)
{
    return Words({14, 50}) + Name(channel);
}

RawBytes ChannelMemberChange(StringView name, int operation)
{
    return Words({15, 56}) + Name(name) + Zeros(2) + Words({operation});
}

RawBytes ChatLine(StringView sender, StringView text, int chatKind)
{
    // The text field has 201 units, or 402 bytes, so 8 + 42 + 402 + 4 gives 456.
    return Words({16, 456}) + Name(sender) + TextField(text, 201) + Words({chatKind});
}

RawBytes GameListChange(const Game& game, int operation)
{
    return Words({18, 204}) + game.GetBytes() + Words({operation});
}

RawBytes GameSettingsChange(StringView gameName, const Summary& summary)
{
    return Words({19, 104}) + Name(gameName) + Zeros(2) + summary.GetBytes();
}

RawBytes HostAnswer(int result, bool onProxyServer)
{
    return Words({20, 13, result}) + Octets({onProxyServer});
}

RawBytes JoinAnswer(int result, bool isFriendOfHost)
{
    return Words({21, 13, result}) + Octets({isFriendOfHost});
}

RawBytes ConnectToHost(StringView gameName, bool viaProxy, const EndPoint& publicEnd, const EndPoint& privateEnd)
{
    return Words({22, 68}) + Name(gameName) + Octets({viaProxy, 0}) + Words({publicEnd.port}) +
           RawBytes(publicEnd.address.octets) + Words({privateEnd.port}) + RawBytes(privateEnd.address.octets);
}

RawBytes Status(int hostCapability, int userCount, int gamesAvailableCount, int gamesStartedCount)
{
    return Words({23, 28}) + FloatWord(0.5f) +
           Words({hostCapability, userCount, gamesAvailableCount, gamesStartedCount});
}

RawBytes StartHostTest()
{
    return Words({24, 8});
}

RawBytes EndHostTest()
{
    return Words({25, 8});
}

RawBytes ProxyJoinRequest(int connectionId, StringView playerName, bool isFriendOfHost)
{
    return Words({100, 68, connectionId}) + Name(playerName) + Octets({isFriendOfHost, 0}) + Words({5, 6, 7});
}

RawBytes ProxyJoinAnswer(int networkId, StringView name, int result)
{
    return Words({101, 60, networkId}) + Name(name) + Zeros(2) + Words({result});
}

RawBytes CommandData(const RawBytes& bytes)
{
    return Message(102, bytes);
}

RawBytes ProxyDropped()
{
    return Words({103, 8});
}

RawBytes ProxyPlayerLeft(int networkId)
{
    return Words({104, 12, networkId});
}

} // namespace Velk::LobbyBytes

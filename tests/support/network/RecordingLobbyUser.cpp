/*
 * Writes one line of text to the inherited log for each event the lobby client reports, so a test
 * can check what happened, and in which order, by comparing strings. Most handlers format just
 * their own arguments. Two ask the client for a name while the callback is still running, so their
 * line shows the client's state at that moment. The command handler also keeps the bytes it was
 * given, and the join request handler also returns a decision.
 */
#include "tests/support/network/RecordingLobbyUser.h"

namespace Velk
{
namespace
{

// The quotes keep an empty name visible in the log, as ''. Both player info handlers use this
// form, so their lines can be compared.
DynamicString DescribePlayer(const NOXPlayerInfo& info)
{
    return Format("'%s' %s", info.name, EnumName(info.GetStatus()));
}

} // namespace

void RecordingLobbyUser::OnConnecting(const EndPoint& server)
{
    Note("connecting %s", FormatEndPoint(server));
}

void RecordingLobbyUser::OnConnected()
{
    Note("connected");
}

void RecordingLobbyUser::OnDisconnected(int code, StringView text)
{
    Note("disconnected %d '%s'", code, text);
}

void RecordingLobbyUser::OnWrongVersion()
{
    Note("wrong version");
}

// The password is left unnamed and stays out of the log.
void RecordingLobbyUser::OnLoggingIn(StringView account, StringView)
{
    Note("logging in %s", account);
}

void RecordingLobbyUser::OnLoginResult(LoginResult result)
{
    Note("login %d", int(result));
}

void RecordingLobbyUser::OnPlayersChanged()
{
    Note("players");
}

void RecordingLobbyUser::OnAddPlayerResult(AddPlayerResult result)
{
    Note("add player %d", int(result));
}

// The event carries no name, so the line depends on the client having switched its selection
// before it calls.
void RecordingLobbyUser::OnSelectedPlayerChanged()
{
    Note("selected '%s'", client.GetSelectedPlayer());
}

void RecordingLobbyUser::OnFriendsChanged()
{
    Note("friends");
}

void RecordingLobbyUser::OnAddFriendResult(AddFriendResult result)
{
    Note("add friend %d", int(result));
}

void RecordingLobbyUser::OnPlayerInfoAnswer(const NOXPlayerInfo& info)
{
    Note("info %s", DescribePlayer(info));
}

// One line holds both states, the older one to the left of the arrow.
void RecordingLobbyUser::OnPlayerInfoChanged(const NOXPlayerInfo& previous, const NOXPlayerInfo& current,
                                             bool isInitial)
{
    Note("info %s -> %s initial=%d", DescribePlayer(previous), DescribePlayer(current), isInitial);
}

void RecordingLobbyUser::OnChannelJoined(StringView channel)
{
    Note("entered %s", channel);
}

void RecordingLobbyUser::OnChannelLeft(StringView channel)
{
    Note("left %s", channel);
}

void RecordingLobbyUser::OnChannelMemberChanged(StringView name, bool hasJoined)
{
    Note("member '%s' joined=%d", name, hasJoined);
}

void RecordingLobbyUser::OnChatMessage(StringView sender, StringView text, LobbyChatKind chatKind)
{
    Note("chat %d %s: %s", int(chatKind), sender, text);
}

void RecordingLobbyUser::OnFindingMatchedGameEnded()
{
    Note("search ended");
}

void RecordingLobbyUser::OnSettingUpMatchedGameServer(std::uint32_t value)
{
    Note("setting up %u", value);
}

void RecordingLobbyUser::OnWaitingForMatchedGameServer(std::uint32_t value)
{
    Note("waiting %u", value);
}

void RecordingLobbyUser::OnMatchedGameNotice(std::uint32_t value)
{
    Note("notice %u", value);
}

void RecordingLobbyUser::OnMatchedGameEnded()
{
    Note("match ended");
}

void RecordingLobbyUser::OnCustomGamesChanged()
{
    Note("games");
}

// The index is a position in the client's game list at the time of the call and is used without a
// range check, so it must be valid then.
void RecordingLobbyUser::OnCustomGameSettingsChanged(int gameIndex)
{
    Note("settings of %s at %d", client.GetCustomGames()[gameIndex].gameName, gameIndex);
}

void RecordingLobbyUser::OnCreateCustomGameResult(CreateCustomGameResult result, bool onProxyServer)
{
    Note("host %d proxy=%d", int(result), onProxyServer);
}

void RecordingLobbyUser::OnJoinCustomGameResult(JoinCustomGameResult result, bool isFriendOfHost)
{
    Note("join %d friend=%d", int(result), isFriendOfHost);
}

void RecordingLobbyUser::OnConnectToGameHost(StringView gameName, bool viaProxy, const EndPoint& publicEndPoint,
                                             const EndPoint& privateEndPoint)
{
    Note("connect to %s proxy=%d %s %s", gameName, viaProxy, FormatEndPoint(publicEndPoint),
         FormatEndPoint(privateEndPoint));
}

// The request is logged whichever way it is decided. The three numbers at the end are theme,
// picture and colour, in that order.
bool RecordingLobbyUser::OnProxyJoinRequest(PlayerNetworkId connectionId, const JoiningPlayer& player)
{
    Note("can join %u %s friend=%d %d %d %d", connectionId, player.name, player.isFriendOfHost, player.themeIndex,
         player.pictureIndex, player.colorIndex);
    return admitsPlayers;
}

// The line puts the result first, unlike the parameters: result 0 for id 7 and name Ada gives
// "answer 0 for 7 Ada".
void RecordingLobbyUser::OnProxyJoinAnswer(PlayerNetworkId networkId, StringView name, JoinResult result)
{
    Note("answer %d for %u %s", int(result), networkId, name);
}

void RecordingLobbyUser::OnCommandData(ByteSpan bytes)
{
    // The log line does not show the bytes, so they are kept here. While a test removes nothing,
    // the third "command" line belongs to commands[2].
    commands.emplace_back(bytes);
    Note("command");
}

void RecordingLobbyUser::OnProxyDropped()
{
    Note("dropped");
}

void RecordingLobbyUser::OnProxyPlayerLeft(PlayerNetworkId networkId)
{
    Note("player left %u", networkId);
}

} // namespace Velk

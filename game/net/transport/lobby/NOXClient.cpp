/*
 * Keeps the user's session with the lobby service: it sends the game's requests and holds what the
 * service has told. Requests made while the connection is being set up are queued, and OnConnected
 * sends them after the protocol version. Incoming frames go through Dispatcher, which updates the
 * fields kept here and calls the game back. Update must be called regularly, since it enforces the
 * login time limit and starts host tests. OnDisconnected returns everything to the state before
 * the session.
 */
#include "game/net/transport/lobby/NOXClient.h"

#include "engine/foundation/time/Clock.h"
#include "game/net/transport/lobby/Dispatcher.h"
#include "game/net/transport/lobby/GameHostTest.h"
#include "game/net/transport/lobby/NOXClientImpl.h"
#include "game/net/transport/lobby/UPnP.h"
#include "game/net/transport/lobby/messages/LobbyRequests.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/wire/Message.h"

#include <algorithm>
#include <utility>

namespace Velk
{

NOXClient::NOXClient(NOXClientImpl& callbacks) : GameRelay(u"NOXClient"), callbacks(callbacks) {}

// Defined here because destroying the host test needs the complete GameHostTest, which the header
// of this class cannot include.
NOXClient::~NOXClient() = default;

void NOXClient::Update()
{
    // The clock runs from OnConnecting until the service answers a login, so connecting and
    // logging in share one limit, and a connection on which nobody logs in is ended too.
    if (loginStartTime && Clock::Get().GetProgramTime() - *loginStartTime >= loginTimeOutSeconds)
        return Disconnect();
    // While UPnP is busy the wish is kept, so the test is postponed to a later call and not lost.
    if (!hostTestRequested || UPnP::Get().IsBusy())
        return;

    hostTestRequested = false;
    StartHostTest();
}

DynamicString NOXClient::GetStatusText() const
{
    if (!IsConnected())
        return Format("%s", EnumName(GetConnectionState()));
    return Format("Account:%s  SelectedPlayer:%s  ChatChannel:%s  GameStatus:%s", accountName, selectedPlayer, channel,
                  EnumName(gameStatus));
}

void NOXClient::Login(StringView account, StringView password)
{
    // The request contains the local end point, so a socket must exist, though it need not be
    // connected yet.
    const Socket* socket = GetSocket();
    if (!socket)
        return;

    loginState = LobbyLoginState::LoggingIn;
    // Stored ahead of the answer; a refusal clears it again.
    accountName = account;
    SendRequest(EncodeMessage(LobbyRequests::Login{socket->GetLocalEndPoint(), accountName, password}));
    callbacks.OnLoggingIn(account, password);
}

void NOXClient::ChangeAccount(StringView newPassword, StringView newEmailAddress)
{
    // Dropped without a connection, never queued.
    SendIfConnected(EncodeMessage(LobbyRequests::ChangeAccount{newPassword, newEmailAddress}));
}

void NOXClient::AddPlayer(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::AddPlayer{name}));
}

void NOXClient::RemovePlayer(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::RemovePlayer{name}));
}

void NOXClient::SelectPlayer(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::SelectPlayer{name}));
}

void NOXClient::LeaveLobby()
{
    SendRequest(EncodeMessage(LobbyRequests::LeaveLobby()));
}

// The pointer leads into the cache: a later change overwrites the record in place, and the end of
// the session clears it. Null if the name is not cached.
const NOXPlayerInfo* NOXClient::FindPlayerInfo(StringView name) const
{
    const NOXPlayerInfo* info =
        std::ranges::find_if(playerInfos, [&](const NOXPlayerInfo& cached) { return cached.name == name; });
    return info != playerInfos.end() ? info : nullptr;
}

void NOXClient::AddFriend(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::AddFriend{name}));
}

void NOXClient::RemoveFriend(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::RemoveFriend{name}));
}

void NOXClient::RequestPlayerInfo(StringView name)
{
    SendRequest(EncodeMessage(LobbyRequests::PlayerInfo{name}));
}

void NOXClient::JoinChannel(StringView name)
{
    SendIfConnected(EncodeMessage(LobbyRequests::JoinChannel{name}));
}

void NOXClient::SendChatMessage(StringView text, StringView target, LobbyChatAudience audience)
{
    SendRequest(EncodeMessage(LobbyRequests::Chat{text, target, audience}));
}

bool NOXClient::CanJoinCustomGame() const
{
    // For the caller to ask first; HostCustomGame and JoinCustomGame send without consulting it.
    return IsLoggedIn() && !selectedPlayer.IsEmpty() && gameStatus == LobbyGameStatus::None;
}

void NOXClient::QueryCustomGames(const CustomGameListFilter& filter)
{
    SendRequest(EncodeMessage(LobbyRequests::QueryCustomGames{.filter = filter}));
}

void NOXClient::QueryCustomGame(StringView gameName)
{
    // The same request as for a filtered list, but with the name set and the filter left at its
    // default.
    SendRequest(EncodeMessage(LobbyRequests::QueryCustomGames{.gameName = gameName}));
}

void NOXClient::HostCustomGame(const NOXCustomGameInfo& game)
{
    // The status changes as soon as the request is sent or queued, not when it is answered.
    // Dispatcher sets it back if the service refuses; without a socket it does not change.
    if (SendRequest(EncodeMessage(LobbyRequests::HostCustomGame{game})))
        gameStatus = LobbyGameStatus::PlayingCustomGameAsHost;
}

void NOXClient::JoinCustomGame(StringView gameName, StringView password)
{
    if (SendRequest(EncodeMessage(LobbyRequests::JoinCustomGame{gameName, password})))
        gameStatus = LobbyGameStatus::PlayingCustomGameAsClient;
}

void NOXClient::SendCustomGameSettings(const CustomGameSummary& summary)
{
    if (gameStatus == LobbyGameStatus::PlayingCustomGameAsHost)
        SendRequest(EncodeMessage(LobbyRequests::CustomGameSettings{summary}));
}

void NOXClient::SendCustomGameReport(const GameReport& report)
{
    if (!IsInCustomGame(gameStatus))
        return;

    // Cleared first, so a second report of the same game is not sent.
    gameStatus = LobbyGameStatus::None;
    SendRequest(EncodeMessage(LobbyRequests::CustomGameReport{report}));
}

void NOXClient::SendMatchedGameReport(const GameReport& report)
{
    if (!IsInMatchedGame(gameStatus))
        return;

    gameStatus = LobbyGameStatus::None;
    SendRequest(EncodeMessage(LobbyRequests::MatchedGameReport{report}));
}

void NOXClient::LeaveCustomGame()
{
    // Leaving is a report with default contents; outside a custom game it does nothing.
    SendCustomGameReport(GameReport());
}

void NOXClient::RequestHostTest()
{
    // This only asks. The listening begins when the service replies and Update finds UPnP idle.
    if (!IsTestingHost())
        SendRequest(EncodeMessage(LobbyRequests::HostTest()));
}

void NOXClient::SendProxyJoin(StringView gameName, const JoiningPlayer& player)
{
    SendIfConnected(EncodeMessage(LobbyRequests::ProxyJoin{gameName, player}));
}

void NOXClient::SendCommandData(ByteSpan bytes)
{
    SendIfConnected(EncodeMessage(LobbyRequests::CommandData{bytes}));
}

void NOXClient::DropProxyPlayer(PlayerNetworkId networkId)
{
    SendIfConnected(EncodeMessage(LobbyRequests::DropProxyPlayer{networkId}));
}

void NOXClient::OnConnecting(const EndPoint& server)
{
    loginStartTime = Clock::Get().GetProgramTime();
    callbacks.OnConnecting(server);
}

void NOXClient::OnConnected()
{
    // The version goes out ahead of the queue. After a Login made while connecting, the service
    // receives Version, then Login, then whatever the callback below sends.
    Send(EncodeMessage(LobbyRequests::Version{LobbyRequests::protocolVersion}));
    // The exchange empties the queue as it is taken, so each request is sent once.
    for (const ByteVector& request : std::exchange(earlyRequests, {}))
        Send(request);
    callbacks.OnConnected();
}

void NOXClient::OnDisconnected(int code, StringView text)
{
    // Requests of this attempt must not go out on the next connection.
    earlyRequests.Clear();
    loginStartTime.reset();
    // Set before ResetSession, whose callbacks may ask for the login state.
    loginState = LobbyLoginState::NotLoggedIn;
    ResetSession();
    callbacks.OnDisconnected(code, text);
}

void NOXClient::OnReceive(ByteSpan frame)
{
    // A frame that does not parse is ignored.
    if (const auto message = ReceivedMessage::Parse(frame))
        Dispatcher(*this).Dispatch(*message);
}

// Sends now, or queues until OnConnected. False means that there is no socket and the request was
// dropped, which callers use to leave the game status alone.
bool NOXClient::SendRequest(ByteVector request)
{
    if (!GetSocket())
        return false;

    if (IsConnected())
        Send(request);
    else
        earlyRequests.PushBack(std::move(request));
    return true;
}

// For messages that are of use only on a live connection; otherwise they vanish without notice.
void NOXClient::SendIfConnected(ByteSpan request)
{
    if (IsConnected())
        Send(request);
}

void NOXClient::AnswerProxyJoin(PlayerNetworkId connectionId, const JoiningPlayer& player)
{
    const bool isAdmitted = callbacks.OnProxyJoinRequest(connectionId, player);
    const JoinResult result = isAdmitted ? JoinResult::Accepted : JoinResult::Refused;
    // The connection is checked after the callback, so no reply is sent if the game has
    // disconnected in it.
    SendIfConnected(EncodeMessage(LobbyRequests::ProxyJoinAnswer{connectionId, result}));
}

void NOXClient::StartHostTest()
{
    // An earlier test must let go of the port first.
    EndHostTest();
    // The new test is built before the assignment would destroy the old one, hence the explicit
    // end above.
    hostTest = std::make_unique<GameHostTest>(callbacks.GetGameHostPort());
    // Sends the port the test reports, even if it could not listen there.
    SendRequest(EncodeMessage(LobbyRequests::HostTestPort{hostTest->GetPort()}));
}

void NOXClient::EndHostTest()
{
    hostTest.reset();
}

void NOXClient::ResetSession()
{
    ResetPlayers();
    ResetChannel();
    ResetGames();
    accountName.Clear();

    EndHostTest();
    // A test that was asked for but not begun must not start in the next session.
    hostTestRequested = false;
    hostCapability = HostCapability::Unknown;
    userCount = 0;
    gamesAvailableCount = 0;
    gamesStartedCount = 0;
}

void NOXClient::ResetPlayers()
{
    // The name is emptied before the callback, which thus sees no selection; without a selection
    // there is no call.
    if (!std::exchange(selectedPlayer, WireName()).IsEmpty())
        callbacks.OnSelectedPlayerChanged();
    if (players.Clear())
        callbacks.OnPlayersChanged();
    if (friends.Clear())
        callbacks.OnFriendsChanged();
    playerInfos.Clear();
}

void NOXClient::ResetChannel()
{
    // Told before the clearing, since the name is held only in this field.
    if (!channel.IsEmpty())
        callbacks.OnChannelLeft(channel);
    channel.Clear();
    ClearChannelMembers();
}

void NOXClient::ResetGames()
{
    if (gameStatus == LobbyGameStatus::FindingMatchedGame)
        callbacks.OnFindingMatchedGameEnded();
    gameStatus = LobbyGameStatus::None;
    customGames.Clear();
}

void NOXClient::ClearChannelMembers()
{
    // An empty name with false says that the whole list is gone.
    if (channelMembers.Clear())
        callbacks.OnChannelMemberChanged({}, false);
}

} // namespace Velk

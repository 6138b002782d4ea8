/*
 * Applies one message of the lobby service to the client and passes it on to the game. Dispatch
 * offers the message to a fixed list of answer types; the type whose kind matches is decoded, and
 * its Handle overload does the work. Handlers that change the client write its fields directly and
 * mostly do so before they call back, so that a callback which asks the client sees the new state.
 * Several of them complete what a request in NOXClient began, such as a login or the hosting of a
 * game.
 */
#include "game/net/transport/lobby/Dispatcher.h"

#include "game/net/transport/lobby/NOXClientImpl.h"
#include "game/net/transport/lobby/messages/LobbyRequests.h"
#include "game/net/transport/wire/Message.h"

#include <algorithm>
#include <utility>

namespace Velk
{

// Tries one answer type on the message and does nothing when the kind is another.
template<class Answer>
void NOXClient::Dispatcher::HandleIfKind(const ReceivedMessage& message)
{
    // The kind decides how the payload is laid out, so it is compared before anything is decoded.
    if (message.GetKind<LobbyAnswers::Kind>() != Answer::kind)
        return;
    // A payload that cannot be read gives an empty result, so no handler sees half a record and
    // the client stays as it was.
    if (const auto answer = message.Read<Answer>())
        Handle(*answer);
}

// The fold tries the types in the order of the list and goes on after a match. Each kind must
// therefore belong to one type of the list, or the message would be handled twice.
template<class... Answers>
void NOXClient::Dispatcher::DispatchAmong(const ReceivedMessage& message)
{
    (HandleIfKind<Answers>(message), ...);
}

void NOXClient::Dispatcher::Dispatch(const ReceivedMessage& message)
{
    // A new answer type needs an entry here besides its Handle overload; without the entry its
    // messages are dropped silently.
    DispatchAmong<LobbyAnswers::WrongVersion, LobbyAnswers::KeepAlive, LobbyAnswers::LobbyStatus, LobbyAnswers::Login,
                  LobbyAnswers::AddPlayer, LobbyAnswers::PlayerListChange, LobbyAnswers::SelectedPlayer,
                  LobbyAnswers::AddFriend, LobbyAnswers::FriendListChange, LobbyAnswers::PlayerInfo,
                  LobbyAnswers::PlayerInfoChange, LobbyAnswers::ChannelJoined, LobbyAnswers::ChannelLeft,
                  LobbyAnswers::ChannelMemberChange, LobbyAnswers::Chat, LobbyAnswers::FindingMatchedGameEnded,
                  LobbyAnswers::SettingUpMatchedGameServer, LobbyAnswers::WaitingForMatchedGameServer,
                  LobbyAnswers::MatchedGameNotice, LobbyAnswers::MatchedGameEnded, LobbyAnswers::CustomGameListChange,
                  LobbyAnswers::CustomGameSettings, LobbyAnswers::CreateCustomGame, LobbyAnswers::JoinCustomGame,
                  LobbyAnswers::ConnectToGameHost, LobbyAnswers::StartHostTest, LobbyAnswers::EndHostTest,
                  LobbyAnswers::ProxyJoinRequest, LobbyAnswers::ProxyJoinAnswer, LobbyAnswers::CommandData,
                  LobbyAnswers::ProxyDropped, LobbyAnswers::ProxyPlayerLeft>(message);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::WrongVersion&)
{
    // The game learns the reason before the connection is ended.
    callbacks.OnWrongVersion();
    client.Disconnect();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::KeepAlive& keepAlive)
{
    // The value goes back unchanged, and the game is not told.
    client.Send(EncodeMessage(LobbyRequests::KeepAliveEcho{keepAlive.value}));
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::LobbyStatus& status)
{
    // No callback tells of these; they stand until the next status, or until ResetSession sets
    // them back to Unknown and 0.
    client.hostCapability = status.hostCapability;
    client.userCount = status.userCount;
    client.gamesAvailableCount = status.gamesAvailableCount;
    client.gamesStartedCount = status.gamesStartedCount;
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::Login& result)
{
    // Success alone admits. A number without a name, say 9, counts as a refusal but still reaches
    // the callback as it came.
    const bool isAdmitted = result.value == LoginResult::Success;
    // Any answer, even a refusal, stops the time limit that Update checks.
    client.loginStartTime.reset();
    client.loginState = isAdmitted ? LobbyLoginState::LoggedIn : LobbyLoginState::NotLoggedIn;
    // Login stored the name before the service had agreed to it.
    if (!isAdmitted)
        client.accountName.Clear();
    callbacks.OnLoginResult(result.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::AddPlayer& result)
{
    callbacks.OnAddPlayerResult(result.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::PlayerListChange& change)
{
    // The list's own verdict decides whether the game is told, so a list that arrives entry by
    // entry need not cause a call for each.
    if (client.players.Update(change.name, change.operation))
        callbacks.OnPlayersChanged();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::SelectedPlayer& name)
{
    // SelectPlayer merely sends the wish; the name is taken over here, once the service confirms
    // it.
    client.selectedPlayer = name.value;
    callbacks.OnSelectedPlayerChanged();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::AddFriend& result)
{
    callbacks.OnAddFriendResult(result.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::FriendListChange& change)
{
    if (client.friends.Update(change.name, change.operation))
        callbacks.OnFriendsChanged();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::PlayerInfo& info)
{
    // This answer goes straight to the game and does not enter the cache that FindPlayerInfo
    // searches.
    callbacks.OnPlayerInfoAnswer(info.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::PlayerInfoChange& change)
{
    // Stays a default record when the player is not in the cache, which is what the callback then
    // gets as the previous state.
    NOXPlayerInfo previous;
    NOXPlayerInfo* cached = std::ranges::find(client.playerInfos, change.info.name, &NOXPlayerInfo::name);
    // Stores the new record and yields the old one in a single step: if the cache holds A and B
    // arrives under the same name, the cache ends with B and the callback gets A and B.
    if (cached != client.playerInfos.end())
        previous = std::exchange(*cached, change.info);
    else if (client.playerInfos.GetCount() < maxPlayerInfos)
        client.playerInfos.PushBack(change.info);
    callbacks.OnPlayerInfoChanged(previous, change.info, change.isInitial);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ChannelJoined& name)
{
    client.channel = name.value;
    callbacks.OnChannelJoined(name.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ChannelLeft& name)
{
    // The channel is emptied before the callback, which is why the name comes from the message.
    // The members go last, with a notice of their own if there were any.
    client.channel.Clear();
    callbacks.OnChannelLeft(name.value);
    client.ClearChannelMembers();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ChannelMemberChange& change)
{
    // The flag is true for a member who is there and false for one who left.
    if (client.channelMembers.Update(change.name, change.operation))
        callbacks.OnChannelMemberChanged(change.name, change.operation != NameListOperation::Remove);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::Chat& line)
{
    callbacks.OnChatMessage(line.sender, line.text, line.chatKind);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::FindingMatchedGameEnded&)
{
    // With no status left, CanJoinCustomGame may hold again.
    client.gameStatus = LobbyGameStatus::None;
    callbacks.OnFindingMatchedGameEnded();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::SettingUpMatchedGameServer& notice)
{
    // From here on IsInMatchedGame holds, so SendMatchedGameReport will send.
    client.gameStatus = LobbyGameStatus::SettingUpMatchedGameServer;
    callbacks.OnSettingUpMatchedGameServer(notice.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::WaitingForMatchedGameServer& notice)
{
    client.gameStatus = LobbyGameStatus::WaitingForMatchedGameServer;
    callbacks.OnWaitingForMatchedGameServer(notice.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::MatchedGameNotice& notice)
{
    callbacks.OnMatchedGameNotice(notice.value);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::MatchedGameEnded&)
{
    // A matched game report after this point is no longer sent, since SendMatchedGameReport looks
    // at the status.
    client.gameStatus = LobbyGameStatus::None;
    callbacks.OnMatchedGameEnded();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::CustomGameListChange& change)
{
    using enum GameListOperation;
    if (change.operation == Clear)
        client.customGames.Clear();
    // Entries beyond maxCustomGames are left out. Three games sent as AddSilently, AddSilently and
    // Add enter the list one by one and cause a single callback, at the third.
    if ((change.operation == AddSilently || change.operation == Add) && client.customGames.GetCount() < maxCustomGames)
        client.customGames.PushBack(change.game);

    // Even a game that was refused completes its batch.
    if (change.operation == Add || change.operation == Clear)
        callbacks.OnCustomGamesChanged();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::CustomGameSettings& settings)
{
    // Settings for a game that is not listed, perhaps because the list was full, are ignored.
    NOXCustomGameInfo* game = std::ranges::find(client.customGames, settings.gameName, &NOXCustomGameInfo::gameName);
    if (game == client.customGames.end())
        return;

    game->summary = settings.summary;
    // The callback gets the position in the list, so the third game is reported as 2.
    callbacks.OnCustomGameSettingsChanged(int(game - client.customGames.begin()));
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::CreateCustomGame& answer)
{
    // HostCustomGame set the status when it sent the request, so success changes nothing and a
    // failure takes it back.
    if (answer.result != CreateCustomGameResult::Success)
        client.gameStatus = LobbyGameStatus::None;
    callbacks.OnCreateCustomGameResult(answer.result, answer.onProxyServer);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::JoinCustomGame& answer)
{
    // Takes back the status that JoinCustomGame set on sending.
    if (answer.result != JoinCustomGameResult::Success)
        client.gameStatus = LobbyGameStatus::None;
    callbacks.OnJoinCustomGameResult(answer.result, answer.isFriendOfHost);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ConnectToGameHost& host)
{
    callbacks.OnConnectToGameHost(host.gameName, host.viaProxy, host.publicEndPoint, host.privateEndPoint);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::StartHostTest&)
{
    // Only notes the wish. Update starts the test, as it may have to wait for UPnP.
    client.hostTestRequested = true;
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::EndHostTest&)
{
    client.EndHostTest();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ProxyJoinRequest& request)
{
    // The client asks the game for its decision and sends the reply itself.
    client.AnswerProxyJoin(request.connectionId, request.player);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ProxyJoinAnswer& answer)
{
    callbacks.OnProxyJoinAnswer(answer.networkId, answer.name, answer.result);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::CommandData& data)
{
    callbacks.OnCommandData(data.bytes);
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ProxyDropped&)
{
    callbacks.OnProxyDropped();
}

void NOXClient::Dispatcher::Handle(const LobbyAnswers::ProxyPlayerLeft& networkId)
{
    callbacks.OnProxyPlayerLeft(networkId.value);
}

} // namespace Velk

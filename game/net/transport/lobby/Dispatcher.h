/*
 * Declares the short-lived helper that NOXClient::OnReceive creates for each frame it could parse.
 * As a nested class it may reach the private fields of the client, which its handlers change
 * directly. The decoded type alone selects the Handle overload, so the overloads need no table of
 * kinds.
 */
#pragma once

#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/lobby/messages/LobbyAnswers.h"

namespace Velk
{

// Enough for the references below; the source file includes the full definition.
class ReceivedMessage;

/// Applies a message of the lobby service to the client, then tells the game.
class NOXClient::Dispatcher
{
public:
    // Both references are borrowed, so the client and its callbacks must outlive the dispatcher.
    explicit Dispatcher(NOXClient& client) : client(client), callbacks(client.callbacks) {}

    /// A message of an unknown kind, or too short for its kind, is dropped.
    void Dispatch(const ReceivedMessage& message);

private:
    // Both templates are defined in the source file, which suffices because they are private and
    // instantiated there.
    template<class... Answers>
    void DispatchAmong(const ReceivedMessage& message);

    template<class Answer>
    void HandleIfKind(const ReceivedMessage& message);

    // An overload without a parameter name belongs to an answer whose arrival says everything its
    // handler needs.
    void Handle(const LobbyAnswers::WrongVersion&);
    void Handle(const LobbyAnswers::KeepAlive& keepAlive);
    void Handle(const LobbyAnswers::LobbyStatus& status);

    void Handle(const LobbyAnswers::Login& result);
    void Handle(const LobbyAnswers::AddPlayer& result);
    void Handle(const LobbyAnswers::PlayerListChange& change);
    void Handle(const LobbyAnswers::SelectedPlayer& name);

    void Handle(const LobbyAnswers::AddFriend& result);
    void Handle(const LobbyAnswers::FriendListChange& change);
    void Handle(const LobbyAnswers::PlayerInfo& info);
    void Handle(const LobbyAnswers::PlayerInfoChange& change);
    void Handle(const LobbyAnswers::ChannelJoined& name);
    void Handle(const LobbyAnswers::ChannelLeft& name);
    void Handle(const LobbyAnswers::ChannelMemberChange& change);
    void Handle(const LobbyAnswers::Chat& line);

    void Handle(const LobbyAnswers::FindingMatchedGameEnded&);
    void Handle(const LobbyAnswers::SettingUpMatchedGameServer& notice);
    void Handle(const LobbyAnswers::WaitingForMatchedGameServer& notice);
    void Handle(const LobbyAnswers::MatchedGameNotice& notice);
    void Handle(const LobbyAnswers::MatchedGameEnded&);

    void Handle(const LobbyAnswers::CustomGameListChange& change);
    void Handle(const LobbyAnswers::CustomGameSettings& settings);
    void Handle(const LobbyAnswers::CreateCustomGame& answer);
    void Handle(const LobbyAnswers::JoinCustomGame& answer);
    void Handle(const LobbyAnswers::ConnectToGameHost& host);
    void Handle(const LobbyAnswers::StartHostTest&);
    void Handle(const LobbyAnswers::EndHostTest&);

    void Handle(const LobbyAnswers::ProxyJoinRequest& request);
    void Handle(const LobbyAnswers::ProxyJoinAnswer& answer);
    void Handle(const LobbyAnswers::CommandData& data);
    void Handle(const LobbyAnswers::ProxyDropped&);
    void Handle(const LobbyAnswers::ProxyPlayerLeft& networkId);

    // The dispatcher has no state of its own; whatever must last beyond one message is kept in the
    // client.
    NOXClient& client;
    NOXClientImpl& callbacks;
};

} // namespace Velk

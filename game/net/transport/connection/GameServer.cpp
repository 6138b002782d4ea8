/*
 * Answers the messages of connected sockets and keeps a record for each connection that has
 * joined. OnReceive passes a join to JudgeJoin and a rejoin to MayRejoin; when either agrees,
 * Admit adds the record, answers the peer and tells the game. A socket without a record may ask
 * for the game info or a seat, but its command data is dropped. OnClientDisconnected takes the
 * record out again. The first record is special, since fake lag passes it by. FindConnection
 * returns a pointer into the records, good only until they change.
 */
#include "game/net/transport/connection/GameServer.h"

#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/wire/Message.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Velk
{

using namespace GameMessages;

bool GameServer::Start(StringView newGameName, int port, StringView newPassword)
{
    if (!Listen(port))
        return false;
    // The names are stored only once listening has begun, because ending an earlier game runs
    // OnStopped, which clears them.
    gameName = newGameName;
    password = newPassword;
    return true;
}

float GameServer::GetPlayerLatency(PlayerNetworkId id) const
{
    const ConnectionRecord* connection = FindConnection(id);
    return connection ? GetLatency(*connection->socket) : 0.0f;
}

void GameServer::BroadcastCommandData(ByteSpan bytes)
{
    if (!IsListening())
        return;

    ByteVector packet = EncodeCommandData(bytes);
    if (!delayedPackets.IsDelaying())
    {
        for (const ConnectionRecord& connection : connections)
            connection.socket->Send(packet);
        return;
    }

    // The first connection gets its copy at once, before the packet is moved into the queue. With
    // a lag of 100 ms and three connections, the first is served now and the other two by
    // SendDelayedPackets, on the first update after the packet falls due.
    if (!connections.IsEmpty())
        connections.Front().socket->Send(packet);
    delayedPackets.Add(std::move(packet));
}

void GameServer::SendDelayedPackets()
{
    while (const auto packet = delayedPackets.TakeDue())
    {
        // Starts at 1 because BroadcastCommandData has already served the first connection.
        for (int i = 1; i < connections.GetCount(); ++i)
            connections[i].socket->Send(*packet);
    }
}

void GameServer::SendSeatsTo(PlayerNetworkId successor, PlayerNetworkId backup)
{
    SeatList successorList;
    SeatList backupList;
    for (int i = 0; i < connections.GetCount(); ++i)
    {
        // The index fits because a seat list is as long as the most connections, 10. With three
        // players joined, entries 3 to 9 keep the invalid id and so stand for no seat.
        successorList.seats[i] = {connections[i].playerNetworkId, connections[i].seatSecret};
        backupList.seats[i] = {connections[i].playerNetworkId, connections[i].backupSeatSecret};
    }
    if (const ConnectionRecord* recipient = FindConnection(successor))
        recipient->socket->Send(EncodeMessage(successorList));

    BackupServer announcement;
    // A peer named as both gets no backup list, since it would then hold both sets of secrets. In
    // that case, or when the backup has not joined, the announcement keeps its invalid id and
    // tells everyone that there is no backup.
    if (const ConnectionRecord* recipient = FindConnection(backup); recipient && backup != successor)
    {
        recipient->socket->Send(EncodeMessage(backupList));
        // The address is the one this server sees, but the port is the one the peer gave when it
        // joined: the remote port belongs to its outgoing connection, not to a server it might
        // start.
        announcement = {backup, {recipient->hostPort, recipient->socket->GetRemoteEndPoint().address}};
    }
    const ByteVector message = EncodeMessage(announcement);
    for (const ConnectionRecord& connection : connections)
        connection.socket->Send(message);
}

void GameServer::DisconnectPlayer(PlayerNetworkId id)
{
    const ConnectionRecord* connection = FindConnection(id);
    if (!connection)
        return;
    // Told first, the peer knows that this server goes on without it, and does not take over from it.
    connection->socket->Send(EncodeMessage(Dropped{id}));
    // Closing can lead to OnClientDisconnected, which removes the record, so the pointer must not
    // be used after this.
    CloseClient(*connection->socket);
}

DynamicString GameServer::GetStatusText() const
{
    if (!IsListening())
        return u"NotSetup";

    const std::u16string hiddenPassword(password.GetLength(), u'*');
    return Format("GameName:%s  Password:%s  PlayerCount:%d", gameName, hiddenPassword, connections.GetCount());
}

void GameServer::OnStopped()
{
    gameName.Clear();
    password.Clear();
    // Ids count from 1 again in the next game.
    lastPlayerNetworkId = invalidPlayerNetworkId;
    // Seats have to be held after the start of the game that they are for, as a stop empties them.
    heldSeats = {};
    delayedPackets.Clear();
    // Called last, so that a game which starts a new session from here meets a cleared server.
    callbacks.OnServerStopped();
}

void GameServer::OnClientDisconnected(Socket& socket)
{
    const ConnectionRecord* connection = FindConnection(socket);
    // A socket that never joined has no record, and the game is not told of its leaving.
    if (!connection)
        return;

    // The id is copied first because the removal invalidates the pointer. The record is gone
    // before the callback, so the game no longer finds the player or sends to it there.
    const PlayerNetworkId id = connection->playerNetworkId;
    connections.RemoveAt(int(connection - connections.begin()));
    callbacks.OnPlayerDisconnected(id);
}

void GameServer::OnReceive(Socket& socket, ByteSpan frame)
{
    const auto message = ReceivedMessage::Parse(frame);
    // A frame that does not parse is dropped, and the connection stays open.
    if (!message)
        return;

    switch (message->GetKind<Kind>())
    {
    case Kind::Ping:
        if (const auto echo = message->Read<Ping>())
            OnPingEcho(socket, echo->time);
        break;
    case Kind::Hello:
        if (message->Read<Hello>())
            socket.Send(EncodeMessage(Hello{helloAnswerValue}));
        break;
    case Kind::CommandData:
        // The sender's id comes from the record and not from the message, so a peer cannot speak
        // for another.
        if (const ConnectionRecord* connection = FindConnection(socket))
            callbacks.OnCommandData(connection->playerNetworkId, message->GetBody());
        break;
    case Kind::GameInfo:
        // A request of another version gets no answer here, whereas a join of another version is
        // told WrongVersion.
        if (const auto request = message->Read<GameInfoRequest>(); request && request->version == protocolVersion)
            SendGameInfo(socket);
        break;
    case Kind::Join:
        if (const auto request = message->Read<JoinRequest>())
            HandleJoinRequest(socket, *request);
        break;
    case Kind::Rejoin:
        if (const auto request = message->Read<RejoinRequest>())
            HandleJoinByPlayerId(socket, *request);
        break;
    case Kind::Seats:
    case Kind::Backup:
    case Kind::Dropped:
        break;
    }
}

void GameServer::SendPing(Socket& socket, float time)
{
    socket.Send(EncodeMessage(Ping{time}));
}

void GameServer::SendGameInfo(Socket& socket) const
{
    // Tells whether there is a password, never the password itself.
    const GameServerInfo info = {.gameName = gameName, .hasPassword = !password.IsEmpty(), .maxPlayers = maxPlayers};
    socket.Send(EncodeMessage(GameInfo{info}));
}

void GameServer::HandleJoinRequest(Socket& socket, const JoinRequest& request)
{
    // An id and secrets are drawn only after acceptance, so a refused join uses up no id. The
    // refused peer gets the result with an invalid id, and its socket stays open for another try.
    const JoinResult result = JudgeJoin(socket, request);
    if (result == JoinResult::Accepted)
        Admit({&socket, TakeNextPlayerId(), request.hostPort, DrawSeatSecret(), DrawSeatSecret()}, request.player);
    else
        socket.Send(EncodeMessage(JoinAnswer{result}));
}

void GameServer::HandleJoinByPlayerId(Socket& socket, const RejoinRequest& request)
{
    if (MayRejoin(socket, request))
        // The secret shown serves the next successor; the backup's is new, since a backup may have been shown this one.
        Admit({&socket, request.playerNetworkId, request.hostPort, request.seatSecret, DrawSeatSecret()},
              JoiningPlayer{.isFriendOfHost = true});
    else
        socket.Send(EncodeMessage(JoinAnswer{JoinResult::Refused}));
}

JoinResult GameServer::JudgeJoin(const Socket& socket, const JoinRequest& request)
{
    // The order decides which reason the peer hears: one with a wrong password on a full server is
    // told ServerFull. The game is asked last.
    if (request.version != protocolVersion)
        return JoinResult::WrongVersion;
    if (connections.IsFull())
        return JoinResult::ServerFull;
    if (FindConnection(socket))
        return JoinResult::AlreadyJoined;
    // Both sides are cut to 20 characters, so a server password of 25 matches a request that
    // carries its first 20.
    if (request.password != WireName(password))
        return JoinResult::WrongPassword;

    // The game may close the connection while it decides.
    return callbacks.CanJoin(socket, request.player) && socket.IsOpen() ? JoinResult::Accepted : JoinResult::Refused;
}

bool GameServer::MayRejoin(const Socket& socket, const RejoinRequest& request)
{
    const PlayerNetworkId id = request.playerNetworkId;
    // The invalid id is refused first because unused entries of the held seats carry it too.
    if (id == invalidPlayerNetworkId || HasClientWithPlayerId(id) || FindConnection(socket) || connections.IsFull())
        return false;
    // Anyone can name an id; only its holder knows the secret.
    if (!IsSeatHeldFor(id, request.seatSecret))
        return false;
    return callbacks.CanRejoin(socket, id) && socket.IsOpen();
}

bool GameServer::IsSeatHeldFor(PlayerNetworkId id, const SeatSecret& secret) const
{
    const auto* seat = std::ranges::find(heldSeats, id, &HeldSeat::playerNetworkId);
    return seat != heldSeats.end() && IsSameSeatSecret(secret, seat->secret);
}

PlayerNetworkId GameServer::TakeNextPlayerId()
{
    // Players who rejoin bring their ids with them.
    do
        ++lastPlayerNetworkId;
    while (lastPlayerNetworkId == invalidPlayerNetworkId || HasClientWithPlayerId(lastPlayerNetworkId));
    // With peers 1 and 2 back after a takeover, the first new player gets 3. Past 4294967295 the
    // count wraps to 0, which is skipped. The loop ends because at most 10 ids are in use.
    return lastPlayerNetworkId;
}

void GameServer::Admit(const ConnectionRecord& connection, const JoiningPlayer& player)
{
    // The callers have checked that there is room. The record and the answer come before the
    // callback, so command data that the game broadcasts from it reaches the new player too, and
    // after its id.
    connections.PushBack(connection);
    connection.socket->Send(EncodeMessage(JoinAnswer{JoinResult::Accepted, connection.playerNetworkId,
                                                     connection.seatSecret, connection.backupSeatSecret}));
    callbacks.OnPlayerJoined(connection.playerNetworkId, player);
}

const GameServer::ConnectionRecord* GameServer::FindConnection(PlayerNetworkId id) const
{
    const auto* found = std::ranges::find(connections, id, &ConnectionRecord::playerNetworkId);
    return found == connections.end() ? nullptr : found;
}

const GameServer::ConnectionRecord* GameServer::FindConnection(const Socket& socket) const
{
    const auto* found = std::ranges::find(connections, &socket, &ConnectionRecord::socket);
    return found == connections.end() ? nullptr : found;
}

} // namespace Velk

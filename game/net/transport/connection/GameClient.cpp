/*
 * Connects to a game server over a public and a private end point at once, or stands in front of a
 * relay when one is set. The first end point whose hello is answered correctly becomes confirmed,
 * closes the other and carries the traffic from then on. Received messages update the join state,
 * seat secrets and game information, and the callbacks tell the game. Update must run regularly,
 * as it receives messages and sends delayed packets that are due.
 */
#include "game/net/transport/connection/GameClient.h"

#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/connection/GameRelay.h"
#include "game/net/transport/wire/Message.h"

#include <utility>

namespace Velk
{

using namespace GameMessages;

GameClient::ProxyClient::ProxyClient(GameClient& owner, StringView name)
    : Client(Format("%s-%s", "GameClient", name)), owner(owner)
{}

ClientConnectionState GameClient::ProxyClient::GetHandshakeState() const
{
    // A connection without a valid hello answer still counts as Connecting, so that no one takes
    // the line for usable too early.
    return IsConnected() && !confirmed ? ClientConnectionState::Connecting : GetConnectionState();
}

void GameClient::ProxyClient::Update()
{
    if (confirmed)
        owner.SendDelayedPackets();
}

void GameClient::ProxyClient::OnConnected()
{
    Send(EncodeMessage(Hello{helloValue}));
}

void GameClient::ProxyClient::OnDisconnected(int code, StringView)
{
    // Cleared before the owner is told, so that nothing the owner does in response sends through
    // this end point.
    confirmed = false;
    owner.OnEndPointDisconnected(*this, code);
}

void GameClient::ProxyClient::OnReceive(ByteSpan frame)
{
    const auto message = ReceivedMessage::Parse(frame);
    if (!message)
        return;

    // Until the hello is answered, all other kinds are dropped.
    if (message->GetKind<Kind>() == Kind::Hello)
        OnHelloAnswer(*message);
    else if (confirmed)
        owner.OnReceive(*this, *message);
}

void GameClient::ProxyClient::OnHelloAnswer(const ReceivedMessage& message)
{
    const auto answer = message.Read<Hello>();
    if (!answer)
        return;
    if (answer->value != helloAnswerValue)
        return Disconnect();

    confirmed = true;
    owner.OnEndPointConfirmed(*this);
}

ClientConnectionState GameClient::GetConnectionState() const
{
    if (relay)
        return relay->GetConnectionState();

    // The public end point speaks for both unless it is disconnected: public Disconnected and
    // private Connecting gives Connecting.
    const ClientConnectionState publicState = publicEndPoint.GetHandshakeState();
    return publicState != ClientConnectionState::Disconnected ? publicState : privateEndPoint.GetHandshakeState();
}

void GameClient::SendJoinRequest(StringView password, StringView gameName, int hostPort, const JoiningPlayer& player)
{
    // A relay needs no join answer, so the state becomes Joined at once.
    if (relay)
    {
        relay->SendProxyJoin(gameName, player);
        joinState = GameClientJoinState::Joined;
        return;
    }

    joinState = GameClientJoinState::JoinRequested;
    // A fresh join forgets the seats and secrets of the previous game. SendJoinByPlayerId leaves
    // them alone, because its request has to present one of the secrets.
    seatSecret = {};
    backupSeatSecret = {};
    seatsToHold = {};
    backupServer = {};
    wasDropped = false;
    SendToServer(EncodeMessage(JoinRequest{.hostPort = hostPort, .password = password, .player = player}));
}

void GameClient::SendJoinByPlayerId(PlayerNetworkId id, int hostPort, bool isToBackup)
{
    // Ignored while a join is under way or done; a refused answer or a reported disconnection
    // opens the way again.
    if (joinState != GameClientJoinState::NotJoined)
        return;

    joinState = GameClientJoinState::JoinRequested;
    playerNetworkId = id;
    wasDropped = false;
    SendToServer(EncodeMessage(RejoinRequest{hostPort, id, isToBackup ? backupSeatSecret : seatSecret}));
}

void GameClient::SendCommandData(ByteSpan bytes)
{
    ByteVector packet = EncodeCommandData(bytes);
    // Stays true while older packets wait, even after the lag is set to 0, so a new packet cannot
    // overtake them.
    if (delayedPackets.IsDelaying())
        delayedPackets.Add(std::move(packet));
    else
        SendCommandPacket(packet);
}

void GameClient::Disconnect()
{
    // The relay is cleared before the report, so the callback already finds the client without
    // one.
    if (std::exchange(relay, nullptr))
        return ReportDisconnection(0);

    // The game hears of the last one that goes, and may connect anew from there.
    const bool isPrivateInUse = privateEndPoint.GetConnectionState() != ClientConnectionState::Disconnected;
    publicEndPoint.Disconnect();
    // With both in use, closing the public one reports nothing and this call does. With only the
    // public one in use, the report has already been made, and the earlier check spares a private
    // connection the callback may have begun.
    if (isPrivateInUse)
        privateEndPoint.Disconnect();
}

void GameClient::Update()
{
    for (ProxyClient* endPoint : {&publicEndPoint, &privateEndPoint})
    {
        // Receiving comes first, so a hello answered in this pass already lets due packets out.
        endPoint->Receive();
        endPoint->Update();
    }
}

DynamicString GameClient::GetStatusText() const
{
    const ClientConnectionState state = GetConnectionState();
    if (state != ClientConnectionState::Connected)
        return Format("%s", EnumName(state));
    return Format("PlayerId:%d  ConnectedTo:%s", playerNetworkId, FormatEndPoint(GetConnection().GetRemoteEndPoint()));
}

void GameClient::OnEndPointConfirmed(ProxyClient& endPoint)
{
    // Closing the other end point raises no disconnection report, since this one is still
    // connected.
    GetOther(endPoint).Disconnect();
    SendToServer(EncodeMessage(GameInfoRequest()));
    callbacks.OnConnected();
}

void GameClient::OnEndPointDisconnected(ProxyClient& endPoint, int code)
{
    if (GetOther(endPoint).GetConnectionState() == ClientConnectionState::Disconnected)
        ReportDisconnection(code);
}

void GameClient::OnReceive(ProxyClient& endPoint, const ReceivedMessage& message)
{
    switch (message.GetKind<Kind>())
    {
    case Kind::Ping:
        // The ping goes back unchanged through the end point it came by.
        if (const auto ping = message.Read<Ping>())
            endPoint.Send(EncodeMessage(*ping));
        break;
    case Kind::CommandData:
        callbacks.OnCommandData(message.GetBody());
        break;
    case Kind::GameInfo:
        if (const auto answer = message.Read<GameInfo>())
            OnGameInfo(answer->info);
        break;
    case Kind::Join:
        if (const auto answer = message.Read<JoinAnswer>())
            OnJoinAnswer(*answer);
        break;
    case Kind::Seats:
        if (const auto list = message.Read<SeatList>())
            seatsToHold = list->seats;
        break;
    case Kind::Backup:
        if (const auto backup = message.Read<BackupServer>())
            backupServer = *backup;
        break;
    case Kind::Dropped:
        if (const auto notice = message.Read<Dropped>(); notice && notice->playerNetworkId == playerNetworkId)
            wasDropped = true;
        break;
    default:
        break;
    }
}

void GameClient::OnGameInfo(const GameServerInfo& info)
{
    hasGameInfo = true;
    gameInfo = info;
    callbacks.OnGameInfo();
}

void GameClient::OnJoinAnswer(const JoinAnswer& answer)
{
    const bool isAccepted = answer.result == JoinResult::Accepted;
    joinState = isAccepted ? GameClientJoinState::Joined : GameClientJoinState::NotJoined;
    playerNetworkId = answer.playerNetworkId;
    // A refusal keeps the stored secrets, so a failed rejoin does not lose them.
    if (isAccepted)
    {
        seatSecret = answer.seatSecret;
        backupSeatSecret = answer.backupSeatSecret;
    }
    callbacks.OnJoinAnswer(answer.result);
}

void GameClient::ReportDisconnection(int code)
{
    // The callback runs before the reset and still sees the old join state and player identifier.
    // The seat secrets are not reset at all, which leaves a later rejoin possible.
    callbacks.OnDisconnected(code);
    joinState = GameClientJoinState::NotJoined;
    playerNetworkId = invalidPlayerNetworkId;
    hasGameInfo = false;
    delayedPackets.Clear();
}

GameClient::ProxyClient& GameClient::GetOther(const ProxyClient& endPoint)
{
    return &endPoint == &publicEndPoint ? privateEndPoint : publicEndPoint;
}

const Client& GameClient::GetConnection() const
{
    if (relay)
        return *relay;
    // The private end point is also the answer when neither is confirmed.
    return publicEndPoint.IsConfirmed() ? publicEndPoint : privateEndPoint;
}

void GameClient::SendToServer(ByteSpan message)
{
    // Without a confirmed end point the message is dropped silently, not kept for later.
    if (publicEndPoint.IsConfirmed())
        publicEndPoint.Send(message);
    else if (privateEndPoint.IsConfirmed())
        privateEndPoint.Send(message);
}

void GameClient::SendCommandPacket(ByteSpan packet)
{
    if (!relay)
        SendToServer(packet);
}

void GameClient::SendDelayedPackets()
{
    // Stops at the first packet not yet due, which keeps the order.
    while (const auto packet = delayedPackets.TakeDue())
        SendCommandPacket(*packet);
}

} // namespace Velk

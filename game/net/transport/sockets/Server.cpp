#include "game/net/transport/sockets/Server.h"

#include "engine/foundation/time/Clock.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

#include <algorithm>

namespace Velk
{

int Server::GetPort() const
{
    return IsListening() ? socketListener.GetSocket()->GetLocalEndPoint().port : 0;
}

float Server::GetLatency(const Socket& socket) const
{
    const int index = FindClient(socket);
    return index < 0 ? 0.0f : acceptedSockets[index].latency;
}

bool Server::Listen(int port)
{
    Stop();
    Socket& socket = SocketSystem::Get().CreateSocket(Format("%s-Socket", name), socketListener, SocketType::Tcp);
    const bool hasSucceeded = socket.Listen(port);
    if (!hasSucceeded)
        Stop();
    OnListen(port);
    return hasSucceeded;
}

void Server::Stop()
{
    while (!acceptedSockets.IsEmpty())
        CloseClient(*acceptedSockets.Front().socket);

    // Asked only now, because the events above may have stopped the server already.
    if (!IsListening())
        return;
    socketListener.CloseSocket();
    OnStopped();
}

void Server::CloseClient(Socket& socket)
{
    const int index = FindClient(socket);
    if (index < 0)
        return;

    const auto listener = std::move(acceptedSockets[index].listener);
    acceptedSockets.RemoveAt(index);

    // No pump may run, and free the socket, while the client is half gone.
    const SocketSystem::SendBatch batch;
    OnClientDisconnected(socket);
    listener->CloseSocket();
}

void Server::Update()
{
    const SocketSystem::SendBatch batch;
    const float now = Clock::Get().GetProgramTime();
    for (Socket* socket : ListClients())
    {
        const bool hasReadAll = !socket->Receive();
        const int index = FindClient(*socket);
        if (hasReadAll && index >= 0)
            RestartRateWindow(acceptedSockets[index], now);
    }
    OnUpdate();
    PingWhenDue();
}

void Server::PingWhenDue()
{
    const float now = Clock::Get().GetProgramTime();
    if (double(now) - lastPingTime <= pingInterval)
        return;

    lastPingTime = now;
    for (Socket* socket : ListClients())
    {
        if (socket->IsOpen())
            SendPing(*socket, now);
    }
}

void Server::OnPingEcho(const Socket& socket, float sentTime)
{
    const int index = FindClient(socket);
    if (index < 0)
        return;

    // The game paces itself by the latencies, so a time at which no ping can have left for this peer is not believed.
    AcceptedSocketInfo& client = acceptedSockets[index];
    const float now = Clock::Get().GetProgramTime();
    if (sentTime >= client.acceptTime && sentTime <= now)
        client.latency = now - sentTime;
}

void Server::Receive(Socket& socket, ByteSpan message)
{
    const int index = FindClient(socket);
    if (index < 0)
        return;

    AcceptedSocketInfo& client = acceptedSockets[index];
    const float now = Clock::Get().GetProgramTime();
    client.lastHeardTime = now;
    ++client.messageCount;
    if (IsFlooding(client, now))
        return CloseClient(socket);
    OnReceive(socket, message);
}

bool Server::IsFlooding(const AcceptedSocketInfo& client, float now) const
{
    if (client.messageCount > maxMessagesBeforeEstablished && !IsEstablished(*client.socket))
        return true;
    const std::int64_t bytes = client.socket->GetReceivedByteCount() - client.rateWindowStartBytes;
    const double seconds = std::max(1.0, double(now) - client.rateWindowStart);
    return double(bytes) > maxReceivedBytesPerSecond * seconds;
}

void Server::RestartRateWindow(AcceptedSocketInfo& client, float now)
{
    // Only after a whole second: a client may spend its second's bytes at any moment of it.
    if (now - client.rateWindowStart < 1.0f)
        return;
    client.rateWindowStart = now;
    client.rateWindowStartBytes = client.socket->GetReceivedByteCount();
}

void Server::Accept(Os::SocketHandle connection)
{
    if (!MakeRoom())
        return connection.Abort();

    auto listener = std::make_unique<AcceptedSocketEventCallback>(*this);
    Socket& socket =
        SocketSystem::Get().CreateSocket(Format("%s-%d", name, GetClientCount()), *listener, std::move(connection));
    const float now = Clock::Get().GetProgramTime();
    const IpAddress address = socket.GetRemoteEndPoint().address;
    acceptedSockets.PushBack({.socket = &socket,
                              .listener = std::move(listener),
                              .address = address,
                              .acceptTime = now,
                              .lastHeardTime = now,
                              .rateWindowStart = now});
    OnClientAccepted(socket);
}

bool Server::MakeRoom()
{
    if (GetClientCount() < maxAcceptedSockets)
        return true;

    const AcceptedSocketInfo* stranger = FindStrangerToPushOut();
    if (!stranger)
        return false;

    // The event of that may stop the server.
    CloseClient(*stranger->socket);
    return IsListening();
}

const Server::AcceptedSocketInfo* Server::FindStrangerToPushOut() const
{
    // Otherwise strangers who connect and stay silent would lock everyone else out for good. A peer on a busy machine
    // may take a while to greet, and a flood of newcomers must not push it out before it could; once it speaks, each
    // message puts it behind those who asked once and went quiet, so a peer that is busy with its join outlasts them.
    const float now = Clock::Get().GetProgramTime();
    const AcceptedSocketInfo* chosen = nullptr;
    for (const AcceptedSocketInfo& client : acceptedSockets)
    {
        const bool isSilent = client.messageCount == 0;
        if (IsEstablished(*client.socket) || IsGreeting(client, now))
            continue;
        const bool isChosenSilent = chosen && chosen->messageCount == 0;
        if (!chosen || (isSilent && !isChosenSilent) ||
            (isSilent == isChosenSilent && client.lastHeardTime < chosen->lastHeardTime))
            chosen = &client;
    }

    // A speaker heard from within the greeting time may be one in the middle of its join: a flood of silent
    // newcomers from one address makes way first.
    const bool isChosenIdle = chosen && (chosen->messageCount == 0 || now - chosen->lastHeardTime > greetingTime);
    if (isChosenIdle)
        return chosen;
    const AcceptedSocketInfo* flood = FindFirstOfAGreetingFlood();
    return flood ? flood : chosen;
}

const Server::AcceptedSocketInfo* Server::FindFirstOfAGreetingFlood() const
{
    const float now = Clock::Get().GetProgramTime();
    const AcceptedSocketInfo* chosen = nullptr;
    int chosenCount = 0;
    for (const AcceptedSocketInfo& client : acceptedSockets)
    {
        if (IsEstablished(*client.socket) || !IsFloodingSilence(client, now))
            continue;
        const int count = int(std::ranges::count_if(acceptedSockets, [&](const AcceptedSocketInfo& other) {
            return other.address == client.address && !IsEstablished(*other.socket) && IsFloodingSilence(other, now);
        }));
        // The first listed of an address is the one that came first.
        if (count > maxGreetingPerAddress && count > chosenCount)
        {
            chosen = &client;
            chosenCount = count;
        }
    }
    return chosen;
}

bool Server::IsGreeting(const AcceptedSocketInfo& client, float now) const
{
    return client.messageCount == 0 && !(now - client.acceptTime > greetingTime);
}

bool Server::IsFloodingSilence(const AcceptedSocketInfo& client, float now) const
{
    return IsGreeting(client, now) && now - client.acceptTime >= floodSilenceTime;
}

int Server::FindClient(const Socket& socket) const
{
    const auto* found = std::ranges::find(acceptedSockets, &socket, &AcceptedSocketInfo::socket);
    return found == acceptedSockets.end() ? -1 : int(found - acceptedSockets.begin());
}

FixedVector<Socket*, Server::maxAcceptedSockets> Server::ListClients() const
{
    FixedVector<Socket*, maxAcceptedSockets> clients;
    for (const AcceptedSocketInfo& accepted : acceptedSockets)
        clients.PushBack(accepted.socket);
    return clients;
}

} // namespace Velk

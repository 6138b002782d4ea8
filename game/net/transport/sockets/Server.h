#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/net/transport/sockets/SocketEventCallback.h"
#include "game/net/transport/wire/Bytes.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Velk
{

/// Accepts TCP connections and pings them. Any of its events may close clients or stop it.
/// Destroying it closes everything and reports nothing.
class Server
{
public:
    /// A further connection takes the place of a client that is not established: of the one silent longest once it
    /// has had `greetingTime` to speak, else of the one that has spoken and been heard from least recently. But while
    /// one address holds more than `maxGreetingPerAddress` that have been silent for `floodSilenceTime` and are still
    /// in their time to greet, and no stranger is quiet since that time, the first of those goes instead: a flood of
    /// silent connections churns its own places, and a peer that joins among it speaks before its turn comes. Only
    /// with neither is it turned away.
    static constexpr int maxAcceptedSockets = 64;
    static constexpr int maxGreetingPerAddress = 16;
    static constexpr float greetingTime = 1.0f; ///< Seconds.

    /// Seconds; a joining peer speaks within milliseconds, but its first message may follow its connection by frames.
    static constexpr float floodSilenceTime = 0.1f;

    /// A client that sends more than a session ever does is closed: more messages than any join takes before it is
    /// established, or more bytes in a second than the game sends. The second is counted from a frame in which the
    /// server had read all that the client had sent, so that what waits while the server is late counts against all
    /// the time in which it was sent: over a longer wait, the bytes may be as many times more as the wait is seconds.
    static constexpr int maxMessagesBeforeEstablished = 16;
    static constexpr int maxReceivedBytesPerSecond = 1 << 20;
    static constexpr float pingInterval = 5.0f; ///< Seconds.

    explicit Server(StringView name) : name(name) {}
    virtual ~Server() = default;

    bool IsListening() const { return socketListener.GetSocket() != nullptr; }

    /// The port it listens on, or 0.
    int GetPort() const;
    int GetClientCount() const { return acceptedSockets.GetCount(); }

    /// The latest round trip in seconds; 0 until the first echo, and for a socket that is no client.
    float GetLatency(const Socket& socket) const;

    /// Stops first. A failure raises OnStopped.
    bool Listen(int port);

    /// Closes the clients in the order they came, then raises OnStopped. Does nothing unless listening.
    void Stop();

    /// A socket that is no client is ignored.
    void CloseClient(Socket& socket);

    /// Once a frame: takes what has arrived since the pump, raises OnUpdate and pings when it is time.
    void Update();

protected:
    /// After every attempt, successful or not.
    virtual void OnListen(int /*port*/) {}
    virtual void OnStopped() {}
    virtual void OnClientAccepted(Socket& /*socket*/) {}
    virtual void OnClientDisconnected(Socket& socket) = 0;
    virtual void OnReceive(Socket& socket, ByteSpan message) = 0;
    virtual void OnUpdate() {}

    /// Whether the client keeps its place when the server runs out of room.
    virtual bool IsEstablished(const Socket& /*socket*/) const { return true; }

    /// The peer is to send the time back, for OnPingEcho.
    virtual void SendPing(Socket& socket, float time) = 0;
    void OnPingEcho(const Socket& socket, float sentTime);

private:
    class ListenerSocketEventCallback final : public SocketEventCallback
    {
    public:
        explicit ListenerSocketEventCallback(Server& owner) : owner(owner) {}
        void OnAccept(Os::SocketHandle connection) override { owner.Accept(std::move(connection)); }

    private:
        Server& owner;
    };

    class AcceptedSocketEventCallback final : public SocketEventCallback
    {
    public:
        explicit AcceptedSocketEventCallback(Server& owner) : owner(owner) {}
        void OnDisconnected() override { owner.CloseClient(*GetSocket()); }
        void OnReceive(ByteSpan message, const EndPoint&) override { owner.Receive(*GetSocket(), message); }

    private:
        Server& owner;
    };

    struct AcceptedSocketInfo
    {
        Socket* socket = nullptr;
        std::unique_ptr<AcceptedSocketEventCallback> listener;
        IpAddress address;       ///< Of the other end.
        float acceptTime = 0.0f; ///< Program time.
        float latency = 0.0f;
        float lastHeardTime = 0.0f; ///< Program time of its last message, or of its acceptance.
        int messageCount = 0;
        float rateWindowStart = 0.0f;          ///< Program time from which the bytes are counted.
        std::int64_t rateWindowStartBytes = 0; ///< What had been read from it by then: all that it had sent.
    };

    void Accept(Os::SocketHandle connection);
    void Receive(Socket& socket, ByteSpan message);
    bool IsFlooding(const AcceptedSocketInfo& client, float now) const;
    static void RestartRateWindow(AcceptedSocketInfo& client, float now);
    bool MakeRoom();
    const AcceptedSocketInfo* FindStrangerToPushOut() const;
    const AcceptedSocketInfo* FindFirstOfAGreetingFlood() const;
    bool IsGreeting(const AcceptedSocketInfo& client, float now) const;
    bool IsFloodingSilence(const AcceptedSocketInfo& client, float now) const;
    void PingWhenDue();

    /// -1 for a socket that is no client.
    int FindClient(const Socket& socket) const;

    /// A copy, to walk while events change the list.
    FixedVector<Socket*, maxAcceptedSockets> ListClients() const;

    DynamicString name;
    ListenerSocketEventCallback socketListener{*this};
    DynamicVector<AcceptedSocketInfo> acceptedSockets;
    float lastPingTime = 0.0f;
};

} // namespace Velk

#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/sockets/SocketEventCallback.h"
#include "game/net/transport/wire/Bytes.h"

namespace Velk
{

enum class ClientConnectionState
{
    Invalid = -1,
    Disconnected,
    Connecting,
    Connected,
    Count
};

constexpr EnumNames<ClientConnectionState> NamesOf(ClientConnectionState)
{
    return {"Disconnected", "Connecting", "Connected"};
}

/// The calling end of a TCP connection. Destroying it closes the connection and reports nothing.
class Client
{
public:
    explicit Client(StringView name) : name(name) {}
    virtual ~Client() = default;

    ClientConnectionState GetConnectionState() const { return state; }
    bool IsConnected() const { return state == ClientConnectionState::Connected; }

    /// Null while disconnected.
    Socket* GetSocket() const { return socketListener.GetSocket(); }

    /// All zero unless connected.
    EndPoint GetRemoteEndPoint() const;

    /// Raises OnConnecting, and does no more unless disconnected.
    void Connect(const EndPoint& server);
    void Disconnect() { EndConnection(0, {}); }

    /// Dropped while disconnected.
    void Send(ByteSpan message);

    /// Takes what has arrived since the pump. The owner calls it once a frame, before Update.
    void Receive();
    virtual void Update() {}

protected:
    virtual void OnConnecting(const EndPoint& /*server*/) {}
    virtual void OnConnected() = 0;

    /// Once for each connection or attempt. The code is 0 and the text empty unless the attempt failed.
    virtual void OnDisconnected(int code, StringView text) = 0;
    virtual void OnReceive(ByteSpan message) = 0;

private:
    class ClientSocketEventCallback final : public SocketEventCallback
    {
    public:
        explicit ClientSocketEventCallback(Client& owner) : owner(owner) {}

        void OnSocketError(int code, StringView text) override { owner.EndConnection(code, text); }
        void OnConnected() override { owner.BeginConnection(); }
        void OnDisconnected() override { owner.Disconnect(); }
        void OnReceive(ByteSpan message, const EndPoint&) override { owner.OnReceive(message); }

    private:
        Client& owner;
    };

    void BeginConnection();
    void EndConnection(int code, StringView text);

    DynamicString name;
    ClientSocketEventCallback socketListener{*this};
    ClientConnectionState state = ClientConnectionState::Disconnected;
};

} // namespace Velk

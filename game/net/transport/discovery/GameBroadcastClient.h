#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/net/transport/discovery/GameBroadcastMessages.h"
#include "game/net/transport/sockets/SocketEventCallback.h"

#include <span>

namespace Velk
{

class GameBroadcastClientCallback
{
public:
    virtual ~GameBroadcastClientCallback() = default;

    /// The index is that of the answer in the client's list.
    virtual void OnGameFound(const GameBroadcastResponse& response, int index) = 0;
};

/// Asks the local network who hosts a game, and lists the answers as the pump brings them.
class GameBroadcastClient final : private SocketEventCallback
{
public:
    /// Further answers to one query are ignored.
    static constexpr int maxResponses = 256;

    /// The callback is borrowed. While it is null, answers are ignored.
    void SetCallback(GameBroadcastClientCallback* newCallback) { callback = newCallback; }

    /// Starts a new search, on the port of the setting GameBroadcastPort.
    void Open();

    /// Ends the search and forgets its answers.
    void Close();
    bool IsOpen() const { return GetSocket() != nullptr; }

    /// In the order of arrival. A host that answers twice is listed twice.
    std::span<const GameBroadcastResponse> GetResponses() const { return responses; }

private:
    void OnReceive(ByteSpan message, const EndPoint& sender) override;

    GameBroadcastClientCallback* callback = nullptr;
    DynamicVector<GameBroadcastResponse> responses;
};

} // namespace Velk

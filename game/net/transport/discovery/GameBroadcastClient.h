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

/// Asks the local network who hosts a game, and lists the answers as the pump brings them. Anyone on the network can
/// answer, and forge the sender: no sender may hold more than a few entries, a game that answers again is listed
/// once, entries expire, and a full list makes room for a new answer by forgetting its oldest, so that the answer of
/// a game that is hosted is always listed.
class GameBroadcastClient final : private SocketEventCallback
{
public:
    static constexpr int maxResponses = 256;
    static constexpr int maxResponsesPerSender = 4;
    static constexpr float responseLifetime = 30.0f; ///< Seconds since a game last answered.

    /// The callback is borrowed. While it is null, answers are ignored.
    void SetCallback(GameBroadcastClientCallback* newCallback) { callback = newCallback; }

    /// Starts a new search, on the port of the setting GameBroadcastPort.
    void Open();

    /// Ends the search and forgets its answers.
    void Close();
    bool IsOpen() const { return GetSocket() != nullptr; }

    /// In the order of their first arrival, each game once.
    std::span<const GameBroadcastResponse> GetResponses() const { return responses; }

private:
    /// Beside each listed response.
    struct Arrival
    {
        EndPoint sender;
        float time = 0.0f; ///< Program time of the latest answer.
    };

    void OnReceive(ByteSpan message, const EndPoint& sender) override;
    void ForgetExpired(float now);
    int CountFrom(const EndPoint& sender) const;
    void ForgetOldest();
    void Forget(int index);

    GameBroadcastClientCallback* callback = nullptr;
    DynamicVector<GameBroadcastResponse> responses;
    DynamicVector<Arrival> arrivals;
};

} // namespace Velk

#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/StringView.h"
#include "game/net/transport/discovery/GameBroadcastMessages.h"
#include "game/net/transport/sockets/SocketEventCallback.h"

namespace Velk
{

/// Tells whoever asks on the local network of the game that this machine hosts. The answer is larger than the query
/// and goes wherever the query claims to come from, so a few answers a second go to each address, and few in all.
class GameBroadcastServer final : private SocketEventCallback
{
public:
    static constexpr int maxAnswersPerAddress = 4; ///< In a second.
    static constexpr int maxAnswers = 64;          ///< In a second, to all addresses together.
    static constexpr int maxAskers = 64;           ///< Addresses whose answers of the second are counted.

    /// Answers on the port of the setting GameBroadcastPort from now on, unless another host here has taken it.
    void Open(StringView gameName, int gamePort);
    void Close() { CloseSocket(); }

    /// The port on which it answers, or 0.
    int GetPort() const;

private:
    /// The answers that went to one address in the second that began at `since`.
    struct Asker
    {
        IpAddress address;
        float since = 0.0f; ///< Program time.
        int answerCount = 0;
    };

    void OnReceive(ByteSpan message, const EndPoint& sender) override;
    bool MayAnswer(const IpAddress& address, float now);
    Asker& FindAsker(const IpAddress& address, float now);
    void FindAddress();

    GameBroadcastResponse announcement;
    FixedVector<Asker, maxAskers> askers;
    float answersSince = 0.0f; ///< Program time at which the second of `answerCount` began.
    int answerCount = 0;
    float addressTime = 0.0f; ///< The program time at which the announced address was found.
};

} // namespace Velk

#pragma once

#include "game/net/transport/wire/Bytes.h"

#include <chrono>
#include <deque>
#include <optional>

namespace Velk
{

/// Holds messages back, in order, so that a developer can try the game on a slow line.
class FakeLagQueue
{
public:
    /// Beyond this the oldest messages are due early, since peers decide how much a server relays.
    static constexpr int maxHeldBytes = 1'000'000;

    void SetLag(std::chrono::milliseconds newLag) { lag = newLag; }

    /// Whether the next message has to wait: for the lag, or behind others that still do.
    bool IsDelaying() const { return lag.count() > 0 || !delayedPackets.empty(); }

    void Add(ByteVector packet);

    /// The oldest message, if its time has passed.
    std::optional<ByteVector> TakeDue();

    /// Forgets the messages and keeps the lag.
    void Clear();

private:
    struct DataPacketWithFakeLag
    {
        ByteVector packet;
        float sendTime = 0.0f; ///< Program time.
    };

    std::chrono::milliseconds lag{0};
    std::deque<DataPacketWithFakeLag> delayedPackets;
    int heldBytes = 0;
};

} // namespace Velk

/*
 * Keeps packets in arrival order with a send time each, and counts their bytes to bound the queue.
 */
#include "game/net/transport/connection/FakeLagQueue.h"

#include "engine/foundation/time/Clock.h"

#include <utility>

namespace Velk
{

void FakeLagQueue::Add(ByteVector packet)
{
    const double lagSeconds = std::chrono::duration<double>(lag).count();
    // Counted before the move below, which may leave the packet empty.
    heldBytes += packet.GetCount();
    delayedPackets.push_back({std::move(packet), float(Clock::Get().GetProgramTime() + lagSeconds)});
}

std::optional<ByteVector> FakeLagQueue::TakeDue()
{
    if (delayedPackets.empty())
        return std::nullopt;
    // Exactly 1,000,000 held bytes still wait; one more releases the front packet early.
    if (delayedPackets.front().sendTime >= Clock::Get().GetProgramTime() && heldBytes <= maxHeldBytes)
        return std::nullopt;

    ByteVector packet = std::move(delayedPackets.front().packet);
    delayedPackets.pop_front();
    heldBytes -= packet.GetCount();
    return packet;
}

void FakeLagQueue::Clear()
{
    delayedPackets.clear();
    heldBytes = 0;
}

} // namespace Velk

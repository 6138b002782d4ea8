/*
 * Appends bytes, bare or framed, behind those still pending, and first reclaims the space of what
 * has been consumed.
 */
#include "game/net/transport/sockets/SocketBuffer.h"

#include "game/net/transport/sockets/Frame.h"

#include <algorithm>

namespace Velk
{

void SocketBuffer::QueueData(ByteSpan bytes)
{
    MakeRoom(int(bytes.size()));
    WireFields::Writing(block).Rest(bytes);
}

void SocketBuffer::QueueMessage(ByteSpan message)
{
    MakeRoom(Frame::prefixSize + int(message.size()));
    Frame frame = Frame::Around(message);
    WireFields::Writing(block)(frame);
}

void SocketBuffer::MakeRoom(int byteCount)
{
    if (block.GetCount() + byteCount <= GetCapacity())
        return;

    // With a capacity of 1000, 900 bytes held and 600 of them consumed, 200 more fit after the 300
    // pending ones move to the front. Spans from GetPending go stale here.
    std::shift_left(block.begin(), block.end(), readOffset);
    block.Resize(GetPendingCount());
    readOffset = 0;

    int capacity = GetCapacity();
    while (capacity < block.GetCount() + byteCount)
        capacity *= 2;
    block.Reserve(capacity);
}

} // namespace Velk

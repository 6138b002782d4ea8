#pragma once

#include "game/net/transport/wire/Bytes.h"

namespace Velk
{

/// A queue of bytes in one block. It compacts before it grows, grows by doubling and never shrinks.
class SocketBuffer
{
public:
    static constexpr int initialCapacity = 1000;

    SocketBuffer() { block.Reserve(initialCapacity); }

    int GetCapacity() const { return block.GetCapacity(); }
    int GetPendingCount() const { return block.GetCount() - readOffset; }
    bool IsEmpty() const { return GetPendingCount() == 0; }

    /// The bytes stay where they are, consumed or not, until more are queued.
    ByteSpan GetPending() const { return ByteSpan(block).subspan(readOffset); }
    void Consume(int byteCount) { readOffset += byteCount; }
    void Clear() { Consume(GetPendingCount()); }

    void QueueData(ByteSpan bytes);

    /// Queues the message behind its length prefix.
    void QueueMessage(ByteSpan message);

private:
    void MakeRoom(int byteCount);

    ByteVector block;
    int readOffset = 0;
};

} // namespace Velk

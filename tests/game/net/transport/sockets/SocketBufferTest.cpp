/*
 * Checks how the buffer makes room: by doubling, and by first reusing what was consumed.
 */
#include "game/net/transport/sockets/SocketBuffer.h"
#include "tests/support/network/RawBytes.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

TEST(SocketBufferTest, DoublesAsOftenAsNeeded)
{
    SocketBuffer buffer;
    buffer.QueueData(Zeros(5000));
    EXPECT_EQ(buffer.GetCapacity(), 8000);
}

TEST(SocketBufferTest, CompactsBeforeItGrows)
{
    SocketBuffer buffer;
    buffer.QueueData(Zeros(998) + Octets({1, 2}));
    buffer.Consume(998);
    // The 2 bytes left, a four-byte length and 994 bytes fill 1000 exactly once moved to the
    // front.
    buffer.QueueMessage(Zeros(994));
    EXPECT_EQ(buffer.GetCapacity(), 1000);
    EXPECT_EQ(RawBytes(buffer.GetPending()), Octets({1, 2}) + Words({994}) + Zeros(994));
}

} // namespace
} // namespace Velk

/*
 * Checks a pool of equal blocks by the addresses it hands out, its own counts and the heap
 * allocations made meanwhile. Blocks are taken and freed in a fixed order, so each next address
 * can be foretold.
 */
#include "engine/foundation/containers/Pool.h"
#include "tests/support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <memory>

namespace Velk
{
namespace
{

TEST(Pool, TakesItsStorageOnFirstUseAndTheHeapOnlyWhenFull)
{
    const AllocationCounter allocations;
    Pool pool(16, 2);
    EXPECT_EQ(allocations.GetCount(), 0);

    auto* first = static_cast<std::byte*>(pool.Allocate());
    void* second = pool.Allocate();
    EXPECT_EQ(second, first + 16);
    EXPECT_EQ(allocations.GetCount(), 1);
    EXPECT_TRUE(pool.IsFull());

    void* overflow = pool.Allocate();
    EXPECT_EQ(allocations.GetCount(), 2);
    EXPECT_EQ(pool.GetOverflowCount(), 1);

    pool.Free(overflow);
    EXPECT_EQ(pool.GetOverflowCount(), 0);
    EXPECT_EQ(pool.GetUsedCount(), 2);
}

TEST(Pool, HandsOutTheLastFreedBlockFirstAndThenTheUntouched)
{
    Pool pool(8, 3);
    auto* first = static_cast<std::byte*>(pool.Allocate());
    void* second = pool.Allocate();
    pool.Free(first);
    pool.Free(second);

    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(pool.Allocate(), first);
    // Both freed blocks are in use again, so this one comes from the untouched storage, two blocks
    // of 8 bytes past the first.
    EXPECT_EQ(pool.Allocate(), first + 16);
}

TEST(Pool, DeletesAnObjectThroughAnyOfItsBases)
{
    struct Visible
    {
        virtual ~Visible() = default;
    };
    struct Audible
    {
        virtual ~Audible() = default;
    };
    struct Blast : Visible, Audible
    {
        std::shared_ptr<int> owned = std::make_shared<int>();
    };

    Pool pool(sizeof(Blast), 1);
    Pool::Pointer<Blast> blast = pool.Make<Blast>();
    const void* block = blast.get();
    const std::weak_ptr<int> owned = blast->owned;

    Pool::Pointer<Audible> audible = std::move(blast);
    // Audible is the second base and does not begin where the Blast does, so the deleter has to
    // find the start of the block from it; the next Allocate must return that address.
    audible.reset();
    EXPECT_TRUE(owned.expired());
    EXPECT_EQ(pool.Allocate(), block);
}

} // namespace
} // namespace Velk

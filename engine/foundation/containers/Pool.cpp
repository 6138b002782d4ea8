/*
 * Serves blocks of one size from a free list, then from untouched storage, then from the heap.
 * `Free` tells by the address where a block came from, and the two sorts are counted apart. A
 * freed storage block itself holds the link to the next, so the list needs no memory of its own.
 */
#include "engine/foundation/containers/Pool.h"

#include <algorithm>
#include <functional>

// Freed blocks are marked, so that the address sanitizer catches a use after Free as it does one after `delete`.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size)
#define ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif

namespace Velk
{
namespace
{

/// A free block holds a pointer.
int RoundUpToPointers(int size)
{
    constexpr int pointerSize = sizeof(void*);
    // With 8-byte pointers, 20 becomes (20 + 7) / 8 * 8 = 24, and 0 becomes 8.
    return std::max((size + pointerSize - 1) / pointerSize, 1) * pointerSize;
}

} // namespace

Pool::Pool(int blockSize, int capacity) : blockSize(RoundUpToPointers(blockSize))
{
    Init(capacity);
}

void Pool::Init(int newCapacity)
{
    assert(usedCount == 0);
    capacity = std::max(newCapacity, 0);
    storage.reset();
    freeList = nullptr;
}

void* Pool::Allocate()
{
    if (freeList)
    {
        // The mark must go before the link inside the block is read below.
        ASAN_UNPOISON_MEMORY_REGION(freeList, blockSize);
        ++usedCount;
        return std::exchange(freeList, freeList->next);
    }
    if (IsFull())
    {
        ++overflowCount;
        return ::operator new(blockSize);
    }

    if (!storage)
        storage = std::make_unique_for_overwrite<std::byte[]>(std::size_t(capacity) * blockSize);
    // With the free list empty, the blocks in use are exactly the lowest ones, so their count is
    // the index of the first untouched block.
    return GetBlock(usedCount++);
}

void Pool::Free(void* block)
{
    if (!IsInStorage(block))
    {
        --overflowCount;
        return ::operator delete(block);
    }

    --usedCount;
    freeList = new (block) FreeBlock{freeList};
    ASAN_POISON_MEMORY_REGION(block, blockSize);
}

bool Pool::IsInStorage(const void* block) const
{
    // `std::less` orders even unrelated pointers, for which a plain `<` promises nothing.
    const std::less<const void*> isBefore;
    return storage && !isBefore(block, GetBlock(0)) && isBefore(block, GetBlock(capacity));
}

} // namespace Velk

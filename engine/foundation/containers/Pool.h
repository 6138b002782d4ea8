#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Velk
{

/// Hands out blocks of one size from storage of a fixed capacity, and from the heap once that is exhausted.
/// The storage is taken on first use, and no block is touched before it is needed. Main thread only.
class Pool
{
public:
    struct Deleter
    {
        void operator()(auto* object) const { pool->Delete(object); }

        Pool* pool = nullptr;
    };

    /// Owns an object of a pool, which must outlive it.
    template<class T>
    using Pointer = std::unique_ptr<T, Deleter>;

    explicit Pool(int blockSize, int capacity = 0);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Gives up the storage and starts afresh with this capacity. No block of the storage may be in use.
    void Init(int capacity);

    int GetBlockSize() const { return blockSize; }
    int GetCapacity() const { return capacity; }

    /// Blocks in use that lie in the storage.
    int GetUsedCount() const { return usedCount; }

    /// Blocks in use that came from the heap.
    int GetOverflowCount() const { return overflowCount; }

    /// Whether the next block would come from the heap.
    bool IsFull() const { return usedCount == capacity; }

    /// The block of the storage that was freed last, else the lowest that was never used, else one from the heap.
    void* Allocate();
    void Free(void* block);

    template<class T, class... Arguments>
    T* New(Arguments&&... arguments)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        assert(int(sizeof(T)) <= blockSize && blockSize % alignof(T) == 0);
        return new (Allocate()) T(std::forward<Arguments>(arguments)...);
    }

    /// Like `delete`, it takes an object by any base that has a virtual destructor.
    template<class T>
    void Delete(T* object)
    {
        void* block = object;
        if constexpr (std::is_polymorphic_v<T>)
            block = dynamic_cast<void*>(object);
        std::destroy_at(object);
        Free(block);
    }

    template<class T, class... Arguments>
    Pointer<T> Make(Arguments&&... arguments)
    {
        return Pointer<T>(New<T>(std::forward<Arguments>(arguments)...), Deleter{this});
    }

private:
    struct FreeBlock
    {
        FreeBlock* next = nullptr;
    };

    std::byte* GetBlock(int index) const { return storage.get() + std::ptrdiff_t(index) * blockSize; }
    bool IsInStorage(const void* block) const;

    int blockSize = 0;
    int capacity = 0;
    int usedCount = 0;
    int overflowCount = 0;
    std::unique_ptr<std::byte[]> storage;
    FreeBlock* freeList = nullptr; ///< Only blocks that have been used; the untouched ones follow them in the storage.
};

} // namespace Velk

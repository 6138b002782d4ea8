#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VELK_HAS_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELK_HAS_ADDRESS_SANITIZER
#endif
#endif

namespace
{

constinit thread_local std::int64_t allocationCount = 0;

} // namespace

#ifdef VELK_HAS_ADDRESS_SANITIZER

// The sanitizer needs its own `new` and `delete` to check that they match, and calls this after each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocationCount;
}

#else

// The array and non-throwing forms all come through these.

void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++allocationCount;
    const auto unit = std::size_t(alignment);
    if (void* memory = std::aligned_alloc(unit, std::max((size + unit - 1) / unit * unit, unit)))
        return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size)
{
    return operator new(size, std::align_val_t(alignof(std::max_align_t)));
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

#endif

namespace Velk
{

AllocationCounter::AllocationCounter() : countAtStart(allocationCount) {}

std::int64_t AllocationCounter::GetCount() const
{
    return allocationCount - countAtStart;
}

} // namespace Velk

#pragma once

#include <cstdint>

namespace Velk
{

/// Counts the heap allocations that this thread makes from its construction on, to show that some code makes none.
class AllocationCounter
{
public:
    AllocationCounter();

    std::int64_t GetCount() const;

private:
    std::int64_t countAtStart = 0;
};

} // namespace Velk

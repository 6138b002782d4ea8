#pragma once

#include <cstddef>
#include <vector>

namespace Velk
{

/// Addresses held for membership alone: an insertion or a look-up takes constant time on average, and nothing is
/// allocated but when the set grows. It is never walked, so no order can come from the addresses.
class PointerSet
{
public:
    /// False when the set already held the address. Null is never held.
    bool Insert(const void* pointer);
    bool Contains(const void* pointer) const;
    /// False when the set did not hold the address.
    bool Erase(const void* pointer);

    /// Keeps its room, in time that grows with it.
    void Clear();

    int GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }

private:
    std::size_t FindSlot(const void* pointer) const;
    void Grow();

    std::vector<const void*> slots; ///< A power of two of them, null where empty; at most half are taken.
    int count = 0;
};

} // namespace Velk

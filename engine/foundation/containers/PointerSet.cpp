#include "engine/foundation/containers/PointerSet.h"

#include "engine/foundation/containers/PointerMap.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr std::size_t firstSlotCount = 64;

} // namespace

bool PointerSet::Insert(const void* pointer)
{
    if (!pointer)
        return false;
    if (std::size_t(count + 1) * 2 > slots.size())
        Grow();
    const std::size_t slot = FindSlot(pointer);
    if (slots[slot])
        return false;
    slots[slot] = pointer;
    ++count;
    return true;
}

bool PointerSet::Contains(const void* pointer) const
{
    return pointer && !slots.empty() && slots[FindSlot(pointer)] == pointer;
}

bool PointerSet::Erase(const void* pointer)
{
    if (!Contains(pointer))
        return false;
    // Backward shift: each address further along the run that may sit in the hole moves into it, so that every
    // address stays reachable from its own slot with no mark left behind.
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = FindSlot(pointer);
    for (std::size_t next = (hole + 1) & mask; slots[next]; next = (next + 1) & mask)
    {
        const std::size_t home = HashPointer(slots[next]) & mask;
        if (((next - home) & mask) >= ((next - hole) & mask))
        {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole] = nullptr;
    --count;
    return true;
}

void PointerSet::Clear()
{
    if (count == 0)
        return;
    std::fill(slots.begin(), slots.end(), nullptr);
    count = 0;
}

std::size_t PointerSet::FindSlot(const void* pointer) const
{
    // Linear probing: the slot that holds the address, or the empty one where it would go. Half the slots at least
    // are empty, so the walk ends.
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = HashPointer(pointer) & mask;
    while (slots[slot] && slots[slot] != pointer)
        slot = (slot + 1) & mask;
    return slot;
}

void PointerSet::Grow()
{
    std::vector<const void*> held(slots.empty() ? firstSlotCount : slots.size() * 2, nullptr);
    held.swap(slots);
    for (const void* pointer : held)
        if (pointer)
            slots[FindSlot(pointer)] = pointer;
}

} // namespace Velk

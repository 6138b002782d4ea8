#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velk
{

/// Fibonacci hashing of an address without its alignment bits, which every object shares.
inline std::size_t HashPointer(const void* pointer)
{
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15ull;
    constexpr int alignmentBits = 4;
    const std::uint64_t address = std::uint64_t(reinterpret_cast<std::uintptr_t>(pointer)) >> alignmentBits;
    return std::size_t((address * goldenRatio) >> 32);
}

/// A value kept for each of a set of addresses: a look-up, a change or an erasure takes constant time on average, and
/// nothing is allocated but when the map grows. Like PointerSet it is never walked, so no order can come from the
/// addresses.
template<class Value>
class PointerMap
{
public:
    /// Null when the map holds no value for the address. Valid until the map next changes.
    Value* Find(const void* pointer)
    {
        if (!pointer || slots.empty())
            return nullptr;
        Slot& slot = slots[FindSlot(pointer)];
        return slot.key ? &slot.value : nullptr;
    }

    const Value* Find(const void* pointer) const { return const_cast<PointerMap*>(this)->Find(pointer); }

    /// Holds the value for the address, in place of any held before. Null is never held.
    void Set(const void* pointer, const Value& value)
    {
        if (!pointer)
            return;
        if (std::size_t(count + 1) * 2 > slots.size())
            Grow();
        Slot& slot = slots[FindSlot(pointer)];
        count += slot.key ? 0 : 1;
        slot = {pointer, value};
    }

    /// False when the map held nothing for the address.
    bool Erase(const void* pointer)
    {
        if (!Find(pointer))
            return false;
        // Backward shift: each entry further along the run that may sit in the hole moves into it, so that every
        // entry stays reachable from its own slot with no mark left behind.
        const std::size_t mask = slots.size() - 1;
        std::size_t hole = FindSlot(pointer);
        for (std::size_t next = (hole + 1) & mask; slots[next].key; next = (next + 1) & mask)
        {
            const std::size_t home = HashPointer(slots[next].key) & mask;
            if (((next - home) & mask) >= ((next - hole) & mask))
            {
                slots[hole] = slots[next];
                hole = next;
            }
        }
        slots[hole] = {};
        --count;
        return true;
    }

    /// Keeps its room, in time that grows with it.
    void Clear()
    {
        if (count == 0)
            return;
        for (Slot& slot : slots)
            slot = {};
        count = 0;
    }

    int GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }

private:
    struct Slot
    {
        const void* key = nullptr; ///< Null where empty.
        Value value{};
    };

    static constexpr std::size_t firstSlotCount = 64;

    /// Linear probing: the slot that holds the address, or the empty one where it would go. Half the slots at least
    /// are empty, so the walk ends.
    std::size_t FindSlot(const void* pointer) const
    {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = HashPointer(pointer) & mask;
        while (slots[slot].key && slots[slot].key != pointer)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow()
    {
        std::vector<Slot> held(slots.empty() ? firstSlotCount : slots.size() * 2);
        held.swap(slots);
        for (const Slot& slot : held)
            if (slot.key)
                slots[FindSlot(slot.key)] = slot;
    }

    std::vector<Slot> slots; ///< A power of two of them; at most half are taken.
    int count = 0;
};

} // namespace Velk

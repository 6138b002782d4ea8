#pragma once

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/foundation/records/Record.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

namespace Velk
{

/// The latest Capacity values of a series, in a ring. Index 0 is the oldest.
template<class T, int Capacity>
class FixedLoopVector : public Record
{
public:
    int GetCount() const { return currentSize; }
    bool IsEmpty() const { return currentSize == 0; }
    bool IsFull() const { return currentSize == maxSize; }
    bool IsValidIndex(int index) const { return index >= 0 && index < currentSize; }

    T& operator[](int index)
    {
        assert(IsValidIndex(index));
        return slots[GetSlot(index)];
    }

    const T& operator[](int index) const
    {
        assert(IsValidIndex(index));
        return slots[GetSlot(index)];
    }

    /// Returns whether the oldest value was dropped to make room.
    bool Push(T value)
    {
        slots[GetSlot(currentSize)] = std::move(value);
        if (!IsFull())
        {
            ++currentSize;
            return false;
        }
        beginIndex = GetSlot(1);
        return true;
    }

    void Clear()
    {
        beginIndex = 0;
        currentSize = 0;
        maxSize = Capacity;
    }

    /// How many values the ring keeps before it drops its oldest.
    int GetMaxSize() const { return maxSize; }

    /// Empties the ring and keeps at most that many values from now on, but never more than its capacity.
    void Reset(int newMaxSize)
    {
        beginIndex = 0;
        currentSize = 0;
        maxSize = std::clamp(newMaxSize, 0, Capacity);
    }

    /// The mean of the values; 0 when the ring is empty.
    T GetAverage() const
    {
        if (IsEmpty())
            return T();
        T sum = T();
        for (int i = 0; i < currentSize; ++i)
            sum += (*this)[i];
        return sum / T(currentSize);
    }

    void PopOldest()
    {
        assert(!IsEmpty());
        beginIndex = GetSlot(1);
        --currentSize;
    }

    void Describe(Fields& fields) override
    {
        fields("beginIndex", beginIndex);
        if (fields.IsReading())
            return ReadValues(fields);

        fields("currentSize", currentSize);
        fields("maxSize", maxSize);
        for (int i = 0; i < currentSize; ++i)
            fields("value", (*this)[i]);
    }

private:
    int GetSlot(int index) const { return (beginIndex + index) % (maxSize + 1); }

    bool CanHold(int count) const
    {
        return maxSize <= Capacity && count <= maxSize && beginIndex >= 0 && beginIndex <= maxSize;
    }

    /// "maxSize" stands between the count and its items, which is why this cannot be a Fields::List.
    void ReadValues(Fields& fields)
    {
        ListReader list(fields.GetArchive(), "currentSize", Capacity, sizeof(T));
        fields("maxSize", maxSize);
        if (!CanHold(list.GetCount()))
        {
            ReportError("A ring of %d values cannot have beginIndex %d, currentSize %d and maxSize %d.\n", Capacity,
                        beginIndex, list.GetCount(), maxSize);
            Clear();
        }

        currentSize = 0;
        while (list.Next())
        {
            T value = T();
            fields("value", value);
            if (!list.IsSurplus())
                Push(std::move(value));
        }
    }

    int beginIndex = 0;
    int currentSize = 0;
    int maxSize = Capacity; ///< Also the index of the last slot, because one slot is always free.
    std::array<T, Capacity + 1> slots = {};
};

} // namespace Velk

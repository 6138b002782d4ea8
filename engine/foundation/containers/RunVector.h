#pragma once

#include "engine/foundation/containers/DynamicVector.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace Velk
{

/// A sequence that only grows at its end, kept as runs of equal values: for one whose value changes seldom, such as a
/// checksum of every tick that is summed every few ticks. A run costs its value and a byte, so a sequence in which no
/// two neighbours are equal takes a byte an element more than an array.
template<class T>
class RunVector
{
public:
    /// Visits every element, run by run.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;

        const T& operator*() const { return owner->values[run]; }

        Iterator& operator++()
        {
            if (++offset == owner->lengths[run])
            {
                ++run;
                offset = 0;
            }
            return *this;
        }

        Iterator operator++(int)
        {
            Iterator old = *this;
            ++*this;
            return old;
        }

        bool operator==(const Iterator&) const = default;

    private:
        friend RunVector;
        Iterator(const RunVector& owner, int run) : owner(&owner), run(run) {}

        const RunVector* owner = nullptr;
        int run = 0;
        int offset = 0;
    };

    using value_type = T;
    using const_iterator = Iterator;

    int GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }
    int GetRunCount() const { return values.GetCount(); }

    void PushBack(const T& value)
    {
        ++count;
        if (!values.IsEmpty() && values.Back() == value && lengths.Back() < maxRunLength)
        {
            ++lengths.Back();
            return;
        }
        values.PushBack(value);
        lengths.PushBack(1);
    }

    /// Gives its memory back.
    void Clear() { *this = {}; }

    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, GetRunCount()); }

private:
    using RunLength = std::uint8_t;
    static constexpr RunLength maxRunLength = std::numeric_limits<RunLength>::max();

    DynamicVector<T> values;
    /// Each run's count of elements, from 1 to the most that a run length holds.
    DynamicVector<RunLength> lengths;
    int count = 0;
};

} // namespace Velk

#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace Velk
{

/// Up to Capacity elements, in place. It converts to a span, and removing keeps the order of the rest.
template<class T, int Capacity>
class FixedVector
{
public:
    using value_type = T;
    using const_iterator = const T*;
    static constexpr int capacity = Capacity;

    FixedVector() = default;

    FixedVector(std::initializer_list<T> values)
    {
        for (const T& value : values)
            EmplaceBack(value);
    }

    int GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool IsFull() const { return count == Capacity; }
    bool IsValidIndex(int index) const { return index >= 0 && index < count; }

    T& operator[](int index)
    {
        assert(IsValidIndex(index));
        return items[index];
    }

    const T& operator[](int index) const
    {
        assert(IsValidIndex(index));
        return items[index];
    }

    T& Front() { return (*this)[0]; }
    const T& Front() const { return (*this)[0]; }
    T& Back() { return (*this)[count - 1]; }
    const T& Back() const { return (*this)[count - 1]; }

    T* begin() { return items.data(); }
    const T* begin() const { return items.data(); }
    T* end() { return begin() + count; }
    const T* end() const { return begin() + count; }

    /// -1 when no element equals the value.
    int IndexOf(const auto& value) const
    {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : int(found - begin());
    }

    bool Contains(const auto& value) const { return IndexOf(value) >= 0; }

    /// The vector must not be full.
    template<class... Arguments>
    T& EmplaceBack(Arguments&&... arguments)
    {
        assert(!IsFull());
        items[count] = T(std::forward<Arguments>(arguments)...);
        return items[count++];
    }

    /// A full vector refuses the value and returns false.
    bool PushBack(T value) { return Insert(count, std::move(value)); }

    bool Insert(int index, T value)
    {
        assert(index >= 0 && index <= count);
        if (IsFull())
            return false;
        std::move_backward(begin() + index, end(), end() + 1);
        items[index] = std::move(value);
        ++count;
        return true;
    }

    void PopBack() { Truncate(count - 1); }

    void RemoveAt(int index)
    {
        assert(IsValidIndex(index));
        std::move(begin() + index + 1, end(), begin() + index);
        PopBack();
    }

    /// Removes the first element that equals the value; false when there is none.
    bool Remove(const auto& value)
    {
        const int index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    /// Returns how many were removed.
    int RemoveIf(auto predicate)
    {
        const int oldCount = count;
        Truncate(int(std::remove_if(begin(), end(), predicate) - begin()));
        return oldCount - count;
    }

    void Clear() { Truncate(0); }

    /// Drops the elements from that position on.
    void Truncate(int newCount)
    {
        assert(newCount >= 0);
        // What the dropped elements own is released now, not when their slots are next used.
        if constexpr (!std::is_trivially_destructible_v<T>)
            std::generate(begin() + newCount, end(), [] { return T(); });
        count = newCount;
    }

    bool operator==(const FixedVector& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::array<T, Capacity> items = {};
    int count = 0;
};

} // namespace Velk

#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velk
{

/// A growable array. It converts to a span, and removing keeps the order of the rest. Its room grows to 2n + 1
/// when full (1, 3, 7, 15...), and a copy has the room of its original.
template<class T>
class DynamicVector
{
    static_assert(!std::is_same_v<T, bool>, "The standard vector packs bools; wrap the flag in a struct.");

public:
    using value_type = T;
    using const_iterator = const T*;

    DynamicVector() = default;
    DynamicVector(std::initializer_list<T> values) : items(values) {}
    DynamicVector(const DynamicVector& other) { CopyFrom(other); }
    DynamicVector(DynamicVector&&) noexcept = default;
    DynamicVector& operator=(DynamicVector&&) noexcept = default;

    DynamicVector& operator=(const DynamicVector& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    int GetCount() const { return int(items.size()); }
    int GetCapacity() const { return int(items.capacity()); }
    bool IsEmpty() const { return items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    T& operator[](int index) { return items[index]; }
    const T& operator[](int index) const { return items[index]; }
    T& Front() { return items.front(); }
    const T& Front() const { return items.front(); }
    T& Back() { return items.back(); }
    const T& Back() const { return items.back(); }

    T* begin() { return items.data(); }
    const T* begin() const { return items.data(); }
    T* end() { return begin() + items.size(); }
    const T* end() const { return begin() + items.size(); }

    /// -1 when no element equals the value.
    int IndexOf(const auto& value) const
    {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : int(found - begin());
    }

    bool Contains(const auto& value) const { return IndexOf(value) >= 0; }

    template<class... Arguments>
    T& EmplaceBack(Arguments&&... arguments)
    {
        if (items.size() < items.capacity())
            return items.emplace_back(std::forward<Arguments>(arguments)...);
        // The arguments may refer to an element, so the new one is made before the storage moves.
        T made(std::forward<Arguments>(arguments)...);
        MakeRoomForOne();
        return items.emplace_back(std::move(made));
    }

    void PushBack(const T& value) { EmplaceBack(value); }
    void PushBack(T&& value) { EmplaceBack(std::move(value)); }

    void Insert(int index, T value)
    {
        MakeRoomForOne();
        items.insert(items.begin() + index, std::move(value));
    }

    void PopBack() { items.pop_back(); }

    void RemoveAt(int index)
    {
        assert(IsValidIndex(index));
        items.erase(items.begin() + index);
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
    int RemoveIf(auto predicate) { return int(std::erase_if(items, predicate)); }

    /// Keeps the memory.
    void Clear() { items.clear(); }

    /// Drops the items from that position on.
    void Truncate(int newCount) { items.erase(items.begin() + newCount, items.end()); }

    void Resize(int count) { items.resize(count); }
    void Resize(int count, const T& value) { items.resize(count, value); }

    /// Makes room, so that elements keep their addresses while the count stays within it.
    void Reserve(int capacity) { items.reserve(capacity); }

    /// Changes the room to exactly this; the elements that it cannot hold are dropped.
    void SetCapacity(int capacity)
    {
        capacity = std::max(capacity, 0);
        std::vector<T> kept;
        kept.reserve(capacity);
        for (int i = 0; i < std::min(capacity, GetCount()); ++i)
            kept.push_back(std::move(items[i]));
        items = std::move(kept);
    }

    bool operator==(const DynamicVector& other) const { return items == other.items; }

private:
    void MakeRoomForOne()
    {
        if (items.size() == items.capacity())
            items.reserve(2 * items.capacity() + 1);
    }

    void CopyFrom(const DynamicVector& other)
    {
        std::vector<T> copy;
        copy.reserve(other.items.capacity());
        copy.insert(copy.end(), other.items.begin(), other.items.end());
        items = std::move(copy);
    }

    std::vector<T> items;
};

} // namespace Velk

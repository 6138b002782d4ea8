#pragma once

#include "engine/foundation/containers/ListIteratorBase.h"
#include "engine/foundation/containers/ListNode.h"
#include "engine/foundation/containers/ListNodeFactory_Pool.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>

namespace Velk
{

/// A circular, doubly linked list whose nodes come from a pool, not from the heap. An element keeps its address until
/// it is erased. Main thread only.
template<class T, class NodeFactory>
class List
{
public:
    using Iterator = ListIteratorBase<T>;
    using ConstIterator = ListIteratorBase<const T>;
    using value_type = T;
    using const_iterator = ConstIterator;

    List() : sentinel(NodeFactory::template AllocateNode<ListLink>()) {}
    List(std::initializer_list<T> values) : List(values.begin(), values.end()) {}
    List(const List& other) : List(other.begin(), other.end()) {}
    List(List&& other) noexcept : List() { Splice(end(), other); }

    template<std::input_iterator Source>
    List(Source first, Source last) : List()
    {
        for (; first != last; ++first)
            EmplaceBack(*first);
    }

    ~List()
    {
        Clear();
        NodeFactory::FreeNode(sentinel);
    }

    /// The end position stays valid.
    List& operator=(List other) noexcept
    {
        Clear();
        Splice(end(), other);
        return *this;
    }

    int GetCount() const { return count; }
    bool IsEmpty() const { return count == 0; }

    T& Front() { return GetValue(sentinel->next); }
    const T& Front() const { return GetValue(sentinel->next); }
    T& Back() { return GetValue(sentinel->previous); }
    const T& Back() const { return GetValue(sentinel->previous); }

    Iterator begin() { return Iterator(sentinel->next); }
    ConstIterator begin() const { return ConstIterator(sentinel->next); }
    Iterator end() { return Iterator(sentinel); }
    ConstIterator end() const { return ConstIterator(sentinel); }

    /// An index that has no element gives the front position.
    Iterator GetIteratorAtIndex(int index) { return std::next(begin(), GetStepsTo(index)); }
    ConstIterator GetIteratorAtIndex(int index) const { return std::next(begin(), GetStepsTo(index)); }

    /// The first element of [first, last) that equals the value, else `last`.
    static auto FindInRange(auto first, auto last, const auto& value) { return std::find(first, last, value); }

    Iterator Find(const auto& value) { return FindInRange(begin(), end(), value); }
    ConstIterator Find(const auto& value) const { return FindInRange(begin(), end(), value); }
    bool Contains(const auto& value) const { return Find(value) != end(); }

    /// Builds an element in front of the position.
    template<class... Arguments>
    Iterator Emplace(ConstIterator position, Arguments&&... arguments)
    {
        Node* node = NodeFactory::template AllocateNode<Node>(std::forward<Arguments>(arguments)...);
        node->LinkBefore(position.link);
        ++count;
        return Iterator(node);
    }

    template<class... Arguments>
    T& EmplaceBack(Arguments&&... arguments)
    {
        return *Emplace(end(), std::forward<Arguments>(arguments)...);
    }

    Iterator Insert(ConstIterator position, T value) { return Emplace(position, std::move(value)); }
    T& PushBack(T value) { return *Emplace(end(), std::move(value)); }
    T& PushFront(T value) { return *Emplace(begin(), std::move(value)); }

    /// Null, and no change, when an element equals the value.
    T* PushBackUnique(const T& value) { return Contains(value) ? nullptr : &PushBack(value); }
    T* PushFrontUnique(const T& value) { return Contains(value) ? nullptr : &PushFront(value); }

    /// The range may be part of this list.
    template<std::input_iterator Source>
    void InsertRange(ConstIterator position, Source first, Source last)
    {
        List copies(first, last);
        Splice(position, copies);
    }

    void Append(const List& other) { InsertRange(end(), other.begin(), other.end()); }

    /// Returns the position that follows. Erasing the end position does nothing.
    Iterator Erase(ConstIterator position)
    {
        if (position.link == sentinel)
            return end();

        const Iterator following(position.link->next);
        position.link->Unlink();
        --count;
        NodeFactory::FreeNode(static_cast<Node*>(position.link));
        return following;
    }

    void EraseRange(ConstIterator first, ConstIterator last)
    {
        while (first != last)
            first = Erase(first);
    }

    void PopFront() { Erase(begin()); }
    void PopBack() { Erase(std::prev(end())); }
    void Clear() { EraseRange(begin(), end()); }

    /// Removes the first element that equals the value; false when there is none.
    bool Remove(const auto& value)
    {
        const int oldCount = count;
        Erase(Find(value));
        return count != oldCount;
    }

    /// Returns how many were removed.
    int RemoveIf(auto predicate)
    {
        const int oldCount = count;
        for (Iterator position = begin(); position != end();)
            position = predicate(*position) ? Erase(position) : std::next(position);
        return oldCount - count;
    }

    /// Moves the `movedCount` elements of [first, last) in front of the position. The source may be this list.
    void Splice(ConstIterator position, List& source, ConstIterator first, ConstIterator last, int movedCount)
    {
        position.link->Splice(first.link, last.link);
        source.count -= movedCount;
        count += movedCount;
    }

    /// Moves every element of another list in front of the position.
    void Splice(ConstIterator position, List& source)
    {
        Splice(position, source, source.begin(), source.end(), source.count);
    }

    void Reverse() { sentinel->Reverse(); }

    /// A stable merge sort that only relinks. It makes the same comparisons everywhere, so peers agree on the result
    /// even where `isLess` is no strict order.
    void Sort(auto isLess)
    {
        // Like the digits of a binary counter: runs[i] is either null or a sorted run of 2^i elements.
        std::array<ListLink*, std::numeric_limits<int>::digits> runs = {};
        for (ListLink* rest = sentinel->next; rest != sentinel;)
        {
            ListLink* carry = rest;
            rest = std::exchange(carry->next, nullptr);

            auto run = runs.begin();
            for (; *run; ++run)
                carry = MergeRuns(std::exchange(*run, nullptr), carry, isLess);
            *run = carry;
        }

        ListLink* sorted = nullptr;
        for (ListLink* run : runs)
            sorted = MergeRuns(run, sorted, isLess);

        ListLink::Join(sentinel, sentinel);
        while (sorted)
            std::exchange(sorted, sorted->next)->LinkBefore(sentinel);
    }

    bool operator==(const List& other) const
    {
        return count == other.count && std::equal(begin(), end(), other.begin());
    }

private:
    using Node = ListNode<T>;

    T& GetValue(ListLink* link) const
    {
        assert(link != sentinel);
        return static_cast<Node*>(link)->value;
    }

    int GetStepsTo(int index) const { return index >= 0 && index < count ? index : 0; }

    /// A run is linked forward only and ends in null. Ties go to the earlier run.
    ListLink* MergeRuns(ListLink* earlier, ListLink* later, auto& isLess) const
    {
        ListLink* merged = nullptr;
        ListLink** tail = &merged;
        while (earlier && later)
        {
            ListLink*& least = isLess(GetValue(later), GetValue(earlier)) ? later : earlier;
            *tail = least;
            tail = &least->next;
            least = least->next;
        }
        *tail = earlier ? earlier : later;
        return merged;
    }

    ListLink* const sentinel; ///< The end position: it follows the last element and precedes the first.
    int count = 0;
};

/// Lists with the same arguments share a pool of Capacity nodes; a tag gives a kind of list a pool of its own.
template<class T, int Capacity, class Tag = T>
using PooledList = List<T, ListNodeFactory_Pool<T, Capacity, Tag>>;

} // namespace Velk

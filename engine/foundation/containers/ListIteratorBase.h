/*
 * Walks a List along the links of its nodes, and reaches an element by casting the link to the
 * node that holds it. The chain is circular: a step past the last element lands on the sentinel,
 * and one more on the first element.
 */
#pragma once

#include "engine/foundation/containers/ListNode.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Velk
{

/// A position in a List, valid until its element is erased. T is const for a position that only reads.
template<class T>
class ListIteratorBase
{
public:
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::bidirectional_iterator_tag;
    using pointer = T*;
    using reference = T&;

    ListIteratorBase() = default;
    explicit ListIteratorBase(ListLink* link) : link(link) {}

    // Lets a List pass its Iterator wherever it takes a ConstIterator.
    operator ListIteratorBase<const T>() const { return ListIteratorBase<const T>(link); }

    // The sentinel is a bare ListLink without a value, so the end position must not be
    // dereferenced.
    T& operator*() const { return static_cast<ListNode<value_type>*>(link)->value; }
    T* operator->() const { return &**this; }

    ListIteratorBase& operator++()
    {
        link = link->next;
        return *this;
    }

    ListIteratorBase& operator--()
    {
        link = link->previous;
        return *this;
    }

    ListIteratorBase operator++(int) { return ListIteratorBase(std::exchange(link, link->next)); }
    ListIteratorBase operator--(int) { return ListIteratorBase(std::exchange(link, link->previous)); }

    bool operator==(const ListIteratorBase&) const = default;

private:
    template<class, class>
    friend class List;

    ListLink* link = nullptr;
};

} // namespace Velk

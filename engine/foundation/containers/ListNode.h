#pragma once

// What a List is made of. The links know nothing of the elements, so all lists share the code that rearranges them.

#include <utility>

namespace Velk
{

/// A place in a circular, doubly linked chain. A new link is a chain of its own.
struct ListLink
{
    ListLink() = default;
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;

    static void Join(ListLink* first, ListLink* second)
    {
        first->next = second;
        second->previous = first;
    }

    void LinkBefore(ListLink* position)
    {
        Join(position->previous, this);
        Join(this, position);
    }

    void Unlink() { Join(previous, next); }

    /// Moves the links of [first, last) in front of this one, which must not lie after `first` among them.
    void Splice(ListLink* first, ListLink* last);

    /// Turns the whole chain round.
    void Reverse();

    ListLink* next = this;
    ListLink* previous = this;
};

template<class T>
struct ListNode : ListLink
{
    template<class... Arguments>
    explicit ListNode(Arguments&&... arguments) : value(std::forward<Arguments>(arguments)...)
    {}

    T value;
};

} // namespace Velk

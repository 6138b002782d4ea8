/*
 * Rearranges circular chains by rewriting links alone, so elements keep their addresses.
 */
#include "engine/foundation/containers/ListNode.h"

namespace Velk
{

void ListLink::Splice(ListLink* first, ListLink* last)
{
    if (first == last || first == this)
        return;

    // Read now, because the next Join overwrites last->previous.
    ListLink* lastMoved = last->previous;
    Join(first->previous, last);
    Join(previous, first);
    Join(lastMoved, this);
}

void ListLink::Reverse()
{
    ListLink* link = this;
    do
    {
        std::swap(link->next, link->previous);
        // After the swap this steps to the former previous link.
        link = link->next;
    } while (link != this);
}

} // namespace Velk

/*
 * Keeps each window's weak pointers in a linked list that starts at its `firstWeak`, so that the
 * window can reach them when a child leaves or when it is destroyed itself.
 */
#include "engine/ui/windows/WeakWindow.h"

#include "engine/ui/windows/Window.h"

#include <utility>

namespace Velk
{

WeakWindow& WeakWindow::operator=(const WeakWindow& other)
{
    if (window != other.window)
    {
        Detach();
        Attach(other.window);
    }
    return *this;
}

void WeakWindow::Attach(Window* target)
{
    window = target;
    if (window)
        next = std::exchange(window->firstWeak, this);
}

void WeakWindow::Detach()
{
    if (!window)
        return;

    // Following the links rather than the nodes lets the first entry be unlinked like the others.
    // The search ends because an attached pointer is on its window's list.
    WeakWindow** link = &window->firstWeak;
    while (*link != this)
        link = &(*link)->next;
    *link = next;
    window = nullptr;
}

} // namespace Velk

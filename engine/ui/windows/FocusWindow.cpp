/*
 * Keeps a list of member windows and an index to the one with the focus, and leads keys through
 * them. RouteKeyEvent offers a key from the focused window upwards, then to the group's callback,
 * and moves the focus on Tab if the group owns the keyboard. Whether a member can hold the focus
 * is asked anew at each use, so hiding or disabling it changes no state here.
 */
#include "engine/ui/windows/FocusWindow.h"

#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/WeakWindow.h"

namespace Velk
{
namespace
{

bool CanHoldFocus(const Window& window)
{
    return window.IsVisibleInTree() && window.IsEnabledInTree();
}

} // namespace

FocusWindow::~FocusWindow()
{
    // The base destructor, which runs next, takes the children out of the tree; one that still
    // pointed here would then try to leave a group whose list is gone.
    for (Window* member : members)
        member->focusGroup = nullptr;
}

void FocusWindow::AddWindow(Window& window)
{
    members.PushBack(&window);
    window.focusGroup = this;
}

void FocusWindow::RemoveWindow(Window& window)
{
    members.Remove(&window);
    window.focusGroup = nullptr;
}

Window* FocusWindow::GetCurrentMember() const
{
    // The index may lie past the end after a removal. With four members and the index at 3,
    // removing one makes it 3 % 3, so the focus goes to the first. `noFocus` has to be ruled out
    // before the remainder is taken.
    return members.IsEmpty() || currentIndex == noFocus ? nullptr : members[currentIndex % members.GetCount()];
}

Window* FocusWindow::GetFocusedWindow() const
{
    Window* member = GetCurrentMember();
    return member && CanHoldFocus(*member) ? member : nullptr;
}

bool FocusWindow::HasFocus(const Window& window) const
{
    return GetCurrentMember() == &window && CanHoldFocus(window);
}

void FocusWindow::MoveFocus(int step)
{
    const int count = members.GetCount();

    // Without a focus, either direction begins at its own end.
    int index = currentIndex == noFocus && step < 0 ? count : currentIndex;
    for (int tried = 0; tried < count; ++tried)
    {
        // Adding the count keeps a step back from going negative: from 0 of 4 it gives 3. Without
        // a focus, a step forward goes from -1 to 0. The last index tried is the starting one, and
        // if no member can hold the focus the index stays as it was.
        index = (index + step + count) % count;
        if (CanHoldFocus(*members[index]))
        {
            currentIndex = index;
            return;
        }
    }
}

bool FocusWindow::RouteKeyEvent(const KeyEvent& event)
{
    // False comes back only while this group still exists, so it can be used below.
    if (OfferAlongFocus(event))
        return true;
    if (!OwnsKeyboard())
        return OnUnclaimedKeyEvent(event);

    // A group that owns the keyboard consumes the key whatever the callback answers. Tab does not
    // reach the callback here.
    if (event.kind != KeyEvent::Kind::Tab)
        OnUnclaimedKeyEvent(event);
    else if (MainWindow::Get().GetModifiers().isShiftDown)
        FocusPrevious();
    else
        FocusNext();
    return true;
}

/// A key whose handler destroyed its own window or the group counts as consumed.
bool FocusWindow::OfferAlongFocus(const KeyEvent& event)
{
    const WeakWindow self(this);
    Window* focused = GetFocusedWindow();
    for (Window* window = focused ? focused : this; window; window = window->parent)
    {
        const WeakWindow asked(window);
        if (window->OnKeyEvent(event) || !asked || !self)
            return true;
        // The group is asked too, but its own ancestors are not.
        if (window == this)
            break;
    }
    return false;
}

} // namespace Velk

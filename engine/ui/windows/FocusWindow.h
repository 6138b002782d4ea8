#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/windows/Window.h"

#include <span>

namespace Velk
{

/// What the owner of a focus group decides about keys.
class FocusWindowCallback
{
public:
    virtual ~FocusWindowCallback() = default;

    /// As dialogs and screens do: no key goes on to the groups beneath, and Tab moves the focus.
    virtual bool OwnsKeyboard() const { return true; }

    /// A key that no window of the group wanted; true consumes it.
    virtual bool OnUnclaimedKeyEvent(const KeyEvent& /*event*/) { return false; }
};

/// A window that keeps the keyboard focus among the widgets inside it, which at first lies with the first to join.
///
/// Keys go to the visible, enabled groups from the top down. In a group, a key is offered to the focused window, to its
/// ancestors up to and including this window, and last to OnUnclaimedKeyEvent.
class FocusWindow : public Window, public FocusWindowCallback
{
public:
    using Window::Window;
    ~FocusWindow() override;

    /// In the order of joining, which is the order of the Tab key.
    std::span<Window* const> GetMembers() const { return members; }

    /// Null while the member that holds the focus is hidden or disabled.
    Window* GetFocusedWindow() const;

    /// A window that is no member leaves the group without a focused window.
    void SetFocus(const Window& window) { currentIndex = members.IndexOf(&window); }
    void ClearFocus() { currentIndex = noFocus; }

    /// To the next member that is visible and enabled, round and round.
    void FocusNext() { MoveFocus(1); }
    void FocusPrevious() { MoveFocus(-1); }

private:
    friend class Window;

    static constexpr int noFocus = -1;

    bool RouteKeyEvent(const KeyEvent& event) final;
    FocusWindow* AsFocusWindow() final { return this; }

    void AddWindow(Window& window);
    void RemoveWindow(Window& window);

    Window* GetCurrentMember() const;
    bool HasFocus(const Window& window) const;
    void MoveFocus(int step);
    bool OfferAlongFocus(const KeyEvent& event);

    DynamicVector<Window*> members;
    int currentIndex = 0; ///< Counts round the members, so it outlasts their removal.
};

} // namespace Velk

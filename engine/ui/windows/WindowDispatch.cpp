// How input travels through the window tree.

#include "engine/foundation/time/Clock.h"
#include "engine/ui/windows/ChildWalk.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

// Children come first, so the window handles only what its subtree left over. The time stamp
// therefore marks the window whose own handler consumed the event, not its ancestors.
bool Window::DispatchInput(const WindowInput& input)
{
    if (!IsReachedBy(input))
        return false;

    // Handlers may destroy this window, so self is tested before each later use of a member.
    const WeakWindow self(this);
    bool isConsumed = OfferToChildren(input);
    if (self && !isConsumed)
    {
        isConsumed = Handle(input);
        if (self && isConsumed)
            eventTimes[input.kind] = Clock::Get().GetProgramTime();
    }

    // Runs even when the release was consumed, so that a drag ends anywhere. Each window on the
    // path broadcasts to its own subtree: with a button in a panel in a root, all reached, the
    // button hears it three times.
    if (self && input.kind == DispatchKind::CursorUp)
        BroadcastCursorUp(*input.point, input.button);
    return isConsumed;
}

bool Window::IsReachedBy(const WindowInput& input) const
{
    // A window that fails here hides its whole subtree from the event, including a child that
    // sticks out of its area.
    if (!visible || (input.point && !area.Contains(*input.point)))
        return false;

    // A disabled window may still explain itself in a tooltip.
    return input.kind == DispatchKind::CursorQuery || IsEnabled();
}

bool Window::OfferToChildren(const WindowInput& input)
{
    ChildWalk walk(*this);
    while (Window* child = walk.TakeLast())
    {
        if (child->DispatchInput(input))
            return true;
    }
    return false;
}

bool Window::Handle(const WindowInput& input)
{
    switch (input.kind)
    {
    case DispatchKind::CursorUp:
        return OnCursorUp(*input.point, input.button);
    case DispatchKind::CursorDown:
        return OnCursorDown(*input.point, input.button);
    case DispatchKind::PreCursorQuery:
        // Never consumes, so the walk goes on to the remaining windows.
        OnPreCursorQuery();
        return false;
    case DispatchKind::CursorQuery:
        return OnCursorQuery(*input.point);
    case DispatchKind::ScrollWheelMoved:
        return OnScrollWheelMoved(*input.point, input.wheelDelta);
    case DispatchKind::Key:
        return RouteKeyEvent(input.keyEvent);
    case DispatchKind::InputEvent:
        return HandleInputEvent(input.inputEvent);
    case DispatchKind::EmptyInputEvent:
        return OnEmptyInputEvent();
    default:
        return false;
    }
}

bool Window::HandleInputEvent(const InputEvent& event)
{
    const WeakWindow self(this);
    const bool isFreshPress = event.type == InputEvent::Type::Button && !event.isRepeat;
    if (isFreshPress && OnInputEventFirst(event))
        return true;
    return self && OnInputEvent(event);
}

void Window::BroadcastCursorUp(Point point, CursorButton button)
{
    if (!visible)
        return;

    // Made before the handler runs, because the handler may destroy this window.
    ChildWalk walk(*this);
    OnCursorUpAnywhere(point, button);
    while (Window* child = walk.TakeFirst())
        child->BroadcastCursorUp(point, button);
}

} // namespace Velk

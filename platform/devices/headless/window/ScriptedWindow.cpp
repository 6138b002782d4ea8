/*
 * Keeps the state of a simulated window and queues events for what its user does. Calls that stand
 * for the user change the state and queue an event; SetClientSize and SetPlacement change it
 * without one.
 */
#include "platform/devices/headless/window/ScriptedWindow.h"

#include <algorithm>

namespace Velk
{

Size ScriptedWindow::GetClientSize() const
{
    if (placement.state == WindowState::Minimized)
        return {};
    return placement.state == WindowState::Maximized ? maxClientSize : placement.clientSize;
}

void ScriptedWindow::SetClientSize(Size size)
{
    // Changes only the size held for the normal state; a maximised window goes on reporting
    // maxClientSize.
    placement.clientSize = {std::clamp(size.width, 0, maxClientSize.width),
                            std::clamp(size.height, 0, maxClientSize.height)};
}

void ScriptedWindow::SetPlacement(const WindowPlacement& newPlacement)
{
    placement = newPlacement;
    // Must follow the copy, which would otherwise overwrite the clamped size with the requested
    // one.
    SetClientSize(newPlacement.clientSize);
}

void ScriptedWindow::RequestClose()
{
    events.Push([](HostWindowListener& listener) { listener.OnCloseRequested(); });
}

void ScriptedWindow::ChangeFocus(bool focus)
{
    hasFocus = focus;
    events.Push([=](HostWindowListener& listener) { listener.OnFocusChanged(focus); });
}

void ScriptedWindow::Resize(Size clientSize)
{
    // With the default limit, a request for 2560 by 1440 is stored and announced as 1920 by 1080.
    SetPlacement({placement.position, clientSize, WindowState::Normal});
    AnnounceSize();
}

void ScriptedWindow::ChangeState(WindowState state)
{
    // The stored client size stays as it was, so a return to the normal state brings it back.
    placement.state = state;
    AnnounceSize();
}

void ScriptedWindow::MoveCursor(Point position)
{
    hasCursor = true;
    events.Push([=](HostWindowListener& listener) { listener.OnCursorMoved(position); });
}

void ScriptedWindow::TypeKey(Key key, int repeatCount)
{
    events.Push([=](HostWindowListener& listener) { listener.OnKeyTyped(key, repeatCount); });
}

void ScriptedWindow::TypeText(StringView text)
{
    for (const char16_t character : text)
        events.Push([=](HostWindowListener& listener) { listener.OnCharacterTyped(character, 1); });
}

void ScriptedWindow::AnnounceSize()
{
    // Size and state are read now, not at delivery, so two changes before a poll each announce
    // their own values.
    const Size size = GetClientSize();
    const WindowState state = placement.state;
    events.Push([=](HostWindowListener& listener) { listener.OnResized(size, state); });
}

} // namespace Velk

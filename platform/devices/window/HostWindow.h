#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "platform/devices/input/Key.h"

namespace Velk
{

enum class WindowStyle
{
    Framed,
    Popup ///< No frame or title bar, as in full screen.
};

enum class WindowState
{
    Normal,
    Minimized,
    Maximized
};

struct WindowPlacement
{
    bool operator==(const WindowPlacement&) const = default;

    Point position;  ///< On the desktop, in the normal state.
    Size clientSize; ///< In the normal state.
    WindowState state = WindowState::Normal;
};

/// Hears what the user does to the window.
class HostWindowListener
{
public:
    virtual ~HostWindowListener() = default;

    virtual void OnCloseRequested() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnResized(Size /*clientSize*/, WindowState /*state*/) {}

    /// In pixels of the client area.
    virtual void OnCursorMoved(Point /*position*/) {}

    /// For text entry: a key went down or repeats. The character that it makes, if a printable one, follows.
    virtual void OnKeyTyped(Key /*key*/, int /*repeatCount*/) {}
    virtual void OnCharacterTyped(char16_t /*character*/, int /*repeatCount*/) {}
};

/// The desktop's window that the frames are shown in.
class HostWindow
{
public:
    virtual ~HostWindow() = default;

    /// Delivers what happened since the last call. Changes made through this interface are not delivered.
    virtual void Poll(HostWindowListener& listener) = 0;

    virtual bool HasFocus() const = 0;

    /// The cursor lies over the client area.
    virtual bool HasCursor() const = 0;

    virtual Size GetClientSize() const = 0;

    /// Neither moves the window nor changes its state. The desktop may grant less than is asked.
    virtual void SetClientSize(Size size) = 0;

    virtual WindowPlacement GetPlacement() const = 0;
    virtual void SetPlacement(const WindowPlacement& placement) = 0;

    virtual WindowStyle GetStyle() const = 0;
    virtual void SetStyle(WindowStyle style) = 0;

    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool isVisible) = 0;

    virtual bool IsTopmost() const = 0;
    virtual void SetTopmost(bool isTopmost) = 0;

    /// Keeps the cursor inside the window.
    virtual void SetCursorClipped(bool isClipped) = 0;

    /// Keeps the display from going to sleep.
    virtual void SetDisplayRequired(bool isRequired) = 0;
};

} // namespace Velk

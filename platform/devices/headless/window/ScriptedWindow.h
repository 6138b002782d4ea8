#pragma once

#include "engine/foundation/text/StringView.h"
#include "platform/devices/headless/EventQueue.h"
#include "platform/devices/window/HostWindow.h"

namespace Velk
{

/// A window on no desktop, whose user is a script. It begins framed, hidden, with the focus and the cursor over it.
class ScriptedWindow final : public HostWindow
{
public:
    static constexpr Size initialClientSize = {640, 480};

    void Poll(HostWindowListener& listener) override { events.Deliver(listener); }
    bool HasFocus() const override { return hasFocus; }
    bool HasCursor() const override { return hasCursor; }

    /// Nothing while minimised, and the most that the desktop grants while maximised.
    Size GetClientSize() const override;
    void SetClientSize(Size size) override;

    WindowPlacement GetPlacement() const override { return placement; }
    void SetPlacement(const WindowPlacement& newPlacement) override;
    WindowStyle GetStyle() const override { return style; }
    void SetStyle(WindowStyle newStyle) override { style = newStyle; }
    bool IsVisible() const override { return isVisible; }
    void SetVisible(bool visible) override { isVisible = visible; }
    bool IsTopmost() const override { return isTopmost; }
    void SetTopmost(bool topmost) override { isTopmost = topmost; }
    void SetCursorClipped(bool clipped) override { isCursorClipped = clipped; }
    void SetDisplayRequired(bool required) override { isDisplayRequired = required; }

    bool IsCursorClipped() const { return isCursorClipped; }
    bool IsDisplayRequired() const { return isDisplayRequired; }

    /// The most that the desktop grants.
    void SetMaxClientSize(Size size) { maxClientSize = size; }

    // What the user does. The window changes at once, and the next poll tells of it.
    void RequestClose();
    void ChangeFocus(bool focus);
    void Resize(Size clientSize);
    void ChangeState(WindowState state);
    void MoveCursor(Point position);
    void MoveCursorAway() { hasCursor = false; }
    void TypeKey(Key key, int repeatCount = 1);

    /// Gives the characters alone, without the keys that would make them.
    void TypeText(StringView text);

private:
    void AnnounceSize();

    EventQueue<HostWindowListener> events;
    WindowPlacement placement = {.position = {}, .clientSize = initialClientSize};
    Size maxClientSize = {1920, 1080};
    WindowStyle style = WindowStyle::Framed;
    bool hasFocus = true;
    bool hasCursor = true;
    bool isVisible = false;
    bool isTopmost = false;
    bool isCursorClipped = false;
    bool isDisplayRequired = false;
};

} // namespace Velk

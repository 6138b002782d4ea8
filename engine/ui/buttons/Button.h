#pragma once

#include "engine/ui/windows/Window.h"

namespace Velk
{

/// What pressed a button.
enum class PressKind
{
    Key,
    PrimaryClick,
    SecondaryClick,
    InputEvent
};

/// A window that can be pressed, with the sounds that go with it, and that has no look yet. Releasing a cursor button
/// over it presses it, wherever that button went down; so do Enter and a controller while it has the focus.
class Button : public Window
{
public:
    using Window::Window;

    /// As if by the user, but even when the button is hidden or disabled.
    void PressFromCode(PressKind kind = PressKind::PrimaryClick);

protected:
    /// It may destroy the button.
    virtual void OnButtonPressed(PressKind kind) = 0;

    void OnAddedToTree() override { RegisterWithFocusGroup(); }
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;
    bool OnKeyEvent(const KeyEvent& event) override;
    bool OnInputEventFirst(const InputEvent& event) override;
};

} // namespace Velk

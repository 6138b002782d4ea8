#pragma once

#include "engine/ui/windows/input/WindowInput.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

/// What the triggered logical inputs act on: the game's user interface, set for as long as a game runs. The inert one,
/// in place while none runs, takes nothing.
class UserInputTarget
{
public:
    virtual ~UserInputTarget() = default;

    /// The action dispatcher. True when it handled the action, which then reaches no other input on its control.
    virtual bool PerformUserInputAction(UserInputID /*input*/, bool /*isFromInput*/) { return false; }

    /// The cursor's motion, in pixels since the last event.
    virtual void OnCursorAxisX(float /*amount*/) {}
    virtual void OnCursorAxisY(float /*amount*/) {}

    /// The game's cursor handlers: a press or a release of the button.
    virtual void OnCursorButton(CursorButton /*button*/, bool /*isDown*/) {}

    /// Notches away from the user.
    virtual void OnScrollWheel(float /*notches*/) {}

    virtual void ToggleHud() {}
    virtual void ToggleQuickNpcWindow() {}
};

} // namespace Velk

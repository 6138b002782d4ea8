#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/device/D3D9Device.h"
#include "platform/devices/input/InputListener.h"
#include "platform/devices/input/Joystick.h"
#include "platform/devices/input/Key.h"

#include <bitset>

namespace Velk
{

/// Reads the keyboard, the mouse and the joystick, and knows what is held. Any of the three may be missing.
class InputState final : public GlobalSystem<InputState>, public InputAcquirer
{
public:
    /// Once a frame, by whoever binds the inputs: tells the listener of each change, and of every joystick axis.
    /// While the listener hears of a change, the queries below answer for the moment just after it.
    void Update(InputListener& listener);

    /// Has the next update claim the keyboard and the mouse again.
    void RequestAcquire() override { needsAcquire = true; }

    /// The number of updates so far.
    int GetFrameCount() const { return frameCount; }

    bool IsKeyDown(Key key) const;
    bool IsShiftDown() const { return IsKeyDown(Key::LeftShift) || IsKeyDown(Key::RightShift); }
    bool IsControlDown() const { return IsKeyDown(Key::LeftControl) || IsKeyDown(Key::RightControl); }
    bool IsAltDown() const { return IsKeyDown(Key::LeftAlt) || IsKeyDown(Key::RightAlt); }
    bool IsMouseButtonDown(MouseButton button) const { return IsValid(button) && mouseButtons[button]; }

    /// In pixels of the client area. The main loop keeps it up to date.
    Point GetCursorPosition() const { return cursorPosition; }
    void SetCursorPosition(Point position) { cursorPosition = position; }

    /// The cursor lies over the window that has the focus, so that its position points into the frame. Always so
    /// without a window. The main loop keeps it up to date.
    bool IsCursorInWindow() const { return isCursorInWindow; }
    void SetCursorInWindow(bool isInWindow) { isCursorInWindow = isInWindow; }

    /// Empty when the keyboard has no name for it, or there is no keyboard.
    static StringView GetKeyName(Key key);

private:
    class Tracker;

    void UpdateJoystick(InputListener& listener);

    int frameCount = 0;
    bool needsAcquire = true;
    std::bitset<keyCodeCount> keys;
    EnumArray<MouseButton, bool> mouseButtons;
    Point cursorPosition;
    bool isCursorInWindow = true;
    JoystickState joystickState;
};

} // namespace Velk

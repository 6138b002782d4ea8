#pragma once

#include "engine/foundation/math/Point.h"
#include "platform/devices/input/Key.h"

namespace Velk
{

/// Bindings store these numbers.
enum class MouseButton
{
    Left,
    Right,
    Middle,
    Count
};

/// Bindings store these numbers. Motion is in pixels since the last event, the wheel in notches away from the user.
enum class MouseAxis
{
    X,
    Y,
    Wheel,
    Count
};

/// Hears each change of the input devices. `index` tells devices of one kind apart; a joystick counts as a game pad.
class InputListener
{
public:
    virtual ~InputListener() = default;

    virtual void OnKey(int /*index*/, Key /*key*/, bool /*isDown*/) {}
    virtual void OnMouseButton(int /*index*/, MouseButton /*button*/, bool /*isDown*/) {}

    /// Where the cursor lay, in pixels of the window's client area, as the mouse's next button went down or up. A mouse
    /// that knows tells it before each of its buttons' events, since the window tells only where the cursor is when
    /// it is polled: a press and a release between two frames may lie far apart.
    virtual void OnCursorAt(int /*index*/, Point /*position*/) {}
    virtual void OnMouseAxis(int /*index*/, MouseAxis /*axis*/, float /*value*/) {}
    virtual void OnGamepadButton(int /*index*/, int /*button*/, bool /*isDown*/) {}
    virtual void OnGamepadAxis(int /*index*/, int /*axis*/, float /*value*/) {}

    /// Each coordinate of the direction is -1, 0 or 1; y runs downward.
    virtual void OnGamepadPad(int /*index*/, int /*pad*/, Point /*direction*/) {}
};

} // namespace Velk

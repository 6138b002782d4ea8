/*
 * Polls the keyboard, the mouse and the joystick once per update and keeps what is held for the
 * queries. Keyboard and mouse events pass through a Tracker, which notes each in the InputState
 * and then forwards it. The joystick has no events of its own, so UpdateJoystick compares its
 * whole state with the previous one and reports through the same listener calls as game pads, with
 * index 0.
 */
#include "engine/media/input/InputState.h"

#include "platform/devices/Devices.h"
#include "platform/devices/input/Keyboard.h"
#include "platform/devices/input/Mouse.h"

#include <array>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

/// There is one joystick, with one hat.
constexpr int joystickIndex = 0;
constexpr int hatIndex = 0;

constexpr int joystickDeadZone = JoystickState::maxAxisValue / 5;

// Guards the index into the key bitset. A key outside the range is still forwarded to the
// listener, but IsKeyDown answers false for it.
bool IsKeyCode(Key key)
{
    return int(key) >= 0 && int(key) < keyCodeCount;
}

// The first value past the dead zone is about 0.2, not 0, since the rest of the range is not
// stretched.
float GetAxisValue(int reading)
{
    return AbsInt(reading) < joystickDeadZone ? 0.0f : float(reading) / JoystickState::maxAxisValue;
}

Point GetHatDirection(int angle)
{
    constexpr int angleStep = 4500;
    constexpr std::array<Point, 8> clockwiseFromUp = {
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    // Eight steps of 4500 make the full circle: 9000 is step 2, {1, 0}, which is right. An angle
    // between steps, such as 4600, a negative one, or 36000, which would be step 8, gives the
    // centre.
    const int step = angle / angleStep;
    const bool isDirection = angle >= 0 && angle % angleStep == 0 && step < std::ssize(clockwiseFromUp);
    return isDirection ? clockwiseFromUp[step] : Point();
}

} // namespace

/// Notes each event of the keyboard and the mouse on its way to the listener.
class InputState::Tracker final : public InputListener
{
public:
    Tracker(InputState& state, InputListener& listener) : state(state), listener(listener) {}

    void OnKey(int index, Key key, bool isDown) override
    {
        if (IsKeyCode(key))
            state.keys[int(key)] = isDown;
        listener.OnKey(index, key, isDown);
    }

    void OnMouseButton(int index, MouseButton button, bool isDown) override
    {
        if (IsValid(button))
            state.mouseButtons[button] = isDown;
        listener.OnMouseButton(index, button, isDown);
    }

    void OnCursorAt(int index, Point position) override
    {
        state.cursorPosition = position;
        listener.OnCursorAt(index, position);
    }

    void OnMouseAxis(int index, MouseAxis axis, float value) override { listener.OnMouseAxis(index, axis, value); }

private:
    InputState& state;
    InputListener& listener;
};

void InputState::Update(InputListener& listener)
{
    // Counted before any device is read, so a listener that asks during the update gets the number
    // of this one.
    frameCount = WrappingAdd(frameCount, 1);

    // The flag is cleared before polling, so a request that a listener makes meanwhile is kept for
    // the next update.
    const bool isAcquiring = std::exchange(needsAcquire, false);
    Tracker tracker(*this, listener);
    const auto read = [&](auto* device) {
        if (!device)
            return;
        if (isAcquiring)
            device->Acquire();
        device->Poll(tracker);
    };

    // The window's cursor is the latest; a button's event answers for where the cursor was when it happened.
    const Point polledCursorPosition = cursorPosition;
    // The keyboard goes first, so that the listener of a mouse event finds this update's Shift,
    // Control and Alt.
    read(Devices::Get().keyboard);
    read(Devices::Get().mouse);
    cursorPosition = polledCursorPosition;
    UpdateJoystick(listener);
}

void InputState::UpdateJoystick(InputListener& listener)
{
    Joystick* joystick = Devices::Get().joystick;
    const std::optional<JoystickState> reading = joystick ? joystick->ReadState() : std::nullopt;

    // One that is unplugged lets go of everything, and is silent from then on.
    const JoystickState current = reading.value_or(JoystickState());
    const JoystickState previous = std::exchange(joystickState, current);
    // In the first update without a reading, the default state still differs from whatever was
    // held, so the releases are reported. After that both are default and this returns.
    if (!reading && current == previous)
        return;

    for (int button = 0; button < JoystickState::buttonCount; ++button)
    {
        if (current.buttons[button] != previous.buttons[button])
            listener.OnGamepadButton(joystickIndex, button, current.buttons[button]);
    }
    // Sent on each update while the joystick answers, even when no axis has moved.
    for (int axis = 0; axis < JoystickState::axisCount; ++axis)
        listener.OnGamepadAxis(joystickIndex, axis, GetAxisValue(current.axes[axis]));
    if (current.hat != previous.hat)
        listener.OnGamepadPad(joystickIndex, hatIndex, GetHatDirection(current.hat));
}

bool InputState::IsKeyDown(Key key) const
{
    return IsKeyCode(key) && keys[int(key)];
}

StringView InputState::GetKeyName(Key key)
{
    const Keyboard* keyboard = Devices::Get().keyboard;
    return keyboard ? keyboard->GetKeyName(key) : StringView();
}

} // namespace Velk

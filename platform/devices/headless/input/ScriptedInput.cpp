/*
 * Turns a script's calls into input for listeners. Keyboard and mouse calls queue events, which
 * reach a listener only when the device is polled. Game pads have no queue: SetState replaces what
 * the next ReadState returns.
 */
#include "platform/devices/headless/input/ScriptedInput.h"

namespace Velk
{
namespace
{

/// There is one keyboard and one mouse.
constexpr int deviceIndex = 0;

} // namespace

void ScriptedKeyboard::Press(Key key)
{
    // Captures by value, because the event runs after this call has returned.
    events.Push([=](InputListener& listener) { listener.OnKey(deviceIndex, key, true); });
}

void ScriptedKeyboard::Release(Key key)
{
    events.Push([=](InputListener& listener) { listener.OnKey(deviceIndex, key, false); });
}

void ScriptedKeyboard::Tap(Key key)
{
    Press(key);
    Release(key);
}

void ScriptedMouse::Press(MouseButton button)
{
    events.Push([=](InputListener& listener) { listener.OnMouseButton(deviceIndex, button, true); });
}

void ScriptedMouse::Release(MouseButton button)
{
    events.Push([=](InputListener& listener) { listener.OnMouseButton(deviceIndex, button, false); });
}

void ScriptedMouse::PressAt(MouseButton button, Point position)
{
    // The cursor event is queued ahead of the button, so that the listener can know the position
    // when the press arrives.
    events.Push([=](InputListener& listener) { listener.OnCursorAt(deviceIndex, position); });
    Press(button);
}

void ScriptedMouse::ReleaseAt(MouseButton button, Point position)
{
    events.Push([=](InputListener& listener) { listener.OnCursorAt(deviceIndex, position); });
    Release(button);
}

void ScriptedMouse::Click(MouseButton button)
{
    Press(button);
    Release(button);
}

void ScriptedMouse::Move(Point offset)
{
    // An offset of (5, 0) queues one event, for X alone.
    MoveAxis(MouseAxis::X, float(offset.x));
    MoveAxis(MouseAxis::Y, float(offset.y));
}

void ScriptedMouse::TurnWheel(float notches)
{
    MoveAxis(MouseAxis::Wheel, notches);
}

void ScriptedMouse::MoveAxis(MouseAxis axis, float value)
{
    if (value != 0.0f)
        events.Push([=](InputListener& listener) { listener.OnMouseAxis(deviceIndex, axis, value); });
}

void ScriptedGamePads::SetState(int pad, const std::optional<GamePadState>& state)
{
    // The pad indexes the array directly, so it must be from 0 to maxPads - 1.
    states[pad] = state;
    // One counter serves all pads and rises before use, so the first state gets 1, and setting an
    // equal state again still gives a new number.
    if (state)
        states[pad]->packetNumber = ++latestPacketNumber;
}

} // namespace Velk

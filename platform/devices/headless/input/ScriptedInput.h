#pragma once

// Input devices that a script works: a test, or a demonstration that runs without a user.

#include "engine/foundation/math/Point.h"
#include "platform/devices/headless/EventQueue.h"
#include "platform/devices/input/GamePadHub.h"
#include "platform/devices/input/Joystick.h"
#include "platform/devices/input/Keyboard.h"
#include "platform/devices/input/Mouse.h"

#include <array>
#include <optional>

namespace Velk
{

class ScriptedKeyboard final : public Keyboard
{
public:
    void Acquire() override { ++acquireCount; }
    void Poll(InputListener& listener) override { events.Deliver(listener); }
    StringView GetKeyName(Key key) const override { return GetStandardKeyName(key); }

    void Press(Key key);
    void Release(Key key);

    /// Presses and releases.
    void Tap(Key key);

    int GetAcquireCount() const { return acquireCount; }

private:
    EventQueue<InputListener> events;
    int acquireCount = 0;
};

class ScriptedMouse final : public Mouse
{
public:
    void Acquire() override { ++acquireCount; }
    void Poll(InputListener& listener) override { events.Deliver(listener); }

    void Press(MouseButton button);
    void Release(MouseButton button);

    /// As a mouse that tells where the cursor lay at each press and release, in pixels of the client area.
    void PressAt(MouseButton button, Point position);
    void ReleaseAt(MouseButton button, Point position);

    /// Presses and releases.
    void Click(MouseButton button);

    /// An axis along which nothing moves gives no event.
    void Move(Point offset);
    void TurnWheel(float notches);

    int GetAcquireCount() const { return acquireCount; }

private:
    void MoveAxis(MouseAxis axis, float value);

    EventQueue<InputListener> events;
    int acquireCount = 0;
};

class ScriptedJoystick final : public Joystick
{
public:
    std::optional<JoystickState> ReadState() override { return state; }

    /// It is unplugged until it gets a state, and again when it gets none.
    void SetState(const std::optional<JoystickState>& newState) { state = newState; }

private:
    std::optional<JoystickState> state;
};

class ScriptedGamePads final : public GamePadHub
{
public:
    std::optional<GamePadState> ReadState(int pad) override { return states[pad]; }

    /// A pad is unplugged until it gets a state, and again when it gets none. The packet number is filled in.
    void SetState(int pad, const std::optional<GamePadState>& state);

private:
    std::array<std::optional<GamePadState>, maxPads> states;
    std::uint32_t latestPacketNumber = 0;
};

} // namespace Velk

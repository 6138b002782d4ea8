/*
 * Compares each new reading of a game pad with the one stored for it and tells an InputListener
 * what changed. FindPads marks the sockets that answer, and PollConnected then reads the first pad
 * and the marked ones. Poll stores the new state and passes the old and the new to ReportChanges.
 * A pad that no longer answers counts as one in the default state.
 */
#include "engine/media/input/GamePads.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "platform/devices/Devices.h"
#include "platform/devices/input/InputListener.h"

#include <array>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

constexpr int leftStickDeadZone = 7849;
constexpr int rightStickDeadZone = 8689;
constexpr int triggerDeadZone = 30;

/// Each game pad has one direction pad.
constexpr int directionPadIndex = 0;

constexpr Point debugPagePosition = {5, 30};

/// Bindings store a button as its position in this list.
constexpr std::array numberedButtons = {GamePadButton::Start,
                                        GamePadButton::Back,
                                        GamePadButton::LeftThumb,
                                        GamePadButton::RightThumb,
                                        GamePadButton::LeftShoulder,
                                        GamePadButton::RightShoulder,
                                        GamePadButton::A,
                                        GamePadButton::B,
                                        GamePadButton::X,
                                        GamePadButton::Y};

std::optional<GamePadState> ReadState(int index)
{
    GamePadHub* hub = Devices::Get().gamePads;
    return hub ? hub->ReadState(index) : std::nullopt;
}

// Opposite buttons cancel out, so Left and Right together give x = 0. Up is negative y: Up with
// Right gives {1, -1}.
Point GetDirection(const GamePadState& state)
{
    return {int(state.IsDown(GamePadButton::Right)) - int(state.IsDown(GamePadButton::Left)),
            int(state.IsDown(GamePadButton::Down)) - int(state.IsDown(GamePadButton::Up))};
}

// The axes are judged together, so that a small sideways part survives while the stick is pushed
// far. With a dead zone of 7849, {7000, 7000} becomes a default stick, but {7000, 20000} keeps
// both values.
GamePadState::Stick ApplyDeadZone(GamePadState::Stick stick, int deadZone)
{
    return AbsInt(stick.x) < deadZone && AbsInt(stick.y) < deadZone ? GamePadState::Stick() : stick;
}

float GetStickValue(int reading)
{
    return float(reading) / GamePadState::maxStickValue;
}

// Nothing is rescaled past the dead zone: 29 gives 0, and 30 jumps to 30 / maxTriggerValue.
float GetTriggerValue(int reading)
{
    return reading < triggerDeadZone ? 0.0f : float(reading) / GamePadState::maxTriggerValue;
}

/// Bindings store an axis as its position in this list.
std::array<float, 6> GetAxes(const GamePadState& state)
{
    const GamePadState::Stick left = ApplyDeadZone(state.leftStick, leftStickDeadZone);
    const GamePadState::Stick right = ApplyDeadZone(state.rightStick, rightStickDeadZone);
    return {GetStickValue(left.x),
            GetStickValue(left.y),
            GetStickValue(right.x),
            GetStickValue(right.y),
            GetTriggerValue(state.leftTrigger),
            GetTriggerValue(state.rightTrigger)};
}

void ReportChanges(int index, const GamePadState& previous, const GamePadState& current, InputListener& listener)
{
    if (GetDirection(current) != GetDirection(previous))
        listener.OnGamepadPad(index, directionPadIndex, GetDirection(current));

    for (int number = 0; number < std::ssize(numberedButtons); ++number)
    {
        const GamePadButton button = numberedButtons[number];
        if (current.IsDown(button) != previous.IsDown(button))
            listener.OnGamepadButton(index, number, current.IsDown(button));
    }

    // Axes are sent without a comparison, so a single pressed button repeats all six.
    const std::array axes = GetAxes(current);
    for (int axis = 0; axis < std::ssize(axes); ++axis)
        listener.OnGamepadAxis(index, axis, axes[axis]);
}

} // namespace

void GamePads::FindPads()
{
    // Only a poll takes the mark away, so that it can let go of what the pad held.
    for (int index = 0; index < GamePadHub::maxPads; ++index)
    {
        // The reading itself is dropped, so the next poll still finds the difference from the
        // stored state and reports it.
        if (ReadState(index))
            pads[index].isConnected = true;
    }
}

void GamePads::PollConnected(InputListener& listener)
{
    for (int index = 0; index < GamePadHub::maxPads; ++index)
    {
        // The first pad is noticed without FindPads; the others stay unread until it marks them.
        if (index == 0 || pads[index].isConnected)
            Poll(index, listener);
    }
}

void GamePads::Poll(int index, InputListener& listener)
{
    Pad& pad = pads[index];
    const std::optional<GamePadState> reading = ReadState(index);
    // For a lost pad other than the first, this is the last poll until FindPads marks it again.
    pad.isConnected = reading.has_value();

    const GamePadState current = reading.value_or(GamePadState());
    // Readings with equal packet numbers are taken as the same state. The exchange stores the new
    // state before the listener is called, and the old one lives on as a temporary until
    // ReportChanges returns.
    if (current.packetNumber != pad.state.packetNumber)
        ReportChanges(index, std::exchange(pad.state, current), current, listener);
}

void GamePads::DrawDebugState() const
{
    // Raw values from the last poll, before any dead zone.
    const GamePadState& state = pads.front().state;
    DebugTextRender page;
    page.Print("wButtons:%d", state.buttons);
    page.Print("bLeftTrigger:%d", state.leftTrigger);
    page.Print("bRightTrigger:%d", state.rightTrigger);
    page.Print("sThumbLX:%d", state.leftStick.x);
    page.Print("sThumbLY:%d", state.leftStick.y);
    page.Print("sThumbRX:%d", state.rightStick.x);
    page.Print("sThumbRY:%d", state.rightStick.y);
    page.Render(debugPagePosition);
}

} // namespace Velk

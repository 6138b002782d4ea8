/*
 * Reads one joystick and turns SDL's axes, buttons and first hat into a JoystickState. The
 * constructor takes a device that is already plugged in, and later ones come through Take while
 * the pump runs. The open joystick is the whole state: null means none, and ReadState then returns
 * nothing.
 */
#include "platform/devices/sdl/input/SdlJoystick.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Velk
{
namespace
{

// Hundredths of a degree: eight of these make the full turn of 36000, so right and down is 3 *
// 4500 = 13500.
constexpr int hundredthsPerEighth = 4500;

/// Clockwise from up, in steps of an eighth of a turn.
int ToHatAngle(std::uint8_t hat)
{
    switch (hat)
    {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return hundredthsPerEighth;
    case SDL_HAT_RIGHT:
        return 2 * hundredthsPerEighth;
    case SDL_HAT_RIGHTDOWN:
        return 3 * hundredthsPerEighth;
    case SDL_HAT_DOWN:
        return 4 * hundredthsPerEighth;
    case SDL_HAT_LEFTDOWN:
        return 5 * hundredthsPerEighth;
    case SDL_HAT_LEFT:
        return 6 * hundredthsPerEighth;
    case SDL_HAT_LEFTUP:
        return 7 * hundredthsPerEighth;
    default:
        return JoystickState::centeredHat;
    }
}

// The clamp keeps the range symmetric, since a reading goes down to -32768 but only up to 32767.
int ToAxisValue(std::int16_t reading)
{
    const int value = reading * JoystickState::maxAxisValue / SDL_JOYSTICK_AXIS_MAX;
    return std::clamp(value, -JoystickState::maxAxisValue, JoystickState::maxAxisValue);
}

} // namespace

SdlJoystick::SdlJoystick(SdlEventPump& pump) : pump(pump)
{
    for (int device = 0; device < SDL_NumJoysticks() && !joystick; ++device)
        Open(device);
    pump.AddSink(*this);
}

SdlJoystick::~SdlJoystick()
{
    pump.RemoveSink(*this);
    Close();
}

std::optional<JoystickState> SdlJoystick::ReadState()
{
    // Pumped first, because Take may open or close the joystick during the call.
    pump.Pump();
    if (!joystick)
        return std::nullopt;

    JoystickState state;
    // Axes beyond the state's are ignored, and those that the device lacks keep their initial
    // values.
    const int axisCount = std::min(SDL_JoystickNumAxes(joystick), JoystickState::axisCount);
    for (int axis = 0; axis < axisCount; ++axis)
        state.axes[axis] = ToAxisValue(SDL_JoystickGetAxis(joystick, axis));
    const int buttonCount = std::min(SDL_JoystickNumButtons(joystick), JoystickState::buttonCount);
    for (int button = 0; button < buttonCount; ++button)
        state.buttons[button] = SDL_JoystickGetButton(joystick, button) != 0;
    if (SDL_JoystickNumHats(joystick) > 0)
        state.hat = ToHatAngle(SDL_JoystickGetHat(joystick, 0));
    return state;
}

void SdlJoystick::Take(const SDL_Event& event)
{
    // An added event carries a device index but a removed one an instance ID, so only the latter
    // can be compared with the open joystick.
    if (event.type == SDL_JOYDEVICEADDED && !joystick)
        Open(event.jdevice.which);
    else if (event.type == SDL_JOYDEVICEREMOVED && joystick && SDL_JoystickInstanceID(joystick) == event.jdevice.which)
        Close();
}

void SdlJoystick::Open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex))
        joystick = SDL_JoystickOpen(deviceIndex);
}

void SdlJoystick::Close()
{
    if (joystick)
        SDL_JoystickClose(std::exchange(joystick, nullptr));
}

} // namespace Velk

/*
 * Collects button, motion and wheel events in Take and passes them on in the same order in Poll.
 * Buttons and axes share one list, so a listener hears a motion before a click if it came first.
 */
#include "platform/devices/sdl/input/SdlMouse.h"

#include <SDL2/SDL.h>

#include <optional>

namespace Velk
{
namespace
{

// Other buttons give nothing, and Take then drops their events.
std::optional<MouseButton> ToMouseButton(std::uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlMouse::SdlMouse(SdlEventPump& pump) : pump(pump)
{
    pump.AddSink(*this);
}

SdlMouse::~SdlMouse()
{
    pump.RemoveSink(*this);
}

void SdlMouse::Poll(InputListener& listener)
{
    pump.Pump();
    delivered.swap(changes);
    for (const Change& change : delivered)
    {
        if (change.isButton)
        {
            // The position is where the cursor was at the button's event, not where it is by now,
            // so it goes out just before the button.
            listener.OnCursorAt(0, change.position);
            listener.OnMouseButton(0, change.button, change.isDown);
        }
        else
            listener.OnMouseAxis(0, change.axis, change.value);
    }
    delivered.clear();
}

void SdlMouse::Take(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ToMouseButton(event.button.button))
            changes.push_back({.isButton = true,
                               .button = *button,
                               .isDown = event.type == SDL_MOUSEBUTTONDOWN,
                               .position = {event.button.x, event.button.y}});
        break;
    case SDL_MOUSEMOTION:
        TakeAxis(MouseAxis::X, float(event.motion.xrel));
        TakeAxis(MouseAxis::Y, float(event.motion.yrel));
        break;
    case SDL_MOUSEWHEEL:
    {
        const float notches = event.wheel.preciseY;
        // SDL reverses the wheel's sign when the direction is flipped; negating it makes -1 count
        // as 1 notch again.
        TakeAxis(MouseAxis::Wheel, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        break;
    }
    default:
        break;
    }
}

// Drops zeros, so a purely sideways motion with xrel 5 and yrel 0 makes one change, not two.
void SdlMouse::TakeAxis(MouseAxis axis, float value)
{
    if (value != 0.0f)
        changes.push_back({.isButton = false, .axis = axis, .value = value});
}

} // namespace Velk

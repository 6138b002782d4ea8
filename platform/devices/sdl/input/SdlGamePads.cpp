/*
 * Keeps SDL game controllers in the fixed slots of pads and reads them as the engine's
 * GamePadState. Pads come and go through Take, which the event pump calls with SDL's device
 * events, while ReadState polls the current readings of one slot. A slot is free exactly when its
 * controller is null, and a pad stays in its slot until it is removed. Each slot remembers its
 * latest state, so that a new packet number is given out only when the readings change.
 */
#include "platform/devices/sdl/input/SdlGamePads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace Velk
{
namespace
{

// SDL buttons without a pair here, such as the guide button, never reach the state.
constexpr std::pair<SDL_GameControllerButton, GamePadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamePadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamePadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamePadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamePadButton::Right},
    {SDL_CONTROLLER_BUTTON_START, GamePadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamePadButton::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamePadButton::LeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamePadButton::RightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamePadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamePadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_A, GamePadButton::A},
    {SDL_CONTROLLER_BUTTON_B, GamePadButton::B},
    {SDL_CONTROLLER_BUTTON_X, GamePadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, GamePadButton::Y},
};

int ReadAxis(SDL_GameController* controller, SDL_GameControllerAxis axis)
{
    return SDL_GameControllerGetAxis(controller, axis);
}

/// SDL's sticks run downward; a pad's run upward.
int ReadUpwardAxis(SDL_GameController* controller, SDL_GameControllerAxis axis)
{
    // The lowest SDL reading, -32768, negates to 32768, one more than a 16-bit stick value can
    // hold, hence the upper limit.
    return std::min(-ReadAxis(controller, axis), GamePadState::maxStickValue);
}

int ReadTrigger(SDL_GameController* controller, SDL_GameControllerAxis axis)
{
    // Multiplying first matters in whole numbers: dividing first would give 0 for anything short
    // of a full pull. A full 32767 gives exactly maxTriggerValue.
    return ReadAxis(controller, axis) * GamePadState::maxTriggerValue / SDL_JOYSTICK_AXIS_MAX;
}

GamePadState ReadController(SDL_GameController* controller)
{
    GamePadState state;
    for (const auto& [sdlButton, button] : buttons)
    {
        if (SDL_GameControllerGetButton(controller, sdlButton))
            state.buttons |= std::uint16_t(button);
    }
    state.leftTrigger = ReadTrigger(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    state.rightTrigger = ReadTrigger(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    state.leftStick = {ReadAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                       ReadUpwardAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)};
    state.rightStick = {ReadAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX),
                        ReadUpwardAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY)};
    return state;
}

// Leaves out packetNumber, which ReadState derives from the outcome of this comparison.
bool HaveSameReadings(const GamePadState& a, const GamePadState& b)
{
    return a.buttons == b.buttons && a.leftTrigger == b.leftTrigger && a.rightTrigger == b.rightTrigger &&
           a.leftStick.x == b.leftStick.x && a.leftStick.y == b.leftStick.y && a.rightStick.x == b.rightStick.x &&
           a.rightStick.y == b.rightStick.y;
}

} // namespace

SdlGamePads::SdlGamePads(SdlEventPump& pump) : pump(pump)
{
    // SDL may also announce these pads with added events later; Open recognises them by instance
    // id and ignores the repeat.
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        Open(device);
    pump.AddSink(*this);
}

SdlGamePads::~SdlGamePads()
{
    pump.RemoveSink(*this);
    for (Pad& pad : pads)
    {
        if (pad.controller)
            SDL_GameControllerClose(pad.controller);
    }
}

// The index must be that of a slot in pads; an empty slot gives nullopt.
std::optional<GamePadState> SdlGamePads::ReadState(int index)
{
    // Pumping precedes the look at the slot, so that a pad which Take opens or closes meanwhile is
    // already accounted for.
    pump.Pump();
    Pad& pad = pads[index];
    if (!pad.controller)
        return std::nullopt;

    GamePadState state = ReadController(pad.controller);
    state.packetNumber = pad.latest.packetNumber;
    // The counter is shared by all slots: if it stands at 7, a change on one pad gets 8 and the
    // next change on another gets 9, while an unchanged pad keeps its number.
    if (!HaveSameReadings(state, pad.latest))
        state.packetNumber = ++latestPacketNumber;
    pad.latest = state;
    return state;
}

void SdlGamePads::Take(const SDL_Event& event)
{
    // SDL fills the same field differently: a device index when a pad is added, an instance id
    // when one is removed.
    if (event.type == SDL_CONTROLLERDEVICEADDED)
        Open(event.cdevice.which);
    else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
        Close(event.cdevice.which);
}

void SdlGamePads::Open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex))
        return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const auto isThisOne = [&](const Pad& pad) {
        return pad.controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller)) == id;
    };
    const auto free = std::ranges::find(pads, nullptr, &Pad::controller);
    // Opening a controller twice returns the same pointer in SDL, so without the first test one
    // pad could fill two slots. With no slot free, the pad is left out.
    if (std::ranges::any_of(pads, isThisOne) || free == pads.end())
        return;
    // If SDL fails to open the pad it returns null, which simply leaves the slot free.
    free->controller = SDL_GameControllerOpen(deviceIndex);
    free->latest = {};
}

void SdlGamePads::Close(int instanceId)
{
    for (Pad& pad : pads)
    {
        if (pad.controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller)) == instanceId)
        {
            // Nulling the pointer frees the slot for the next Open without moving the other pads
            // to new indices.
            SDL_GameControllerClose(std::exchange(pad.controller, nullptr));
            pad.latest = {};
        }
    }
}

} // namespace Velk

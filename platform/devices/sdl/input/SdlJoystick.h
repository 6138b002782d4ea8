#pragma once

#include "platform/devices/input/Joystick.h"
#include "platform/devices/sdl/SdlEventPump.h"

struct _SDL_Joystick;

namespace Velk
{

/// The first joystick that is plugged in and is no game controller, which the game pads take instead.
/// SDL's controllers must be open.
class SdlJoystick final : public Joystick, private SdlEventSink
{
public:
    explicit SdlJoystick(SdlEventPump& pump);
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    std::optional<JoystickState> ReadState() override;

private:
    void Take(const SDL_Event& event) override;
    void Open(int deviceIndex);
    void Close();

    SdlEventPump& pump;
    _SDL_Joystick* joystick = nullptr;
};

} // namespace Velk

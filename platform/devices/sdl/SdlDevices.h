#pragma once

#include "platform/devices/Devices.h"
#include "platform/devices/headless/movies/NullMovieDevice.h"
#include "platform/devices/sdl/SdlEventPump.h"
#include "platform/devices/sdl/SdlLibrary.h"
#include "platform/devices/sdl/audio/SdlAudioDevice.h"
#include "platform/devices/sdl/graphics/SdlGraphicsDevice.h"
#include "platform/devices/sdl/input/SdlGamePads.h"
#include "platform/devices/sdl/input/SdlJoystick.h"
#include "platform/devices/sdl/input/SdlKeyboard.h"
#include "platform/devices/sdl/input/SdlMouse.h"
#include "platform/devices/sdl/window/SdlClipboard.h"
#include "platform/devices/sdl/window/SdlWindow.h"

#include <memory>

namespace Velk
{

/// The devices of a desktop window, which share SDL, its one event queue and the window itself. No decoder of the
/// game's movies exists here, so the movie device is the null one.
class SdlDevices
{
public:
    /// Null when there is no display to open a window on; the error then says why, in a line.
    static std::unique_ptr<SdlDevices> Open(const SdlWindow::Options& options, DynamicString& error);

    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    DeviceSet GetDeviceSet();

    SdlLibrary library;
    SdlEventPump pump;
    SdlWindow window;
    SdlClipboard clipboard;
    SdlKeyboard keyboard;
    SdlMouse mouse;
    SdlJoystick joystick;
    SdlGamePads gamePads;
    SdlGraphicsDevice graphics;
    SdlAudioDevice audio; ///< Left out of the set when there is no sound output.
    NullMovieDevice movies;

private:
    explicit SdlDevices(const SdlWindow::Options& options);
};

} // namespace Velk

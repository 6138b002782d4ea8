/*
 * Builds the SDL devices and hands them out as one set. Open first makes sure of a display and
 * then of a window; GetDeviceSet lends pointers to the members, which stay valid only while the
 * SdlDevices lives.
 */
#include "platform/devices/sdl/SdlDevices.h"

#include <string>

namespace Velk
{

// Members are built in the order the header declares them, so the pump exists before the devices
// that take it.
SdlDevices::SdlDevices(const SdlWindow::Options& options)
    : library(SdlLibrary::Video | SdlLibrary::Controllers), window(pump, options), keyboard(pump), mouse(pump),
      joystick(pump), gamePads(pump), graphics(window)
{}

SdlDevices::~SdlDevices()
{
    // Runs before any member is destroyed, while the window that graphics was built on still
    // exists.
    graphics.Release();
}

std::unique_ptr<SdlDevices> SdlDevices::Open(const SdlWindow::Options& options, DynamicString& error)
{
    // Nothing else is made without a display, since each part needs SDL's video.
    const SdlLibrary video(SdlLibrary::Video);
    if (!video.IsOpen())
    {
        error = DynamicString(u"No display to open a window on: " + std::u16string(video.GetError()));
        return nullptr;
    }
    std::unique_ptr<SdlDevices> devices(new SdlDevices(options));
    if (!devices->window.IsOpen())
    {
        error = DynamicString(u"The desktop gives no window: " + std::u16string(GetSdlError()));
        return nullptr;
    }
    return devices;
}

DeviceSet SdlDevices::GetDeviceSet()
{
    return {.graphics = &graphics,
            .audio = audio.IsOpen() ? &audio : nullptr,
            .movies = &movies,
            .window = &window,
            .clipboard = &clipboard,
            .keyboard = &keyboard,
            .mouse = &mouse,
            .joystick = &joystick,
            .gamePads = &gamePads};
}

} // namespace Velk

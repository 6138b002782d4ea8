#pragma once

#include "platform/devices/graphics/DeviceSettings.h"
#include "platform/devices/window/HostWindow.h"

#include <optional>

namespace Velk
{

/// Makes the main window suit the device's settings, and remembers how it was while it fills the screen.
class WindowFitter
{
public:
    /// Before the device changes: takes the frame off for full screen, or puts it back.
    void SwitchStyle(HostWindow& window, const DeviceSettings& settings);

    /// After the device has changed: places, sizes and shows the window. The desktop may still grant another size.
    void Fit(HostWindow& window, const DeviceSettings& settings);

private:
    struct WindowedState
    {
        WindowStyle style = WindowStyle::Framed;
        WindowPlacement placement;
        bool isTopmost = false;
    };

    std::optional<WindowedState> saved;
};

} // namespace Velk

/*
 * Changes the window's look around a device switch, with SwitchStyle first and Fit second. The
 * state saved on entering full screen links the two: Fit puts it back and clears it on the return
 * to windowed mode. Fit also shows the window that SwitchStyle hid.
 */
#include "engine/media/device/WindowFitter.h"

namespace Velk
{
namespace
{

void Resize(HostWindow& window, Size clientSize)
{
    if (window.GetClientSize() == clientSize)
        return;

    WindowPlacement placement = window.GetPlacement();
    if (placement.state != WindowState::Normal)
    {
        placement.state = WindowState::Normal;
        window.SetPlacement(placement);
    }
    window.SetClientSize(clientSize);
}

} // namespace

void WindowFitter::SwitchStyle(HostWindow& window, const DeviceSettings& settings)
{
    if (settings.isWindowed)
    {
        if (saved)
            window.SetStyle(saved->style);
        return;
    }

    // A second full-screen switch must not save again, or the popup style would replace the
    // windowed one.
    if (!saved)
    {
        saved = WindowedState{window.GetStyle(), window.GetPlacement(), window.IsTopmost()};
        window.SetVisible(false);
    }
    window.SetStyle(WindowStyle::Popup);
}

void WindowFitter::Fit(HostWindow& window, const DeviceSettings& settings)
{
    if (settings.isWindowed)
    {
        if (saved)
        {
            window.SetPlacement(saved->placement);
            window.SetTopmost(saved->isTopmost);
            saved.reset();
        }
        Resize(window, settings.backBufferSize);
    }

    if (!window.IsVisible())
        window.SetVisible(true);
}

} // namespace Velk

/*
 * Carries the host window's events into the engine in two phases around the frame. Poll handles
 * closing, focus and cursor through the listener methods, then updates the device's holds and
 * follows a resize. Typed keys and characters are queued in the order they came, and DeliverTyping
 * passes them on later, first to the debug keys and then to the main window.
 */
#include "engine/core/HostWindowEvents.h"

#include "engine/core/Core.h"
#include "engine/core/debug/DebugKeys.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/GamePads.h"
#include "engine/media/input/InputState.h"
#include "engine/ui/windows/MainWindow.h"
#include "platform/devices/Devices.h"

#include <utility>

namespace Velk
{
namespace
{

void DeliverKey(Key key, int repeatCount)
{
    if (!DebugKeys::Get().TypeKey(key))
        MainWindow::Get().TypeKey(key, repeatCount);
}

void DeliverCharacter(char16_t character, int repeatCount)
{
    if (!DebugKeys::Get().TypeCharacter(character))
        MainWindow::Get().TypeCharacter(character, repeatCount);
}

} // namespace

void HostWindowEvents::Poll()
{
    HostWindow* window = Devices::Get().window;
    if (!window)
        return;

    window->Poll(*this);
    InputState::Get().SetCursorInWindow(window->HasFocus() && window->HasCursor());

    // A window stays in view without the focus; a full screen does not.
    D3D9Device& device = D3D9Device::Get();
    // Both holds are set from the window's present state on every poll, so each one is lifted
    // again by the same lines once its condition ends.
    device.SetHold(RenderHold::Inactive, !window->HasFocus() && !device.GetSettings().isWindowed);
    device.SetHold(RenderHold::Paused, window->GetPlacement().state == WindowState::Minimized);

    // A lost device would refuse the new size, and the window would be put back to the old one.
    if (isResizePending && !device.IsLost())
        FollowResize(window->GetClientSize());
}

void HostWindowEvents::FollowResize(Size clientSize)
{
    // Cleared before the checks, so a resize that cannot apply, as in full screen or with an empty
    // client area, is dropped rather than retried. While the device is lost this is not reached,
    // and the request waits.
    isResizePending = false;

    D3D9Device& device = D3D9Device::Get();
    DeviceSettings settings = device.GetSettings();
    if (!device.GetGraphics() || !settings.isWindowed || clientSize.width <= 0 || clientSize.height <= 0)
        return;

    settings.backBufferSize = clientSize;
    device.ChangePresentParameters(settings, false);
    Core::Get().UpdateWindowedClientSize();
}

void HostWindowEvents::DeliverTyping()
{
    // The queue is emptied before delivery, so anything typed into it by a handler waits for the
    // next call and cannot disturb this loop.
    for (const Typed& typed : std::exchange(typing, {}))
    {
        if (const Key* key = std::get_if<Key>(&typed.value))
            DeliverKey(*key, typed.repeatCount);
        else
            DeliverCharacter(std::get<char16_t>(typed.value), typed.repeatCount);
    }
}

void HostWindowEvents::OnCloseRequested()
{
    Core::Get().RequestExit();
}

void HostWindowEvents::OnFocusChanged(bool hasFocus)
{
    // Only gaining the focus needs work here, as Poll reads its loss from the window itself.
    if (!hasFocus)
        return;

    InputState::Get().RequestAcquire();
    GamePads::Get().FindPads();
}

void HostWindowEvents::OnCursorMoved(Point position)
{
    InputState::Get().SetCursorPosition(position);
}

} // namespace Velk

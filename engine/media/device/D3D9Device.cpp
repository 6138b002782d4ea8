/*
 * Keeps a graphics device running across mode changes, losses and failed creations, and draws
 * frames with it. A new mode waits as a pending request until the next frame is prepared, then
 * passes through ChangePresentParameters, which resets or recreates the device and fits the
 * window. Listeners are told before the device goes and after it is back. A frame is drawn only
 * when the device is ready, no change is running and nothing holds rendering.
 */
#include "engine/media/device/D3D9Device.h"

#include "engine/foundation/time/Clock.h"
#include "platform/devices/Devices.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

namespace Velk
{
namespace
{

constexpr std::chrono::milliseconds idleFrameTime(50);

} // namespace

D3D9Device::~D3D9Device()
{
    ReleaseDevice();
}

// Without a device the answer is false.
bool D3D9Device::IsLost() const
{
    return graphics && graphics->GetStatus() != DeviceStatus::Ready;
}

std::span<const Adapter> D3D9Device::GetAdapters() const
{
    const GraphicsDevice* hostGraphics = Devices::Get().graphics;
    return hostGraphics ? hostGraphics->GetAdapters() : std::span<const Adapter>();
}

void D3D9Device::ApplyPendingVideoMode()
{
    if (!pendingRequest)
        return;

    const VideoModeRequest request = *pendingRequest;
    // Cleared before the change, so that a request made while it runs is kept for a later frame.
    pendingRequest.reset();
    if (const std::optional<DeviceSettings> settings = FindBestDeviceSettings(GetAdapters(), request))
    {
        clipCursorWhenFullScreen = request.clipCursorWhenFullScreen;
        ChangePresentParameters(*settings, false);
    }

    if (inputAcquirer)
        inputAcquirer->RequestAcquire();
}

bool D3D9Device::ChangePresentParameters(const DeviceSettings& settings, bool force)
{
    HostWindow* window = Devices::Get().window;
    const DeviceSettings previous = currentSettings;
    currentSettings = settings;
    currentSettings.deviceWindow = window;
    if (graphics && !force && !DeviceSettings::Differ(previous, currentSettings))
        return true;

    // A count rather than a flag, because a fallback or an adopted window size calls this method
    // again. Until it is back at 0, PrepareFrame refuses to draw.
    ++changeDepth;
    if (window)
        windowFitter.SwitchStyle(*window, currentSettings);

    const bool hasSwitched = SwitchDevice(previous, force);
    if (window)
    {
        if (hasSwitched)
            FitWindow(*window);
        window->SetDisplayRequired(currentSettings.isWindowed);
    }
    --changeDepth;
    return hasSwitched;
}

bool D3D9Device::SwitchDevice(const DeviceSettings& previous, bool force)
{
    if (force || !graphics)
        return RecreateDevice();

    const bool isAccepted = previous.CanResetTo(currentSettings) ? ResetDevice() : RecreateDevice();
    // Goes back to the previous settings if the new ones are refused. The forced call leads
    // straight to RecreateDevice, so it cannot fall back again. True therefore means that a device
    // runs, perhaps with the old settings.
    return isAccepted || ChangePresentParameters(previous, true);
}

void D3D9Device::ReleaseDevice()
{
    // A released device is not created again by the next frame; RecreateDevice sets the flag anew
    // when creation fails.
    needsCreate = false;
    if (!graphics)
        return;

    listeners.NotifyLost();
    listeners.NotifyDestroyed();
    // The member is null before Release runs.
    std::exchange(graphics, nullptr)->Release();
}

bool D3D9Device::RecreateDevice()
{
    ReleaseDevice();

    GraphicsDevice* hostGraphics = Devices::Get().graphics;
    // Stays set after a failure, so PrepareFrame tries again at the next frame.
    needsCreate = !hostGraphics || !hostGraphics->Create(currentSettings);
    if (needsCreate)
        return false;

    graphics = hostGraphics;
    ClipCursor();
    listeners.NotifyCreated();
    listeners.NotifyReset();
    return true;
}

bool D3D9Device::ResetDevice()
{
    listeners.NotifyLost();
    // On failure the listeners have been told of the loss but not of a reset; the callers then
    // recreate the device.
    if (!graphics->Reset(currentSettings))
        return false;

    ClipCursor();
    listeners.NotifyReset();
    return true;
}

void D3D9Device::ClipCursor() const
{
    if (HostWindow* window = currentSettings.deviceWindow)
        window->SetCursorClipped(!currentSettings.isWindowed && clipCursorWhenFullScreen);
}

void D3D9Device::FitWindow(HostWindow& window)
{
    windowFitter.Fit(window, currentSettings);

    // One try only: a device that refuses the granted size goes back to the size that the desktop refused.
    if (!currentSettings.isWindowed || window.GetClientSize() == GetBackBufferSize() || isAdoptingClientSize)
        return;

    // If 1600 x 1200 was asked for and the desktop grants 1600 x 1140, the device changes to the
    // latter. That nested change comes through here again, where the flag stops it.
    DeviceSettings granted = currentSettings;
    granted.backBufferSize = window.GetClientSize();
    isAdoptingClientSize = true;
    ChangePresentParameters(granted, false);
    isAdoptingClientSize = false;
}

void D3D9Device::RenderFrame(bool isImmediateFrame)
{
    if (!PrepareFrame())
    {
        // Keeps a loop that cannot draw from spinning.
        Clock::Get().Sleep(idleFrameTime);
        return;
    }

    passTimes.BeginFrame();
    graphics->BeginFrame();
    if (renderCallback)
        renderCallback->Update(isImmediateFrame);

    // The callback may have released the device.
    if (!graphics)
        return passTimes.AbandonFrame();
    // Comes before Present, when the frame is drawn but not yet handed over.
    screenshots.OnFrameDrawn(*graphics);
    graphics->Present();
    EndRenderPass(RenderPass::Present);
    passTimes.EndFrame();
}

void D3D9Device::EndRenderPass(RenderPass pass)
{
    if (!passTimes.IsOn() || !graphics)
        return;
    // Called only while passes are timed, so other frames do without it.
    graphics->Finish();
    passTimes.EndPass(pass);
}

bool D3D9Device::PrepareFrame()
{
    if (changeDepth > 0)
        return false;

    // The pending mode and the retried creation come before the test for holds, so both go ahead
    // while rendering is held.
    ApplyPendingVideoMode();
    if (needsCreate)
        ChangePresentParameters(currentSettings, true);
    if (!graphics || IsHeld())
        return false;

    switch (graphics->GetStatus())
    {
    case DeviceStatus::Ready:
        return true;
    case DeviceStatus::Lost:
        // Runs at each frame until the status changes, so listeners may hear of one loss several
        // times.
        listeners.NotifyLost();
        return false;
    default:
        // The device can be reset now; if that fails, a new one is forced with the same settings.
        return ResetDevice() || ChangePresentParameters(currentSettings, true);
    }
}

bool D3D9Device::IsHeld() const
{
    return std::ranges::any_of(holds, std::identity());
}

} // namespace Velk

#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/device/DeviceListeners.h"
#include "engine/media/device/RenderPassTimes.h"
#include "engine/media/device/Screenshots.h"
#include "engine/media/device/VideoMode.h"
#include "engine/media/device/WindowFitter.h"

#include <optional>
#include <span>

namespace Velk
{

class GraphicsDevice;

/// Draws the contents of each frame.
class D3D9RenderCallback
{
public:
    virtual ~D3D9RenderCallback() = default;

    /// An immediate frame is one that a long task, such as loading, draws while the main loop stands still.
    virtual void Update(bool isImmediateFrame) = 0;
};

/// Holds input devices, which a change of video mode can take away.
class InputAcquirer
{
public:
    virtual ~InputAcquirer() = default;
    virtual void RequestAcquire() = 0;
};

/// Why no frames are drawn for now.
enum class RenderHold
{
    Inactive,
    Paused,
    Suspended,
    Count
};

/// The state of the graphics device and of the main window: it creates the device, changes its video mode, sees it
/// through a loss, runs its frames and tells the owners of resources of each change. Main thread only.
///
/// No device exists until the first video mode is applied, and none ever where the host has no graphics.
class D3D9Device : public GlobalSystem<D3D9Device>
{
public:
    ~D3D9Device();

    /// Null while no device exists.
    GraphicsDevice* GetGraphics() const { return graphics; }

    /// Whether a device exists that cannot draw until it is reset.
    bool IsLost() const;

    std::span<const Adapter> GetAdapters() const;
    const DeviceSettings& GetSettings() const { return currentSettings; }
    Size GetBackBufferSize() const { return currentSettings.backBufferSize; }

    /// The listener is borrowed. While a device exists, it hears created and reset at once.
    void AddListener(D3D9DeviceChangeCallback& listener) { listeners.Add(listener); }

    /// While a device exists, the listener hears lost and destroyed at once.
    void RemoveListener(D3D9DeviceChangeCallback& listener) { listeners.Remove(listener); }

    // Both are borrowed; null for none.
    void SetRenderCallback(D3D9RenderCallback* callback) { renderCallback = callback; }
    void SetInputAcquirer(InputAcquirer* acquirer) { inputAcquirer = acquirer; }

    /// It takes effect with the next frame, or with ApplyPendingVideoMode.
    void SetPendingVideoMode(const VideoModeRequest& request) { pendingRequest = request; }

    /// A request that nothing matches is dropped.
    void ApplyPendingVideoMode();

    /// Resets the device where that will do, and else, or when forced, makes a new one. When the settings are refused,
    /// the old ones come back. False when that leaves no device; each frame then tries again.
    bool ChangePresentParameters(const DeviceSettings& settings, bool force);

    /// Until the next video mode is applied.
    void ReleaseDevice();

    void SetHold(RenderHold hold, bool isOn) { holds[hold] = isOn; }

    /// Draws and presents a frame, or sleeps a little when none can be drawn.
    void RenderFrame(bool isImmediateFrame = false);

    /// Saves the next frame under the name, or else under the next free number.
    void RequestScreenshot(StringView name = {}) { screenshots.Request(name); }
    Screenshots& GetScreenshots() { return screenshots; }

    /// While they are on, each frame is timed by pass.
    RenderPassTimes& GetPassTimes() { return passTimes; }
    const RenderPassTimes& GetPassTimes() const { return passTimes; }
    /// The end of a pass of the frame being drawn: while the passes are timed, waits for the device and counts the
    /// time since the last pass's end to this one.
    void EndRenderPass(RenderPass pass);

private:
    bool SwitchDevice(const DeviceSettings& previous, bool force);
    bool RecreateDevice();
    bool ResetDevice();
    void ClipCursor() const;
    void FitWindow(HostWindow& window);

    bool PrepareFrame();
    bool IsHeld() const;

    GraphicsDevice* graphics = nullptr;
    DeviceSettings currentSettings;
    std::optional<VideoModeRequest> pendingRequest;
    bool needsCreate = false;
    bool clipCursorWhenFullScreen = false;
    bool isAdoptingClientSize = false;
    int changeDepth = 0; ///< Changes of settings under way; they nest.
    EnumArray<RenderHold, bool> holds;

    DeviceListeners listeners;
    WindowFitter windowFitter;
    Screenshots screenshots;
    RenderPassTimes passTimes;
    D3D9RenderCallback* renderCallback = nullptr;
    InputAcquirer* inputAcquirer = nullptr;
};

} // namespace Velk

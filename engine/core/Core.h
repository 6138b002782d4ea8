#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/device/VideoMode.h"

namespace Velk
{

/// The root of the running engine: it fills each frame that the device draws, measures the frame rate and chooses
/// video modes. Main thread only.
class Core final : public GlobalSystem<Core>, public D3D9RenderCallback
{
public:
    /// The application that MainLoop drives.
    class Functor
    {
    public:
        virtual ~Functor() = default;

        /// Follows the engine's own start-up. False ends the run before its first frame.
        virtual bool Initialize() = 0;

        /// Follows every Initialize, failed or not, while the engine still runs.
        virtual void Shutdown() = 0;

        /// Once in each pass of the main loop, also while no frame can be drawn.
        virtual void Update() = 0;

        virtual void Render(bool isImmediateFrame) = 0;
    };

    /// The application is borrowed; null for none.
    void SetFunctor(Functor* application) { functor = application; }

    /// Draws one frame; the device calls it.
    void Update(bool isImmediateFrame) override;

    /// The next frame reads every texture again, as it must after a change of the quality settings.
    void RequestTextureReload() { resetDeviceObjects = true; }

    /// While set, the game writes each save under its name with " - copy" added, beside the file of that name.
    void SetCopyFileNames(bool isCopying) { copyFileNames = isCopying; }
    bool IsCopyingFileNames() const { return copyFileNames; }

    /// The main loop ends with the current pass.
    void RequestExit() { isExitRequested = true; }
    void WithdrawExitRequest() { isExitRequested = false; }
    bool IsExitRequested() const { return isExitRequested; }

    /// Measured about once a second; 0 until then.
    float GetFramesPerSecond() const { return framesPerSecond; }
    void DrawFrameRate() const;

    // Video modes.

    VideoModeRequest GetVideoModeFromSettings() const;
    VideoModeRequest MakeVideoMode(bool isWindowed, Size fullScreenSize, int refreshRate,
                                   MultiSampleType multiSampleType) const;

    /// The size that a windowed mode gets. An empty one, which a minimised window has, is passed over.
    void SetWindowedClientSize(Size size);

    /// Takes that size from the window.
    void UpdateWindowedClientSize();

    /// Leaves the settings as they are.
    void ToggleFullScreen();

    /// Applies the mode of the settings, unless the device is in a window.
    void ReapplyFullscreenVideoMode() const;

    static void ApplyVideoMode(const VideoModeRequest& request);

private:
    void ServiceBackgroundLoader();
    void CountFrame();

    Functor* functor = nullptr;
    bool resetDeviceObjects = false;
    bool copyFileNames = false;
    bool isExitRequested = false;
    Size windowedClientSize = {640, 480};

    Timer loaderTimer;
    Timer frameTimer;
    int frameCount = 0; ///< Since frameTimer was started.
    float framesPerSecond = 0.0f;
};

} // namespace Velk

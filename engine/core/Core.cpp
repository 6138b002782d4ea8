/*
 * Composes each frame and turns settings into video mode requests for the device. A frame first
 * does its upkeep, texture reloads, loader service and frame counting, and then draws the
 * application, the movie and any banner in that order. Mode changes all end in ApplyVideoMode, and
 * the windowed size kept here goes into each request that MakeVideoMode builds.
 */
#include "engine/core/Core.h"

#include "engine/core/debug/DebugBanner.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "platform/devices/Devices.h"
#include "platform/devices/window/HostWindow.h"

#include <utility>

namespace Velk
{
namespace
{

// In seconds.
constexpr float loaderStepInterval = 1.5f;
constexpr float frameRateInterval = 1.0f;

constexpr Point frameRatePosition = {5, 5};

} // namespace

void Core::Update(bool isImmediateFrame)
{
    // The exchange clears the request as it is read, so one request causes one reload, ahead of
    // anything drawn in this frame.
    if (std::exchange(resetDeviceObjects, false))
        TextureSystem::Get().ReloadAll();
    ServiceBackgroundLoader();
    CountFrame();

    if (functor)
        functor->Render(isImmediateFrame);
    MoviePlayer::Get().Render();

    // The screen stays dimmed for as long as the loaded data are not those of the chosen mod.
    if (Mods::Get().IsChangePending())
        DrawDebugBanner({}, NamedColor::White);
}

void Core::ServiceBackgroundLoader()
{
    if (loaderTimer.GetElapsedTime() <= loaderStepInterval)
        return;

    TextureSystem::Get().GetBackgroundLoader().Service();
    // Restarted after the service, so the time the service itself takes does not count towards the
    // next interval.
    loaderTimer.Start();
}

void Core::CountFrame()
{
    if (const float elapsed = frameTimer.GetElapsedTime(); elapsed > frameRateInterval)
    {
        // The current frame is not in the count yet and becomes the first of the next interval.
        // With 90 frames counted over 1.5 seconds the rate is 60.
        framesPerSecond = float(frameCount / double(elapsed));
        frameCount = 0;
        frameTimer.Start();
    }
    ++frameCount;
}

void Core::DrawFrameRate() const
{
    DebugTextRender page;
    page.Print("FPS: %.2f", framesPerSecond);
    page.Render(frameRatePosition);
}

VideoModeRequest Core::GetVideoModeFromSettings() const
{
    const Settings& settings = Settings::Get();
    const Size fullScreenSize = {settings.GetInt(SettingKey::VideoFullScreenWidth),
                                 settings.GetInt(SettingKey::VideoFullScreenHeight)};
    return MakeVideoMode(settings.GetBool(SettingKey::VideoIsWindowed), fullScreenSize,
                         settings.GetInt(SettingKey::VideoRefreshRate),
                         MultiSampleType(settings.GetInt(SettingKey::VideoMultiSampleType)));
}

VideoModeRequest Core::MakeVideoMode(bool isWindowed, Size fullScreenSize, int refreshRate,
                                     MultiSampleType multiSampleType) const
{
    return {.isWindowed = isWindowed,
            .adapterOrdinal = Settings::Get().GetInt(SettingKey::VideoAdapterOrdinal),
            .fullScreenSize = fullScreenSize,
            .refreshRate = refreshRate,
            .windowedSize = windowedClientSize,
            .multiSampleType = multiSampleType};
}

void Core::SetWindowedClientSize(Size size)
{
    if (size.width > 0 && size.height > 0)
        windowedClientSize = size;
}

void Core::UpdateWindowedClientSize()
{
    if (const HostWindow* window = Devices::Get().window)
        SetWindowedClientSize(window->GetClientSize());
}

void Core::ToggleFullScreen()
{
    const bool wasWindowed = D3D9Device::Get().GetSettings().isWindowed;
    // The window's size has to be stored before the request is built, since MakeVideoMode copies
    // it, and a later return to windowed mode uses it again.
    if (wasWindowed)
        UpdateWindowedClientSize();

    VideoModeRequest request = GetVideoModeFromSettings();
    // Only the request is changed; the mode opposite to the device's current one is chosen,
    // whatever the settings say.
    request.isWindowed = !wasWindowed;
    ApplyVideoMode(request);
}

void Core::ReapplyFullscreenVideoMode() const
{
    if (!D3D9Device::Get().GetSettings().isWindowed)
        ApplyVideoMode(GetVideoModeFromSettings());
}

void Core::ApplyVideoMode(const VideoModeRequest& request)
{
    D3D9Device& device = D3D9Device::Get();
    device.SetPendingVideoMode(request);
    device.ApplyPendingVideoMode();
}

} // namespace Velk

/*
 * Puts the devices of a desktop window, of a scripted user, or of a scripted user who draws on
 * such a window, into the global Devices for as long as the object lives. The static functions
 * open the window first and return null when that fails, so nothing is installed then. The
 * destructor installs an empty set again.
 */
#include "play/InstalledDisplay.h"

#include "engine/core/MainLoop.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "platform/devices/Devices.h"
#include "platform/devices/sdl/SdlDevices.h"
#include "play/ProgramOutput.h"
#include "play/ScriptedUser.h"

#include <chrono>
#include <span>

namespace Velk
{
namespace
{

constexpr StringView windowTitle = u"kelvort";

// Dividing two durations gives a plain number: a pass of 20 ms, for example, would make 50.
constexpr int passesPerSecond = int(std::chrono::seconds(1) / MainLoop::passTime);

/// Null, after a line that says why, where there is no desktop.
std::unique_ptr<SdlDevices> OpenDesktopWindow()
{
    DynamicString error;
    std::unique_ptr<SdlDevices> devices = SdlDevices::Open({.title = windowTitle, .clientSize = {}}, error);
    if (!devices)
        PrintError("--window: " + ToUtf8(error));
    return devices;
}

} // namespace

std::unique_ptr<InstalledDisplay> InstalledDisplay::Open()
{
    std::unique_ptr<SdlDevices> devices = OpenDesktopWindow();
    return devices ? std::make_unique<InstalledDisplay>(std::move(devices)) : nullptr;
}

std::unique_ptr<InstalledDisplay> InstalledDisplay::OpenForUser(ScriptedUser& user)
{
    std::unique_ptr<SdlDevices> devices = OpenDesktopWindow();
    return devices ? std::make_unique<InstalledDisplay>(user, std::move(devices)) : nullptr;
}

InstalledDisplay::InstalledDisplay(std::unique_ptr<SdlDevices> devices) : devices(std::move(devices))
{
    // The parameter of the same name hides the member and is null after the move, so `this->` is
    // needed here.
    Devices::Get().Install(this->devices->GetDeviceSet());
}

InstalledDisplay::InstalledDisplay(ScriptedUser& user)
{
    Devices::Get().Install(user.GetDeviceSet());
}

InstalledDisplay::InstalledDisplay(ScriptedUser& user, std::unique_ptr<SdlDevices> devices)
    : devices(std::move(devices))
{
    // The user gets the window's graphics before its device set is asked for and installed.
    user.DrawOn(this->devices->graphics);
    Devices::Get().Install(user.GetDeviceSet());
}

InstalledDisplay::~InstalledDisplay()
{
    // Runs before the members are destroyed, so the window still exists while its devices are
    // taken out.
    Devices::Get().Install({});
}

void InstalledDisplay::ApplyVerticalSync()
{
    // A scripted user without a window has nothing to synchronise.
    if (!devices)
        return;
    const Settings& settings = Settings::Get();
    const std::span<const Adapter> adapters = devices->graphics.GetAdapters();
    // With no adapter the rate is 0, which leaves the synchronisation off for a windowed game.
    const int desktopRefreshRate = adapters.empty() ? 0 : adapters.front().desktopMode.refreshRate;
    const int refreshRate = settings.GetBool(SettingKey::VideoIsWindowed)
                                ? desktopRefreshRate
                                : settings.GetInt(SettingKey::VideoRefreshRate);
    // Waiting for the screen allows no more frames than it has refreshes, so the setting counts
    // only when the screen is at least as fast as the passes.
    devices->graphics.SetVerticalSync(settings.GetBool(SettingKey::VideoVerticalSync) &&
                                      refreshRate >= passesPerSecond);
}

} // namespace Velk

#pragma once

#include <memory>

namespace Velk
{

class ScriptedUser;
class SdlDevices;

/// The devices of the window, in the engine for as long as it lives: a desktop's, or those of the window on no
/// desktop that a scripted user works, whose frames may be drawn on a desktop's window.
class InstalledDisplay
{
public:
    /// A window, or nothing with a line that says why there is none.
    static std::unique_ptr<InstalledDisplay> Open();
    /// The scripted user's window, drawn on a desktop's; nothing, with a line, where there is no desktop.
    static std::unique_ptr<InstalledDisplay> OpenForUser(ScriptedUser& user);

    explicit InstalledDisplay(std::unique_ptr<SdlDevices> devices);
    /// Borrowed.
    explicit InstalledDisplay(ScriptedUser& user);
    /// Borrowed, drawing on the desktop's window.
    InstalledDisplay(ScriptedUser& user, std::unique_ptr<SdlDevices> devices);
    ~InstalledDisplay();
    InstalledDisplay(const InstalledDisplay&) = delete;
    InstalledDisplay& operator=(const InstalledDisplay&) = delete;

    /// Vertical sync as the settings ask, for the video mode that the start-up applies next. Each pass of the main
    /// loop draws a frame, so a display that refreshes less often than the loop passes would hold the game below its
    /// 100 ticks a second: there the frames do not wait for it.
    void ApplyVerticalSync();

private:
    std::unique_ptr<SdlDevices> devices;
};

} // namespace Velk

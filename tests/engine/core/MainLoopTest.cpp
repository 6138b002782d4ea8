/*
 * Runs the main loop against headless devices and a clock moved by hand, with an application that
 * notes the calls it gets. Tests either let Run go from start to shutdown, or call StartUp and
 * then RunPass one pass at a time, and compare the order of the noted calls. Settings reach the
 * loop as a user's would: SaveSettings writes them, restarts the engine and installs the devices
 * again before StartUp. The data files come from WriteEngineData, which the fixture calls in its
 * constructor.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/debug/BoolDebugMenuItem.h"
#include "engine/core/debug/DebugKeys.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/core/debug/DebugMenu2.h"
#include "engine/core/debug/DebugMenuPage.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/input/InputState.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/FocusWindow.h"
#include "engine/ui/windows/MainWindow.h"
#include "platform/devices/Devices.h"
#include "tests/engine/core/EngineData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each call that it gets.
struct NotingApplication : Core::Functor, MoviePlayerCallback
{
    bool Initialize() override
    {
        // The call is noted before the hook runs, so whatever the hook causes, such as a frame
        // drawn at once, comes after it in the list.
        calls.push_back("Initialize");
        return onInitialize();
    }

    void Update() override
    {
        calls.push_back("Update");
        onUpdate();
    }

    void Render(bool isImmediateFrame) override
    {
        // The input state moves on as part of drawing here, with a listener that does nothing with
        // the events.
        InputListener nobody;
        InputState::Get().Update(nobody);
        calls.push_back(isImmediateFrame ? "Render at once" : "Render");
    }

    void Shutdown() override { calls.push_back("Shutdown"); }
    void OnMovieFinished() override { calls.push_back("Movie finished"); }

    std::function<bool()> onInitialize = [] { return true; };
    std::function<void()> onUpdate = [] {};
    std::vector<std::string> calls;
};

class MainLoopTest : public EngineTest
{
protected:
    MainLoopTest() { WriteEngineData(); }

    /// As an earlier run would have left them.
    void SaveSettings(const std::function<void(Settings&)>& change)
    {
        // Saving has to come before Restart, so that the change comes back from the saved settings
        // and not from memory.
        change(Settings::Get());
        Settings::Get().Save();
        Restart();
        devices.Install();
    }

    void StartInWindow()
    {
        SaveSettings([](Settings& settings) { settings.SetBool(SettingKey::VideoIsWindowed, true); });
        EXPECT_TRUE(loop.StartUp());
    }

    /// Gives the calls that it made.
    std::vector<std::string> RunPass()
    {
        // Clearing first means that the result holds this pass alone. Calls made between passes
        // are lost, which PassMovesFadesMoviesAndChangedFilesOn relies on.
        application.calls.clear();
        AdvanceTime(0.01);
        loop.RunPass();
        return application.calls;
    }

    Size GetBackBufferSize() const { return devices.graphics.GetSettings().backBufferSize; }

    HeadlessDevices devices;
    NotingApplication application;
    // The loop keeps hold of the application, so it is declared after it and destroyed before it.
    MainLoop loop{application};
};

using EngineConstructionTest = EngineTest;

// Runs on the bare EngineTest, because the constructor of MainLoopTest would already have filled
// the working folder.
TEST_F(EngineConstructionTest, NeedsNoFileAndMakesNone)
{
    EXPECT_TRUE(std::filesystem::is_empty(workingFolder.GetPath()));
    EXPECT_TRUE(std::filesystem::is_empty(userDataFolder.GetPath()));
    EXPECT_FALSE(Settings::Get().AreInForce());
}

TEST_F(MainLoopTest, ApplicationFindsAllReadyAndCanDrawWhileItLoads)
{
    application.onInitialize = [] {
        EXPECT_EQ(StringSystem::Get().GetString(u"IDS_TITLE"), u"A RINGED WORLD");
        EXPECT_NE(BrushSystem::Get().FindBrush(u"Marker"), nullptr);
        EXPECT_EQ(MainWindow::Get().GetArea(), (Rectangle{0, 0, 1024, 768}));
        D3D9Device::Get().RenderFrame(true);
        return true;
    };
    // Asking to close before the run does not skip the first pass: Update and Render still come
    // once, and then Shutdown.
    devices.window.RequestClose();

    EXPECT_TRUE(loop.Run());
    EXPECT_THAT(application.calls, ElementsAre("Initialize", "Render at once", "Update", "Render", "Shutdown"));
}

TEST_F(MainLoopTest, OneEngineServesASecondRun)
{
    devices.window.RequestClose();
    ASSERT_TRUE(loop.Run());

    // The first run ended on a request to exit. StartUp must clear it, or the second run would be
    // over at once, and it makes a new graphics device, hence two creations.
    ASSERT_TRUE(loop.StartUp());
    EXPECT_THAT(RunPass(), ElementsAre("Update", "Render"));
    EXPECT_FALSE(Core::Get().IsExitRequested());
    EXPECT_EQ(devices.graphics.GetCounts().creations, 2);
}

TEST_F(MainLoopTest, FailedInitializationShutsDownOnce)
{
    application.onInitialize = [] { return false; };

    EXPECT_FALSE(loop.Run());
    // Run has already shut down after the failure, so this second call must not reach the
    // application again.
    loop.Shutdown();
    EXPECT_THAT(application.calls, ElementsAre("Initialize", "Shutdown"));
    EXPECT_EQ(devices.graphics.GetStatus(), DeviceStatus::Released);
}

TEST_F(MainLoopTest, UsersSettingsSurviveTheFirstSave)
{
    SaveSettings([](Settings& settings) {
        settings.SetString(SettingKey::PlayerName, u"Ilse");
        settings.SetInt(SettingKey::VideoFullScreenWidth, 1920);
        settings.SetInt(SettingKey::VideoFullScreenHeight, 1080);
    });
    application.onInitialize = [] {
        // Changes one setting while the engine runs. What is saved must still hold the name from
        // the earlier run beside the new colour, which the fresh Load below checks.
        Settings::Get().SetPlayerColorIndex(4);
        return true;
    };
    loop.StartUp();
    EXPECT_EQ(GetBackBufferSize(), (Size{1920, 1080}));
    loop.Shutdown();

    Restart();
    Settings::Get().Load();
    EXPECT_EQ(Settings::Get().GetPlayerName(), u"Ilse");
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::PlayerColorIndex), 4);
}

TEST_F(MainLoopTest, ModOfTheSettingsOverridesTheData)
{
    // The mod's file has the same path below its own folder as the file it replaces,
    // String/English.str, so "Rings" wins over "A RINGED WORLD".
    WriteWholeFile(GetUserFolder() / "Mods/Terse/String/English.str",
                   "TXT\nNumStrings 1\nStringInfo\n\tID \"IDS_TITLE\"\n\tValue \"Rings\"\n");
    SaveSettings([](Settings& settings) { settings.SetString(SettingKey::ModName, u"Terse"); });

    loop.StartUp();
    EXPECT_EQ(StringSystem::Get().GetString(u"IDS_TITLE"), u"Rings");
}

TEST_F(MainLoopTest, TheHostsSettingsGoOverTheUsersBeforeTheDataAndTheDeviceTakeThem)
{
    WriteWholeFile("Elsewhere/String/English.str",
                   "TXT\nNumStrings 1\nStringInfo\n\tID \"IDS_TITLE\"\n\tValue \"Elsewhere\"\n");
    SaveSettings([](Settings& settings) {
        settings.SetBool(SettingKey::VideoIsWindowed, false);
        settings.SetString(SettingKey::PlayerName, u"Ilse");
    });

    // The callback runs between two steps of StartUp: the user's settings are already loaded, as
    // the name shows, but neither the device nor the strings have been set up. So the window mode
    // and data root set here still count.
    ASSERT_TRUE(loop.StartUp([] {
        EXPECT_EQ(Settings::Get().GetPlayerName(), u"Ilse");
        Settings::Get().SetBool(SettingKey::VideoIsWindowed, true);
        FileSystem::Get().SetDataRoots(u"Elsewhere/", u"");
    }));
    EXPECT_TRUE(devices.graphics.GetSettings().isWindowed);
    EXPECT_EQ(StringSystem::Get().GetString(u"IDS_TITLE"), u"Elsewhere");
}

TEST_F(MainLoopTest, MockMeshesStandInForTheArtWhenTheSettingsAskForThem)
{
    SaveSettings([](Settings& settings) { settings.SetBool(SettingKey::MeshMock, true); });
    loop.StartUp();

    // No file of this name is written, yet the mesh is not null. It has a fixed radius and four
    // named points for code that looks for a hangar or weapons.
    const MeshRef mesh = MeshSystem::Get().FindOrLoadMesh(u"NoSuchShip");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetBoundingRadius(), 100.0f);
    std::vector<StringView> names;
    for (const MeshPoint& point : mesh->GetPoints())
        names.push_back(point.dataString);
    EXPECT_THAT(names, ElementsAre(u"Hangar", u"Weapon:0", u"Weapon:1", u"Weapon:2"));
}

TEST_F(MainLoopTest, RunsWithoutAnyDevice)
{
    // Replaces the headless devices with an empty set. The application is still updated, but there
    // is nothing to draw on.
    Devices::Get().Install({});
    ASSERT_TRUE(loop.StartUp());
    EXPECT_THAT(RunPass(), ElementsAre("Update"));
}

TEST_F(MainLoopTest, KeepsItsPaceAndNeverHurriesToCatchUp)
{
    // Passes start 10 ms apart unless the work takes longer. The third starts at 20 and works for
    // 35 ms, so the fourth starts at 55, and the fifth at 65: the time lost is not made up by
    // shorter gaps.
    const std::vector<double> workTimes = {0.004, 0.0, 0.035, 0.001, 0.0};
    std::vector<std::uint32_t> starts;
    application.onUpdate = [&] {
        starts.push_back(Clock::Get().GetTickCount());
        AdvanceTime(workTimes[starts.size() - 1]);
        // The exit has to be asked for in the last listed pass, as a further update would read
        // past the end of workTimes.
        if (starts.size() == workTimes.size())
            Core::Get().RequestExit();
    };

    loop.Run();
    EXPECT_THAT(starts, ElementsAre(0, 10, 20, 55, 65));
}

TEST_F(MainLoopTest, PassMovesFadesMoviesAndChangedFilesOn)
{
    struct Reloader : WatchedFileChangedCallback
    {
        explicit Reloader(NotingApplication& application) : calls(application.calls) {}
        void OnFileChanged(const WatchedFiles::WatchedFileInfo&) override { calls.push_back("Reload"); }

        std::vector<std::string>& calls;
    };

    SaveSettings([](Settings& settings) { settings.SetBool(SettingKey::IsWatchedFilesOn, true); });
    loop.StartUp();
    SoundSystem::Get().PlaySound(u"Hum");
    MoviePlayer::Get().Play(u"Intro", application);
    WatchedFiles::Get().Add(u"Notes.txt", std::make_unique<Reloader>(application));
    // The file is written under another name and then renamed, so the watched name appears with
    // its content complete.
    WriteWholeFile(workingFolder / "Draft.txt", "new");
    std::filesystem::rename(workingFolder / "Draft.txt", workingFolder / "Notes.txt");
    // Finding the change and reporting it are separate steps. The callback comes during the pass,
    // after Update and before Render; a call made here would be cleared by RunPass.
    WatchedFiles::Get().CheckFiles();
    EXPECT_THAT(RunPass(), ElementsAre("Update", "Reload", "Movie finished", "Render"));

    ASSERT_EQ(devices.audio.CountChannelsInUse(), 1);
    const int earlyVolume = devices.audio.GetChannels().front().settings.volume;
    // Fifty passes of 10 ms are half of the second that "Hum" takes to fade in, so the volume must
    // have risen by then.
    for (int pass = 0; pass < 50; ++pass)
        RunPass();
    EXPECT_GT(devices.audio.GetChannels().front().settings.volume, earlyVolume);

    loop.Shutdown();
    EXPECT_FALSE(WatchedFiles::Get().IsRunning());
}

TEST_F(MainLoopTest, BackBufferFollowsTheWindowOnceTheDeviceCan)
{
    StartInWindow();
    // Two changes of size before one pass cost a single reset, made with the later size.
    devices.window.Resize({700, 500});
    devices.window.Resize({800, 450});
    RunPass();
    EXPECT_EQ(GetBackBufferSize(), (Size{800, 450}));
    EXPECT_EQ(devices.graphics.GetCounts().resets, 1);
    EXPECT_EQ(Core::Get().GetVideoModeFromSettings().windowedSize, (Size{800, 450}));

    devices.graphics.LoseDisplay();
    // While the display is lost, the new size has to wait and nothing is drawn. It is applied
    // after the display returns, by resetting the same device and not by creating another.
    devices.window.Resize({900, 600});
    EXPECT_THAT(RunPass(), ElementsAre("Update"));

    devices.graphics.RegainDisplay();
    RunPass();
    RunPass();
    EXPECT_EQ(GetBackBufferSize(), (Size{900, 600}));
    EXPECT_EQ(devices.graphics.GetCounts().creations, 1);
}

TEST_F(MainLoopTest, DrawsOnlyWhatCanBeSeenButAlwaysUpdates)
{
    StartInWindow();
    devices.window.ChangeState(WindowState::Minimized);
    EXPECT_THAT(RunPass(), ElementsAre("Update"));
    EXPECT_EQ(GetBackBufferSize(), (Size{1024, 768}));

    devices.window.ChangeState(WindowState::Normal);
    // A window without the focus can still be seen, so it is drawn. In full screen, loss of the
    // focus stops the drawing until it returns, while updates go on.
    devices.window.ChangeFocus(false);
    EXPECT_THAT(RunPass(), ElementsAre("Update", "Render"));

    Core::Get().ToggleFullScreen();
    EXPECT_THAT(RunPass(), ElementsAre("Update"));

    devices.window.ChangeFocus(true);
    EXPECT_THAT(RunPass(), ElementsAre("Update", "Render"));
    EXPECT_EQ(devices.keyboard.GetAcquireCount(), 2);
}

/// Takes every key that reaches the user interface.
struct KeyCatcher : FocusWindow
{
    // Joins the main window as soon as it is made, so a test has nothing more to set up than to
    // create it after StartUp.
    KeyCatcher() : FocusWindow(u"KeyCatcher") { MainWindow::Get().AddChild(*this); }

    bool OnKeyEvent(const KeyEvent& event) override
    {
        kinds.push_back(event.kind);
        return true;
    }

    std::vector<KeyEvent::Kind> kinds;
};

TEST_F(MainLoopTest, TypingReachesTheWindowsWithTheModifiersOfItsOwnPass)
{
    loop.StartUp();
    KeyCatcher catcher;

    devices.window.MoveCursor({12, 34});
    devices.keyboard.Press(Key::LeftControl);
    devices.window.TypeKey(Key::V);
    devices.window.TypeText(u"a");
    RunPass();
    RunPass();

    // Control with V arrives as a single Paste, not as a plain key, and the second pass must not
    // deliver either event again.
    EXPECT_THAT(catcher.kinds, ElementsAre(KeyEvent::Kind::Paste, KeyEvent::Kind::Character));
    EXPECT_EQ(InputState::Get().GetCursorPosition(), (Point{12, 34}));
}

TEST_F(MainLoopTest, TheCursorIsInTheWindowWhileItLiesOverTheWindowThatHasTheFocus)
{
    loop.StartUp();
    const auto isInWindowAfterPass = [&] {
        RunPass();
        return InputState::Get().IsCursorInWindow();
    };
    EXPECT_TRUE(isInWindowAfterPass());

    devices.window.MoveCursorAway();
    EXPECT_FALSE(isInWindowAfterPass());
    devices.window.MoveCursor({5, 5});
    EXPECT_TRUE(isInWindowAfterPass());

    // The cursor stays at (5, 5) here, so the focus alone decides the result, and getting it back
    // is enough to make it true again.
    devices.window.ChangeFocus(false);
    EXPECT_FALSE(isInWindowAfterPass());
    devices.window.ChangeFocus(true);
    EXPECT_TRUE(isInWindowAfterPass());
}

TEST_F(MainLoopTest, OpenDeveloperMenusKeepTheirKeysFromTheWindows)
{
    bool isOn = false;
    DebugMenu2 menu;
    DebugMenuPage root(menu, u"Root");
    BoolDebugMenuItem item(u"Switch", isOn);
    root.AddItem(item);
    root.Activate(true);
    DebugKeys::Get().SetPageMenu(&menu);
    loop.StartUp();
    KeyCatcher catcher;

    // F12 without the modifiers leaves the page menu closed. The catcher already exists, so the
    // empty list at the end covers this key too.
    devices.window.TypeKey(Key::F12);
    RunPass();
    EXPECT_FALSE(menu.IsShown());

    devices.keyboard.Press(Key::LeftControl);
    devices.keyboard.Press(Key::RightShift);
    // The order matters: F11 and F12 come with both modifiers held and open the menus, and Down
    // and the text "a" follow as keys for them. The "a" picks the page's first item, which turns
    // isOn true.
    for (const Key key : {Key::F11, Key::F12, Key::Down})
        devices.window.TypeKey(key);
    devices.window.TypeText(u"a");
    RunPass();

    EXPECT_TRUE(DebugMenu::Get().IsVisible());
    EXPECT_TRUE(isOn);
    EXPECT_THAT(catcher.kinds, IsEmpty());
}

} // namespace
} // namespace Velk

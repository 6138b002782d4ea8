/*
 * Drives the device through mode requests and frames on headless graphics and a scripted window. A
 * witness stands in for the listener, the render callback and the input acquirer and writes their
 * calls into one string, so a single comparison checks both which calls came and in what order. A
 * requested mode is merely stored; the next frame applies it before drawing. Taking the string
 * empties it, so a check covers what happened since the one before.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/StringTables.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Size windowSize = {800, 500};
constexpr VideoModeRequest windowed = {.windowedSize = windowSize};
constexpr VideoModeRequest fullScreen = {
    .isWindowed = false, .fullScreenSize = {1024, 768}, .refreshRate = 60, .clipCursorWhenFullScreen = true};

/// Notes each call that the device makes, as a word.
struct Witness : D3D9DeviceChangeCallback, D3D9RenderCallback, InputAcquirer, TiledScreenshotView
{
    void OnDeviceCreated() override { Note("created"); }
    void OnDeviceDestroyed() override { Note("destroyed"); }
    void OnDeviceReset() override { Note("reset"); }
    void OnDeviceLost() override { Note("lost"); }
    void Update(bool isImmediateFrame) override { Note(isImmediateFrame ? "immediate" : "frame"); }
    void RequestAcquire() override { Note("acquire"); }

    bool IsTiling() const override { return true; }
    int GetTileCount() const override { return 2; }
    void MoveToNextTile() override { Note("tile"); }
    void OnLastTile() override { Note("last"); }
    void OnTilesDone() override { Note("done"); }

    // Logs the word first and then runs the hook, if there is one. The hook is swapped for null
    // before it is called, so a call back into Note from inside it cannot run it a second time.
    // Tests use this to act in the middle of a device change or a frame.
    void Note(const std::string& word)
    {
        calls += calls.empty() ? word : " " + word;
        if (onNextCall)
            std::exchange(onNextCall, nullptr)();
    }

    std::string Take() { return std::exchange(calls, {}); }

    std::string calls;
    std::function<void()> onNextCall;
};

class D3D9DeviceTest : public EngineTest
{
protected:
    D3D9DeviceTest()
    {
        devices.StartGraphics(windowSize);
        device.AddListener(witness);
        device.SetRenderCallback(&witness);
        device.SetInputAcquirer(&witness);
        // A listener that joins a living device is told at once that it was created and reset.
        // Those words are thrown away here so that tests start with an empty log.
        witness.Take();
    }

    /// The calls of a frame that begins with the request.
    std::string Request(const VideoModeRequest& request)
    {
        device.SetPendingVideoMode(request);
        return RenderFrame();
    }

    std::string RenderFrame()
    {
        device.RenderFrame();
        return witness.Take();
    }

    bool HasScreenshot(const std::string& name) const
    {
        return std::filesystem::exists(GetUserFolder() / "ScreenShot" / (name + ".bmp"));
    }

    // Declared before the devices and therefore destroyed after them, so the device can still call
    // it while they go down.
    Witness witness;
    HeadlessDevices devices;
    D3D9Device& device = D3D9Device::Get();
    ScriptedWindow& window = devices.window;
};

TEST_F(D3D9DeviceTest, ListenersThatComeAndGoDuringAChangeHearWholeCycles)
{
    Witness leaver;
    Witness joiner;
    device.AddListener(leaver);
    // The hook runs on the witness's "lost", with the change half done. The leaver gets its
    // closing "lost destroyed" at that point, and the joiner gets a single opening "created reset"
    // without the rest of the change on top.
    witness.onNextCall = [&] {
        device.RemoveListener(leaver);
        device.AddListener(joiner);
    };
    Request(fullScreen);
    // The joiner is local to this test while the device lives on, so it has to be removed here.
    // Leaving also brings it the closing pair of calls.
    device.RemoveListener(joiner);

    EXPECT_EQ(leaver.Take(), "created reset lost destroyed");
    EXPECT_EQ(joiner.Take(), "created reset lost destroyed");
}

TEST_F(D3D9DeviceTest, ARequestThatChangesOrMatchesNothingOnlyReacquiresInput)
{
    EXPECT_EQ(Request(windowed), "acquire frame");
    // With no adapters, no settings fit the request and the mode stays as it was. The request is
    // used up all the same, which is why the next frame does not acquire input again.
    devices.graphics.SetAdapters({});
    EXPECT_EQ(Request(fullScreen), "acquire frame");
    EXPECT_EQ(RenderFrame(), "frame");
}

TEST_F(D3D9DeviceTest, FullScreenAndBackRestoresTheWindow)
{
    const WindowPlacement placement = {{30, 40}, windowSize};
    window.SetPlacement(placement);
    window.SetTopmost(true);

    EXPECT_EQ(Request(fullScreen), "lost reset acquire frame");
    EXPECT_EQ(devices.graphics.GetSettings().backBufferSize, (Size{1024, 768}));
    EXPECT_EQ(window.GetStyle(), WindowStyle::Popup);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_TRUE(window.IsCursorClipped());
    EXPECT_FALSE(window.IsDisplayRequired());

    // Disturbs the placement and the topmost state during full screen, so the checks below pass
    // only if the device remembered both from before the switch.
    window.SetPlacement({{0, 0}, {1024, 768}});
    window.SetTopmost(false);
    Request(windowed);
    EXPECT_EQ(window.GetStyle(), WindowStyle::Framed);
    EXPECT_EQ(window.GetPlacement(), placement);
    EXPECT_TRUE(window.IsTopmost());
    EXPECT_FALSE(window.IsCursorClipped());
    EXPECT_TRUE(window.IsDisplayRequired());
}

TEST_F(D3D9DeviceTest, AnotherAdapterNeedsANewDevice)
{
    Adapter second = MakeHeadlessAdapter();
    second.ordinal = 1;
    // The ordinal is repeated in every combination, so the copied adapter has to be renumbered in
    // both places.
    for (DeviceCombination& combination : second.combinations)
        combination.adapterOrdinal = 1;
    devices.graphics.SetAdapters({MakeHeadlessAdapter(), second});

    // A Direct3D 9 device is bound to its adapter and a reset cannot move it, hence the full cycle
    // instead of "lost reset".
    EXPECT_EQ(Request({.adapterOrdinal = 1, .windowedSize = windowSize}), "lost destroyed created reset acquire frame");
    EXPECT_EQ(devices.graphics.GetSettings().adapterOrdinal, 1);
}

TEST_F(D3D9DeviceTest, AFailedResetBringsBackTheOldModeAndFramesGoOn)
{
    const DeviceSettings before = device.GetSettings();
    devices.graphics.FailNextReset();

    // The failed reset costs the old device. A new one is created with the settings that worked
    // before, and the frame is still drawn.
    EXPECT_EQ(Request(fullScreen), "lost destroyed created reset acquire frame");
    EXPECT_EQ(device.GetSettings(), before);
    EXPECT_EQ(window.GetStyle(), WindowStyle::Framed);
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(D3D9DeviceTest, AChangeThatFailsAltogetherIsRetriedEachFrame)
{
    devices.graphics.LoseDisplay();
    // Neither the new mode nor the old one can be set up without a display, so there is no device
    // left and no frame is drawn, but input is still acquired.
    EXPECT_EQ(Request(fullScreen), "lost destroyed acquire");
    EXPECT_EQ(RenderFrame(), "");

    devices.graphics.RegainDisplay();
    // What is retried is the last mode that worked, the windowed one, and not the full-screen
    // request.
    EXPECT_EQ(RenderFrame(), "created reset frame");
    EXPECT_TRUE(device.GetSettings().isWindowed);
}

TEST_F(D3D9DeviceTest, TheBackBufferTakesTheSizeThatTheDesktopGrants)
{
    // The width of 1000 is cut to the 900 allowed while the height of 550 fits, so the back buffer
    // must follow the window and not the request. The minimized window has to be restored on the
    // way.
    window.SetMaxClientSize({900, 600});
    window.ChangeState(WindowState::Minimized);
    Request({.windowedSize = {1000, 550}});
    EXPECT_EQ(window.GetPlacement().state, WindowState::Normal);
    EXPECT_EQ(devices.graphics.GetSettings().backBufferSize, (Size{900, 550}));

    // No device takes this size, so the last one that worked stays.
    window.SetMaxClientSize({0, 0});
    EXPECT_THAT(Request(windowed), EndsWith("frame"));
    EXPECT_EQ(device.GetBackBufferSize(), windowSize);
}

TEST_F(D3D9DeviceTest, SleepsWhileLostOrHeldAndResetsOnce)
{
    devices.graphics.LoseDisplay();
    EXPECT_EQ(RenderFrame(), "lost");
    EXPECT_EQ(RenderFrame(), "");
    EXPECT_TRUE(device.IsLost());
    devices.graphics.RegainDisplay();
    EXPECT_EQ(RenderFrame(), "reset frame");

    device.SetHold(RenderHold::Paused, true);
    EXPECT_EQ(RenderFrame(), "");
    device.SetHold(RenderHold::Paused, false);
    device.RenderFrame(true);
    EXPECT_EQ(witness.Take(), "immediate");
    // Three frames drew nothing, two while the device was lost and one on hold. The clock stands
    // at 150 ms, which comes to 50 ms of sleep for each.
    EXPECT_EQ(Clock::Get().GetTickCount(), 150u);
    // The frame after the reset and the immediate one.
    EXPECT_EQ(devices.graphics.GetCounts().presentedFrames, 2);
}

TEST_F(D3D9DeviceTest, DrawsNoFrameInTheMiddleOfAChange)
{
    // The hook fires on "lost", in the middle of the change. The nested frame must return without
    // drawing, or "immediate" would show up in the log.
    witness.onNextCall = [&] { device.RenderFrame(true); };
    EXPECT_EQ(Request(fullScreen), "lost reset acquire frame");
}

TEST_F(D3D9DeviceTest, ScreenshotsTakeFreeNumbersOrTheirNameAndAreAnnounced)
{
    struct Chat : ScreenshotAnnouncer
    {
        void AnnounceScreenshot(StringView message) override { latest = ToUtf8(message); }
        std::string latest;
    } chat;

    LoadStringTable({{"IDSScreenShotSaved", "Saved %s"}});
    // Takes number 0, so the first unnamed screenshot has to move on to 1, and its contents show
    // that it was not overwritten.
    WriteWholeFile(GetUserFolder() / "ScreenShot/ScreenShot_0.bmp", "old");
    device.GetScreenshots().SetAnnouncer(&chat);
    for (const StringView name : {u"", u"Victory", u""})
    {
        device.RequestScreenshot(name);
        RenderFrame();
        RenderFrame();
    }

    EXPECT_EQ(ReadWholeFile(GetUserFolder() / "ScreenShot/ScreenShot_0.bmp"), "old");
    EXPECT_TRUE(HasScreenshot("ScreenShot_1"));
    EXPECT_TRUE(HasScreenshot("Victory"));
    EXPECT_THAT(chat.latest, testing::AllOf(StartsWith("Saved "), EndsWith("ScreenShot_2.bmp")));
}

TEST_F(D3D9DeviceTest, ATiledScreenshotSavesTheWholeViewAndThenEachTile)
{
    Request({.windowedSize = {8, 8}});
    device.GetScreenshots().SetTiledView(&witness);
    for (int round = 0; round < 2; ++round)
    {
        device.RequestScreenshot();
        // The first frame draws the whole view and moves to a tile, the second moves to the last
        // tile and says so, the third ends the tiling, and the fourth is an ordinary frame again.
        for (const char* calls : {"frame tile", "frame tile last", "frame done", "frame"})
            EXPECT_EQ(RenderFrame(), calls);
    }
    // A round writes three pictures, the whole view and two tiles, so two rounds use the numbers 0
    // to 5.
    EXPECT_TRUE(HasScreenshot("ScreenShot_5"));
    EXPECT_FALSE(HasScreenshot("ScreenShot_6"));
}

TEST_F(D3D9DeviceTest, TheTilesOfANamedScreenshotDoNotReplaceIt)
{
    Request({.windowedSize = {8, 8}});
    device.GetScreenshots().SetTiledView(&witness);
    device.RequestScreenshot(u"Sky");
    for (int frame = 0; frame < 4; ++frame)
        RenderFrame();

    // The name goes to the whole view, and the two tiles take the free numbers 0 and 1.
    EXPECT_TRUE(HasScreenshot("Sky"));
    EXPECT_TRUE(HasScreenshot("ScreenShot_1"));
    EXPECT_FALSE(HasScreenshot("ScreenShot_2"));
}

TEST_F(D3D9DeviceTest, TheGammaFollowsItsSettingAcrossDevices)
{
    EXPECT_EQ(devices.graphics.GetGamma(), 1.0f);
    Settings::Get().SetFloat(SettingKey::Gamma, 1.0f);
    EXPECT_EQ(devices.graphics.GetGamma(), 2.0f);

    // The setting changes while there is no device to pass it to, so the next device has to read
    // it when it is created. The value of -3 is held at the lower end, a gamma of 0.5.
    device.ReleaseDevice();
    Settings::Get().SetFloat(SettingKey::Gamma, -3.0f);
    Request(windowed);
    EXPECT_EQ(devices.graphics.GetGamma(), 0.5f);
}

TEST_F(D3D9DeviceTest, FramesAreTimedByPassWhileAskedAndAFrameThatLosesItsDeviceCountsForNothing)
{
    RenderPassTimes& times = device.GetPassTimes();
    // Each pass of the frame takes the milliseconds given, and the frame then takes the rest before it is presented.
    const auto drawFrame = [&](std::vector<std::pair<RenderPass, double>> passes, double beforePresent) {
        witness.onNextCall = [&, passes] {
            for (const auto& [pass, milliseconds] : passes)
            {
                AdvanceTime(milliseconds / 1000.0);
                device.EndRenderPass(pass);
            }
            AdvanceTime(beforePresent / 1000.0);
        };
        RenderFrame();
    };

    drawFrame({{RenderPass::Sky, 5.0}}, 5.0);
    EXPECT_EQ(times.GetFrameCount(), 0) << "off";

    times.SetOn(true);
    drawFrame({{RenderPass::Sky, 2.0}, {RenderPass::Meshes, 3.0}}, 1.0);
    drawFrame({{RenderPass::Sky, 4.0}, {RenderPass::Meshes, 1.0}, {RenderPass::Meshes, 1.0}}, 0.0);
    // This frame spends 50 ms in a pass and then loses its device. If it counted, the frame count
    // and the means below would all be off.
    witness.onNextCall = [&] {
        AdvanceTime(0.05);
        device.EndRenderPass(RenderPass::Sky);
        device.ReleaseDevice();
    };
    RenderFrame();

    // Sky is (2 + 4) / 2 and meshes (3 + 1 + 1) / 2, as two ends of the same pass in one frame add
    // up. Present takes what is left after the last pass, (1 + 0) / 2. Both frames last 6 ms, and
    // 1000 / 6 gives 166.7 a second.
    EXPECT_EQ(times.GetFrameCount(), 2);
    EXPECT_DOUBLE_EQ(times.GetMeanMilliseconds(RenderPass::Sky), 3.0);
    EXPECT_DOUBLE_EQ(times.GetMeanMilliseconds(RenderPass::Meshes), 2.5);
    EXPECT_DOUBLE_EQ(times.GetMeanMilliseconds(RenderPass::Present), 0.5);
    EXPECT_DOUBLE_EQ(times.GetMeanMilliseconds(RenderPass::Bloom), 0.0);
    EXPECT_DOUBLE_EQ(times.GetMeanFrameMilliseconds(), 6.0);
    EXPECT_THAT(times.Report(), HasSubstr("over 2 frames"));
    EXPECT_THAT(times.Report(), HasSubstr("meshes          2.500 ms a frame"));
    EXPECT_THAT(times.Report(), HasSubstr("6.000 ms, 166.7 frames a second"));
}

} // namespace
} // namespace Velk

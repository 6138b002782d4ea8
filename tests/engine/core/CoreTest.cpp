/*
 * Drives Core frame by frame on a clock that the tests move by hand, and checks what its update
 * does to the frame rate, textures and screen. DrawFrameAfter moves the clock first, so the update
 * sees the given seconds as the time since the last frame. Changes of video mode are read back
 * from the graphics device's settings.
 */
#include "engine/core/Core.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "tests/support/DrawingTest.h"

#include <thread>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class CoreTest : public DrawingTest
{
protected:
    void DrawFrameAfter(double seconds)
    {
        AdvanceTime(seconds);
        BeginFrame();
        core.Update(false);
    }

    Core& core = Core::Get();
    Settings& settings = Settings::Get();
    const DeviceSettings& deviceSettings = devices.graphics.GetSettings();
};

TEST_F(CoreTest, MeasuresTheFrameRateOnceMoreThanASecondHasPassed)
{
    // Four frames make exactly one second, which is not yet enough. The fifth brings 1.25 s and
    // gives 4 / 1.25 = 3.2, as the update that measures counts towards the next result: 1 / 2.0 =
    // 0.50.
    for (int frame = 0; frame < 4; ++frame)
        DrawFrameAfter(0.25);
    EXPECT_EQ(core.GetFramesPerSecond(), 0.0f);

    DrawFrameAfter(0.25);
    EXPECT_FLOAT_EQ(core.GetFramesPerSecond(), 3.2f);

    DrawFrameAfter(2.0);
    LoadFonts();
    core.DrawFrameRate();
    EXPECT_EQ(GetTexts().back(), (DrawnText{"FPS: 0.50", {5, 5}}));
}

TEST_F(CoreTest, TogglingTwiceRestoresTheWindowsSize)
{
    settings.SetInt(SettingKey::VideoRefreshRate, 75);
    // The window leaves its starting size first, so the second toggle has to bring back this size
    // and not a default.
    devices.window.Resize({700, 500});

    core.ToggleFullScreen();
    EXPECT_FALSE(deviceSettings.isWindowed);
    EXPECT_EQ(deviceSettings.backBufferSize, (Size{1024, 768}));
    EXPECT_EQ(deviceSettings.refreshRate, 75);
    EXPECT_EQ(deviceSettings.multiSampleType, MultiSampleType::TwoSamples);

    core.ToggleFullScreen();
    EXPECT_TRUE(deviceSettings.isWindowed);
    EXPECT_EQ(deviceSettings.backBufferSize, (Size{700, 500}));
}

TEST_F(CoreTest, ReappliesTheSettingsOnlyInFullScreen)
{
    core.ReapplyFullscreenVideoMode();
    EXPECT_TRUE(deviceSettings.isWindowed);

    core.ToggleFullScreen();
    settings.SetInt(SettingKey::VideoFullScreenWidth, 800);
    settings.SetInt(SettingKey::VideoFullScreenHeight, 600);
    core.ReapplyFullscreenVideoMode();
    EXPECT_EQ(deviceSettings.backBufferSize, (Size{800, 600}));
}

TEST_F(CoreTest, ReloadsTexturesOnceWhenAsked)
{
    WriteTexture("Hull", {2, 2});
    const TextureRef hull = TextureSystem::Get().FindOrLoadTexture(u"Hull");

    WriteTexture("Hull", {4, 4});
    core.RequestTextureReload();
    DrawFrameAfter(0.0);
    EXPECT_EQ(hull->GetWidth(), 4);

    // The file changes again without a request. The width stays 4, so the first request was used
    // up by its frame.
    WriteTexture("Hull", {8, 8});
    DrawFrameAfter(0.0);
    EXPECT_EQ(hull->GetWidth(), 4);
}

TEST_F(CoreTest, FinishesABackgroundTextureEverySecondAndAHalf)
{
    TextureSystem& textures = TextureSystem::Get();
    TextureBackgroundLoader& loader = textures.GetBackgroundLoader();
    loader.SetAllowNew(true);
    WriteTexture("Hull", {2, 2});
    WriteTexture("Wing", {2, 2});
    const TextureRef hull = textures.FindOrLoadMeshTexture(false, u"Hull", SettingKey::TextureQualityForShipColor);
    const TextureRef wing = textures.FindOrLoadMeshTexture(false, u"Wing", SettingKey::TextureQualityForShipColor);
    // Loading has to be over before the clock moves, or the counts below would depend on the speed
    // of the loader.
    while (loader.GetBacklog().queued > 0)
        std::this_thread::yield();

    // Naming the type of the first pair lets the others be plain braces. The wait starts anew
    // after a texture is finished: 1.49 s leaves both, 1.51 s leaves one, and the next 1.49 s
    // changes nothing.
    for (const auto& [seconds, waitingCount] : {std::pair(1.49, 2), {0.02, 1}, {1.49, 1}, {0.02, 0}})
    {
        DrawFrameAfter(seconds);
        EXPECT_EQ(loader.GetBacklog().loaded, waitingCount);
    }
}

TEST_F(CoreTest, DimsTheScreenWhileAChangeOfModIsPending)
{
    DrawFrameAfter(0.0);
    EXPECT_THAT(GetQuads(), IsEmpty());

    Mods::Get().DeactivateMod(true);
    DrawFrameAfter(0.0);
    ASSERT_THAT(GetQuadAreas(), ElementsAre(Rectangle{0, 0, 640, 480}));
    // Black with an alpha of 0x33 out of 0xFF, which is a fifth.
    EXPECT_EQ(GetQuads().front().color, 0x33000000u);
}

} // namespace
} // namespace Velk

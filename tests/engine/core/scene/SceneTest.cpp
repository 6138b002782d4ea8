/*
 * Runs SceneApplication in the real main loop on headless devices, and checks what was drawn,
 * played and left behind. The fixture writes the scene's data and the window's settings before
 * either test starts. Each test steers its run through the application's script, which acts on
 * pass numbers and must at last request the exit, or the loop would go on. One test counts frames,
 * resets and leftovers through a lost device and mode changes; the other reads single pixels from
 * a saved screenshot.
 */
#include "engine/core/MainLoop.h"
#include "engine/services/Settings.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "tests/engine/core/scene/SceneApplication.h"
#include "tests/engine/core/scene/SceneData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/KeptPictures.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr Size windowSize = {960, 540};

/// Of a screenshot of the window, whose rows need no padding.
std::uint32_t GetPixel(const std::string& bitmapFile, Point position)
{
    // The bitmap stores its bottom row first, so the offset is counted back from the file's end,
    // where the top row lies: (0, 0) begins 3 x 960 bytes before it. Each pixel is three bytes,
    // blue first. A row takes 2880 bytes, a multiple of four, hence no padding.
    const std::size_t first = bitmapFile.size() - 3 * ((position.y + 1) * windowSize.width - position.x);
    const auto getByte = [&](int index) { return std::uint8_t(bitmapFile.at(first + index)); };
    return Pixel{getByte(0), getByte(1), getByte(2)}.ToPacked();
}

// The area's right and bottom edges are left out.
std::set<std::uint32_t> GetColors(const std::string& bitmapFile, const Rectangle& area)
{
    std::set<std::uint32_t> colors;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
            colors.insert(GetPixel(bitmapFile, {x, y}));
    }
    return colors;
}

// Allows each of the three colour channels to be off by 2, which leaves room for rounding in the
// lighting and blending. Alpha, in the top byte, is not compared.
MATCHER_P(IsNearColor, expected, "")
{
    constexpr int tolerance = 2;
    for (const int shift : {0, 8, 16})
    {
        if (std::abs(std::uint8_t(arg >> shift) - std::uint8_t(expected >> shift)) > tolerance)
            return false;
    }
    return true;
}

class SceneTest : public EngineTest
{
protected:
    SceneTest()
    {
        WriteSceneData();

        Settings& settings = Settings::Get();
        settings.SetBool(SettingKey::VideoIsWindowed, true);
        settings.SetInt(SettingKey::VideoWindowedWidth, windowSize.width);
        settings.SetInt(SettingKey::VideoWindowedHeight, windowSize.height);
        // Saved as well as set, since a test may restart before it runs.
        settings.Save();
    }

    /// Loses the device for ten passes, and spends a while in full screen.
    void RunThousandFrames(HeadlessDevices& devices)
    {
        SceneApplication application;
        // The display is away for 10 of the 1010 passes, which leaves the 1000 presented frames
        // that the test expects. Regaining it and the two switches of mode make the three resets.
        application.script = [&](int pass) {
            if (pass == 200)
                devices.graphics.LoseDisplay();
            if (pass == 210)
                devices.graphics.RegainDisplay();
            if (pass == 500 || pass == 700)
                Core::Get().ToggleFullScreen();
            // Pass 600 falls between the two switches, so it sees the full screen's size; by pass
            // 1010 the window is back.
            if (pass == 600)
                ExpectWholeScene(devices, {1024, 768});
            if (pass == 1010)
            {
                ExpectWholeScene(devices, windowSize);
                Core::Get().RequestExit();
            }
        };
        EXPECT_TRUE(MainLoop(application).Run());
    }

    static void ExpectWholeScene(const HeadlessDevices& devices, Size backBufferSize)
    {
        std::set<std::u16string> textures;
        for (const RecordedDraw& draw : devices.graphics.GetFrame().GetDraws())
            textures.emplace(draw.GetTextureName());

        EXPECT_EQ(devices.graphics.GetSettings().backBufferSize, backBufferSize);
        // A superset, because other draws of the frame, such as the text, may use textures of
        // their own.
        EXPECT_THAT(textures, IsSupersetOf<std::u16string>({u"Nebula", u"Planet", u"Moon", u"Rings", u"Glow"}));
        EXPECT_FALSE(devices.graphics.GetFrame().GetTexts().empty());
        // One channel for the hum and one for the music.
        EXPECT_THAT(devices.audio.GetChannels(), SizeIs(2));
    }

    std::filesystem::path GetScreenshotPath(const std::string& name) const
    {
        return GetUserFolder() / "ScreenShot" / (name + ".bmp");
    }
};

TEST_F(SceneTest, RunsThroughALostDeviceAndAModeChangeAndStartsAgain)
{
    // The second run shows that the first left nothing in its way. The devices are made anew each
    // time, so their counts start from zero.
    for (int run = 0; run < 2; ++run)
    {
        Restart();
        HeadlessDevices devices;
        RunThousandFrames(devices);

        EXPECT_EQ(devices.graphics.GetCounts().presentedFrames, 1000);
        EXPECT_EQ(devices.graphics.GetCounts().creations, 1);
        EXPECT_EQ(devices.graphics.GetCounts().resets, 3);
        // By now the application and its main loop are gone, so whatever is still counted here has
        // leaked.
        EXPECT_EQ(devices.graphics.GetStatus(), DeviceStatus::Released);
        EXPECT_EQ(devices.graphics.CountResources(), 0);
        EXPECT_EQ(devices.audio.CountChannelsInUse(), 0);
        EXPECT_EQ(devices.audio.CountClips(), 0);
    }
}

TEST_F(SceneTest, TakesAScreenshotForTheDocs)
{
    const HeadlessDevices devices;
    SceneApplication application;
    application.script = [](int pass) {
        // By pass 260 the scene has run for 2.6, just longer than the 2.5 that a particle of the
        // comet's tail lives, so the picture shows the tail at its full length.
        if (pass < 260)
            return;
        D3D9Device::Get().RequestScreenshot(u"scene");
        Core::Get().RequestExit();
    };
    ASSERT_TRUE(MainLoop(application).Run());
    KeepPictureForTheDocs(GetScreenshotPath("scene"));

    const std::string picture = ReadWholeFile(GetScreenshotPath("scene"));
    // A header of 54 bytes and three bytes for each pixel. GetPixel counts from the file's end and
    // relies on this size, so the test stops here if it differs.
    ASSERT_EQ(picture.size(), 54u + 3 * 960 * 540);

    // The planet's middle shows the plain belt, F0C890. The sun stands 56.2 degrees from the vertical there, which
    // gives 0.25 + 0.75 x 0.556 of the light. The glow about the planet lies behind it, and must add nothing.
    EXPECT_THAT(GetPixel(picture, {570, 270}), IsNearColor(0xFFA08560u));

    // The comet's head adds white to whatever lies behind it.
    EXPECT_THAT(GetPixel(picture, {95, 81}), IsNearColor(0xFFFFFFFFu));

    // The caption's bar, the first letter of the title and the space after it.
    EXPECT_EQ(GetPixel(picture, {29, 480}), 0xFF4FB8F0);
    EXPECT_THAT(GetColors(picture, {44, 450, 60, 482}), Contains(0xFFFFFFFF));
    EXPECT_THAT(GetColors(picture, {60, 450, 76, 482}), Not(Contains(0xFFFFFFFF)));
}

} // namespace
} // namespace Velk

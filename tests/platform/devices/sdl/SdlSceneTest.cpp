/*
 * Runs a scene through the main loop on the SDL devices and examines the frames read back. One
 * test draws the scene again with the headless painter and compares the pictures, coarsely as a
 * whole and closely at three pixels; the other changes the window during a run and checks the size
 * of the frames. Both steer the run by a script that gets the pass number, and read their frames
 * before asking to exit, as the device is released by the end.
 */
#include "engine/core/Core.h"
#include "engine/core/MainLoop.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "platform/devices/graphics/images/ImageFile.h"
#include "tests/engine/core/scene/SceneApplication.h"
#include "tests/engine/core/scene/SceneData.h"
#include "tests/platform/devices/sdl/DisplayTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/KeptPictures.h"

#include <SDL2/SDL.h>

#include <optional>

namespace Velk
{
namespace
{

constexpr Size windowSize = {960, 540};
constexpr int reduction = 4;

/// The mean of each square of pixels, so that pictures are compared by what is where rather than by their edges.
Bitmap Reduce(const Bitmap& picture)
{
    // Whole squares only: 960 by 540 becomes 240 by 135, and a remainder at the right or bottom
    // edge would be left out.
    Bitmap reduced({picture.GetSize().width / reduction, picture.GetSize().height / reduction});
    for (int y = 0; y < reduced.GetSize().height; ++y)
    {
        for (int x = 0; x < reduced.GetSize().width; ++x)
        {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int dy = 0; dy < reduction; ++dy)
            {
                for (int dx = 0; dx < reduction; ++dx)
                {
                    const Pixel& pixel = picture.At(x * reduction + dx, y * reduction + dy);
                    red += pixel.red;
                    green += pixel.green;
                    blue += pixel.blue;
                }
            }
            constexpr int count = reduction * reduction;
            // A sum reaches at most 16 * 255 = 4080, so its mean fits a byte, rounded down. The
            // pixel is filled blue first.
            reduced.At(x, y) = {std::uint8_t(blue / count), std::uint8_t(green / count), std::uint8_t(red / count)};
        }
    }
    return reduced;
}

class SdlSceneTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        // A skip or fatal failure in the base ends only its own SetUp, so this one must look for
        // it before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        WriteSceneData();
        Settings& settings = Settings::Get();
        settings.SetBool(SettingKey::VideoIsWindowed, true);
        settings.SetInt(SettingKey::VideoWindowedWidth, windowSize.width);
        settings.SetInt(SettingKey::VideoWindowedHeight, windowSize.height);
        settings.Save();
    }

    /// The frame of the 260th pass, as the device that is installed draws it.
    Bitmap DrawScene(GraphicsDevice& graphics, const std::function<Bitmap()>& readPicture)
    {
        // Stays empty if the run ends before pass 261; the empty bitmap then returned fails the
        // caller's check of the size.
        std::optional<Bitmap> picture;
        SceneApplication application;
        // Both frames say how the window draws the scene, so that they differ only as their drawing does.
        application.subtitle = u"Meshes, particles and text, drawn with OpenGL";
        application.script = [&](int pass) {
            if (pass == 261)
            {
                picture = readPicture();
                Core::Get().RequestExit();
            }
        };
        EXPECT_TRUE(MainLoop(application).Run());
        EXPECT_EQ(graphics.GetStatus(), DeviceStatus::Released);
        return picture.value_or(Bitmap());
    }
};

TEST_F(SdlSceneTest, DrawsTheSceneAsTheHeadlessPainterDoesForTheDocs)
{
    Devices::Get().Install(devices->GetDeviceSet());
    const Bitmap drawn = DrawScene(devices->graphics, [&] { return devices->graphics.ReadBackBuffer(); });
    // Taken out before the assertions, as a failing one ends the test at once and would leave the
    // devices installed.
    Devices::Get().Install({});
    ASSERT_EQ(drawn.GetSize(), windowSize);
    ASSERT_TRUE(SaveScreenshotFile(u"scene-opengl.png", drawn));
    KeepDriverPictureForTheDocs("scene-opengl.png");

    Restart();
    HeadlessDevices headless;
    const Bitmap painted = DrawScene(headless.graphics, [&] { return headless.graphics.Paint(); });
    ASSERT_EQ(painted.GetSize(), windowSize);

    // A mean hides small differences: 324 of the 32400 squares off by 100 move it by only 1. Hence
    // the closer look at single pixels below.
    EXPECT_LT(GetMeanDifference(Reduce(drawn), Reduce(painted)), 2.0);

    // The planet's middle, lit from the side; the comet's head; the caption's bar.
    for (const Point pixel : {Point{570, 270}, Point{95, 81}, Point{29, 480}})
    {
        EXPECT_LE(GetChannelDifference(drawn.At(pixel.x, pixel.y), painted.At(pixel.x, pixel.y)), 4)
            << "at " << pixel.x << ", " << pixel.y << ": " << std::hex << drawn.At(pixel.x, pixel.y).ToPacked()
            << " drawn, " << painted.At(pixel.x, pixel.y).ToPacked() << " painted";
    }
}

TEST_F(SdlSceneTest, DrawsAgainAtTheNewSizeWhenTheWindowIsResizedOrMadeFullScreen)
{
    Devices::Get().Install(devices->GetDeviceSet());
    constexpr Size resized = {800, 450};
    std::vector<Size> drawnSizes;
    std::vector<bool> windowedStates;
    std::vector<Size> windowSizes;
    const auto keepFrame = [&] {
        Size window;
        SDL_GetWindowSize(devices->window.GetSdlWindow(), &window.width, &window.height);
        windowSizes.push_back(window);
        const Bitmap frame = devices->graphics.ReadBackBuffer();
        drawnSizes.push_back(frame.GetSize());
        windowedStates.push_back(devices->graphics.GetSettings().isWindowed);
        // The planet is in the middle of the frame, whatever its size.
        const Pixel middle = frame.At(frame.GetSize().width * 570 / 960, frame.GetSize().height / 2);
        // The column scales with the width: 570 at 960, 475 at 800. A black frame fails this
        // check.
        EXPECT_GT(middle.red, 0x60) << frame.GetSize().width << " x " << frame.GetSize().height;
    };

    SceneApplication application;
    // Each change gets 50 passes to take effect before a frame is kept: resized at 50 and kept at
    // 100, full screen at 150 and kept at 200, back at 250 and kept at 300.
    application.script = [&](int pass) {
        if (pass == 50)
            SDL_SetWindowSize(devices->window.GetSdlWindow(), resized.width, resized.height);
        if (pass == 150 || pass == 250)
            Core::Get().ToggleFullScreen();
        if (pass == 100 || pass == 200 || pass == 300)
            keepFrame();
        if (pass == 300)
            Core::Get().RequestExit();
    };
    ASSERT_TRUE(MainLoop(application).Run());
    Devices::Get().Install({});

    const Size fullScreen = devices->graphics.GetAdapters().front().desktopMode.size;
    // The last size is the resized 800 by 450, not the 960 by 540 of the settings: leaving full
    // screen must bring back the size from before it.
    EXPECT_THAT(drawnSizes, testing::ElementsAre(resized, fullScreen, resized));
    EXPECT_THAT(windowedStates, testing::ElementsAre(true, false, true));
    // Full screen covers the display, with a window manager or without one.
    EXPECT_THAT(windowSizes, testing::ElementsAre(resized, fullScreen, resized));
    EXPECT_EQ(devices->graphics.GetStatus(), DeviceStatus::Released);
}

} // namespace
} // namespace Velk

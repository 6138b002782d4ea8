/*
 * Gives a test SDL devices of its own and measures how far two pictures differ. SetUp opens the
 * devices without a graphics device, StartGraphics adds that for tests that draw, and TearDown
 * closes what is open. After a skip the devices stay null, so a test body may rely on them.
 */
#include "tests/platform/devices/sdl/DisplayTest.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/graphics/SdlAdapters.h"
#include "tests/support/VirtualDisplay.h"

#include <algorithm>
#include <cstdlib>

namespace Velk
{

void DisplayTest::SetUp()
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
        GTEST_SKIP() << failure;
    // Sound plays nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DynamicString error;
    devices = SdlDevices::Open({.title = u"Test", .clientSize = {320, 240}}, error);
    ASSERT_TRUE(devices) << ToUtf8(error);
}

void DisplayTest::TearDown()
{
    devices.reset();
}

void DisplayTest::StartGraphics(Size size)
{
    devices->window.SetClientSize(size);
    devices->window.SetVisible(true);
    DeviceSettings settings;
    settings.adapterFormat = devices->graphics.GetAdapters().front().desktopMode.format;
    settings.backBufferFormat = SurfaceFormat::A8R8G8B8;
    settings.backBufferSize = size;
    // A failure here returns from this helper alone, and the calling test goes on.
    ASSERT_TRUE(devices->graphics.Create(settings));
}

double GetMeanDifference(const Bitmap& a, const Bitmap& b)
{
    // Both pictures need the same, non-zero number of pixels. One pixel in ten that is off by 30
    // in red gives 30 / (3 * 10) = 1.
    double sum = 0.0;
    for (std::size_t index = 0; index < a.GetPixels().size(); ++index)
    {
        const Pixel& first = a.GetPixels()[index];
        const Pixel& second = b.GetPixels()[index];
        sum += std::abs(first.red - second.red) + std::abs(first.green - second.green) +
               std::abs(first.blue - second.blue);
    }
    return sum / (3.0 * double(a.GetPixels().size()));
}

int GetChannelDifference(Pixel a, Pixel b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

} // namespace Velk

/*
 * Checks how a requested video mode is matched against what an adapter offers. A score ranks the
 * combinations of adapter, device type and formats, and the best one is then filled out with the
 * closest size, refresh rate and sampling available. The tests start from one headless adapter and
 * a full-screen request, and change either of them before asking again.
 */
#include "engine/media/device/SurfaceFormats.h"
#include "engine/media/device/VideoMode.h"
#include "platform/devices/headless/graphics/HeadlessAdapter.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class VideoModeTest : public testing::Test
{
protected:
    // Throws when nothing fits, so a test that expects no match has to call FindBestDeviceSettings
    // itself.
    DeviceSettings FindBest() const { return FindBestDeviceSettings(adapters, request).value(); }

    DynamicVector<Adapter> adapters = {MakeHeadlessAdapter()};
    VideoModeRequest request = {.isWindowed = false, .fullScreenSize = {1024, 768}, .refreshRate = 75};
};

TEST_F(VideoModeTest, ScoresEachPointOfAgreement)
{
    DeviceCombination combination = adapters[0].combinations[1];
    const auto getScore = [&] { return ScoreDeviceCombination(adapters[0], combination, request); };
    EXPECT_FLOAT_EQ(getScore(), 1000 + 100 + 10 + 2 + 2 + 4);

    combination.backBufferFormat = SurfaceFormat::R5G6B5;
    // A back buffer of another format earns part of its 2 points: 2 * (0.9 - 0.375) = 1.05, for a
    // total of 1117.05 instead of 1118.
    EXPECT_FLOAT_EQ(getScore(), 1116 + 2 * (0.9f - 3.0f / 8));

    request.backBufferFormat = SurfaceFormat::Dxt1;
    request.adapterOrdinal = 1;
    request.refreshRate = 85;
    combination.deviceType = DeviceType::Reference;
    EXPECT_FLOAT_EQ(getScore(), 10 + 2 + 3);
}

TEST_F(VideoModeTest, TakesTheClosestOfWhatIsOffered)
{
    request.fullScreenSize = {1300, 1000};
    request.refreshRate = 70;
    request.depthStencilFormat = SurfaceFormat::D24X4S4;
    request.multiSampleType = MultiSampleType::FourSamples;

    const DeviceSettings settings = FindBest();
    EXPECT_FALSE(settings.isWindowed);
    EXPECT_EQ(settings.backBufferSize, (Size{1280, 1024}));
    EXPECT_EQ(settings.refreshRate, 75);
    EXPECT_EQ(settings.backBufferCount, 2);
    EXPECT_EQ(settings.depthStencilFormat, SurfaceFormat::D24S8);
    EXPECT_TRUE(settings.hasAutoDepthStencil);
    EXPECT_EQ(settings.multiSampleType, MultiSampleType::FourSamples);

    // Four samples are not offered at this quality, so multisampling is given up altogether.
    request.multiSampleQuality = 1;
    // Subtracting this from a real size overflows an int, yet the smallest mode must still come
    // out as the closest.
    request.fullScreenSize = {minInt, minInt};
    EXPECT_EQ(FindBest().multiSampleType, MultiSampleType::None);
    EXPECT_EQ(FindBest().backBufferSize, (Size{800, 600}));
}

TEST_F(VideoModeTest, TheFirstOfEqualsWinsAndAWindowMustShareTheDesktopsFormat)
{
    request.isWindowed = true;
    request.windowedSize = {333, 222};
    request.backBufferFormat = SurfaceFormat::R8G8B8;
    EXPECT_EQ(FindBest().backBufferFormat, SurfaceFormat::A8R8G8B8);
    EXPECT_EQ(FindBest().backBufferSize, (Size{333, 222}));

    // No windowed combination shares this desktop format, so full screen is chosen although a
    // window was asked for. Once the full-screen combinations are removed as well, nothing is left
    // to return.
    adapters[0].desktopMode.format = SurfaceFormat::R5G6B5;
    EXPECT_FALSE(FindBest().isWindowed);

    adapters[0].combinations.RemoveIf([](const DeviceCombination& combination) { return !combination.isWindowed; });
    EXPECT_FALSE(FindBestDeviceSettings(adapters, request));
}

TEST_F(VideoModeTest, FindsACombinationOfTheRightAdapterAndType)
{
    const auto find = [&](int ordinal, DeviceType type) {
        return FindDeviceCombination(adapters, ordinal, type, SurfaceFormat::X8R8G8B8, false);
    };
    // Compares addresses: the result points into the adapter's own list, so it is valid only as
    // long as that list is not changed.
    EXPECT_EQ(find(0, DeviceType::Hardware), &adapters[0].combinations[3]);
    EXPECT_EQ(find(1, DeviceType::Hardware), nullptr);
    EXPECT_EQ(find(0, DeviceType::Software), nullptr);
}

TEST(SurfaceFormatsTest, UnknownCodesHaveNoName)
{
    EXPECT_EQ(GetD3DFormatName(SurfaceFormat(45)), "D32F_LOCKABLE");
    EXPECT_EQ(GetD3DFormatName(SurfaceFormat(9)), "???");
    EXPECT_EQ(GetMultiSampleTypeName(MultiSampleType(16)), "16 Samples");
    EXPECT_EQ(GetMultiSampleTypeName(MultiSampleType(17)), "???");
    EXPECT_EQ(GetMultiSampleTypeName(MultiSampleType(-1)), "???");
}

} // namespace
} // namespace Velk

/*
 * Checks the rows that the size, refresh rate and multisample lists of the widgets page offer, and
 * which row each of them starts on. The lists are filled from the adapter of the headless graphics
 * device and from the settings, so a test changes one of these, calls Refill and compares the rows
 * as text. The rates belong to the size chosen in the resolution list, which is why that list is
 * refilled first. One test takes picked rows on through the device to the running settings.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "tests/engine/ui/widgets/WidgetTest.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

class VideoModeListTest : public WidgetTest
{
protected:
    /// The selected row is marked with a star.
    static std::vector<std::string> GetRows(const VideoModeList& list)
    {
        std::vector<std::string> rows;
        // The star goes by address, not by text, so the loop must take references: a copied item
        // would never equal the pointer to the selected one.
        for (const TextListItem& item : list.GetTextList().GetItems())
            rows.push_back(ToUtf8(item.text) + (&item == list.GetTextList().GetFirstSelectedItem() ? "*" : ""));
        return rows;
    }

    void OfferMultiSampleTypes(const DynamicVector<MultiSampleSupport>& types)
    {
        Adapter adapter = MakeHeadlessAdapter();
        // Each combination gets the same types, so the rows do not depend on which one the device
        // runs with.
        for (DeviceCombination& combination : adapter.combinations)
            combination.multiSampleTypes = types;
        devices.graphics.SetAdapters({adapter});
    }

    /// A display of these modes, each in the adapter's format.
    void OfferDisplayModes(std::initializer_list<DisplayMode> modes)
    {
        Adapter adapter = MakeHeadlessAdapter();
        adapter.displayModes.Clear();
        // Taken by value, because the elements of an initializer list are const and the format
        // still has to be filled in.
        for (DisplayMode mode : modes)
        {
            mode.format = adapter.desktopMode.format;
            adapter.displayModes.PushBack(mode);
        }
        devices.graphics.SetAdapters({adapter});
    }

    Settings& settings = Settings::Get();
    D3D9Device& device = D3D9Device::Get();
};

TEST_F(VideoModeListTest, ThePickedModeReachesTheDevice)
{
    EXPECT_THAT(GetRows(page.resolutionList), ElementsAre("1024 x 768*", "1280 x 1024", "1920 x 1080"));
    EXPECT_THAT(GetRows(page.refreshRateList), ElementsAre("60 Hz*", "75 Hz"));
    EXPECT_THAT(GetRows(page.multiSampleTypeList), ElementsAre("None", "2 Samples*", "4 Samples"));

    // Rows count from zero: these clicks pick 1280 x 1024, 75 Hz and 4 samples, each different
    // from the row starred above, so an ignored click would show.
    ClickRow(page.resolutionList.GetTextList(), 1);
    ClickRow(page.refreshRateList.GetTextList(), 1);
    ClickRow(page.multiSampleTypeList.GetTextList(), 2);
    device.SetPendingVideoMode({.isWindowed = false,
                                .fullScreenSize = page.resolutionList.GetSelectedSize().value(),
                                .refreshRate = page.refreshRateList.GetSelectedRate().value(),
                                .multiSampleType = page.multiSampleTypeList.GetSelectedType().value()});
    RunFrame();

    EXPECT_EQ(GetRoot().GetArea(), (Rectangle{0, 0, 1280, 1024}));
    EXPECT_EQ(devices.graphics.GetSettings().refreshRate, 75);
    EXPECT_EQ(devices.graphics.GetSettings().multiSampleType, MultiSampleType::FourSamples);
}

TEST_F(VideoModeListTest, ARefillDiscardsThePickAndFallsBackOnTheLastRow)
{
    ClickRow(page.refreshRateList.GetTextList(), 1);
    // The click moved the star to 75 Hz, yet the chosen row stays the one from the last fill, row
    // 0 with 60 Hz.
    EXPECT_EQ(page.refreshRateList.GetChosenRow(), 0);
    page.refreshRateList.Refill();
    EXPECT_THAT(GetRows(page.refreshRateList), ElementsAre("60 Hz*", "75 Hz"));

    // The settings now ask for 1680 x 768, which no row offers, so the last size gets the star.
    settings.SetInt(SettingKey::VideoFullScreenWidth, 1680);
    page.resolutionList.Refill();
    page.refreshRateList.Refill();
    EXPECT_THAT(GetRows(page.resolutionList), ElementsAre("1024 x 768", "1280 x 1024", "1920 x 1080*"));
    EXPECT_THAT(GetRows(page.refreshRateList), ElementsAre("60 Hz*", "75 Hz")) << "the rates of the size chosen";
}

// The settings ask for 1024 x 768 at 60 Hz.
TEST_F(VideoModeListTest, EveryDisplayOffersItsSizesThoughItHasNoModeAtTheSettingsRate)
{
    struct Case
    {
        const char* display;
        std::initializer_list<DisplayMode> modes;
        std::vector<std::string> sizes;
        std::vector<std::string> rates;
    };
    // In the second case no size has 60 Hz, so all sizes are offered and the last rate, 85 Hz, is
    // starred. In the third, 1280 x 1024 does have 60 Hz, so 1024 x 768 is left out although the
    // settings name it.
    const Case cases[] = {
        {"one that reports no rate, as a virtual display does", {{{3840, 2160}, 0}}, {"3840 x 2160*"}, {"0 Hz*"}},
        {"one of 75 and 85 Hz",
         {{{1024, 768}, 75}, {{1024, 768}, 85}, {{1280, 1024}, 85}},
         {"1024 x 768*", "1280 x 1024"},
         {"75 Hz", "85 Hz*"}},
        {"one with 60 Hz for another size alone",
         {{{1024, 768}, 75}, {{1280, 1024}, 60}, {{1280, 1024}, 75}},
         {"1280 x 1024*"},
         {"60 Hz*", "75 Hz"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.display);
        OfferDisplayModes(test.modes);
        page.resolutionList.Refill();
        page.refreshRateList.Refill();
        EXPECT_THAT(GetRows(page.resolutionList), testing::ElementsAreArray(test.sizes));
        EXPECT_THAT(GetRows(page.refreshRateList), testing::ElementsAreArray(test.rates));
    }
}

TEST_F(VideoModeListTest, AMultiSampleTypeWithoutARowFallsBackOnTheOneBefore)
{
    // Two samples lists the depth-stencil format in use and gets no row. The settings ask for that
    // type, so the star falls on None, the row before it, and not on the last row as with sizes.
    OfferMultiSampleTypes({{MultiSampleType::None, 1, {}},
                           {MultiSampleType::TwoSamples, 1, {device.GetSettings().depthStencilFormat}},
                           {MultiSampleType::FourSamples, 1, {}},
                           {MultiSampleType::EightSamples, 1, {}}});

    page.multiSampleTypeList.Refill();

    EXPECT_THAT(GetRows(page.multiSampleTypeList), ElementsAre("None*", "4 Samples"));
}

} // namespace

} // namespace Velk

#include "game/infocards/DetailedInfoCardWindow.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velk
{
namespace
{

TEST(DetailedInfoCardPlacementTest, ACardHangsFromTheCornerTheTopCentreOrTheBottomBar)
{
    InfoCardDef def;
    def.minWidth = 200;
    def.offsetFromTopCenterWhenFullScreenDialogOpen = {0, 64};
    def.offsetFromBottomBarBottomRight = {-8, -8};
    const Rectangle screen = {0, 0, 1280, 720};
    const Rectangle wideBar = {100, 600, 1180, 720};  // leaves 100 pixels to its right
    const Rectangle narrowBar = {300, 600, 980, 720}; // leaves 300

    struct Case
    {
        const char* what;
        InfoCardPlacementInputs inputs;
        InfoCardAnchor expected;
    };
    const Case cases[] = {
        {"the HUD hidden", {screen, false, true, wideBar, false}, {{1280, 720}, InfoCardPlacement::ScreenCorner}},
        {"a full-screen dialog's card",
         {screen, true, true, wideBar, false},
         {{640, 64}, InfoCardPlacement::TopCentre}},
        {"no room right of the top centre",
         {{0, 0, 380, 720}, true, true, std::nullopt, false},
         {{380, 720}, InfoCardPlacement::ScreenCorner}},
        {"a bar without room to its right",
         {screen, true, false, wideBar, false},
         {{1172, 712}, InfoCardPlacement::BesideBottomBar}},
        {"a bar with room to its right",
         {screen, true, false, narrowBar, false},
         {{1280, 720}, InfoCardPlacement::ScreenCorner}},
        {"a screen open over the bar",
         {screen, true, false, wideBar, true},
         {{1280, 720}, InfoCardPlacement::ScreenCorner}},
        {"no bottom bar", {screen, true, false, std::nullopt, false}, {{1280, 720}, InfoCardPlacement::ScreenCorner}},
    };
    for (const Case& test : cases)
    {
        const InfoCardAnchor anchor = ComputeInfoCardAnchor(def, test.inputs);
        EXPECT_EQ(anchor.point, test.expected.point) << test.what;
        EXPECT_EQ(anchor.placement, test.expected.placement) << test.what;
    }
}

TEST(DetailedInfoCardPlacementTest, WithoutABackdropACardRisesFromACornerAndHangsFromTheTop)
{
    const Size card = {240, 100};
    EXPECT_EQ(ComputeInfoCardContentArea({{1280, 720}, InfoCardPlacement::ScreenCorner}, card, nullptr),
              (Rectangle{1040, 620, 1280, 720}));
    EXPECT_EQ(ComputeInfoCardContentArea({{640, 64}, InfoCardPlacement::TopCentre}, card, nullptr),
              (Rectangle{640, 64, 880, 164}));
}

} // namespace
} // namespace Velk

/*
 * Checks where the detailed info card is placed on the screen. The first two tests work on made-up
 * rectangles without a running game: ComputeInfoCardAnchor chooses a point and a kind of
 * placement, and ComputeInfoCardContentArea turns those and the card's size into a rectangle. The
 * last test runs the HUD in a narrow window, hovers a planet and then a top bar item, and compares
 * the window's content area with the same rules.
 */
#include "engine/ui/brushes/Brush.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopBarParts.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/player/research/records/ResearchField.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/HudGame.h"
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
    // With these numbers a card beside the wide bar is anchored at 1180 - 8 = 1172 and 720 - 8 =
    // 712, and one under the top centre at 1280 / 2 + 0 = 640 and 64.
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
    // The inputs are, in order, the screen, whether the HUD is shown, whether a full-screen dialog
    // is open, the bottom bar, whether a screen is open over it and, in two cases, the card's
    // width. A hidden HUD wins over the dialog, and the dialog over the bar. On the 380 pixel
    // screen the centre is 190, and 190 + 200 = 390 does not fit. Beside the narrow bar 300 pixels
    // are free: enough for the minimum of 200 and for 299, but not for 316.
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
        {"a bar with room for the least card but not for this one",
         {screen, true, false, narrowBar, false, 316},
         {{972, 712}, InfoCardPlacement::BesideBottomBar}},
        {"a bar with room for this card",
         {screen, true, false, narrowBar, false, 299},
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
    // From the corner the card extends left and up: 1280 - 240 = 1040 and 720 - 100 = 620. From
    // the top centre it extends right and down, so 640 is its left edge and not its middle. The
    // null brush adds no margins.
    const Size card = {240, 100};
    EXPECT_EQ(ComputeInfoCardContentArea({{1280, 720}, InfoCardPlacement::ScreenCorner}, card, nullptr),
              (Rectangle{1040, 620, 1280, 720}));
    EXPECT_EQ(ComputeInfoCardContentArea({{640, 64}, InfoCardPlacement::TopCentre}, card, nullptr),
              (Rectangle{640, 64, 880, 164}));
}

/// The HUD's game in a window so narrow that its bottom bar leaves no room for a card to its right.
class NarrowHudCardTest : public HudGame
{
protected:
    static constexpr Size narrowScreen = {1024, 768};

    // The size is a static constant, so it can be passed to the base class before any member of
    // this object exists.
    NarrowHudCardTest() : HudGame(narrowScreen) {}

    /// Where the home was drawn in the last frame.
    Point FindHomeOnScreen()
    {
        const RenderVisibility& visibility =
            GetHome()->GetIRender()->GetVisibility(CameraSystem::Get().GetCameraInfo().GetIndex());
        // ASSERT_TRUE cannot be used in a function that returns a value, so a home off the screen
        // is reported here and its point is still returned.
        EXPECT_TRUE(visibility.onScreen);
        return {visibility.screenX, visibility.screenY};
    }
};

TEST_F(NarrowHudCardTest, AHoveredPlanetsCardHangsBesideTheBottomBarUnlessAScreenIsOpen)
{
    const Rectangle bar = HUD::Get().GetWindow<BottomWindow>()->GetArea();
    const InfoCardDef& def = DetailedInfoCardWindow::Get().GetDef();
    // This is the precondition of the first half: with room for the minimum width to the right of
    // the bar, the card would go to the screen's corner instead.
    ASSERT_GE(bar.right + def.minWidth, narrowScreen.width);
    const Brush* backdrop =
        HUDBrushes(GetGalaxy().GetPlayerSystem()).GetHUDBrush(HUDBrushId::InfoCardAttachedToBottomBackdrop);
    ASSERT_NE(backdrop, nullptr);
    // The content lies inside the backdrop, so the expected content edges are the anchor point
    // less the right and bottom margins.
    const Brush::Margins& margins = backdrop->GetContentMargins();

    MoveCursor(FindHomeOnScreen());
    ASSERT_EQ(DetailedInfoCardWindow::Get().GetSubject().GetEntity(), GetHome());
    RunFrame();
    // The checks at the end read `card` again without fetching it anew, so it has to be a
    // reference that follows the window's current area.
    const Rectangle& card = DetailedInfoCardWindow::Get().GetContentArea();
    EXPECT_EQ(card.right, bar.right + def.offsetFromBottomBarBottomRight.x - margins.right);
    EXPECT_EQ(card.bottom, bar.bottom + def.offsetFromBottomBarBottomRight.y - margins.bottom);

    // Over an open screen the top bar's cards hang from the screen's corner.
    HUD::Get().OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    MoveCursor(HUD::Get().GetWindow<TopWindow>()->GetSummary(0).GetArea().GetCenter());
    // Makes sure a card is showing before its area is compared.
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible());
    RunFrame();
    // The offsets from the bottom bar no longer count here: the edges are 1024 and 768 less the
    // margins alone.
    EXPECT_EQ(card.right, narrowScreen.width - margins.right);
    EXPECT_EQ(card.bottom, narrowScreen.height - margins.bottom);
}

} // namespace
} // namespace Velk

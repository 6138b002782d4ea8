/*
 * Checks how a front-end screen is placed in its parent and how it reports being shown and hidden.
 * The placement is a pure calculation, tested from a table of modes and parents. The reports are
 * tested with a subclass that counts the virtual calls that Show and Hide lead to.
 */
#include "game/screens/FrontEndScreen.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class FrontEndScreenTest : public EngineTest
{
};

TEST_F(FrontEndScreenTest, LaysAScreenOutInItsParentByItsMode)
{
    using enum ScreenLayoutMode;
    struct Case
    {
        ScreenLayoutMode mode;
        Rectangle parent;
        Rectangle area;
    };
    // In a parent of 1280 by 1024 the centred area starts at (1280 - 1024) / 2 = 128. In one 800
    // wide the top-centred mode gives -112, where the centred mode stops at 0. The last row is a
    // value outside the modes, which yields an empty rectangle.
    const Case cases[] = {
        {Centered, {0, 0, 1280, 1024}, {128, 128, 1152, 896}},
        {TopCentered, {0, 0, 1280, 1024}, {128, 0, 1152, 768}},
        {Full, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
        {Centered, {0, 0, 800, 600}, {0, 0, 1024, 768}},
        {TopCentered, {0, 0, 800, 600}, {-112, 0, 912, 768}},
        {Centered, {0, 0, 1025, 768}, {0, 0, 1024, 768}},
        // The centred mode measures from the parent's size alone; the others keep its place.
        {Centered, {100, 50, 1380, 1074}, {128, 128, 1152, 896}},
        {TopCentered, {100, 50, 1380, 1074}, {228, 50, 1252, 818}},
        {ScreenLayoutMode(3), {0, 0, 1280, 1024}, {}},
    };
    for (const Case& layout : cases)
        EXPECT_EQ(FrontEndScreen::CalcScreenArea(layout.mode, layout.parent), layout.area) << int(layout.mode);
}

/// Counts what it hears.
class CountingScreen final : public FrontEndScreen
{
public:
    CountingScreen() : FrontEndScreen(u"CountingScreen") { SetVisible(false); }
    void OnVisibilityChanged() override { ++changes; }
    void OnScreenOpened() override { ++openings; }
    void OnScreenClosed() override { ++closings; }

    int changes = 0;
    int openings = 0;
    int closings = 0;
};

TEST_F(FrontEndScreenTest, HearsOfEachChangeOfItsVisibilityOnce)
{
    CountingScreen screen;
    // The counters are set before the constructor's body runs, so the hiding done there may have
    // been counted already.
    screen.changes = 0;
    screen.Hide();
    EXPECT_EQ(screen.changes + screen.closings, 0) << "hidden already";
    screen.Show();
    screen.Show();
    EXPECT_EQ(screen.changes, 1);
    EXPECT_EQ(screen.openings, 1);
    screen.Hide();
    EXPECT_EQ(screen.changes, 2);
    EXPECT_EQ(screen.closings, 1);
}

} // namespace
} // namespace Velk

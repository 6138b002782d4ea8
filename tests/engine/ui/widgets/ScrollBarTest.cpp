/*
 * Moves a horizontal slider by its arrows, track, thumb, keys and controller input and checks the
 * volume that its page receives. The last test takes the brushes away from the look and checks the
 * layout that remains.
 */
#include "engine/ui/definitions/WindowDefs.h"
#include "tests/engine/ui/widgets/WidgetTest.h"

namespace Velk
{
namespace
{

using testing::Contains;

/// The slider stands at 50 of 100. Its track runs from x = 96 to 463, which leaves 350 pixels to a thumb of 17.
class ScrollBarTest : public WidgetTest
{
protected:
    static constexpr int barY = 92;
    static constexpr Point beginArrow = {88, barY};
    static constexpr Point endArrow = {470, barY};

    ScrollBar& bar = page.volumeBar.GetScrollBar();
};

TEST_F(ScrollBarTest, StepsByATwentiethOfTheRangeAndAtLeastOne)
{
    Click(endArrow);
    Click({450, barY});
    TypeKey(Key::Down);
    // A twentieth of 100 is 5, and the three inputs together make two such steps, from 50 to 60.
    EXPECT_THAT(GetDrawnTexts(), Contains("60%"));

    bar.TakeFocus();
    TypeKey(Key::Up);
    EXPECT_EQ(page.volume, 55);

    // The value 150 is cut to 9. A twentieth of the range of 8 would be less than one, so the
    // arrow moves by one.
    page.volumeBar.SetRange(1, 9, 150);
    EXPECT_EQ(page.volume, 9);
    Click(beginArrow);
    EXPECT_EQ(page.volume, 8);
}

TEST_F(ScrollBarTest, FollowsAControllerOnlyWhenAskedTo)
{
    EXPECT_FALSE(bar.DispatchInput(WindowInput::Input({.stepY = 1})));
    bar.SetAcceptsInputEvents(true);
    // The last argument is the page, not the position, which stays at 50. A positive stepY goes
    // back one page to 30, and stepX adds a step of 5.
    bar.SetRange(0, 100, 20);

    bar.DispatchInput(WindowInput::Input({.stepY = 1}));
    EXPECT_EQ(page.volume, 30);
    bar.DispatchInput(WindowInput::Input({.stepX = 1}));
    EXPECT_EQ(page.volume, 35);

    // It stops a page short of the maximum.
    for (int i = 0; i < 3; ++i)
        bar.DispatchInput(WindowInput::Input({.stepY = -1}));
    // Three pages from 35 would lead to 95, but 100 - 20 = 80 is the end.
    EXPECT_EQ(page.volume, 80);
}

TEST_F(ScrollBarTest, AddsUpASlowDrag)
{
    EXPECT_EQ(bar.GetThumbArea(), (Rectangle{271, 84, 288, 100}));
    MoveCursor({280, barY});
    Press();

    // One unit takes 350 / 100 = 3.5 pixels. Three single pixels are not enough and the fourth is,
    // provided that the moves are added up instead of rounded one by one.
    for (int x = 281; x <= 283; ++x)
        MoveCursor({x, barY});
    EXPECT_EQ(page.volume, 50);
    MoveCursor({284, barY});
    EXPECT_EQ(page.volume, 51);
    MoveCursor({790, 500});
    EXPECT_EQ(page.volume, 100);
}

TEST_F(ScrollBarTest, DoesNotCatchUpAfterASlowFrame)
{
    page.volumeBar.SetRange(0, 30, 0);
    MoveCursor(endArrow);
    Press();

    AdvanceTime(5.0);
    RunFrame();
    RunFrame();

    // One step comes from the press and 11 from the frames after it. Making up for the whole 5
    // seconds would have run to the maximum of 30.
    EXPECT_EQ(page.volume, 1 + 11);
}

TEST_F(ScrollBarTest, HasNoArrowsAndNoThumbLengthWithoutBrushes)
{
    std::string look = ReadWholeFile("Window/Common.window");
    for (const std::string_view brush : {"ScrollTrackHorizontal", "ScrollGripHorizontal"})
        look.erase(look.find(brush), brush.size());
    WriteWholeFile("Window/Common.window", look);
    WindowDefs::Get().ReloadWindowDef(u"Common");

    RunFrame();

    EXPECT_EQ(bar.GetTrackArea(), bar.GetArea());
    EXPECT_EQ(bar.GetBeginArrowArea().GetWidth(), 0);
    // Without a length the thumb shrinks to a line in the middle of the bar.
    EXPECT_EQ(bar.GetThumbArea(), (Rectangle{279, 84, 279, 100}));
}

} // namespace

} // namespace Velk

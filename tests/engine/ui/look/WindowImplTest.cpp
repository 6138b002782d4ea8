/*
 * Checks how the shared WindowImpl draws scroll bars, text entries and list rows, and which
 * measures it gives. Tests draw for one widget inside Paint and then compare the recorded brushes
 * and texts, or single pixels of the painted frame.
 */
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/look/WindowImpl.h"
#include "tests/engine/ui/PaintingTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class WindowImplTest : public PaintingTest
{
protected:
    WindowImplTest() { widget.SetArea({100, 100, 300, 124}); }

    std::uint32_t GetPixel(int x, int y) const { return devices.graphics.Paint().At(x, y).ToPacked(); }

    WindowImpl& look = WindowImpl::Get();
    Window widget{u"widget"};
};

TEST_F(WindowImplTest, ScrollBarsAreDrawnTogetherPieceByPiece)
{
    Paint([&] {
        look.DrawScrollBar(widget, {.orientation = ScrollBarOrientation::Horizontal, .isDragging = true});
        // Disabled between the two calls: the first bar stays Normal, so the state is taken when
        // each bar is drawn, not when the frame ends.
        widget.EnableWhen([] { return false; });
        look.DrawScrollBar(widget, {.orientation = ScrollBarOrientation::Vertical});
    });

    // Pieces of one kind come together across both bars: tracks, thumbs, grips, then arrows.
    // Dragging changes the thumb's brush alone.
    EXPECT_THAT(GetDrawnBrushes(),
                ElementsAre("ScrollTrackHorizontal(Normal)", "ScrollTrackVertical(Disabled)",
                            "ScrollThumbDraggingHorizontal(Normal)", "ScrollThumbVertical(Disabled)",
                            "ScrollGripHorizontal(Normal)", "ScrollGripVertical(Disabled)", "ArrowLeft(Normal)",
                            "ArrowUp(Disabled)", "ArrowRight(Normal)", "ArrowDown(Disabled)"));
}

TEST_F(WindowImplTest, OnlyAFocusedEntryShowsItsSelectionAndItsCaret)
{
    look.SetColors(
        {.textListSelectionBackdropColor = NamedColor::Blue, .textListSelectionBorderColor = NamedColor::Red});
    TextEntryView view = {.beforeSelection = {u"ab", {110, 103, 126, 121}},
                          .selection = {u"  ", {126, 103, 142, 121}},
                          .font = FontId::TextEntry,
                          .drawBackdrop = false,
                          .caretArea = {200, 103, 202, 121},
                          .caretOpacity = 1.0f};

    Paint([&] { look.DrawTextEntry(widget, view); });
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("ab", "  "));
    EXPECT_THAT(devices.graphics.GetFrame().GetDraws(), IsEmpty());

    view.isFocused = true;
    Paint([&] { look.DrawTextEntry(widget, view); });
    // The selection spans 126 to 142 with the right edge excluded: 141 is its last column, and 142
    // already belongs to the border around it.
    EXPECT_EQ(GetPixel(141, 110), 0xFF0000FF);
    EXPECT_EQ(GetPixel(142, 110), 0xFFFF0000);
    EXPECT_EQ(GetPixel(201, 110), 0xFFFFFFFF);
}

TEST_F(WindowImplTest, ARowsAlphaCountsTwiceUnlessItIsSelected)
{
    const Color faint = {0.0f, 1.0f, 0.0f, 0.5f};
    const Rectangle area = widget.GetArea();
    widget.SetAlpha(0.5f);
    look.SetColors({.highlight = NamedColor::Red});

    Paint([&] {
        look.DrawTextListItem(widget, {u"plain", area, FontId::ListItem, faint});
        look.DrawTextListItem(widget, {u"fading", area, FontId::ListItem, faint, 0.25f});
        look.DrawTextListItem(widget, {u"chosen", area, FontId::ListItem, faint, {}, false, true});
    });

    // The colour's alpha is multiplied by the row's alpha twice. Given none, the row has the
    // widget's: 0.5 * 0.5 * 0.5 = 0.125. With 0.25 it is 0.5 * 0.25 * 0.25 = 0.03125. The selected
    // row takes the opaque highlight colour and counts 0.5 once.
    EXPECT_EQ(FindDrawnText("plain")->color, faint.WithAlpha(0.125f));
    EXPECT_EQ(FindDrawnText("plain")->topLeft, (Point{106, 104}));
    EXPECT_EQ(FindDrawnText("fading")->color, faint.WithAlpha(0.03125f));
    EXPECT_EQ(FindDrawnText("chosen")->color, Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_THAT(GetDrawnBrushes(), ElementsAre("RowSelected(Normal)"));
}

TEST_F(WindowImplTest, MeasuresComeFromTheDefinitionAndAreZeroWithoutIt)
{
    const Rectangle area = {0, 0, 100, 100};
    EXPECT_EQ(look.GetTextEntryTextArea(area), (Rectangle{7, 3, 93, 97}));
    // The margins differ by side: 4 on the left, 6 on the right, 4 above and below.
    EXPECT_EQ(look.AdjustTextListItemArea(area), (Rectangle{4, 4, 94, 96}));
    EXPECT_EQ(look.GetTextListScrollBarMeasures().wheelStep, 20);

    Restart();
    // Asks for the instance again, as the fixture's reference was taken before the restart.
    // Without margins the area comes back unchanged.
    EXPECT_EQ(WindowImpl::Get().GetTextEntryTextArea(area), area);
    EXPECT_EQ(WindowImpl::Get().GetTextListScrollBarMargins(), Brush::Margins());
}

} // namespace

} // namespace Velk

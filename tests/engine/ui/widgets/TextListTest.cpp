/*
 * Scrolls, clicks and selects in a list of twenty rows and checks position, selection and what the
 * page is told. Positions are in pixels, so they can be worked out from rows of 20 and a view of
 * 100. Most tests use the list of the shared page; the last three build lists of their own to try
 * other options, other parents and a callback that destroys its list.
 */
#include "tests/engine/ui/widgets/WidgetTest.h"

#include <memory>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Twenty rows of 20 pixels, of which five are in view, from y = 136. The scroll bar's track runs from y = 151 to 221.
class TextListTest : public WidgetTest
{
protected:
    static constexpr int barX = 145;

    TextListTest()
    {
        for (int row = 0; row < 20; ++row)
            list.AddItem({.text = Format("Map %d", row)});
    }

    int GetPosition() const { return list.GetScrollBar().GetPosition(); }

    // Runs a frame after each advance, because the length of a single frame matters to what is
    // repeated or faded.
    void Wait(int frames, double frameTime)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            AdvanceTime(frameTime);
            RunFrame();
        }
    }

    ScreenTextList& list = page.mapList;
};

TEST_F(TextListTest, ScrollsByTheWheelAndStopsAtTheEnds)
{
    MoveCursor(list.GetArea().GetCenter());
    TurnWheel(-3.0f);
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Map 3", "Map 7"}));
    EXPECT_THAT(GetDrawnTexts(), Not(Contains(testing::AnyOf("Map 2", "Map 8"))));

    TurnWheel(-99.0f);
    // 20 * 20 pixels of rows less the 100 in view leave 300 as the last position.
    EXPECT_EQ(GetPosition(), 300);
    // Such a value fits no int, so it has to be limited before it is converted.
    TurnWheel(1e30f);
    EXPECT_EQ(GetPosition(), 0);
}

TEST_F(TextListTest, FollowsADraggedThumbAndCutsTheRowsAtItsEdges)
{
    EXPECT_EQ(list.GetScrollBar().GetThumbArea(), (Rectangle{137, 151, 153, 169}));

    // Half of the thumb's room, and released beside the list.
    Drag({barX, 160}, {700, 186});
    MoveCursor({barX, 220});

    // The thumb of 18 has 70 - 18 = 52 pixels of room. Moving it by 186 - 160 = 26 is half of
    // that, and so half of 300.
    EXPECT_EQ(GetPosition(), 150);
    EXPECT_EQ(list.GetScrollBar().GetThumbArea(), (Rectangle{137, 177, 153, 195}));
    // 136 + 7 * 20 - 150 = 126, which is 10 pixels above the view. The row is still drawn, and the
    // viewport of the list cuts it, while texts outside the list keep the whole screen.
    EXPECT_EQ(list.FindRowArea(7), (Rectangle{20, 126, 134, 146}));
    EXPECT_EQ(FindDrawnText("Map 7").value().target.viewport.area, (Rectangle{20, 136, 134, 236}));
    EXPECT_EQ(FindDrawnText("Video mode").value().target.viewport.area, GetRoot().GetArea());
}

TEST_F(TextListTest, RepeatsAHeldArrowAfterADelayAndOnlyUnderTheCursor)
{
    MoveCursor({barX, 230});
    Press();
    Wait(3, 0.125);
    EXPECT_EQ(GetPosition(), 20);

    // From 0.375 to 0.5 seconds, a step falls due every 0.02.
    Wait(1, 0.125);
    EXPECT_EQ(GetPosition(), 20 + 7 * 20);

    // The button is still held, but the cursor is now on the other arrow, which must not start to
    // repeat. Coming back after the release must not go on either.
    MoveCursor({barX, 140});
    Wait(1, 0.125);
    Release();
    MoveCursor({barX, 230});
    Wait(1, 0.125);
    EXPECT_EQ(GetPosition(), 160);
}

TEST_F(TextListTest, PagesOnTheTrack)
{
    Click({barX, 215});
    Click({barX, 215});
    // Each click moves by the 100 pixels in view.
    EXPECT_EQ(GetPosition(), 200);
    Click({barX, 155});
    EXPECT_EQ(GetPosition(), 100);
}

TEST_F(TextListTest, ActivatesARowOnlyOnAQuickSecondClick)
{
    ClickRow(list, 2);
    // The old selection is cleared first, and that is told as -1.
    EXPECT_THAT(page.mapSelections, ElementsAre(-1, 2));
    EXPECT_EQ(FindDrawnText("Map 2").value().color, Color(NamedColor::Gold));

    AdvanceTime(0.6);
    ClickRow(list, 2);
    // Quick enough, but on another row than the click before, so it does not activate.
    ClickRow(list, 1);
    EXPECT_THAT(page.activatedMaps, IsEmpty());

    // On the edge between rows 0 and 1.
    AdvanceTime(0.4);
    // Row 0 covers 136 to 155, so 156 belongs to row 1. The second click comes after 0.4 seconds
    // and counts, whereas 0.6 was too late.
    Click({60, 156});
    EXPECT_THAT(page.activatedMaps, ElementsAre(1));
}

TEST_F(TextListTest, MovesTheSelectionByKeysAndKeepsItInView)
{
    ClickRow(list, 0);
    TypeKey(Key::Up);
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(0));

    for (int i = 0; i < 6; ++i)
        TypeKey(Key::Down);
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(6));
    // Row 6 ends at 7 * 20 = 140, which needs 40 pixels of scrolling in a view of 100.
    EXPECT_EQ(GetPosition(), 40);

    list.SetAcceptsInputEvents(true);
    list.DispatchInput(WindowInput::Input({.stepY = -1}));
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(5));
}

TEST_F(TextListTest, TogglesRowsUpToItsLimit)
{
    list.SetToggleSelection(true);
    list.SetMaxSelected(2);
    for (const int row : {3, 0, 1})
        ClickRow(list, row);
    // Row 1 is refused because two are selected. The rows are listed in the order of selecting,
    // not by index.
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(3, 0));

    ClickRow(list, 3);
    // Each click is told with the first selected row, even the refused one. Row 0 comes first once
    // 3 is switched off.
    EXPECT_THAT(page.mapSelections, ElementsAre(3, 3, 3, 0));
}

TEST_F(TextListTest, SelectsByExactTextOrElseTheFirstRow)
{
    list.SelectItemByText(u"Map 12");
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(12));
    // Upper and lower case differ, so nothing matches and row 0 is selected and scrolled into
    // view.
    list.SelectItemByText(u"map 12");
    EXPECT_THAT(list.GetSelectedIndices(), ElementsAre(0));
    EXPECT_EQ(GetPosition(), 0);
}

TEST_F(TextListTest, ScrollsBackAndForgetsTheSelectionWhenRowsAreRemoved)
{
    list.SetItemSelected(19, true);
    while (list.GetItemCount() > 6)
        list.RemoveItem(0);

    // Map 19 is still in the list, but the selection is dropped all the same. Six rows leave 120 -
    // 100 = 20 as the last position.
    EXPECT_THAT(list.GetSelectedIndices(), IsEmpty());
    EXPECT_EQ(GetPosition(), 20);
    EXPECT_EQ(list.GetItem(0).text, u"Map 14");
}

TEST_F(TextListTest, ReplacesItsLastRowOnceItIsFull)
{
    // Adds 9981 rows to the 20, one more than fit. The last of them takes the place of the one
    // before.
    for (int row = 20; row <= 10000; ++row)
        list.AddItem({.text = u"filler", .first = row});

    EXPECT_EQ(list.GetItemCount(), 10000);
    EXPECT_EQ(list.GetItem(0).text, u"Map 0");
    EXPECT_EQ(list.GetItems().back().first, 10000);
}

TEST_F(TextListTest, WrapsAndFadesRows)
{
    list.ClearItems();
    list.AddItem({.text = u"The pirates are coming", .wordWrap = true});
    list.AddItem({.text = u"Fading", .blink = TextListItem::Blink{.start = 1.0f, .period = 2.0f}});

    RunFrame();
    // The first text needs two lines, so the next row has to start below its second one.
    EXPECT_GE(FindDrawnText("Fading").value().topLeft.y, FindDrawnText("are coming").value().topLeft.y + 16);
    EXPECT_EQ(FindDrawnText("Fading").value().color.alpha, 1.0f);

    // The look squares a row's alpha.
    Wait(1, 2.0);
    EXPECT_NEAR(FindDrawnText("Fading").value().color.alpha, 0.25f, 0.002f);
}

TEST_F(TextListTest, WithoutItsOwnBatchLeavesOutARowThatBeginsAbove)
{
    TextList plain(u"plain", FontId::ListItem, {.hasScrollBar = false, .separateBatch = false});
    plain.SetFullItemArea(true);
    plain.SetArea({600, 100, 700, 117});
    for (const StringView text : {u"one", u"two", u"six"})
        plain.AddItem({.text = text});
    // Rows are 17 high here. Row 0 would begin at 90, above the list, and is left out; row 1 runs
    // from 100 + 17 - 10 = 107 to 124 and may stick out below.
    plain.GetScrollBar().SetPosition(10);

    EXPECT_EQ(plain.FindRowArea(0), std::nullopt);
    EXPECT_EQ(plain.FindRowArea(1), (Rectangle{600, 107, 700, 124}));
}

TEST_F(TextListTest, TellsItsParentWithoutACallbackAndNeedsNoFocusGroup)
{
    struct Owner : Window
    {
        Owner() : Window(u"owner") {}
        void OnChildSelected(Window& /*child*/) override { selections.push_back(loose.GetFirstSelected()); }

        TextList loose{u"loose"};
        std::vector<int> selections;
    } owner;
    // Hangs directly under the root, outside the screen and its focus group.
    GetRoot().AddChild(owner);
    owner.SetArea({600, 100, 700, 200});
    owner.AddChild(owner.loose);
    owner.loose.SetArea(owner.GetArea());
    owner.loose.AddItem({.text = u"row"});

    ClickRow(owner.loose, 0);

    EXPECT_EQ(owner.loose.GetFocusGroup(), nullptr);
    EXPECT_THAT(owner.selections, ElementsAre(-1, 0));
}

TEST_F(TextListTest, MayBeDestroyedByItsCallback)
{
    auto doomed = std::make_unique<TextList>(u"doomed");
    // The callback destroys the list that is calling it. A first click tells of -1 and then of 0,
    // so the list has to stop after the first call.
    doomed->SetCallback([&] { doomed.reset(); });
    doomed->AddItem({.text = u"row"});
    doomed->SetArea({600, 100, 700, 200});
    screen.AddChild(*doomed);

    ClickRow(*doomed, 0);

    EXPECT_EQ(doomed, nullptr);
}

} // namespace

} // namespace Velk

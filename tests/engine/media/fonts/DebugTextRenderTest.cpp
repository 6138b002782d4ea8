/*
 * Checks where a page of debug text puts its lines, shadows, columns and search highlights. Lines
 * are gathered first and drawn together by Render, and the recorded frame is then compared. The
 * test font is 10 pixels wide per character, and lines are 21 apart.
 */
#include "engine/media/fonts/DebugTextRender.h"
#include "tests/support/DrawingTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;

class DebugTextRenderTest : public DrawingTest
{
protected:
    DebugTextRenderTest() { LoadFonts(); }

    // Leaves out texts of color 0, which lines without a shadow color also produce.
    std::vector<DrawnText> GetVisibleTexts() const
    {
        std::vector<DrawnText> texts = GetTexts();
        std::erase_if(texts, [](const DrawnText& text) { return text.color == 0; });
        return texts;
    }

    DebugTextRender page;
};

TEST_F(DebugTextRenderTest, DrawsEachLineOverItsShadow)
{
    page.Print("FPS: %.2f", 59.5);
    page.PrintColored(NamedColor::Red, "%d lost", 3);
    // This text is not a format, so its percent sign must come out unchanged.
    page.AddString(u"100%s", NamedColor::Yellow, NamedColor::Blue);
    // Ten characters of "FPS: 59.50" by three lines of 21.
    EXPECT_EQ(page.GetTextSize(), (Size{100, 63}));

    page.Render({5, 30});
    EXPECT_THAT(GetVisibleTexts(),
                ElementsAre(DrawnText{"FPS: 59.50", {5, 30}}, DrawnText{"3 lost", {5, 51}, 0xFFFF0000},
                            DrawnText{"100%s", {6, 73}, 0xFF0000FF}, DrawnText{"100%s", {5, 72}, 0xFFFFFF00}));
}

TEST_F(DebugTextRenderTest, AlignsWhatFollowsTheSeparator)
{
    page.Print("A long heading");
    page.Print("Time:1:30");
    page.Print("X:2");
    // The second column starts at 50, one character after "Time". The heading has no separator and
    // does not widen the column, and a later colon stays in the text.
    page.Render({0, 0}, {.columnSeparator = u':'});
    EXPECT_THAT(GetVisibleTexts(),
                ElementsAre(DrawnText{"A long heading", {0, 0}}, DrawnText{"Time", {0, 21}},
                            DrawnText{"1:30", {50, 21}}, DrawnText{"X", {0, 42}}, DrawnText{"2", {50, 42}}));
}

TEST_F(DebugTextRenderTest, HighlightsTheSearchTextFromBehind)
{
    page.Print("ship");
    page.Print("a shield, a shield");
    page.Render({100, 0}, {.searchText = u"shield"});
    EXPECT_THAT(GetQuadAreas(), ElementsAre(Rectangle{120, 21, 180, 41}, Rectangle{220, 21, 280, 41}));
    // Text as the last step means that the highlights were drawn before it and lie behind.
    EXPECT_EQ(GetFrame().GetSteps().back(), RecordedFrame::Step::Text);
}

} // namespace
} // namespace Velk

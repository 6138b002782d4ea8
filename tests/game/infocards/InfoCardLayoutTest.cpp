/*
 * Drives a card's layout step by step and compares its running size with sums worked out by hand.
 * The adding calls extend one shared InfoCardLayout, so the expectations in a test build on the
 * calls before them. Icons take their size from the definition that the fixture fills, so the row
 * figures do not hang on game data. The last test covers the formatting of signed numbers and uses
 * no layout.
 */
#include "game/galaxy/Galaxy.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/PlayersTest.h"

#include <vector>

namespace Velk
{
namespace
{

using LineInfo = InfoCardMarkupCache::LineInfo;

class InfoCardLayoutTest : public PlayersTest
{
protected:
    InfoCardLayoutTest()
    {
        def.stringInfoIconSizeDefault = {30, 10};
        def.minWidthForMultiLineString = 200;
        def.entityIconOffsetFromLeft = 4;
        def.entityIconOffsetFromTopAndBottom = 6;
        def.entityIconSize = {40, 40};
    }

    /// Icons 30 wide, with a column where the width is negative.
    std::vector<LineInfo> MakeRow(std::initializer_list<int> widths)
    {
        std::vector<LineInfo> row;
        for (int width : widths)
        {
            LineInfo& line = row.emplace_back();
            // A negative number names a column counted from the row's start, not a gap: -100 moves
            // on to 100. A positive number just asks for an icon and its value is not used, as the
            // width comes from the definition's default icon size.
            if (width < 0)
                line.item.InitSpacing(-width);
            else
                line.item.InitIcon(environment, nullptr);
        }
        return row;
    }

    // The environment is built from def, and the layout from the environment and the markup cache,
    // so this order must stay. Values put into def later, by the constructor's body or by a test,
    // still reach the layout.
    InfoCardDef def;
    InfoCardEnvironment environment{def, GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache markup;
    InfoCardLayout layout{environment, markup, 100, 50};
};

TEST_F(InfoCardLayoutTest, ARowReachesItsColumnsAndGrowsTheCardByItsHighestItem)
{
    std::vector<LineInfo> reached = MakeRow({30, -100, 30});
    EXPECT_EQ(AddInfoCardRow(layout, reached, FontId::Invalid), 130) << "the second icon starts at column 100";
    // Four icons end at 120, beyond column 100, so the last icon runs from 120 to 150.
    std::vector<LineInfo> passed = MakeRow({30, 30, 30, 30, -100, 30});
    EXPECT_EQ(AddInfoCardRow(layout, passed, FontId::Invalid), 150) << "a column already passed takes no room";
    EXPECT_EQ(layout.size, (Size{150, 20}));

    std::vector<LineInfo> empty;
    // The result is the width of the card so far, not of the row, which has none here.
    EXPECT_EQ(AddInfoCardRow(layout, empty, FontId::Invalid), 150);
    EXPECT_EQ(layout.size.height, 20) << "an empty row adds nothing";

    def.categoryGapHeight = 7;
    layout.AddCategoryGap();
    EXPECT_EQ(layout.size.height, 27);
    EXPECT_EQ(layout.categoryTop, 27);
}

TEST_F(InfoCardLayoutTest, TheMeasuringAndTheDrawingRunGiveOneSize)
{
    std::vector<LineInfo> row = MakeRow({30, -80, 30});
    AddInfoCardRow(layout, row, FontId::Invalid);
    const Size measured = layout.size;

    // The same row serves both runs at different positions: 30, on to column 80, then 30 more
    // gives 110 by 10.
    InfoCardLayout drawing{environment, markup, 300, 200, 1.0f, true};
    AddInfoCardRow(drawing, row, FontId::Invalid);
    EXPECT_EQ(drawing.size, measured);
}

TEST_F(InfoCardLayoutTest, AWrappedTextTakesTheCardsWidthOrTheLeastWidthOfABlock)
{
    AddInfoCardWrappedText({}, layout, u"Some words to wrap");
    EXPECT_EQ(layout.size.width, 200) << "an empty card wraps at the least width";

    layout.size.width = 320;
    AddInfoCardWrappedText({}, layout, u"Some words to wrap");
    EXPECT_EQ(layout.size.width, 320) << "a wider card wraps at its width and stays as wide";
}

TEST_F(InfoCardLayoutTest, ATitleStandsAtTheCardsTopAndAddsItsWholeHeight)
{
    std::vector<LineInfo> row = MakeRow({30});
    AddInfoCardRow(layout, row, FontId::Invalid);
    // The row added before does not push the title down: its icon stands at 100 + 4 and 50 + 6,
    // and its text starts 8 past the icon's right edge at 144. The height still grows, by 6 + 40.
    const InfoCardTitleAreas areas = LayoutInfoCardTitle(4, 6, {40, 40}, 8, u"", FontId::Invalid, layout);
    EXPECT_EQ(areas.icon, (Rectangle{104, 56, 144, 96}));
    EXPECT_EQ(areas.text.left, 152);
    EXPECT_EQ(layout.size.height, 10 + 46);
    EXPECT_EQ(layout.size.width, 152 - 100 + areas.text.GetWidth());
}

TEST_F(InfoCardLayoutTest, ASignedNumberShowsItsMagnitudeAndItsSignAsItsColour)
{
    const HUDColor& colors = HUDColor::Get();
    const SignedNumberText negative = FormatSignedNumberText(-2.4f, 0.5f);
    EXPECT_EQ(negative.text.View(), u"2.4");
    EXPECT_EQ(negative.colour, colors.GetNegativeColor(0.5f));
    // 12.25 is exact in binary, so this is a true tie, and it goes to the even digit.
    const SignedNumberText positive = FormatSignedNumberText(12.25f, 1.0f);
    EXPECT_EQ(positive.text.View(), u"12.2");
    EXPECT_EQ(positive.colour, colors.GetPositiveColor(1.0f));
    // A value that shows as zero takes the normal colour, even when it is slightly negative.
    const SignedNumberText nothing = FormatSignedNumberText(-0.0004f, 1.0f);
    EXPECT_EQ(nothing.text.View(), u"0.0");
    EXPECT_EQ(nothing.colour, colors.GetNormalColor(1.0f));
}

} // namespace
} // namespace Velk

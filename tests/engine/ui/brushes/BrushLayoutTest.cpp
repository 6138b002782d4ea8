/*
 * Checks how a layout read from text cuts a series of brushes out of one texture, giving the
 * states of a brush the same cell.
 */
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushLayout.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using BrushLayoutTest = EngineTest;

TEST_F(BrushLayoutTest, CutsBrushesRowByRow)
{
    BrushLayout layout;
    ASSERT_TRUE(ReadFromText("textureName \"Pips.dds\"\nstartTopLeft [ 1 , 2 ]\nwidth 3\nheight 4\n"
                             "rowItemCount 2\nhorizontalStride 10\nverticalStride 20\n",
                             layout));
    std::array<Brush, 3> brushes;
    layout.SetupBrushes(brushes);

    // With two cells per row, the third brush starts a new row: left is 1 again and top is 2 + 20
    // = 22.
    constexpr Rectangle cells[] = {{1, 2, 4, 6}, {11, 2, 14, 6}, {1, 22, 4, 26}};
    for (int index = 0; index < std::ssize(brushes); ++index)
    {
        for (const Brush::State state : EnumValues<Brush::State>())
        {
            EXPECT_EQ(brushes[index].GetStateInfo(state).pixelBox, cells[index]);
            EXPECT_EQ(brushes[index].GetStateInfo(state).GetTextureName(), u"Pips");
        }
    }

    // Zero cells per row cannot divide an index. The brushes then stay in a single row, so the
    // third lies at 1 + 2 * 10 = 21.
    layout.grid.cellsPerRow = 0;
    layout.SetupBrushes(brushes);
    EXPECT_EQ(brushes[2].GetStateInfo(Brush::State::Normal).pixelBox, (Rectangle{21, 2, 24, 6}));
}

} // namespace
} // namespace Velk

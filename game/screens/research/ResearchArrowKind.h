#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The arrow from a prerequisite's button toward the subject that needs it, by where the subject lies from it.
enum class ResearchArrowKind
{
    Invalid = -1,
    Right1,
    Right2,
    Right3,
    Right4,
    Right1Down1,
    Right1BlockDown1, ///< Into row 0 of another block, one column right.
    Down1,
    Up1Right1,
    Up1Right2,
    BlockDown1, ///< Into row 0 of another block, in the same column.
    BlockUp1,   ///< From row 0 of another block into a row below it.
    Count
};

constexpr EnumNames<ResearchArrowKind> NamesOf(ResearchArrowKind)
{
    return {"Right1", "Right2",    "Right3",    "Right4",     "Right1Down1", "Right1BlockDown1",
            "Down1",  "Up1Right1", "Up1Right2", "BlockDown1", "BlockUp1"};
}

struct GridPlace
{
    int block = 0;
    int column = 0;
    int row = 0;
};

/// The arrow from the prerequisite's place to the subject's; Invalid where no arrow fits.
ResearchArrowKind FindResearchArrowKind(const GridPlace& prerequisite, const GridPlace& subject);

} // namespace Velk

#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "game/entity/EntityList.h"

#include <array>

namespace Velk
{

/// The layout of one row of an entity in the empire window, which the window fills as it lays the row out. Only the
/// fold of the row outlives a new layout.
struct EmpireWindowInfo
{
    /// A new stamp clears everything but the fold; the same stamp again changes nothing.
    void Reset(int newRefreshKey);

    bool areChildrenVisible = true; ///< The row is unfolded.
    int refreshKey = -1;
    EntityList childRows;
    EntityList stackedEntities; ///< Stacked into this row instead of having rows of their own.
    bool isTopLevelRow = false;
    bool isStacked = false;         ///< Into another entity's row.
    std::array<Rectangle, 3> rects; ///< The first holds the entity's icon.
    int rowIndex = -1;
    int column = -1; ///< The row's indentation.
};

} // namespace Velk

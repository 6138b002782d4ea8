#pragma once

#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

/// Pictures of one size that lie in rows on a texture. All measures are in pixels.
struct CellGrid
{
    /// Cells count along the rows.
    Rectangle GetCell(int index) const;

    Point startTopLeft;
    Size cellSize;
    Size stride;
    int cellsPerRow = 0; ///< Unless it is positive, all cells lie in one row.
};

} // namespace Velk

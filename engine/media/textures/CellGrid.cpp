/*
 * Finds the pixel rectangle of a cell from its index.
 */
#include "engine/media/textures/CellGrid.h"

namespace Velk
{

Rectangle CellGrid::GetCell(int index) const
{
    const int row = cellsPerRow > 0 ? index / cellsPerRow : 0;
    // With 4 cells per row, index 6 gives row 1 and column 2.
    const int column = index - row * cellsPerRow;
    const Point offset = {ToInt(double(column) * stride.width), ToInt(double(row) * stride.height)};
    return Rectangle::FromPositionAndSize(startTopLeft, offset, cellSize);
}

} // namespace Velk

/*
 * Clears a row's layout once per refresh key, so further calls with that key keep what was filled
 * in since.
 */
#include "game/entity/EmpireWindowInfo.h"

namespace Velk
{

void EmpireWindowInfo::Reset(int newRefreshKey)
{
    if (newRefreshKey == refreshKey)
        return;

    refreshKey = newRefreshKey;
    childRows.Clear();
    stackedEntities.Clear();
    isTopLevelRow = false;
    isStacked = false;
    rects = {};
    rowIndex = -1;
    column = -1;
}

} // namespace Velk

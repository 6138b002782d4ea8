#include "game/planets/pipclouds/IPipCloud.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The column and row of the member at `index`, as the pips are dealt: up a column until it holds "maxVPips", then on
/// to the next column. With no room in a column every pip stays in the first.
Point GetPipCell(const PipCloudEmpireWindowRenderDef& renderDef, int index)
{
    if (renderDef.maxVPips <= 0)
        return {0, index};
    return {index / renderDef.maxVPips, index % renderDef.maxVPips};
}

} // namespace

void IPipCloud::Clear()
{
    entities.Clear();
    empireWindowArea = Rectangle();
}

int IPipCloud::LayoutEmpireWindowPips(const PipCloudEmpireWindowRenderDef& renderDef, Point position)
{
    int width = 0;
    if (const int count = entities.GetCount(); count > 0)
    {
        const int columns = GetPipCell(renderDef, count - 1).x + 1;
        width = renderDef.pipSize.x * std::max(renderDef.minHPips, columns) + 2 * renderDef.borderSize.x +
                renderDef.pipSpacing;
    }
    const int height = renderDef.maxVPips * renderDef.pipSize.y + 2 * renderDef.borderSize.y;
    empireWindowArea = {position.x, position.y - height, position.x + width, position.y};
    return width;
}

Rectangle IPipCloud::GetPipRectangle(const PipCloudEmpireWindowRenderDef& renderDef, Point position, int index)
{
    const Point start = position + Point{renderDef.borderSize.x, -renderDef.borderSize.y};
    const Point cell = GetPipCell(renderDef, index);
    const Point topLeft = {start.x + cell.x * renderDef.pipSize.x, start.y - (cell.y + 1) * renderDef.pipSize.y};
    return Rectangle::FromPositionAndSize(topLeft, {renderDef.pipSize.x, renderDef.pipSize.y});
}

void IPipCloud::DescribeState(Fields& fields)
{
    fields("orbitBody", ArchivableEntityPtr(orbitBody));
}

} // namespace Velk

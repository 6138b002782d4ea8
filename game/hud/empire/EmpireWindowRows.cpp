/*
 * Turns the sorted roots and their children into rows and columns, sizes the scroll bar from the
 * row count, and works out the screen rectangles. The row numbers come first, because the scroll
 * range depends on their count and the rectangles depend on the scroll position. Scroll positions
 * count def.rowScrollBarUnitHeight units to a row, not pixels, and GetRowTop converts between the
 * two. A child's place is kept in the record whose index its root reports, so the same index must
 * be used throughout for that root's children.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entity/IPlayerOwned.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

int GetChildRecordIndex(Entity& root)
{
    return root.GetIEmpireWindow()->GetChildRecordIndex();
}

/// A new group begins where the kind of child or its owner changes.
bool StartsNewGroup(Entity& previous, Entity& next)
{
    return previous.GetIEmpireWindow()->GetSortGroup() != next.GetIEmpireWindow()->GetSortGroup() ||
           GetOwnerIndex(previous) != GetOwnerIndex(next);
}

Rectangle MakeArea(int left, int top, Point size)
{
    return {left, top, left + size.x, top + size.y};
}

} // namespace

// A root without children at row 0 puts the next root at row 2, and one with a single line of
// children puts it at row 3. The returned count includes the blank row after the last root.
int EmpireWindow::AssignRows()
{
    int row = 0;
    for (Entity* root : roots)
    {
        EmpireWindowInfo& record = GetRecord(*root, 0);
        record.rowIndex = row;
        row = LayoutChildRows(record.childRows, GetChildRecordIndex(*root), row + 1);
        row += 1; // The blank row after the root's group.
    }
    return row;
}

// Returns the first row after the children. With a maxRowIconCount of 3, a group's first row holds
// its node in column 0 and three children in columns 1 to 3, while a row that carries the group on
// holds four, in columns 0 to 3.
int EmpireWindow::LayoutChildRows(EntityList& children, int recordIndex, int row)
{
    if (children.IsEmpty())
        return row;

    Entity* node = InsertRowNode(children, children.begin(), recordIndex, row);
    int column = 1;
    // A node inserted at the front is part of the same list, so the walk starts past it; without
    // one it starts at the first child, still in column 1.
    for (auto child = node ? std::next(children.begin()) : children.begin(); child != children.end();)
    {
        EmpireWindowInfo& record = GetRecord(**child, recordIndex);
        record.rowIndex = row;
        record.column = column;
        column += 1;
        if (node)
        {
            // The node also gathers the entities stacked under the child, since they have no entry
            // of their own in the list.
            EntityList& group = node->GetIEmpireWindowNode()->GetGroupedEntities();
            group.PushBack(*child);
            group.Append(record.stackedEntities);
        }

        const auto next = std::next(child);
        if (next != children.end() && StartsNewGroup(**child, **next))
        {
            row += 1;
            // The node goes in before next and the walk carries on from next, so the node is not
            // laid out as a child.
            node = InsertRowNode(children, next, recordIndex, row);
            column = 1;
        }
        else if (column > def.maxRowIconCount)
        {
            // The group goes on in a row of its own, without a node, from the first column.
            row += 1;
            column = 0;
        }
        child = next;
    }
    // Column 0 means that the last child filled its row and row has already moved on; adding one
    // more would leave an extra blank row.
    return column > 0 ? row + 1 : row;
}

Entity* EmpireWindow::InsertRowNode(EntityList& children, EntityList::Iterator before, int recordIndex, int row)
{
    Entity* node = EntitySystem::Get().GetEmpireWindowNodes().AcquireNode(&galaxy);
    if (!node)
        return nullptr;
    // Kept so that Reset can give the node back at the next build.
    rowNodes.PushBack(node);
    EmpireWindowInfo& record = GetRecord(*node, recordIndex);
    record.Reset(buildCounter);
    record.rowIndex = row;
    record.column = 0;
    children.Insert(before, node);
    return node;
}

void EmpireWindow::LayoutScrollBar(int rowCount)
{
    const Rectangle& area = GetArea();
    const int left = area.left + def.scrollBarOffsetFromLeft;
    scrollBar.SetArea({left, area.top + def.scrollBarOffsetFromTop, left + def.scrollBarWidth, area.bottom});

    const int unit = def.rowScrollBarUnitHeight;
    const int maximum = unit * rowCount;
    const int height = scrollBar.GetArea().GetHeight();
    // Only whole rows count: with a unit of 10, rows 20 high and a bar 110 high, five rows fit and
    // the page is 50. The clamp to rowCount makes the page equal the maximum when everything fits,
    // which hides the bar.
    const int fitting = def.rowHeight > 0 ? int(std::floor(float(height) / float(def.rowHeight))) : 0;
    const int page = unit * std::clamp(fitting, 0, rowCount);
    // The range keeps the position between the minimum and the maximum less the page; the move tells the callback.
    const int position = scrollBar.GetPosition();
    scrollBar.SetRange(0, maximum, page);
    scrollBar.SetPosition(position);
    scrollBar.SetVisible(maximum > page);
}

void EmpireWindow::PlaceChildWindows()
{
    const Rectangle& area = GetArea();
    optionsWindow.SetArea({area.left, area.top, area.left + def.width, area.top + def.scrollBarOffsetFromTop});
    const Point size = def.selectionWindowDef.windowSize;
    selectionWindow.SetArea(MakeArea(area.left, area.top + def.scrollBarOffsetFromTop, size));
}

// With a unit of 10, position 15 and rows 20 high, row 3 lies 1.5 rows down, an offset of 30
// pixels. Adding a half before the floor rounds to the nearest pixel.
int EmpireWindow::GetRowTop(int row) const
{
    const int unit = def.rowScrollBarUnitHeight;
    const float rows = float(unit * row - scrollBar.GetPosition()) / float(unit);
    const float offset = rows * float(def.rowHeight);
    return scrollBar.GetArea().top + def.itemOffsetFromTop + FloorToInt(float(double(offset) + 0.5));
}

bool EmpireWindow::IsRowVisible(const EmpireWindowInfo& record) const
{
    // Rows of no height, or of no scroll units, have no place on the screen.
    const int unit = def.rowScrollBarUnitHeight;
    if (record.rowIndex < 0 || unit <= 0 || def.rowHeight <= 0)
        return false;
    const int position = scrollBar.GetPosition();
    const int y = unit * record.rowIndex;
    // Rows cut by either edge must still pass, so the test is generous: with a unit of 10,
    // position 30 and page 50 it accepts rows 2 to 8.
    return position - unit <= y && y <= position + scrollBar.GetPage();
}

void EmpireWindow::PositionItems()
{
    for (Entity* root : roots)
    {
        PositionRoot(*root);
        const int recordIndex = GetChildRecordIndex(*root);
        for (Entity* child : GetRecord(*root, 0).childRows)
            PositionChild(GetRecord(*child, recordIndex));
    }
}

void EmpireWindow::PositionRoot(Entity& root)
{
    EmpireWindowInfo& record = GetRecord(root, 0);
    const int left = GetArea().left;
    const int top = GetRowTop(record.rowIndex);
    const int height = def.rowHeight;
    GetToggleArea(record) =
        MakeArea(left + def.toggleButtonIndent, top + height / 2 - def.toggleButtonSize.y / 2, def.toggleButtonSize);
    const Rectangle icon = MakeArea(left + def.parentIconIndent, top + (height - def.iconSize.y) / 2, def.iconSize);
    GetIconArea(record) = icon;
    GetTextArea(record) = MakeArea(icon.right + def.iconTextSpacing, top + (height - def.textSize.y) / 2, def.textSize);
    if (IPipCloudContainer* clouds = root.GetIPipCloudContainer())
        clouds->GetPipCloudContainer().LayoutEmpireWindow(def.pipCloudEmpireWindowRenderDef, icon.GetBottomRight());
}

void EmpireWindow::PositionChild(EmpireWindowInfo& record)
{
    const int top = GetRowTop(record.rowIndex);
    // Column 0 sits at the indent itself; with icons 20 wide and a spacing of 4, column 3 starts
    // 72 pixels to its right.
    const int left = GetArea().left + def.childIconIndent + (def.iconSize.x + def.iconIconSpacing) * record.column;
    GetIconArea(record) = MakeArea(left, top + (def.rowHeight - def.iconSize.y) / 2, def.iconSize);
}

void EmpireWindow::ScrollToEntity(Entity* entity)
{
    if (!entity || !entity->GetIEmpireWindow())
        return;
    int recordIndex = 0;
    EmpireWindowInfo* root = FindRootInfo(*entity, 0);
    if (!root)
    {
        recordIndex = 1;
        root = FindRootInfo(*entity, 1);
    }
    if (!root)
        return;

    const int top = root->rowIndex;
    int last = top;
    int target = top;
    // A folded root counts as its own row alone; an open one reaches down to its lowest child row.
    if (root->areChildrenVisible)
    {
        for (Entity* child : root->childRows)
            last = std::max(last, GetRecord(*child, recordIndex).rowIndex);
        if (root->childRows.Contains(entity))
            target = GetRecord(*entity, recordIndex).rowIndex;
    }

    const int unit = def.rowScrollBarUnitHeight;
    const int position = scrollBar.GetPosition();
    const int page = scrollBar.GetPage();
    // Nothing moves while the whole group is in view: with a unit of 10, position 20 and page 50,
    // rows 3 to 6 span 30 to 70 and fit.
    if (unit * top >= position && unit * last + unit <= position + page)
        return;
    // The root goes to the top unless that would leave the target below the page. For a root in
    // row 4, a target in row 12, a unit of 10 and a page of 50, 40 gives way to 80, which makes
    // the target the last row in view.
    int wanted = unit * top;
    if (unit * target + unit - page > wanted)
        wanted = unit * target + unit - page;
    scrollBar.SetPosition(std::clamp(wanted, scrollBar.GetMinimum(), scrollBar.GetMaximum()));
}

} // namespace Velk

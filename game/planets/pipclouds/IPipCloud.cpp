/*
 * Keeps the members of one pip cloud and turns them into two pictures: a segmented icon in the
 * main view and a block of pips in the empire window. For the icon, selection and ownership are
 * reduced to sorted shares, which then colour the lit segments. The empire window works in two
 * passes that share the stored area: layout writes it, and drawing reads it for the cursor test
 * and for the place of each pip. Drawing therefore has to follow a layout made with the same
 * render definition. Selection is read afresh from the members on each call.
 */
#include "game/planets/pipclouds/IPipCloud.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/Brush.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/pipclouds/IPipCloudDef.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "game/planets/pipclouds/PipCloudEmpireWindowRenderDef.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/units/interface/IUserInterface.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

/// The column and row of the member at `index`, as the pips are dealt: up a column until it holds "maxVPips", then on
/// to the next column. With no room in a column every pip stays in the first.
Point GetPipCell(const PipCloudEmpireWindowRenderDef& renderDef, int index)
{
    // Also guards the division and remainder below against zero.
    if (renderDef.maxVPips <= 0)
        return {0, index};
    // With four pips to a column, index 6 gives column 1, row 2, which is the third pip from the
    // bottom of the second column.
    return {index / renderDef.maxVPips, index % renderDef.maxVPips};
}

bool IsSelected(Entity& entity)
{
    // An entity without this interface counts as not selected, so a single such member keeps
    // AreAllEntitiesSelected false.
    const IUserInterface* part = entity.GetIUserInterface();
    return part && part->IsSelected();
}

bool IsOrbitBodyOrFleet(Entity& entity)
{
    return entity.Answers(EntityInterface::IOrbitBody) || entity.Answers(EntityInterface::IFleet);
}

/// An orbit body, a fleet, or none for the clouds of the hyperspace node.
constexpr EntityKind holderOfPipClouds{"holder of pip clouds", EntityInterface::Invalid, &IsOrbitBodyOrFleet};

} // namespace

void IPipCloud::Clear()
{
    entities.Clear();
    empireWindowArea = Rectangle();
}

Color EmpireWindowPipPainter::GetPipColor(PipColor /*color*/) const
{
    return NamedColor::White;
}

Color EmpireWindowPipPainter::GetEntityDisplayColor(const Entity& /*entity*/, float alpha) const
{
    return Color::FromNamedColorAlpha(NamedColor::White, alpha);
}

bool IPipCloud::AreAllEntitiesSelected() const
{
    for (Entity* member : entities)
        if (!IsSelected(*member))
            return false;
    return true;
}

IPipCloud::OwnerComposition IPipCloud::GetOwnerComposition() const
{
    int selected = 0;
    int other = 0;
    std::array<int, normalPlayerCount> byPlayer = {};
    for (Entity* member : entities)
    {
        const IPlayerOwned* owned = member->GetIPlayerOwned();
        const int owner = owned ? owned->GetPlayerIndex() : -1;
        // Selection is tested before ownership, so each member is counted exactly once and the
        // fractions add up to one, apart from rounding.
        if (IsSelected(*member))
            ++selected;
        else if (owner >= 0 && owner < normalPlayerCount)
            ++byPlayer[owner];
        else
            ++other;
    }

    OwnerComposition shares;
    // Zero for an empty cloud, but then no count is above zero and the division in the lambda is
    // never reached.
    const float total = float(entities.GetCount());
    const auto add = [&](PipCloudShare::Owner owner, int playerIndex, int count) {
        // Leaving out zero counts means that every share in the result has members. Selected,
        // other and ten players make at most twelve entries, the capacity of OwnerComposition.
        if (count > 0)
            shares.PushBack({owner, playerIndex, float(count) / total});
    };
    add(PipCloudShare::Owner::Selected, -1, selected);
    add(PipCloudShare::Owner::Other, -1, other);
    for (int player = 0; player < normalPlayerCount; ++player)
        add(PipCloudShare::Owner::Player, player, byPlayer[player]);
    // The larger shares first, equal ones in the order added: selected, other, then by player. A sort on that whole
    // order gives what a stable one would, without the buffer that a stable sort takes from the heap in every frame.
    std::ranges::sort(shares, [](const PipCloudShare& a, const PipCloudShare& b) {
        // Exact comparison works here because equal counts divided by the same total give the same
        // float. With eight members, two selected, four of player 3 and two of player 5, the order
        // is player 3 (0.5), selected (0.25), player 5 (0.25).
        if (a.fraction != b.fraction)
            return a.fraction > b.fraction;
        // Ties follow the declaration order of the Owner enumerators, so reordering those changes
        // which share comes first.
        return std::pair(a.owner, a.playerIndex) < std::pair(b.owner, b.playerIndex);
    });
    return shares;
}

void IPipCloud::AddMainViewOverlayItem(GalaxyViewCamera& camera, const Rectangle& holderIconRect, float value,
                                       float holderFade)
{
    if (entities.IsEmpty())
        return;
    const Rectangle area = definition.mainViewIconAreaOffsetFromCenter.Offset(holderIconRect.GetCenter());
    camera.AddOverlayItem(owner, area, value, 0.0f, holderFade, 0);
}

void IPipCloud::BuildMainViewIcon(MainViewIconPainter& painter, const Rectangle& area, float alpha) const
{
    const Color white = Color::FromNamedColorAlpha(NamedColor::White, alpha);
    const BrushRef& backdrop =
        painter.IsUnderCursor(owner) ? definition.mainViewOverlayUnderCursor : definition.mainViewOverlay;
    painter.AddBrushItem(backdrop.GetBrush(), area, white, false);

    const int maxCount = definition.mainViewIconMaxEntityCount;
    const PipCloudBrushInfo* segments = PipCloudBrushes::Get().FindInfo(definition.pipCloudType);
    const OwnerComposition shares = GetOwnerComposition();
    // Past this point the division by maxCount and the access to shares[0] are valid. The backdrop
    // has already been added and stays without segments.
    if (maxCount <= 0 || !segments || segments->GetSegmentCount() == 0 || shares.IsEmpty())
        return;

    const int segmentCount = segments->GetSegmentCount();
    const float fill = std::min(1.0f, float(entities.GetCount()) / float(maxCount));
    // The conversion rounds down: ten segments with 5 of 16 members give 3.125, so three are lit.
    // One member of 16 gives 0.625, which is raised to one, and that minimum also keeps the step
    // below from dividing by zero.
    const int lit = std::max(1, int(float(segmentCount) * fill));
    // A share moves on to the next once the segments since the last change stand for more than its own fraction, so a
    // share below one segment's worth is passed over.
    const float step = 1.0f / float(lit);
    float covered = 0.0f;
    int current = 0;
    for (int segment = 0; segment < lit; ++segment)
    {
        // A single lit segment would cover 1.0 at once and skip past any first share below that,
        // so it keeps the largest share instead.
        if (lit != 1)
        {
            covered += step;
            if (shares[current].fraction < covered)
            {
                // The clamp keeps the index on the last share. With four lit segments and shares
                // of 0.75 and 0.25, three segments show the first share, and the fourth, reaching
                // 1.0, moves on to the second.
                current = std::min(current + 1, shares.GetCount() - 1);
                covered = 0.0f;
            }
        }
        const Brush& brush = segments->GetSegmentBrush(segment);
        const Size offset = segments->GetSegmentOffset(segment);
        const Rectangle cell = brush.GetStateInfo(Brush::State::Normal).pixelBox;
        const Rectangle rect =
            Rectangle::FromPositionAndSize(area.GetTopLeft(), Point{offset.width, offset.height}, cell.GetSize());
        painter.AddBrushItem(&brush, rect, painter.GetPipCloudShareColor(shares[current], alpha), false);
    }
    // The unlit segments still add an item each, so the number of items from here does not depend
    // on how many are lit.
    for (int segment = lit; segment < segmentCount; ++segment)
        painter.AddEmptyItem();
}

int IPipCloud::LayoutEmpireWindowPips(const PipCloudEmpireWindowRenderDef& renderDef, Point position)
{
    int width = 0;
    if (const int count = entities.GetCount(); count > 0)
    {
        // The last member's cell gives the column count: ten members at four to a column put index
        // 9 in column 2, hence three columns. An empty cloud has no last index and keeps width 0.
        const int columns = GetPipCell(renderDef, count - 1).x + 1;
        // The spacing is added once for the whole cloud, not between pips. Three columns of 8
        // pixels, a border of 3 and a spacing of 4 give 24 + 6 + 4 = 34.
        width = renderDef.pipSize.x * std::max(renderDef.minHPips, columns) + 2 * renderDef.borderSize.x +
                renderDef.pipSpacing;
    }
    // Room for a full column, however few members there are, so clouds laid out with the same
    // definition have equal heights.
    const int height = renderDef.maxVPips * renderDef.pipSize.y + 2 * renderDef.borderSize.y;
    empireWindowArea = {position.x, position.y - height, position.x + width, position.y};
    return width;
}

Rectangle IPipCloud::GetPipRectangle(const PipCloudEmpireWindowRenderDef& renderDef, Point position, int index)
{
    const Point start = position + Point{renderDef.borderSize.x, -renderDef.borderSize.y};
    const Point cell = GetPipCell(renderDef, index);
    // The row is raised by one because the rectangle starts at its top edge while rows count
    // upwards. From position (100, 200) with a border of 3, pips of 8 by 8 and four to a column,
    // index 6 lands at (111, 173).
    const Point topLeft = {start.x + cell.x * renderDef.pipSize.x, start.y - (cell.y + 1) * renderDef.pipSize.y};
    return Rectangle::FromPositionAndSize(topLeft, {renderDef.pipSize.x, renderDef.pipSize.y});
}

void IPipCloud::DrawEmpireWindowPips(EmpireWindowPipPainter& painter, const PipCloudEmpireWindowRenderDef& renderDef,
                                     Point cursor) const
{
    if (entities.IsEmpty())
        return;
    const Rectangle& area = empireWindowArea;
    const bool isUnderCursor =
        cursor.x > area.left && cursor.x < area.right && cursor.y > area.top && cursor.y < area.bottom;
    const Color white = NamedColor::White;
    if (isUnderCursor)
        painter.AddBrushItem(renderDef.cloudBackdropCursorOver.GetBrush(), area, white,
                             EmpireWindowPipPainter::Item::Backdrop);
    else if (AreAllEntitiesSelected())
        painter.AddBrushItem(renderDef.cloudBackdropSelected.GetBrush(), area, white,
                             EmpireWindowPipPainter::Item::Backdrop);

    const Brush* pip = definition.empireWindowPipIcon.GetBrush();
    int index = 0;
    // The area's bottom-left corner is the position that the layout pass was given, so the pips
    // fall inside the area it set.
    for (Entity* member : entities)
        painter.AddBrushItem(pip, GetPipRectangle(renderDef, area.GetBottomLeft(), index++),
                             GetPipColor(painter, *member, 1.0f), EmpireWindowPipPainter::Item::Pip);
}

Color IPipCloud::GetPipColor(const EmpireWindowPipPainter& painter, Entity& entity, float alpha)
{
    using enum EmpireWindowPipPainter::PipColor;
    const IUserInterface* marks = entity.GetIUserInterface();
    std::optional<EmpireWindowPipPainter::PipColor> picked;
    // The first match wins, so a member that is both singled out and selected takes the
    // SubSelected colour.
    if (&entity == painter.GetSubSelectedEntity())
        picked = SubSelected;
    else if (marks && marks->IsSelected())
        picked = Selected;
    else if (marks && marks->IsBandBoxed())
        picked = BandBoxed;
    if (!picked)
        return painter.GetEntityDisplayColor(entity, alpha);
    const Color color = painter.GetPipColor(*picked);
    // Scales the alpha that the table colour already has rather than replacing it, so a
    // translucent colour stays translucent at full `alpha`.
    return color.WithAlpha(float(double(color.alpha) * alpha));
}

void IPipCloud::DescribeState(Fields& fields)
{
    // The key stays "orbitBody" even when the holder is a fleet, which the kind accepts as well.
    fields("orbitBody", ArchivableEntityPtr(orbitBody, holderOfPipClouds));
}

} // namespace Velk

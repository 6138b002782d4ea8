/*
 * Draws the ranks of the page's player in three groups, read from its PlayerRanking in each
 * render. Render paints the backdrop and calls RenderGroup for each group index, which picks both
 * the group's own definition and its ranking category. A single shared layout serves all groups,
 * shifted to the corner of each.
 */
#include "game/screens/players/PlayerRankingWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/player/IPlayer.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/screens/players/PlayerTabContentWindow.h"
#include "game/view/colors/HUDColor.h"

#include <cstddef>

namespace Velk
{
namespace
{

constexpr TextFormat lineFormat = {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center};

/// A line anchored at a point: its area has no size, and the text leaves it.
constexpr TextFormat pointFormat = {.noClip = true};

} // namespace

// These areas and offsets are described once and used for each group, so a change here moves the
// same part in all of them.
void PlayerRankingWindow::RankingGroupSharedDef::Describe(Fields& fields)
{
    fields("iconArea", iconArea);
    fields("nameArea", nameArea);
    fields("numberArea", numberArea);
    fields("nameFont", nameFont);
    fields("numberFont", numberFont);
    fields("subRankingTypesFont", subRankingTypesFont);
    fields("subRankingTypesStartTopLeft", subRankingTypesStartTopLeft);
    fields("subRankingTypesHeight", subRankingTypesHeight);
    fields("subRankingTypesNumberLeftOffset", subRankingTypesNumberLeftOffset);
}

void PlayerRankingWindow::RankingGroupSpecificDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("icon", icon);
    fields("titleColor", titleColor);
}

void PlayerRankingWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdrop", backdrop);
    fields("rankingGroupSharedDef", rankingGroupSharedDef);
    // The first label keeps the spelling of the files that exist.
    fields("militiaryGroupDef", groups[0]);
    // The index given to a label decides which category is drawn with that definition, so the
    // order must match the first values of PlayerRankingType.
    fields("civilianGroupDef", groups[1]);
    fields("economyGroupDef", groups[2]);
}

PlayerRankingWindow::PlayerRankingWindow(PlayerTabContentWindow& page, const Def& def)
    : PlayerPageWindow(u"PlayerRankingWindow", page, def.area), def(def)
{}

void PlayerRankingWindow::Render(Point /*cursor*/)
{
    RenderBrush(def.backdrop);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Cyan);
    for (int group = 0; group < groupCount; ++group)
        RenderGroup(group);
}

/// The group's own rank is that of the category with the group's index: military, civilian, economy.
void PlayerRankingWindow::RenderGroup(int group) const
{
    const IPlayer* player = page.GetPlayer();
    // Without a player the groups stay empty, and only what Render itself paints is seen.
    if (!player)
        return;
    const PlayerRanking& ranking = player->GetRanking();
    const PlayerRankColors colors = HUDColor::Get().GetRankColors();
    const RankingGroupSharedDef& shared = def.rankingGroupSharedDef;
    const RankingGroupSpecificDef& specific = def.groups[std::size_t(group)];
    // The cast relies on the first three values of the enumeration being the groups. Group 1, for
    // instance, takes its area and icon from groups[1] and its rank from the category of value 1.
    const PlayerRankingType category = PlayerRankingType(group);

    const Rectangle area = ToScreen(specific.area);
    // The shared areas count from this corner: with the corner at x 200, an icon area that starts
    // at 10 is painted from 210.
    const Point corner = area.GetTopLeft();
    RenderBrushInArea(specific.icon, shared.iconArea.Offset(corner));
    AddTextPaintItem(StringId(PlayerRanking::GetCategoryNameStringId(category)).GetText(),
                     shared.nameArea.Offset(corner), GetAlphaColor(specific.titleColor), shared.nameFont, lineFormat);
    AddTextPaintItem(ranking.GetRankNumberText(category), shared.numberArea.Offset(corner),
                     ranking.GetRankColor(category, GetAlpha(), colors), shared.numberFont, lineFormat);

    // With the corner at (100, 50), a start of (8, 40) and a height of 16, the lines begin at
    // (108, 90), (108, 106) and (108, 122).
    Point line = {corner.x + shared.subRankingTypesStartTopLeft.x, corner.y + shared.subRankingTypesStartTopLeft.y};
    for (const PlayerRankingType sub : PlayerRanking::GetCategoriesOfGroup(category))
    {
        AddTextPaintItem(StringId(PlayerRanking::GetCategoryNameStringId(sub)).GetText(),
                         {line.x, line.y, line.x, line.y}, GetAlphaColor(), shared.subRankingTypesFont, pointFormat);
        // Measured from the start of the line, not from the end of the name, so the ranks form a
        // column however long the names are. A line at x 108 with an offset of 120 has its rank at
        // 228.
        const int numberX = line.x + shared.subRankingTypesNumberLeftOffset;
        AddTextPaintItem(ranking.GetRankNumberText(sub), {numberX, line.y, numberX, line.y},
                         ranking.GetRankColor(sub, GetAlpha(), colors), shared.subRankingTypesFont, pointFormat);
        // Moves on only after both texts are added, since the name and its rank share one height.
        line.y += shared.subRankingTypesHeight;
    }
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(area, NamedColor::Yellow);
    painter.OutlineArea(shared.nameArea.Offset(corner), NamedColor::Red);
    painter.OutlineArea(shared.numberArea.Offset(corner), NamedColor::Red);
}

} // namespace Velk

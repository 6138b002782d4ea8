/*
 * Shows figures about the sub-selected entity, or the local player's ranks when nothing is
 * sub-selected, and builds an info card for the figure under the cursor. Drawing starts afresh
 * each frame: CollectShownItems picks the items and their coloured values from the game, and
 * DrawItem lays each out at its type's area. Hovering runs separately: OnCursorQuery repeats the
 * same showing conditions, stores its result in hoveredType and offers this window as the card's
 * subject. BuildInfoCard then reads hoveredType and the current selection, so the card's content
 * depends on the last cursor query. A change to when an item appears has to be made both where
 * items are collected and where they are hovered.
 */
#include "game/hud/bottombar/BottomEntityInfoWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/abilities/CanUseAbilityStatus.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/PlanetDetailsCard.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/units/combat/IDamage.h"
#include "game/view/colors/HUDColor.h"

#include <array>
#include <cmath>

namespace Velk
{
namespace
{

using enum BottomEntityInfoWindow::InfoType;

// The one string through which DrawItem runs every item's values, whether an item carries a single
// figure, such as allegiance, or a current and a maximum, such as hull.
constexpr StringView itemStringId = u"IDSBottomEntityInfoWindowInfo";

/// The composite ranking category that each ranking item and card shows, by group 0 to 2.
constexpr std::array<PlayerRankingType, 3> rankingGroups = {PlayerRankingType::Military, PlayerRankingType::Civilian,
                                                            PlayerRankingType::Economy};

StringView GetText(StringView stringId)
{
    return StringSystem::Get().GetString(stringId);
}

// Null both when no Selection exists and when it holds no sub-selected entity; callers treat the
// two alike and fall back to the rankings.
Entity* GetSubSelectedEntity()
{
    const Selection* selection = Selection::Find();
    return selection ? selection->GetSubSelectedEntity() : nullptr;
}

// The player whose view this window takes. Null when there is no active player or its entity has
// no player interface, so each caller checks before use.
const IPlayer* GetLocalPlayer(const PlayerSystem& players)
{
    Entity* player = players.GetActivePlayer();
    return player ? player->GetIPlayer() : nullptr;
}

// Wraps finished text and its colour as one value of an item or card row. The colour already
// carries its alpha, so the alpha must be applied by whoever picks the colour.
InfoCardStringInfo MakeTextItem(StringView text, const Color& colour)
{
    InfoCardStringInfo item;
    item.InitFromText(text, colour);
    return item;
}

// Rounds down, so a pool never reads as full before it is: 99.9 of 100 points shows as 99.
InfoCardStringInfo MakeWholeItem(float value, const Color& colour)
{
    return MakeTextItem(FormatNumber(NumberStyle::Floor, value), colour);
}

/// The share of a maximum, 0 for a maximum of nothing.
float GetFraction(float value, float maximum)
{
    // The test also keeps a zero maximum from being divided by. With 150 of 200 points the result
    // is 0.75, which the callers use to choose a colour.
    return maximum > 0.0f ? value / maximum : 0.0f;
}

// The number and its colour are both looked up by the same category. Alpha is a parameter because
// window items use the window's alpha while card rows use the layout's.
InfoCardStringInfo MakeRankItem(const PlayerRanking& ranking, PlayerRankingType category, float alpha)
{
    return MakeTextItem(ranking.GetRankNumberText(category),
                        ranking.GetRankColor(category, alpha, HUDColor::Get().GetRankColors()));
}

/// The allegiance is shown whole at its maximum and with two decimals below or above it.
InfoCardStringInfo MakeAllegianceItem(float value, bool isWhole, const Color& colour)
{
    // The caller decides what counts as whole, so that two rows standing together can share one
    // precision.
    const NumberDisplayType type = isWhole ? NumberDisplayType::Percent : NumberDisplayType::PercentTwoDecimals;
    return MakeTextItem(FormatNumberByDisplayType(type, value), colour);
}

} // namespace

std::string_view BottomEntityInfoWindow::GetInfoTypeName(InfoType type)
{
    // The check comes first so that a value outside the enumeration yields an empty name.
    return IsValid(type) ? EnumName(type) : std::string_view();
}

BottomEntityInfoWindow::BottomEntityInfoWindow(const PlayerSystem& players)
    : ScreenWindow(u"BottomEntityInfoWindow"), players(players)
{}

void BottomEntityInfoWindow::Describe(Fields& fields)
{
    // The base class describes its own fields before this window adds its areas and icons. Each
    // quoted name is part of the described data's format, so renaming one affects more than this
    // code.
    ScreenWindow::Describe(fields);
    fields("iconArea", iconArea);
    fields("textArea", textArea);
    fields.Keyed("%s", typeAreas);
    fields("entityInfoInfoCardIcon", brushes.entityInfoInfoCardIcon);
    fields("planetAllegianceIcon", brushes.planetAllegianceIcon);
    fields("planetBonusIcon", brushes.planetBonusIcon);
    fields("planetHealthIcon", brushes.planetHealthIcon);
    fields("hullIcon", brushes.hullIcon);
    fields("shieldIcon", brushes.shieldIcon);
    fields("antiMatterIcon", brushes.antiMatterIcon);
    fields("militaryPlayerRankingSmallIcon", brushes.militaryPlayerRankingSmallIcon);
    fields("militaryPlayerRankingLargeIcon", brushes.militaryPlayerRankingLargeIcon);
    fields("civilianPlayerRankingSmallIcon", brushes.civilianPlayerRankingSmallIcon);
    fields("civilianPlayerRankingLargeIcon", brushes.civilianPlayerRankingLargeIcon);
    fields("economyPlayerRankingSmallIcon", brushes.economyPlayerRankingSmallIcon);
    fields("economyPlayerRankingLargeIcon", brushes.economyPlayerRankingLargeIcon);
}

// Type areas are kept relative to the window's corner and moved to its present place on each call,
// so they follow the window. With the window at 100, 600 and a type area at 20, 10, the result
// starts at 120, 610. Drawing and hover tests both go through here and so agree.
Rectangle BottomEntityInfoWindow::GetTypeArea(InfoType type) const
{
    // An invalid type must not reach the indexing below; it gets a default rectangle instead.
    if (!IsValid(type))
        return {};
    const Rectangle& area = GetArea();
    return typeAreas[type].Offset({area.left, area.top});
}

// Decides for drawing, hovering and cards alike whether planet figures may be shown. The planet
// has to be colonizable and detected by the local player, so an undetected planet gives none of
// its figures away. A true result also guarantees a sub-selected entity with a planet interface,
// which callers rely on when they dereference it.
bool BottomEntityInfoWindow::IsPlanetInfoShown() const
{
    Entity* entity = GetSubSelectedEntity();
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    const IPlayer* localPlayer = GetLocalPlayer(players);
    return planet && planet->GetDefinition().isColonizable && localPlayer && localPlayer->IsEntityDetected(*entity);
}

// Having damage data is not enough: an entity whose maximum is zero has no shield figure.
// AddShipItems applies the same limit when it collects the items.
bool BottomEntityInfoWindow::IsShieldInfoShown() const
{
    Entity* entity = GetSubSelectedEntity();
    const IDamage* damage = entity ? entity->GetIDamage() : nullptr;
    return damage && damage->GetMaxShieldPoints() > 0.0f;
}

// The items.

BottomEntityInfoWindow::Items BottomEntityInfoWindow::CollectShownItems() const
{
    Items items;
    Entity* entity = GetSubSelectedEntity();
    // This test stands apart from the next one, so a planet that also has damage data or an
    // antimatter pool gets both sets of items. Rankings depend on there being no entity at all; a
    // selected entity without any figures does not bring them up.
    if (entity && IsPlanetInfoShown())
        AddPlanetItems(items, *entity);
    if (entity)
        AddShipItems(items, *entity);
    else
        AddRankingItems(items);
    return items;
}

void BottomEntityInfoWindow::AddPlanetItems(Items& items, Entity& entity) const
{
    // Dereferenced unchecked, as the caller has already passed IsPlanetInfoShown for this same
    // entity.
    const IPlanet& planet = *entity.GetIPlanet();
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();

    // The allegiance serves both as the printed percentage and, unchanged, as the fraction that
    // picks the colour: 0.5 prints as 50 percent in the colour of a half-full hull.
    const float allegiance = planet.GetAllegiance();
    items.PushBack(
        {PlanetAllegiance,
         brushes.planetAllegianceIcon.GetBrush(),
         {MakeTextItem(FormatNumber(NumberStyle::Percent, allegiance), colors.GetHullColor(allegiance, alpha))}});

    // Progress on the artifact path is asked for by player index, so the figure is the local
    // player's own and not a property of the planet alone.
    const int localIndex = players.GetActivePlayerIndex();
    const float explored =
        planet.GetUpgrade().GetPath(PlanetUpgradePathType::ArtifactLevel).GetLevelPercForPlayer(localIndex);
    items.PushBack(
        {PlanetBonus,
         brushes.planetBonusIcon.GetBrush(),
         {MakeTextItem(FormatNumber(NumberStyle::Percent, explored), colors.GetHullColor(explored, alpha))}});

    // The figure is in points while its colour goes by the health share. The maximum follows as a
    // second value in the normal colour, since it has no state to signal.
    const float health = planet.GetHealth();
    items.PushBack({PlanetHealth,
                    brushes.planetHealthIcon.GetBrush(),
                    {MakeWholeItem(health, colors.GetHullColor(planet.GetHealthPerc(), alpha)),
                     MakeWholeItem(planet.GetMaxHealth(), colors.GetNormalColor(alpha))}});
}

void BottomEntityInfoWindow::AddShipItems(Items& items, Entity& entity) const
{
    const HUDColor& colors = HUDColor::Get();
    const float alpha = GetAlpha();
    const Color normal = colors.GetNormalColor(alpha);
    // Damage data and antimatter are tested independently, so an entity may contribute either,
    // both or neither. Hull appears whenever there is damage data; shields and antimatter also
    // need a maximum above zero.
    if (const IDamage* damage = entity.GetIDamage())
    {
        const float hull = damage->GetCurrentHullPoints();
        const float maxHull = damage->GetMaxHullPoints();
        items.PushBack({ShipHull,
                        brushes.hullIcon.GetBrush(),
                        {MakeWholeItem(hull, colors.GetHullColor(GetFraction(hull, maxHull), alpha)),
                         MakeWholeItem(maxHull, normal)}});
        const float shields = damage->GetCurrentShieldPoints();
        const float maxShields = damage->GetMaxShieldPoints();
        if (maxShields > 0.0f)
            items.PushBack({ShipShield,
                            brushes.shieldIcon.GetBrush(),
                            {MakeWholeItem(shields, colors.GetShieldsColor(GetFraction(shields, maxShields), alpha)),
                             MakeWholeItem(maxShields, normal)}});
    }
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    if (pool && pool->GetMaxAntiMatter() > 0.0f)
    {
        const float antiMatter = pool->GetAntiMatter();
        const float maxAntiMatter = pool->GetMaxAntiMatter();
        items.PushBack(
            {ShipAntimatter,
             brushes.antiMatterIcon.GetBrush(),
             {MakeWholeItem(antiMatter, colors.GetAntiMatterColor(GetFraction(antiMatter, maxAntiMatter), alpha)),
              MakeWholeItem(maxAntiMatter, normal)}});
    }
}

void BottomEntityInfoWindow::AddRankingItems(Items& items) const
{
    const IPlayer* localPlayer = GetLocalPlayer(players);
    if (!localPlayer)
        return;
    // The order must match rankingGroups, because one index picks both the icon and the category.
    const std::array<const BrushRef*, 3> icons = {&brushes.militaryPlayerRankingSmallIcon,
                                                  &brushes.civilianPlayerRankingSmallIcon,
                                                  &brushes.economyPlayerRankingSmallIcon};
    // The item type is computed by adding the group to MilitaryPlayerRanking, which requires the
    // three ranking types to be consecutive in the enumeration and in the order military,
    // civilian, economy. Group 2, for example, has to land on EconomyPlayerRanking. Reordering the
    // enumeration would put figures in the wrong areas.
    for (int group = 0; group < int(rankingGroups.size()); ++group)
        items.PushBack({InfoType(int(MilitaryPlayerRanking) + group),
                        icons[group]->GetBrush(),
                        {MakeRankItem(localPlayer->GetRanking(), rankingGroups[group], GetAlpha())}});
}

// Drawing and hovering.

void BottomEntityInfoWindow::Render(Point /*cursor*/)
{
    // The fonts and layout values come from the detailed card window's definition, so without that
    // window nothing is drawn here, not even the outline.
    const InfoCardDef* def = DetailedInfoCardWindow::Find() ? &DetailedInfoCardWindow::Get().GetDef() : nullptr;
    if (!def)
        return;
    // Cached markup is made from loaded strings. When the load count moves, those lines are
    // dropped before any item is drawn, so text from the earlier load does not linger.
    const int loadCount = StringSystem::Get().GetLoadCount();
    if (loadCount != markupLoadCount)
    {
        markup.Clear();
        markupLoadCount = loadCount;
    }
    const InfoCardEnvironment environment{*def, players};
    for (const Item& item : CollectShownItems())
        DrawItem(environment, item);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

void BottomEntityInfoWindow::DrawItem(const InfoCardEnvironment& environment, const Item& item)
{
    WindowPainter& painter = WindowPainter::Get();
    const Rectangle typeArea = GetTypeArea(item.type);
    const Point corner = {typeArea.left, typeArea.top};
    // Icon and text areas are relative to the item's own corner, so a single pair of rectangles
    // serves all item types.
    const Rectangle icon = iconArea.Offset(corner);
    const Rectangle text = textArea.Offset(corner);
    const float alpha = GetAlpha();
    // A missing brush skips only the icon; the figures are still laid out in their usual place.
    if (item.icon)
        painter.PaintBrushItem({.brush = item.icon,
                                .area = icon,
                                .color = Color(NamedColor::White).WithAlpha(alpha),
                                .mode = BrushDrawMode::StretchBoth});

    // The figures in their own colours, left to right from the text area's corner, as a card's row lays them.
    const FontId font = environment.def.fontDefault;
    InfoCardMarkupCache::Lines& lines = markup.GetLines(itemStringId, Color(NamedColor::White), item.values);
    Point topLeft = {text.left, text.top};
    int x = 0;
    for (InfoCardMarkupCache::LineInfo& line : lines)
    {
        // Two positions advance together: topLeft.x is where the piece is drawn, while x counts
        // from the text area's left edge and is what the measurement takes. With the text area at
        // 120 and a first piece 30 wide, the second is measured at 30 and drawn at 150. Each piece
        // takes its measured width but the full height of the text area.
        const Size size = line.item.GetSize(environment, font, x);
        line.item.Draw(environment, Rectangle::FromPositionAndSize(topLeft, {size.width, text.GetHeight()}), font,
                       alpha);
        topLeft.x += size.width;
        x += size.width;
    }
    painter.OutlineArea(icon, NamedColor::Yellow);
    painter.OutlineArea(text, NamedColor::Orange);
}

bool BottomEntityInfoWindow::OnCursorQuery(Point point)
{
    // Cleared on each query, so leaving an item does not keep the earlier type. BuildInfoCard adds
    // nothing for Invalid.
    hoveredType = Invalid;
    const auto hovers = [&](InfoType type) { return GetTypeArea(type).Contains(point); };

    // Planet and ranking items share their places, so the first of each that holds the cursor stands.
    const bool isPlanetShown = IsPlanetInfoShown();
    Entity* entity = GetSubSelectedEntity();
    if (isPlanetShown)
    {
        for (InfoType type : {PlanetAllegiance, PlanetBonus, PlanetHealth})
        {
            if (hovers(type))
            {
                hoveredType = type;
                break;
            }
        }
    }
    const IDamage* damage = entity ? entity->GetIDamage() : nullptr;
    const IAntiMatterPool* pool = entity ? entity->GetIAntiMatterPool() : nullptr;
    // These tests do not stop at a hit. Should areas overlap, a later one replaces an earlier one,
    // so antimatter wins over shield, shield over hull, and any of them over a planet item found
    // above.
    if (damage && hovers(ShipHull))
        hoveredType = ShipHull;
    if (IsShieldInfoShown() && hovers(ShipShield))
        hoveredType = ShipShield;
    if (pool && pool->GetMaxAntiMatter() > 0.0f && hovers(ShipAntimatter))
        hoveredType = ShipAntimatter;
    // Mirrors the collecting side: ranks can be hovered only when nothing is sub-selected and a
    // local player exists, which is when they are drawn.
    if (!entity && GetLocalPlayer(players))
    {
        for (InfoType type : {MilitaryPlayerRanking, CivilianPlayerRanking, EconomyPlayerRanking})
        {
            if (hovers(type))
            {
                hoveredType = type;
                break;
            }
        }
    }

    if (hoveredType != Invalid)
    {
        // The subject refers to this window rather than to the entity, so the card's content comes
        // from the window's state at the time it is built. Without a card window the hovered type
        // is still recorded.
        if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
            card->Show(InitContextCallbackInfoCardSubject(*this));
    }
    // The answer is the same whether or not an item was hit.
    return true;
}

// The cards.

void BottomEntityInfoWindow::BuildInfoCard(InfoCardLayout& layout)
{
    switch (hoveredType)
    {
    // Hull, shield and planet health have a title alone; the other types have builders that add
    // rows beneath it.
    case ShipHull:
        AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNameShipHull"), layout,
                         brushes.hullIcon.GetBrush());
        break;
    case ShipShield:
        AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNameShipShield"), layout,
                         brushes.shieldIcon.GetBrush());
        break;
    case ShipAntimatter:
        BuildAntiMatterCard(layout);
        break;
    case MilitaryPlayerRanking:
        // The number is the index into rankingGroups and must name the same ranking as the case
        // label. Cards use the large icons, the window's items the small ones.
        BuildRankingCard(layout, 0, brushes.militaryPlayerRankingLargeIcon.GetBrush());
        break;
    case CivilianPlayerRanking:
        BuildRankingCard(layout, 1, brushes.civilianPlayerRankingLargeIcon.GetBrush());
        break;
    case EconomyPlayerRanking:
        BuildRankingCard(layout, 2, brushes.economyPlayerRankingLargeIcon.GetBrush());
        break;
    case PlanetAllegiance:
        BuildAllegianceCard(layout);
        break;
    case PlanetBonus:
        BuildPlanetBonusCard(layout);
        break;
    case PlanetHealth:
        AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNamePlanetHealth"), layout,
                         brushes.planetHealthIcon.GetBrush());
        break;
    // Returns before the closing gap, so a card for no type stays entirely empty.
    default:
        return;
    }
    layout.AddCategoryGap();
}

void BottomEntityInfoWindow::BuildAntiMatterCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNameShipAntiMatter"), layout,
                     brushes.antiMatterIcon.GetBrush());
    // The selection is looked up again instead of being remembered from the hover, so it may have
    // changed or gone since. In that case the card keeps its title and gets no rows.
    Entity* entity = GetSubSelectedEntity();
    const IAbilityContainer* abilities = entity ? entity->GetIAbilityContainer() : nullptr;
    const IAntiMatterPool* pool = entity ? entity->GetIAntiMatterPool() : nullptr;
    if (!abilities || !pool)
        return;

    // Each ability that waits for antimatter, with the seconds until the pool holds its cost.
    const float rate = pool->GetAntiMatterRestoreRate();
    for (Entity* abilityEntity : abilities->GetAbilities())
    {
        const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
        // Abilities that are ready, or held back for some other reason than antimatter, are left
        // out.
        if (!ability || ability->GetCanUseStatus(false, nullptr, true) != CanUseAbilityStatus::NotEnoughAntiMatter)
            continue;
        // A cost of 100 with 40 in the pool lacks 60; at a rate of 2.5 that takes 24 seconds. The
        // division is made only for a positive rate.
        const float lacking = ability->GetAntiMatterCost(true) - pool->GetAntiMatter();
        const float seconds = rate > 0.0f ? lacking / rate : 0.0f;
        AddInfoCardStringRowWithTwoValues(
            u"IDSBottomEntityInfoWindowInfoCardAbilityStatus",
            MakeTextItem(GetEntityDisplayName(abilityEntity), GetInfoCardNormalColor(layout)),
            MakeTextItem(FormatNumber(NumberStyle::Nearest, seconds), GetInfoCardNegativeColor(layout)), layout);
    }
}

// The group must be 0 to 2, as it indexes rankingGroups unchecked. The title needs no player and
// is added first; the ranks follow only if there is one.
void BottomEntityInfoWindow::BuildRankingCard(InfoCardLayout& layout, int group, const Brush* icon) const
{
    const PlayerRankingType composite = rankingGroups[group];
    const TempString title = FormatTempString(GetText(u"IDSPlayerRankingNameHeaderFormat"),
                                              GetText(PlayerRanking::GetCategoryNameStringId(composite)));
    AddInfoCardTitle(title, layout, icon);
    const IPlayer* localPlayer = GetLocalPlayer(players);
    if (!localPlayer)
        return;

    const PlayerRanking& ranking = localPlayer->GetRanking();
    const auto addRow = [&](PlayerRankingType category, StringView nameStringId) {
        AddInfoCardStringRowWithTwoValues(u"IDSPlayerRankingString",
                                          MakeTextItem(GetText(nameStringId), GetInfoCardNormalColor(layout)),
                                          MakeRankItem(ranking, category, layout.alpha), layout);
    };
    // The combined rank leads and is set apart by a gap from the categories that belong to its
    // group.
    addRow(composite, u"IDSPlayerRankingNameCombined");
    layout.AddCategoryGap();
    for (PlayerRankingType category : PlayerRanking::GetCategoriesOfGroup(composite))
        addRow(category, PlayerRanking::GetCategoryNameStringId(category));
}

void BottomEntityInfoWindow::BuildAllegianceCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNamePlanetAllegiance"), layout,
                     brushes.planetAllegianceIcon.GetBrush());
    Entity* entity = GetSubSelectedEntity();
    const IPlayer* localPlayer = GetLocalPlayer(players);
    // The last test covers what the first two do not: that the entity is a planet the player may
    // see. It is what permits the unchecked dereference of the planet interface below.
    if (!entity || !localPlayer || !IsPlanetInfoShown())
        return;
    const IPlanet& planet = *entity->GetIPlanet();

    // The distance is counted in jumps for the local player. Without a home planet a single
    // coloured line replaces the row, so this part of the card is never blank.
    if (Entity* home = localPlayer->GetHomePlanet())
    {
        const int jumps = planet.CalcJumpDistance(home, players.GetActivePlayerIndex(), *entity);
        AddInfoCardStringRow(u"IDSBottomEntityInfoWindowInfoCardHomePlanetDistance",
                             MakeTextItem(IntToString(jumps), GetInfoCardHighlightColor(layout)), layout);
    }
    else
        AddInfoCardStringRowInColor(u"IDSBottomEntityInfoWindowInfoCardNoHomePlanet", GetInfoCardNegativeColor(layout),
                                    layout);
    layout.AddCategoryGap();

    const float maximum = planet.GetMaxAllegiance(players);
    const float allegiance = planet.GetAllegiance();
    // One flag sets the precision of both rows. At a maximum of 0.8 reached exactly, both read as
    // whole percentages; at 0.7525 they show 80.00 and 75.25, so the remaining distance can be
    // read off. The comparison is exact, so even a tiny difference selects the decimals.
    const bool isWhole = allegiance == maximum;
    AddInfoCardStringRow(u"IDSBottomEntityInfoWindowInfoCardMaxAllegiance",
                         MakeAllegianceItem(maximum, isWhole, GetInfoCardHighlightColor(layout)), layout);
    AddInfoCardStringRow(
        u"IDSBottomEntityInfoWindowInfoCardCurrentAllegiance",
        MakeAllegianceItem(allegiance, isWhole, HUDColor::Get().GetHullColor(allegiance, layout.alpha)), layout);

    const float rate = planet.GetAllegianceRate();
    const HUDColor& colors = HUDColor::Get();
    // The row prints the rate without its sign, so colour alone tells growth from decline: -0.005
    // reads 0.50 percent in the negative colour. A rate of exactly zero gets a third, neutral
    // colour.
    const Color rateColour = rate > 0.0f   ? colors.GetPositiveColor(layout.alpha)
                             : rate < 0.0f ? colors.GetNegativeColor(layout.alpha)
                                           : colors.GetSubValueColor(layout.alpha);
    AddInfoCardStringRow(u"IDSBottomEntityInfoWindowInfoCardAllegianceRate",
                         MakeTextItem(FormatNumber(NumberStyle::PercentTwoDecimals, std::abs(rate)), rateColour),
                         layout);
    layout.AddCategoryGap();

    // Income follows allegiance: below full, the missing share is lost; at or above it the surplus is gained.
    const bool isLosing = allegiance < 1.0f;
    // An allegiance of 0.8 gives a loss of 20 percent and 1.25 a gain of 25 percent. Exactly 1
    // counts as a gain of zero. The share is therefore never negative, and the choice of string
    // and colour carries the direction.
    const float share = isLosing ? 1.0f - allegiance : allegiance - 1.0f;
    // Tax and extractor income show the same share, so one item is made and used in both rows.
    const InfoCardStringInfo shareItem =
        MakeTextItem(FormatNumber(NumberStyle::Percent, share),
                     isLosing ? GetInfoCardNegativeColor(layout) : GetInfoCardPositiveColor(layout));
    AddInfoCardStringRow(isLosing ? u"IDSBottomEntityInfoWindowInfoCardTaxIncomeLostToAllegiance"
                                  : u"IDSBottomEntityInfoWindowInfoCardTaxIncomeGainedFromAllegiance",
                         shareItem, layout);
    AddInfoCardStringRow(isLosing ? u"IDSBottomEntityInfoWindowInfoCardExtractorIncomeLostToAllegiance"
                                  : u"IDSBottomEntityInfoWindowInfoCardExtractorIncomeGainedFromAllegiance",
                         shareItem, layout);
    layout.AddCategoryGap();
}

void BottomEntityInfoWindow::BuildPlanetBonusCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(GetText(u"IDSBottomEntityInfoWindowInfoCardNamePlanetBonus"), layout,
                     brushes.planetBonusIcon.GetBrush());
    Entity* entity = GetSubSelectedEntity();
    if (!entity || !IsPlanetInfoShown())
        return;
    // Carries the layout's alpha, not the window's, so the lines fade with the card they stand in.
    const PlanetInfoCardContext context{layout, *entity, layout.alpha};
    AddPlanetBonusLines(context, true);
    AddPlanetArtifactLines(context);
}

} // namespace Velk

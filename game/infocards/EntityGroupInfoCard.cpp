/*
 * Writes an entity group's items into a card layout as rows, and a header that tells whose they
 * are and what they are. For each item that passes the filters, BuildEntityGroupInfoCard gathers a
 * name, up to two values and an icon, and hands them to one of two row functions, depending on
 * whether the item holds an entity or a counted definition. The header makes one pass over the
 * items for ownership and another for content. Values are handed over as arrays in a fixed order,
 * so an unused one is filled with an empty item, not dropped.
 */
#include "game/infocards/EntityGroupInfoCard.h"

#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/player/EntityGroup.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/view/colors/HUDColor.h"

#include <array>

namespace Velk
{
namespace
{

constexpr StringView itemWithoutCountId = u"IDS_ENTITYGROUPINFOCARD_ITEMWITHOUTCOUNT";
constexpr StringView itemWithCountId = u"IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT";
constexpr StringView exceededId = u"IDS_ENTITYGROUPINFOCARD_EXCEEDEDMAXITEMCOUNT";
constexpr StringView headerId = u"IDS_ENTITYGROUPINFOCARD_HEADER";
constexpr StringView alliedId = u"IDS_ENTITYGROUPINFOCARD_OWNERSHIPPARAM_ALLIED";
constexpr StringView enemyId = u"IDS_ENTITYGROUPINFOCARD_OWNERSHIPPARAM_ENEMY";
constexpr StringView modulesId = u"IDS_ENTITYGROUPINFOCARD_CONTENTPARAM_PLANETMODULES";
constexpr StringView planetsId = u"IDS_ENTITYGROUPINFOCARD_CONTENTPARAM_PLANETS";
constexpr StringView shipsId = u"IDS_ENTITYGROUPINFOCARD_CONTENTPARAM_SHIPS";

const Color transparent = {0.0f, 0.0f, 0.0f, 0.0f};

/// The item's owner, or -1 for an index that names no player of this game, as a saved group may hold.
int GetShownOwnerIndex(const PlayerSystem& players, const EntityGroupItem& item)
{
    return players.FindPlayer(item.playerIndex) ? item.playerIndex : -1;
}

// The contents of the two value columns. MakeItemValues fills both even if it has nothing to show
// in them, so a row has the same number of values for each kind.
struct ItemValues
{
    InfoCardStringInfo first;
    InfoCardStringInfo second;
};

ItemValues MakeItemValues(const EntityGroupItem& item, EntityGroupValueKind kind, float alpha)
{
    ItemValues values{MakeInfoCardTextItem({}, transparent), MakeInfoCardTextItem({}, transparent)};
    const HUDColor& colors = HUDColor::Get();
    const Color negative = colors.GetNegativeColor(alpha);
    switch (kind)
    {
    case EntityGroupValueKind::None:
        break;
    case EntityGroupValueKind::ShipSlots:
        values.first = MakeInfoCardNumberItem("%.0f", item.shipSlots, negative);
        break;
    case EntityGroupValueKind::Count:
        values.first = MakeInfoCardNumberItem("%d", item.count, negative);
        break;
    case EntityGroupValueKind::CivilianModuleSlots:
        values.first = MakeInfoCardNumberItem("%.0f", item.civilianModuleSlots, negative);
        break;
    case EntityGroupValueKind::TacticalModuleSlots:
        values.first = MakeInfoCardNumberItem("%.0f", item.tacticalModuleSlots, negative);
        break;
    case EntityGroupValueKind::HullAndShields:
        // Without a positive maximum hull both columns stay empty, so the shield is shown only
        // next to a hull value. The guards also keep the divisions from a zero divisor. A hull of
        // 150 out of 600 gives 0.25, shown as "25%" and coloured by that same fraction.
        if (item.maxHull > 0.0f)
        {
            const float hull = float(double(item.hull) / item.maxHull);
            values.first = MakeInfoCardPercentItem(hull, colors.GetHullColor(hull, alpha));
            if (item.maxShield > 0.0f)
            {
                const float shield = float(double(item.shield) / item.maxShield);
                values.second = MakeInfoCardPercentItem(shield, colors.GetShieldsColor(shield, alpha));
            }
        }
        break;
    }
    return values;
}

InfoCardStringInfo MakeIconItem(const InfoCardLayout& card, const Brush* brush)
{
    InfoCardStringInfo icon;
    icon.InitIcon(card.environment, brush);
    return icon;
}

const Brush* FindItemIcon(const EntityGroupItem& item)
{
    // The icon is looked up with player index -1, not with the local player as in FindContentId.
    // An unresolved definition, or one without a HUD, gives a null brush.
    Entity* prototype = EntitySystem::Get().ResolveDefName(item.defType, -1);
    const IHUD* hud = prototype ? prototype->GetIHUD() : nullptr;
    return hud ? hud->GetInfoCardIcon() : nullptr;
}

/// Whose the items are: one player's name, the allied or the enemy word, or nothing for a mix.
InfoCardStringInfo MakeOwnershipItem(const EntityGroupInfoCardContext& context)
{
    const PlayerSystem& players = context.card.environment.players;
    Entity* local = players.GetActivePlayer();
    int candidate = -1;
    bool hasOneOwner = false;
    // Both flags start true and are cleared by the first item that contradicts them, so an empty
    // group would end as all allied. AddEntityGroupInfoCardHeader returns early for such a group.
    bool isAllAllied = true;
    bool isAllEnemy = true;
    for (const EntityGroupItem& item : context.group.items)
    {
        const int owner = GetShownOwnerIndex(players, item);
        if (candidate == -1)
        {
            candidate = owner;
            hasOneOwner = true;
        }
        if (owner != candidate)
            hasOneOwner = false;
        // With no local player, or for an item without an owner, nothing counts as at peace. The
        // test for -1 also keeps that index from reaching the alliance.
        const bool isAtPeace = local && owner != -1 && local->GetIPlayer()->GetAlliance().IsAtPeaceWith(owner);
        if (owner == players.GetActivePlayerIndex() || !isAtPeace)
            isAllAllied = false;
        if (owner == -1 || isAtPeace)
            isAllEnemy = false;
    }
    const HUDColor& colors = HUDColor::Get();
    // When no item has a known owner, candidate is still -1 although hasOneOwner is true, so the
    // second test is needed. Such a group has cleared both flags too and ends with the empty item.
    if (hasOneOwner && candidate != -1)
    {
        Entity* owner = players.FindPlayer(candidate);
        return MakeInfoCardTextItem(owner ? owner->GetIPlayer()->GetName() : StringView(),
                                    colors.GetPlayerDisplayColor(players, candidate, context.alpha));
    }
    // One owner is tested first, so a group of a single ally shows that player's name. Items of
    // two different allies show the allied word, and items of one ally and one enemy show nothing.
    if (isAllAllied)
        return MakeInfoCardStringIdItem(alliedId, colors.GetMaxAllianceFriendlyColor(context.alpha));
    if (isAllEnemy)
        return MakeInfoCardStringIdItem(enemyId, colors.GetMaxAllianceEnemyColor(context.alpha));
    return MakeInfoCardTextItem({}, transparent);
}

StringView FindContentId(const EntityGroupInfoCardContext& context)
{
    const int localIndex = context.card.environment.players.GetActivePlayerIndex();
    // Each flag holds until an item fails it. An unresolved definition clears both, which leaves
    // the ships text, as does a group that mixes modules and planets.
    bool isOnlyModules = true;
    bool isOnlyPlanets = true;
    for (const EntityGroupItem& item : context.group.items)
    {
        Entity* prototype = EntitySystem::Get().ResolveDefName(item.defType, localIndex);
        isOnlyModules = isOnlyModules && prototype && prototype->GetIPlanetModule();
        isOnlyPlanets = isOnlyPlanets && prototype && prototype->GetIPlanet();
    }
    if (isOnlyModules)
        return modulesId;
    return isOnlyPlanets ? planetsId : shipsId;
}

} // namespace

Color GetEntityGroupItemDisplayColor(const InfoCardLayout& card, const EntityGroupItem& item, bool usePlayerColors,
                                     float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    if (usePlayerColors && !item.isSelected)
        return colors.GetPlayerDisplayColor(card.environment.players,
                                            GetShownOwnerIndex(card.environment.players, item), alpha);
    return colors.GetNormalColor(alpha);
}

void BuildEntityGroupInfoCard(const EntityGroupInfoCardContext& context, EntityGroupValueKind kind,
                              bool usePlayerColors, bool includeLocalPlayer)
{
    InfoCardLayout& card = context.card;
    const int localIndex = card.environment.players.GetActivePlayerIndex();
    bool addedRow = false;
    for (const EntityGroupItem& item : context.group.items)
    {
        // Items with zero ship slots are skipped only when ship slots are the kind shown; the
        // other kinds keep them.
        if ((kind == EntityGroupValueKind::ShipSlots && item.shipSlots == 0.0f) ||
            (!includeLocalPlayer && item.playerIndex == localIndex))
            continue;
        const StringView name = item.entity ? GetEntityDisplayName(item.entity)
                                            : GetEntityDefDisplayName(item.defType, card.environment.players);
        const InfoCardStringInfo nameItem =
            MakeInfoCardTextItem(name, GetEntityGroupItemDisplayColor(card, item, usePlayerColors, context.alpha));
        const ItemValues values = MakeItemValues(item, kind, context.alpha);
        // An item with an entity stands for that one alone, so its count is left out of the row.
        if (item.entity)
            AddEntityGroupItemRow(card, nameItem, values.first, values.second, FindItemIcon(item));
        else
            AddEntityGroupItemRowWithCount(card, nameItem, values.first, values.second, FindItemIcon(item), item.count,
                                           context.alpha);
        addedRow = true;
    }
    if (context.group.hasExceededMaxItemCount)
        AddInfoCardStringRowInColor(exceededId, HUDColor::Get().GetNormalColor(context.alpha), card);
    // Only item rows set the flag, so a card whose items were all filtered out gets no gap.
    if (addedRow)
        card.AddCategoryGap();
}

void AddEntityGroupInfoCardHeader(const EntityGroupInfoCardContext& context)
{
    if (context.group.items.IsEmpty())
        return;
    InfoCardLayout& card = context.card;
    // The order is fixed: ownership first, content second. For a mixed group the first is an empty
    // item that keeps the second in its place.
    const std::array values = {
        MakeOwnershipItem(context),
        MakeInfoCardStringIdItem(FindContentId(context), HUDColor::Get().GetNormalColor(context.alpha))};
    card.AddCategoryGap();
    card.AddCategoryGap();
    AddInfoCardStringRowInColorWithValues(headerId, Color(NamedColor::White), values, card, FontId::EntityGroupHeader);
    card.AddCategoryGap();
    card.AddCategoryGap();
}

void AddEntityGroupItemRow(InfoCardLayout& card, const InfoCardStringInfo& name, const InfoCardStringInfo& first,
                           const InfoCardStringInfo& second, const Brush* icon)
{
    // Five values, as in the row with a count, but with an empty one at the end. Here the two
    // values follow the name directly, while there the count stands between, so the two text
    // identifiers cannot be swapped.
    const std::array values = {MakeIconItem(card, icon), name, first, second, InfoCardStringInfo()};
    AddInfoCardStringRowInColorWithValues(itemWithoutCountId, Color(NamedColor::White), values, card);
}

void AddEntityGroupItemRowWithCount(InfoCardLayout& card, const InfoCardStringInfo& name,
                                    const InfoCardStringInfo& first, const InfoCardStringInfo& second,
                                    const Brush* icon, int count, float alpha)
{
    const std::array values = {MakeIconItem(card, icon), name,
                               MakeInfoCardNumberItem("%d", count, HUDColor::Get().GetHighlightColor(alpha)), first,
                               second};
    AddInfoCardStringRowInColorWithValues(itemWithCountId, Color(NamedColor::White), values, card);
}

} // namespace Velk

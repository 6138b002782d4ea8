#pragma once

#include "engine/foundation/math/Color.h"
#include "game/infocards/InfoCardStringInfo.h"

namespace Velk
{

class Brush;
struct EntityGroup;
struct EntityGroupItem;
struct InfoCardLayout;

/// What the value columns of an entity group's card show.
enum class EntityGroupValueKind
{
    None,
    ShipSlots,
    Count,
    CivilianModuleSlots,
    TacticalModuleSlots,
    HullAndShields
};

struct EntityGroupInfoCardContext
{
    InfoCardLayout& card;
    const EntityGroup& group;
    float alpha = 1.0f;
};

/// One row per item, each named and valued by the kind, the overflow row where the group dropped entities, and a gap
/// after any row. Player colours name items by their owners; the local player's items may be left out.
void BuildEntityGroupInfoCard(const EntityGroupInfoCardContext& context, EntityGroupValueKind kind,
                              bool usePlayerColors, bool includeLocalPlayer);

/// The head of a group's own card: whose the items are and what they are, between pairs of gaps.
void AddEntityGroupInfoCardHeader(const EntityGroupInfoCardContext& context);

void AddEntityGroupItemRow(InfoCardLayout& card, const InfoCardStringInfo& name, const InfoCardStringInfo& first,
                           const InfoCardStringInfo& second, const Brush* icon);
void AddEntityGroupItemRowWithCount(InfoCardLayout& card, const InfoCardStringInfo& name,
                                    const InfoCardStringInfo& first, const InfoCardStringInfo& second,
                                    const Brush* icon, int count, float alpha);

/// The colour of an item's name: the normal one, or its owner's where player colours are asked for and the item is
/// not selected.
Color GetEntityGroupItemDisplayColor(const InfoCardLayout& card, const EntityGroupItem& item, bool usePlayerColors,
                                     float alpha);

} // namespace Velk

/*
 * Condenses entities into counted items and stores those as a record. AddEntities filters a list
 * and hands each remaining entity to AddEntity, which finds or makes its item and adds the
 * entity's hull, shields and slots to the item's sums; the items are then sorted by owner. Adding
 * never removes anything, so a group that is to show a new list must be cleared first.
 */
#include "game/player/EntityGroup.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/squads/ISquad.h"

#include <algorithm>

namespace Velk
{

void EntityGroupItem::Describe(Fields& fields)
{
    fields("defType", defType);
    fields("playerIndex", playerIndex);
    fields("count", count, notNegative);
    fields("hull", hull);
    fields("maxHull", maxHull);
    fields("shield", shield);
    fields("maxShield", maxShield);
    fields("shipSlots", shipSlots);
    fields("civilianModuleSlots", civilianModuleSlots);
    fields("tacticalModuleSlots", tacticalModuleSlots);
}

void EntityGroup::Describe(Fields& fields)
{
    fields.List("entityGroupItemCount", "entityGroupItem", items);
}

void EntityGroup::AddEntities(const EntityList& list, bool merge)
{
    for (Entity* entity : list)
    {
        const IDamage* damage = entity->GetIDamage();
        // An entity without IDamage cannot be tested for death and is added.
        if (!entity->GetIDebris() && !(damage && damage->IsDead()))
            AddEntity(*entity, merge);
    }
    // Unowned items carry -1 and so sort ahead of player 0. A direct call of AddEntity does not
    // sort and leaves a new item at the end.
    std::stable_sort(items.begin(), items.end(),
                     [](const EntityGroupItem& a, const EntityGroupItem& b) { return a.playerIndex < b.playerIndex; });
}

void EntityGroup::AddEntity(Entity& entity, bool merge)
{
    const EntityDefName& definitionName = entity.GetDefinition().GetName();
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const int ownerIndex = owned ? owned->GetPlayerIndex() : -1;

    const bool merges = merge && !entity.GetIPlanet();
    EntityGroupItem* item = nullptr;
    if (merges)
    {
        // Definition and owner must both match: two ships of player 0 and one of player 1, all of
        // one definition, give two items with counts 2 and 1.
        const auto found = std::find_if(items.begin(), items.end(), [&](const EntityGroupItem& candidate) {
            return candidate.defType == definitionName && candidate.playerIndex == ownerIndex;
        });
        item = found != items.end() ? &*found : nullptr;
    }
    if (!item)
    {
        // Room matters only when a new item is needed, so a full group still counts an entity that
        // merges into an existing item.
        if (items.IsFull())
        {
            hasExceededMaxItemCount = true;
            return;
        }
        item = &items.EmplaceBack();
        if (!merges)
            item->entity = &entity;
    }

    const IUserInterface* look = entity.GetIUserInterface();
    // One selected entity marks the whole item, and unselected ones added later do not clear the
    // mark.
    if (look && look->IsSelected())
        item->isSelected = true;
    item->defType = definitionName;
    item->playerIndex = ownerIndex;
    ++item->count;

    if (const IDamage* damage = entity.GetIDamage())
    {
        item->hull += damage->GetCurrentHullPoints();
        item->maxHull += damage->GetMaxHullPoints();
        item->shield += damage->GetCurrentShieldPoints();
        item->maxShield += damage->GetMaxShieldPoints();
    }
    else if (const ISquad* squad = entity.GetISquad())
    {
        item->hull += squad->GetTotalHullPoints();
        item->maxHull += squad->GetFullMaxHullPoints();
    }

    if (const IFrigate* frigate = entity.GetIFrigate())
        item->shipSlots += frigate->GetFrigateDefinition().slotCount;
    else if (const ICapitalShip* ship = entity.GetICapitalShip())
        item->shipSlots += ship->GetCapitalShipDefinition().slotCount;

    if (const IPlanetModule* module = entity.GetIPlanetModule())
    {
        const IPlanetModuleDefinition& definition = module->GetDefinition();
        if (definition.slotType == PlanetUpgradeSlotType::Civilian)
            item->civilianModuleSlots += definition.slotCount;
        else if (definition.slotType == PlanetUpgradeSlotType::Tactical)
            item->tacticalModuleSlots += definition.slotCount;
    }
}

} // namespace Velk

/*
 * Keeps, for each type of capital ship the owner has lost, the highest level among the lost ships.
 * Destroyed entities are filtered by kind and owner, then matched to an entry by definition name.
 */
#include "game/player/resurrection/PlayerShipResurrection.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/player/IPlayer.h"
#include "game/units/ships/ICapitalShip.h"

#include <algorithm>

namespace Velk
{

void PlayerShipResurrection::DeadShipLevelInfo::Describe(Fields& fields)
{
    fields("shipType", shipType);
    fields("level", level, NotNegativeUpTo(ICapitalShip::maxExperienceLevel));
}

void PlayerShipResurrection::OnCapitalShipDestroyed(Entity& entity)
{
    const ICapitalShip* ship = entity.GetICapitalShip();
    if (!ship || GetOwnerPlayer(&entity) != &owner)
        return;
    DeadShipLevelInfo* entry = FindDeadShipLevelInfo(entity.GetDefinition().GetName());
    if (!entry)
    {
        // Types already listed can still rise when the list is full, since they were found above.
        if (deadShipLevelInfos.IsFull())
            return;
        entry = &deadShipLevelInfos.EmplaceBack();
        entry->shipType = entity.GetDefinition().GetName();
    }
    // A new entry starts at level 0, so the first loss simply sets it. Losses at levels 4, 6 and 5
    // leave 6.
    entry->level = std::max(entry->level, ship->GetExperienceLevel());
}

PlayerShipResurrection::DeadShipLevelInfo*
PlayerShipResurrection::FindDeadShipLevelInfo(const EntityDefName& definitionName)
{
    for (DeadShipLevelInfo& entry : deadShipLevelInfos)
        if (entry.shipType == definitionName)
            return &entry;
    return nullptr;
}

void PlayerShipResurrection::Describe(Fields& fields)
{
    fields.List("deadShipLevelInfoCount", "deadShipLevelInfo", deadShipLevelInfos);
}

} // namespace Velk

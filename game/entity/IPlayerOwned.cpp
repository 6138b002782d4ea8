/*
 * Changes, reports and records the owner index of an entity. SetPlayerIndex writes the index
 * first, so the galaxy and the hooks that it then calls already read the new owner through
 * GetPlayerIndex.
 */
#include "game/entity/IPlayerOwned.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"

namespace Velk
{

void IPlayerOwned::SetPlayerIndex(int newIndex, int cause)
{
    // Kept because the galaxy and the entity's reaction are both told the former owner, and the
    // member is overwritten next.
    const int oldIndex = playerIndex;
    playerIndex = newIndex;

    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    galaxy->OnEntityOwnerChanged(owner, oldIndex);
    OnPlayerIndexChanged(oldIndex, cause);
    UpdateOwnerColor();
    galaxy->GetListener().OnOwnerChanged(owner);
}

int IPlayerOwned::GetVisiblePlayerIndex(int viewerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || galaxy->GetSensorSystem().IsFullVisibilityActive())
        return playerIndex;
    return viewerIndex != -1 ? GetPlayerIndexSeenBy(viewerIndex) : -1;
}

Entity* IPlayerOwned::GetPlayer() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    return galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
}

void IPlayerOwned::DescribeState(Fields& fields)
{
    fields("playerIndex", playerIndex);
    // Only a read while a UIDMap can be found notes the owner; otherwise the field alone is
    // handled.
    if (UIDMap* load = fields.IsReading() ? UIDMap::Find() : nullptr)
        load->NoteOwnerField(owner);
}

} // namespace Velk

/*
 * Reaches the combat players through an entity's galaxy, and asks them whether the local player
 * sees a peaceful neighbour's entity.
 */
#include "game/units/combat/CombatPlayers.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"

namespace Velk
{

CombatPlayers* FindCombatPlayers(const Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    return galaxy ? &galaxy->GetCombatPlayers() : nullptr;
}

bool IsEntityOfPeacefulPlayerDetected(Entity& entity, int localIndex)
{
    const CombatPlayers* players = FindCombatPlayers(entity);
    const int ownerIndex = GetOwnerPlayerIndex(&entity);
    // An owner index of -1 means no owner, and the player's own entities do not count.
    if (!players || ownerIndex == -1 || ownerIndex == localIndex)
        return false;
    return players->IsAtPeaceWith(ownerIndex, localIndex) && players->IsEntityDetected(localIndex, entity);
}

} // namespace Velk

#include "game/units/combat/CombatPlayers.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"

namespace Velk
{

bool IsEntityOfPeacefulPlayerDetected(Entity& entity, int localIndex)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&entity);
    if (!galaxy || ownerIndex == -1 || ownerIndex == localIndex)
        return false;
    const CombatPlayers& players = galaxy->GetCombatPlayers();
    return players.IsAtPeaceWith(ownerIndex, localIndex) && players.IsEntityDetected(localIndex, entity);
}

} // namespace Velk

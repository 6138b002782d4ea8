#include "game/planets/PlanetFilters.h"

#include "game/entity/Entity.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlayerRelations.h"

namespace Velk
{
namespace
{

/// What the player knows of the candidate, or null when it is no orbit body or the player is unknown there.
const PlayerOrbitBodyInfo* FindInfo(Entity& candidate, int playerIndex)
{
    const IOrbitBody* body = candidate.GetIOrbitBody();
    return body ? body->GetPlayerInfo(playerIndex) : nullptr;
}

} // namespace

bool IsPlanetValid::IsExplored(Entity& candidate) const
{
    const PlayerOrbitBodyInfo* info = FindInfo(candidate, playerIndex);
    return info && info->isExplored;
}

bool IsPlanetAny::Test(Entity&) const
{
    return true;
}

bool IsPlanetUnexplored::Test(Entity& candidate) const
{
    return !IsExplored(candidate);
}

bool IsPlanetClearable::Test(Entity& candidate) const
{
    return IsExplored(candidate) && !candidate.GetIStar() &&
           !FindInfo(candidate, playerIndex)->attackableEnemyChildren.IsEmpty();
}

bool IsPlanetNeutral::Test(Entity& candidate) const
{
    return IsExplored(candidate) && candidate.GetIPlayerOwned() &&
           FindInfo(candidate, playerIndex)->lastDetectedPlayerOwnerIndex == -1;
}

bool IsPlanetFriendly::Test(Entity& candidate) const
{
    return IsExplored(candidate) && candidate.GetIPlayerOwned() &&
           relations.IsAtPeaceWith(playerIndex, FindInfo(candidate, playerIndex)->lastDetectedPlayerOwnerIndex);
}

} // namespace Velk

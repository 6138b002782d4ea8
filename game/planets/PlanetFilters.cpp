/*
 * Decides whether a candidate suits one player, mostly from what its orbit body holds about that
 * player's knowledge. The base class supplies the shared tests, and the small classes combine them
 * into one Test each. Neutral and friendly go by the owner last detected, while the two pirate
 * filters read the present owner, so they can differ when the player's knowledge is out of date.
 */
#include "game/planets/PlanetFilters.h"

#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"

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

// Stands in when a filter is made without relations. Filters keep a reference, so relations passed
// in must outlive them.
const PlayerRelations IsPlanetValid::inertRelations;

bool IsPlanetValid::IsExplored(Entity& candidate) const
{
    // No info counts as unexplored, so IsPlanetUnexplored also accepts a candidate that is no
    // orbit body.
    const PlayerOrbitBodyInfo* info = FindInfo(candidate, playerIndex);
    return info && info->isExplored;
}

bool IsPlanetValid::IsAttackable(Entity& candidate) const
{
    return IsExplored(candidate) && candidate.GetIPlanet() && relations.IsEnemyEntity(playerIndex, candidate);
}

bool IsPlanetValid::IsNeutral(Entity& candidate) const
{
    // IsExplored must come first: it proves that FindInfo is not null, so the result can be
    // dereferenced here unchecked. The same holds in IsFriendly and IsPlanetClearable.
    return IsExplored(candidate) && candidate.GetIPlayerOwned() &&
           FindInfo(candidate, playerIndex)->lastDetectedPlayerOwnerIndex == -1;
}

bool IsPlanetValid::IsFriendly(Entity& candidate) const
{
    // A last seen owner of -1 is passed on as it is, leaving the answer to the relations.
    return IsExplored(candidate) && candidate.GetIPlayerOwned() &&
           relations.IsAtPeaceWith(playerIndex, FindInfo(candidate, playerIndex)->lastDetectedPlayerOwnerIndex);
}

bool IsPlanetAny::Test(Entity&) const
{
    return true;
}

bool IsPlanetUnexplored::Test(Entity& candidate) const
{
    return !IsExplored(candidate);
}

bool IsPlanetColonizeable::Test(Entity& candidate) const
{
    const IPlanet* planet = candidate.GetIPlanet();
    return IsExplored(candidate) && planet &&
           planet->GetCanColonizeStatus(playerIndex, true) == CanColonizeStatus::CanColonize;
}

bool IsPlanetAttackable::Test(Entity& candidate) const
{
    return IsAttackable(candidate);
}

bool IsPlanetAttackableExcludePirates::Test(Entity& candidate) const
{
    if (!IsAttackable(candidate))
        return false;
    const IPlayerOwned* owned = candidate.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    // An owner that the relations do not know counts as no pirate, and HasPlayer is asked before
    // IsPirateRaider.
    return owner == -1 || !relations.HasPlayer(owner) || !relations.IsPirateRaider(owner);
}

bool IsPlanetAttackableOnlyPirates::Test(Entity& candidate) const
{
    if (!IsAttackable(candidate))
        return false;
    const IPlayerOwned* owned = candidate.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    // The exact opposite of the condition in IsPlanetAttackableExcludePirates, so an attackable
    // planet passes one of the two filters and fails the other.
    return owner != -1 && relations.HasPlayer(owner) && relations.IsPirateRaider(owner);
}

bool IsPlanetClearable::Test(Entity& candidate) const
{
    return IsExplored(candidate) && !candidate.GetIStar() &&
           !FindInfo(candidate, playerIndex)->attackableEnemyChildren.IsEmpty();
}

bool IsPlanetNeutral::Test(Entity& candidate) const
{
    return IsNeutral(candidate);
}

bool IsPlanetAttackableOrNeutral::Test(Entity& candidate) const
{
    return IsAttackable(candidate) || IsNeutral(candidate);
}

bool IsPlanetFriendly::Test(Entity& candidate) const
{
    return IsFriendly(candidate);
}

bool IsPlanetAThreat::Test(Entity& candidate) const
{
    // An explored candidate that cannot have an owner is never friendly, so it counts as a threat
    // too.
    return IsExplored(candidate) && (candidate.GetIStar() || IsAttackable(candidate) || !IsFriendly(candidate));
}

} // namespace Velk

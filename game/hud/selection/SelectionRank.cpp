/*
 * Gives an entity a rank from its kind and its owner's relation to the local player, and uses the
 * ranks to narrow a group of candidates. GroupSelection::Consider takes the candidates one at a
 * time and keeps those of the highest rank met so far, so what it gathers shares one rank. The
 * ranks are worked out anew on each call, so they follow changes of owner or of peace.
 */
#include "game/hud/selection/SelectionRank.h"

#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IModuleConstructor.h"

#include <algorithm>

namespace Velk
{
namespace
{

// The values are compared by size, so their order decides which kind displaces another in a group.
enum SelectionRank
{
    noLocalPlayerRank = -1,
    ownRank = 0,
    peacefulRank = 1,
    hostileRank = 2,
    orbitBodyRank = 3,
    moduleConstructorRank = 4,
    civilianModuleRank = 5,
    colonyFrigateRank = 6,
    tacticalModuleRank = 7,
    squadRank = 8,
    combatShipRank = 9,
};

/// -1 for an entity that nobody owns.
int GetOwnerIndex(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

} // namespace

bool IsColonyFrigate(Entity& entity)
{
    return IsEntityFrigateOfRole(&entity, FrigateRoleType::Colony);
}

bool IsCombatShip(Entity& entity)
{
    // Squads count as combat ships here, although GetSelectionRank gives them a rank of their own.
    if (entity.GetICapitalShip() || entity.GetISquad())
        return true;
    return entity.GetIFrigate() && !IsEntityCargoShip(&entity) && !IsColonyFrigate(entity) &&
           !IsModuleConstructor(entity);
}

int GetSelectionRank(Entity& entity)
{
    // Tested before ownership, so a planet ranks 3 whoever owns it, even without a local player.
    if (entity.GetIOrbitBody())
        return orbitBodyRank;
    const int localIndex = LocalPlayer::Get().GetIndex();
    if (localIndex == LocalPlayer::none)
        return noLocalPlayerRank;

    // Nobody's entities are neither at peace nor at war with anyone: they rank as the player's own.
    const int ownerIndex = GetOwnerIndex(entity);
    if (ownerIndex >= 0 && ownerIndex != localIndex)
    {
        const Galaxy* galaxy = entity.GetGalaxy();
        // An entity outside a galaxy has no peace to look up, so a foreign one ranks as hostile.
        const bool atPeace = galaxy && galaxy->GetPlayerSystem().IsAtPeaceWith(localIndex, ownerIndex);
        return atPeace ? peacefulRank : hostileRank;
    }

    // This has to come before the combat ship test, which accepts squads too and would rank them 9
    // instead of 8.
    if (entity.GetISquad())
        return squadRank;
    if (IsCombatShip(entity))
        return combatShipRank;
    if (const IPlanetModule* module = entity.GetIPlanetModule())
    {
        // A module of another slot type matches neither case and goes on to the tests below.
        const PlanetUpgradeSlotType slot = module->GetDefinition().slotType;
        if (slot == PlanetUpgradeSlotType::Civilian)
            return civilianModuleRank;
        if (slot == PlanetUpgradeSlotType::Tactical)
            return tacticalModuleRank;
    }
    if (IsModuleConstructor(entity))
        return moduleConstructorRank;
    if (IsColonyFrigate(entity))
        return colonyFrigateRank;
    return ownRank;
}

int GetLowestSelectionRank(const EntityList& entities)
{
    if (entities.IsEmpty())
        return -1;
    // Starting from the highest rank lets the first entity lower it: a combat ship and a planet
    // give min(9, 3) = 3.
    int lowest = combatShipRank;
    for (Entity* entity : entities)
        lowest = std::min(lowest, GetSelectionRank(*entity));
    return lowest;
}

void GroupSelection::Consider(Entity& entity, int maxRank)
{
    if (entities.Contains(&entity))
        return;
    const int rank = GetSelectionRank(entity);
    // The limit is exclusive and applies only from 1 upwards: 3 admits ranks below 3, while 0 or
    // less admits every rank.
    if (maxRank >= 1 && rank >= maxRank)
        return;

    // The first entity's rank stands for the whole list, as its members share one rank. After a
    // squad (8), a combat ship (9) clears the list and stays alone; in the opposite order the
    // squad is ignored.
    const int top = GetFirstRank();
    if (rank > top || entities.IsEmpty())
    {
        entities.Clear();
        entities.PushBack(&entity);
    }
    else if (rank == top)
        entities.PushBack(&entity);
}

int GroupSelection::GetFirstRank() const
{
    Entity* first = GetFirst();
    return first ? GetSelectionRank(*first) : -1;
}

} // namespace Velk

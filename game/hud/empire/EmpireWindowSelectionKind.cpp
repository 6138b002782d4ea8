/*
 * Gathers the entities that one kind of the selection menu stands for, by walking the active
 * player's own lists or, for artifacts, the planets of the whole galaxy. The kinds made of owned
 * planets share one walk, CollectOwnedPlanets, and differ in the test they hand to it. Each call
 * builds its list anew, and nothing is stored between calls.
 */
#include "game/hud/empire/EmpireWindowSelectionKind.h"

#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/player/IPlayer.h"
#include "game/player/records/ResourceType.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/records/FrigateRoleType.h"

namespace Velk
{
namespace
{

bool IsDestroyed(Entity& entity)
{
    // An entity without a damage part cannot be dead, so it counts as standing.
    const IDamage* damage = entity.GetIDamage();
    return damage && damage->IsDead();
}

bool HasFreeResourceAsteroids(const IPlanet& planet)
{
    const PlanetResources& resources = planet.GetResources();
    return resources.CountFreeResourceAsteroids(ResourceType::Metal) > 0 ||
           resources.CountFreeResourceAsteroids(ResourceType::Crystal) > 0;
}

/// A ship factory of the owner that stands, finished or not.
bool HasFactory(const IPlanet& planet, int owner)
{
    for (Entity* module : planet.GetModules().GetAllModules())
    {
        const IPlayerOwned* owned = module->GetIPlayerOwned();
        const PlanetModuleRoleType role = module->GetIPlanetModule()->GetDefinition().roleType;
        const bool isFactory =
            role == PlanetModuleRoleType::FrigateFactory || role == PlanetModuleRoleType::CapitalShipFactory;
        // The owner is compared as well as the role, so another player's factory on the planet
        // does not count, nor does a module without an owner part.
        if (isFactory && owned && owned->GetPlayerIndex() == owner && !IsDestroyed(*module))
            return true;
    }
    return false;
}

/// A path other than Home whose next stage may be queued now.
bool CanQueueUpgrade(const IPlanet& planet)
{
    for (int path = 0; path < int(PlanetUpgradePathType::Count); ++path)
    {
        const auto type = PlanetUpgradePathType(path);
        // One path with the status CanQueue is enough; every other status counts as a refusal.
        if (type != PlanetUpgradePathType::Home && planet.GetUpgrade().GetPath(type).GetCanQueueNextStageStatus(
                                                       true, nullptr) == CanQueueNextStageStatus::CanQueue)
            return true;
    }
    return false;
}

bool HasFreeCivilianSlots(const IPlanet& planet)
{
    const PlanetUpgradeSlotType civilian = PlanetUpgradeSlotType::Civilian;
    // The comparison is strict: with 6 slots a planet using 5 is listed, and one using all 6 is
    // not.
    return planet.GetUpgrade().GetMaxModuleSlotCount(civilian, false) >
           planet.GetModules().GetUsedModuleSlots(civilian, true);
}

// Reads the planet and orbit body parts without testing for them, so it may be called for planets
// only.
bool HasKnownArtifact(Entity& planet)
{
    return planet.GetIPlanet()->GetArtifacts().HasArtifact() && planet.GetIOrbitBody()->IsExploredByLocalPlayer();
}

// The test is called with the planet part, but the entity itself goes into the list. Another kind
// of owned planet needs just another test.
void CollectOwnedPlanets(EntityList& out, const IPlayer& player, auto isWanted)
{
    for (Entity* planet : player.GetOwnedPlanets())
        if (isWanted(*planet->GetIPlanet()))
            out.PushBack(planet);
}

} // namespace

EntityList CollectEntitiesForSelectionKind(Galaxy& galaxy, EmpireWindowSelectionKind kind)
{
    EntityList entities;
    Entity* activePlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    if (!activePlayer)
        return entities;
    const IPlayer& player = *activePlayer->GetIPlayer();
    const int owner = player.GetIndex();

    using enum EmpireWindowSelectionKind;
    switch (kind)
    {
    case OwnedColonyShips:
        player.CollectOwnedFrigatesOfType(entities, FrigateRoleType::Colony);
        break;
    case OwnedScoutShips:
        player.CollectOwnedFrigatesOfType(entities, FrigateRoleType::Scout);
        break;
    case OwnedCapitalShips:
        // Replaces the list where the other cases add to it, which makes no difference as long as
        // nothing is added before the switch.
        entities = player.GetOwnedCapitalShips();
        break;
    case OwnedPlanetsWithResourceAsteroids:
        CollectOwnedPlanets(entities, player, HasFreeResourceAsteroids);
        break;
    case OwnedPlanetsWithFactories:
        // The walk passes a planet alone, so the lambda carries the owner's index to the test.
        CollectOwnedPlanets(entities, player, [owner](const IPlanet& planet) { return HasFactory(planet, owner); });
        break;
    case OwnedPlanetsWithUpgrades:
        CollectOwnedPlanets(entities, player, CanQueueUpgrade);
        break;
    case OwnedPlanetsWithCivilianSlots:
        CollectOwnedPlanets(entities, player, HasFreeCivilianSlots);
        break;
    case PlanetsWithArtifacts:
        for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
            if (HasKnownArtifact(*planet))
                entities.PushBack(planet);
        break;
    case Count:
        break;
    }
    return entities;
}

} // namespace Velk

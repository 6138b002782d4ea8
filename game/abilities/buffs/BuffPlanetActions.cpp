/*
 * Raises a planet's population, begins its colonisation and builds extractors on its free
 * asteroids, with amounts read from the action at the context's level. Population and extractors
 * go to the planet that carries the buff, while colonisation goes to the target on behalf of the
 * carrier's player. Without the planet an action ends with no effect. The planet's own status
 * checks decide whether it can be colonised and whether an extractor may be built.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/entity/Entity.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"

#include <algorithm>

// The instant actions that act on the planet that carries the buff or that the ability targets: its population, its
// colonisation and its resource extractors.

namespace Velk
{

namespace
{

/// Seconds that a colonisation takes once it has begun.
constexpr float colonizeSeconds = 2.0f;

/// The chance that an extractor is first sought on a metal asteroid, against a crystal one.
constexpr float metalPreference = 0.5f;

} // namespace

void IBuff::PerformAddPopulationToPlanet(const BuffInstantAction& action, const InstantActionContext& context)
{
    IPlanet* planet = context.owner ? context.owner->GetIPlanet() : nullptr;
    if (!planet)
        return;
    PlanetResources& resources = planet->GetResources();
    const float maximum = planet->GetUpgrade().GetPopulationValues().scaledMaxPopulation;
    // The sum is capped at the planet's scaled maximum: 95 with 10 added under a maximum of 100
    // gives 100. A population already above the maximum is brought down to it.
    const float grown = float(double(resources.GetPopulation()) + action.population.GetValue(context.level));
    resources.SetPopulation(std::min(grown, maximum));
}

void IBuff::PerformColonizePlanet(const BuffInstantAction& action, const InstantActionContext& context)
{
    IPlanet* planet = context.target ? context.target->GetIPlanet() : nullptr;
    const int playerIndex = GetOwnerPlayerIndex(context.owner);
    if (!planet || planet->GetCanColonizeStatus(playerIndex, false) != CanColonizeStatus::CanColonize)
        return;
    planet->StartColonizing(playerIndex, colonizeSeconds);
    // The buff is optional; the colonisation begun above stands without it.
    if (!action.buffType.IsSet())
        return;
    if (IBuffContainer* buffs = context.target->GetIBuffContainer())
        buffs->ApplyBuff(action.buffType, context.firstSpawner, context.firstSpawnerPlayerOwner, context.owner, nullptr,
                         context.level, 0.0f, action.travelTime);
}

void IBuff::PerformSpawnResourceExtractors(const BuffInstantAction& action, const InstantActionContext& context)
{
    IPlanet* planet = context.owner ? context.owner->GetIPlanet() : nullptr;
    Entity* player = context.firstSpawnerPlayerOwner;
    if (!planet || !player)
        return;
    PlanetResources& resources = planet->GetResources();
    PlanetModules& modules = planet->GetModules();
    RandomStream& random = RandomStreams::Get().simulation;
    // The fraction is cut off, so 2.9 gives two rounds, and a value below 1 gives none.
    const int count = int(action.spawnCount.GetValue(context.level));
    for (int extractor = 0; extractor < count; ++extractor)
    {
        // One draw is taken each round, even when only one kind of asteroid is left, and it comes
        // from the simulation stream.
        const bool metalFirst = random.GetFloat() > metalPreference;
        Entity* asteroid = resources.FindFreeResourceAsteroid(metalFirst ? ResourceType::Metal : ResourceType::Crystal);
        if (!asteroid)
            asteroid = resources.FindFreeResourceAsteroid(metalFirst ? ResourceType::Crystal : ResourceType::Metal);
        // Neither kind has a free asteroid, so the remaining rounds are given up.
        if (!asteroid)
            return;
        const EntityDefName name = asteroid->GetIResourceAsteroid()->GetExtractorDefName(player);
        // A round that builds nothing is still spent; it is not made up for later.
        if (!name.IsSet())
            continue;
        if (modules.GetCanBuildModuleStatus(name, {.ignoreResearchAndPrice = true}, asteroid) ==
            CanBuildPlanetModuleStatus::CanBuild)
            modules.BuildModule(GalaxyPosition(), asteroid, name, true, false);
    }
}

} // namespace Velk

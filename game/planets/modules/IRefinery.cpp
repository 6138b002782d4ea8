/*
 * Turns the refinery rates of the asteroids that a refinery serves into its owner's income.
 * GetIncomeRate takes the sum from GetExtractorRefineryRate and scales it by the fleet, the
 * research and the game speed. The list of extractors is filled from outside and holds plain
 * pointers, so an extractor has to be taken out before its entity goes.
 */
#include "game/planets/modules/IRefinery.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IRefineryDef.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"

#include <algorithm>

namespace Velk
{

IRefinery::IRefinery(Entity& module, const IRefineryDef& definition)
    : module(module), cargoShips(module, definition.cargoShipController)
{}

IRefinery::~IRefinery()
{
    resourceExtractors.Clear();
}

float IRefinery::GetExtractorRefineryRate(ResourceType resource) const
{
    double rate = 0.0;
    for (Entity* extractor : resourceExtractors)
    {
        const IPlanetModule* part = extractor->GetIPlanetModule();
        Entity* asteroidEntity = part ? part->GetResourceAsteroid() : nullptr;
        const IResourceAsteroid* asteroid = asteroidEntity ? asteroidEntity->GetIResourceAsteroid() : nullptr;
        if (!asteroid || asteroid->GetDefinition().resource != resource || asteroid->GetRefineryCount() <= 0)
            continue;
        // An asteroid supplies up to its maximum count of refineries in full and splits that
        // amount among more: with a maximum of 2, a count of 3 and a rate of 6, each gets 6 * 2 /
        // 3 = 4. Counts of 0 were skipped above, so nothing divides by zero.
        const double share =
            std::min(1.0, double(asteroid->GetMaxRefineryCount()) / double(asteroid->GetRefineryCount()));
        rate += double(asteroid->GetRefineryRate()) * share;
    }
    return float(rate);
}

float IRefinery::GetIncomeRate(ResourceType resource) const
{
    // A rate of 4 with half the fleet flying gives 2, and a capacity bonus of 0.25 makes it 2.5.
    double rate = double(GetExtractorRefineryRate(resource)) * cargoShips.GetFleetShare();
    const Galaxy* galaxy = module.GetGalaxy();
    if (!galaxy)
        return float(rate);
    const int ownerIndex = GetOwnerPlayerIndex(&module);
    if (ownerIndex != -1)
        rate *= PercentModifierFactor(galaxy->GetCombatPlayers().GetResearchFloatModifier(
            ownerIndex, ResearchFloatModifierType::CargoShipCapacityAdjustment));
    const IncomeSpeed speed = galaxy->GetPlayerSystem().GetGameOptions().incomeSpeed;
    rate *= PercentModifierFactor(GameplayConstantsSystem::Get().incomeSpeedData[speed].incomeRateGameSpeedScalar);
    return float(rate);
}

std::uint32_t IRefinery::GetCheckSum() const
{
    return cargoShips.GetCheckSum() + CalculateCheckSumOfEntityList(resourceExtractors);
}

void IRefinery::DescribeState(Fields& fields)
{
    cargoShips.DescribeState(fields);
    fields("resourceExtractors", ArchivableEntityPtrList(resourceExtractors, EntityKinds::planetModule));
}

} // namespace Velk

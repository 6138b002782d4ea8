#include "game/planets/resources/PlanetResources.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>

namespace Velk
{
namespace
{

bool IsFreeAsteroidOf(Entity& entity, ResourceType resource)
{
    const IResourceAsteroid* asteroid = entity.GetIResourceAsteroid();
    return asteroid && asteroid->IsFree() && asteroid->GetDefinition().resource == resource;
}

} // namespace

int PlanetResources::CountFreeResourceAsteroids(ResourceType resource) const
{
    int count = 0;
    for (Entity* asteroid : resourceAsteroids)
        count += IsFreeAsteroidOf(*asteroid, resource) ? 1 : 0;
    return count;
}

Entity* PlanetResources::FindFreeResourceAsteroid(ResourceType resource) const
{
    for (Entity* asteroid : resourceAsteroids)
        if (IsFreeAsteroidOf(*asteroid, resource))
            return asteroid;
    return nullptr;
}

void PlanetResources::ReducePopulation(float amount)
{
    population -= amount;
    if (population <= 0.0f)
        population = 0.0f;
}

void PlanetResources::OnOwnerChanged()
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    for (Entity* asteroid : resourceAsteroids)
        if (IPlayerOwned* follower = asteroid->GetIPlayerOwned())
            follower->SetPlayerIndex(owner, 0);
}

void PlanetResources::ClearEntityReference(Entity& entity)
{
    if (entity.GetIResourceAsteroid())
        resourceAsteroids.Remove(&entity);
    for (Entity* asteroid : resourceAsteroids)
    {
        IResourceAsteroid& resource = *asteroid->GetIResourceAsteroid();
        if (resource.GetExtractor() == &entity)
            resource.ClearExtractor();
    }
}

void PlanetResources::Describe(Fields& fields)
{
    fields("resourceAsteroids", ArchivableEntityPtrList(resourceAsteroids));
    fields("population", population);
}

PlanetTaxIncomeInfo PlanetResources::GetTaxIncomeInfo(const PlayerRelations& players, GameSpeed incomeSpeed) const
{
    PlanetTaxIncomeInfo info;
    info.planet = &planet;
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    if (owner == -1)
        return info;

    const GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    info.populationTax = float(double(population) * constants.planetData.baseTaxRatePerPopulation);
    info.taxRateFactor = PercentModifierFactor(
        players.GetResearchFloatModifier(owner, ResearchFloatModifierType::PopulationTaxRateAdjustment));
    if (IPlanet* part = planet.GetIPlanet())
    {
        const PlanetUpgrade& upgrade = part->GetUpgrade();
        info.upgradeTaxBonus =
            float(double(upgrade.GetPath(PlanetUpgradePathType::Population).GetCurrentStageDef().taxRateAdjustment) +
                  upgrade.GetPath(PlanetUpgradePathType::Home).GetCurrentStageDef().taxRateAdjustment);
        info.additiveTaxIncome =
            part->GetBonuses().GetBonusValue(PlanetBonusType::AdditiveTaxIncome, part->GetArtifactLevelStage());
        info.allegiance = part->GetAllegiance();
    }
    if (const IBuffContainer* buffs = planet.GetIBuffContainer())
    {
        const auto& stolen = buffs->GetFloatModifier(BuffEntityModifierType::PlanetProductionStolen);
        info.keptFraction = std::max(0.0f, float(1.0 - double(stolen[0]) - double(stolen[1])));
    }
    info.incomeSpeedFactor = PercentModifierFactor(constants.incomeSpeedData[incomeSpeed].incomeRateGameSpeedScalar);
    return info;
}

} // namespace Velk

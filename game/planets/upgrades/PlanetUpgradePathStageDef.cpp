/*
 * Reads or writes one stage: the price and time that all paths share, then just the fields that
 * the stage's path type uses, so `pathType` must be set before the record is described.
 */
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetUpgradePathStageDef::Describe(Fields& fields)
{
    fields("price", price);
    fields("upgradeTime", upgradeTime);
    switch (pathType)
    {
    case PlanetUpgradePathType::Population:
        fields("maxPopulation", maxPopulation);
        fields("populationGrowthRate", populationGrowthRate);
        fields("developmentTaxPenalty", taxRateAdjustment);
        break;
    case PlanetUpgradePathType::CivilianModules:
        DescribeModules(fields, PlanetUpgradeSlotType::Civilian);
        break;
    case PlanetUpgradePathType::TacticalModules:
        DescribeModules(fields, PlanetUpgradeSlotType::Tactical);
        break;
    case PlanetUpgradePathType::Home:
        fields("isHomePlanet", isHomePlanet);
        fields("homePlanetTaxRateBonus", taxRateAdjustment);
        break;
    case PlanetUpgradePathType::Infrastructure:
        fields("maxHealth", maxHealth);
        break;
    default:
        break;
    }
}

void PlanetUpgradePathStageDef::DescribeModules(Fields& fields, PlanetUpgradeSlotType slotType)
{
    // The slot type's name is part of the label, so the two module paths keep their slot counts
    // under different labels, while the constructor count has the same label in both.
    fields(FormattedLabel("maxModuleSlotCount:%s", EnumName(slotType)), maxModuleSlotCount[slotType]);
    fields("maxModuleConstructorCount", maxModuleConstructorCount);
}

} // namespace Velk

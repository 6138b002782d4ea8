#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// A quantity of a planet that a bonus changes by an amount or a percentage.
enum class PlanetBonusType
{
    Invalid = -1,
    AdditiveCultureSpreadPerc,
    AdditivePopulation,
    AdditivePlanetHealth,
    AdditiveSlotsCivilian,
    AdditiveSlotsTactical,
    AdditiveTaxIncome,
    AdditiveTradeIncomePerc,
    MetalIncomePerc,
    CrystalIncomePerc,
    GravityWellRadiusPerc,
    ModuleBuildCostPerc,
    ModuleBuildRatePerc,
    PlanetUpgradeBuildCostPerc,
    PlanetUpgradeBuildRatePerc,
    PopulationGrowthPerc,
    Count
};

constexpr EnumNames<PlanetBonusType> NamesOf(PlanetBonusType)
{
    return {
        "AdditiveCultureSpreadPerc",  "AdditivePopulation",         "AdditivePlanetHealth",    "AdditiveSlotsCivilian",
        "AdditiveSlotsTactical",      "AdditiveTaxIncome",          "AdditiveTradeIncomePerc", "MetalIncomePerc",
        "CrystalIncomePerc",          "GravityWellRadiusPerc",      "ModuleBuildCostPerc",     "ModuleBuildRatePerc",
        "PlanetUpgradeBuildCostPerc", "PlanetUpgradeBuildRatePerc", "PopulationGrowthPerc",
    };
}

/// What a bonus gives a planet a whole number of.
enum class PlanetIntBonusType
{
    Invalid = -1,
    ModuleConstructors,
    SpacePonies,
    Count
};

constexpr EnumNames<PlanetIntBonusType> NamesOf(PlanetIntBonusType)
{
    return {"ModuleConstructors", "SpacePonies"};
}

} // namespace Velk

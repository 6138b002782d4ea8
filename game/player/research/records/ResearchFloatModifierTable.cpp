/*
 * Describes one float modifier and works out its value at a given level. The kind comes first
 * among the fields because it selects which link follows, and a kind without a link ends after the
 * two numbers.
 */
#include "game/player/research/records/ResearchFloatModifierTable.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResearchFloatModifierTable::Describe(Fields& fields)
{
    fields("modifierType", modifierType);
    fields("baseValue", baseValue);
    fields("perLevelValue", perLevelValue);

    switch (modifierType)
    {
    case ResearchFloatModifierType::PlanetPopulationCapAdjustment:
        fields("linkedPlanetType", linkedPlanetType);
        break;
    case ResearchFloatModifierType::PlanetUpgradeBuildRateAdjustment:
    case ResearchFloatModifierType::PlanetUpgradeCostAdjustment:
        fields("linkedPlanetUpgradeType", linkedPlanetUpgradeType);
        break;
    case ResearchFloatModifierType::WeaponDamageAdjustment:
    case ResearchFloatModifierType::WeaponIgnoresShieldsAdjustment:
    case ResearchFloatModifierType::WeaponRangeAdjustment:
    case ResearchFloatModifierType::WeaponRateOfFireAdjustment:
        fields("linkedWeaponClass", linkedWeaponClass);
        break;
    default:
        break;
    }
}

float ResearchFloatModifierTable::GetValueAtLevel(int level) const
{
    // Level 0 gives the base value alone. With base 0.5 and 0.25 per level, level 2 gives 0.5 + 2
    // x 0.25 = 1. The sum is formed in double and rounded to float once.
    return float(baseValue + double(level) * perLevelValue);
}

} // namespace Velk

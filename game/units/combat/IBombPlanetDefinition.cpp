/*
 * Describes the bombing data of a ship kind, from which IBombPlanet takes its salvo values.
 */
#include "game/units/combat/IBombPlanetDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IBombPlanetDefinition::Describe(Fields& fields)
{
    fields("canBomb", canBomb);
    // A kind that cannot bomb has no further fields, so the rest keep whatever they held.
    if (!canBomb)
        return;

    fields("hasBombingLevels", hasBombingLevels);
    // hasBombingLevels must be described first, since it tells both tables whether they have
    // levels.
    baseDamage.DescribeWithOptionalLevels("baseDamage", fields, hasBombingLevels);
    basePopulationKilled.DescribeWithOptionalLevels("basePopulationKilled", fields, hasBombingLevels);
    fields("bombingFreqTime", salvoInterval, notNegative);
    fields("baseRange", baseRange);
    fields("bombTransitTime", bombTransitTime, positive);
    fields("bombEffectCount", bombEffectCount, positive);
    fields("bombEffectAngleVariance", bombEffectAngleVariance);
    fields("bombEffectsDef", bombEffects);
}

} // namespace Velk

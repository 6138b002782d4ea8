/*
 * Stores a finish condition as its type, followed by just the members which that type uses. The
 * type must go first, since the switch tests the value just read.
 */
#include "game/abilities/buffs/records/BuffFinishCondition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffFinishCondition::Describe(Fields& fields)
{
    using enum FinishConditionType;

    fields("finishConditionType", finishConditionType);
    switch (finishConditionType)
    {
    case TimeElapsed:
        fields("time", time);
        break;
    case DamageTaken:
        fields("damageNeeded", damageNeeded);
        fields("typeOfDamageNeeded", typeOfDamageNeeded);
        break;
    case FightersKilled:
        fields("fightersKilled", fightersKilled);
        break;
    // Both spawner conditions share one member, under the same label.
    case FirstSpawnerNoLongerHasBuff:
    case LastSpawnerNoLongerHasBuff:
        fields("buffTypeToQuery", buffTypeToQuery);
        break;
    case ResearchNotMet:
        fields("researchPrerequisites", researchPrerequisites);
        break;
    // Invalid, like any type without a case, stores nothing more.
    default:
        break;
    }
}

} // namespace Velk

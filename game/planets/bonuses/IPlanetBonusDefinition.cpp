/*
 * Ties a bonus definition to its record labels: the level range and string identifiers singly, the
 * float and integer bonuses by their kind.
 */
#include "game/planets/bonuses/IPlanetBonusDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IPlanetBonusDefinition::Describe(Fields& fields)
{
    fields("minUpgradeLevelNeeded", minUpgradeLevelNeeded);
    fields("maxUpgradeLevelNeeded", maxUpgradeLevelNeeded);
    fields("nameStringID", nameStringID);
    fields("descStringID", descStringID);
    fields.Keyed("floatBonus:%s", floatBonuses);
    fields.Keyed("intBonus:%s", intBonuses);
}

} // namespace Velk

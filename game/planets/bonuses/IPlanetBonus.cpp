#include "game/planets/bonuses/IPlanetBonus.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"

namespace Velk
{

void IPlanetBonus::PickUpgradeLevelNeeded(RandomStream& random)
{
    // The draw times the number of levels in single precision; a range upside down gives its maximum.
    upgradeLevelNeeded = random.GetInt(definition.minUpgradeLevelNeeded, definition.maxUpgradeLevelNeeded);
}

void IPlanetBonus::DescribeState(Fields& fields)
{
    fields("upgradeLevelNeeded", upgradeLevelNeeded);
}

} // namespace Velk

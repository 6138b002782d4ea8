#include "game/planets/bonuses/IPlanetBonus.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"

#include <algorithm>

namespace Velk
{

void IPlanetBonus::PickUpgradeLevelNeeded(RandomStream& random)
{
    const int minLevel = definition.minUpgradeLevelNeeded;
    const int maxLevel = definition.maxUpgradeLevelNeeded;
    const int level = minLevel + ToInt(double(random.GetFloat()) * (double(maxLevel) - minLevel + 1));
    upgradeLevelNeeded = std::min(level, maxLevel);
}

void IPlanetBonus::DescribeState(Fields& fields)
{
    fields("upgradeLevelNeeded", upgradeLevelNeeded);
}

} // namespace Velk

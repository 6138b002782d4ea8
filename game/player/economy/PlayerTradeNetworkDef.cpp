/*
 * Describes the factor that PlayerTradeNetwork::GetRouteBonus multiplies by the nodes past a
 * route's first.
 */
#include "game/player/economy/PlayerTradeNetworkDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerTradeNetworkDef::Describe(Fields& fields)
{
    fields("incomeRateBonusPerLongestNodeDistanceNode", incomeRateBonusPerLongestNodeDistanceNode, finite);
}

} // namespace Velk

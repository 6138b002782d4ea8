/*
 * Finds the longest trade route among a player's trade-port planets and turns its length into an
 * income bonus. RecalculateLongestPath searches and stores the route; the bonus methods read the
 * stored one, the research modifiers and the partners' stored routes, so they are as current as
 * the last recalculation.
 */
#include "game/player/economy/PlayerTradeNetwork.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>

namespace Velk
{

void PlayerTradeNetwork::RecalculateLongestPath()
{
    Galaxy* galaxy = owner.GetGalaxy();
    // Returns before the Clear, so while the galaxy is not running the path held stays.
    if (!galaxy || !galaxy->IsRunning())
        return;
    longestPath.Clear();
    const EntityList& planets = owner.GetIPlayer()->GetOwnedTradePortPlanets();
    const OrbitBodyFindPathCache::Batch batch(galaxy->GetPathCache());
    // Each planet serves as a start towards all the others, so every pair is tried in both
    // directions.
    for (Entity* start : planets)
        FindLongerPathsFrom(*start, planets);
}

void PlayerTradeNetwork::FindLongerPathsFrom(Entity& start, const EntityList& planets)
{
    // Routes run between orbit bodies only.
    if (!start.GetIOrbitBody())
        return;
    Galaxy& galaxy = *owner.GetGalaxy();
    for (Entity* end : planets)
    {
        if (end == &start || !end->GetIOrbitBody())
            continue;
        PathQuery query;
        query.start = &start;
        query.goal = end;
        query.player = &owner;
        query.SetRestrictedByPlayer();
        EntityList route;
        // The route found does not count the start, which is put in front when it is kept. A route
        // of 3 nodes is a path of 4, so it replaces a path of 3 but not one of 4.
        galaxy.GetPathCache().FindPath(&route, query);
        // A route only as long as the one held does not replace it: the first of the longest stays.
        if (route.IsEmpty() || longestPath.GetCount() >= route.GetCount() + 1)
            continue;
        longestPath.Clear();
        longestPath.PushBack(&start);
        longestPath.Append(route);
    }
}

double PlayerTradeNetwork::GetRouteBonus(int nodeCount)
{
    const double perNode =
        GameplayConstantsSystem::Get().playerTradeNetworkDef.incomeRateBonusPerLongestNodeDistanceNode;
    // A path of 4 nodes counts 3 times; an empty path would give -1 and is held to 0.
    return double(std::max(0, nodeCount - 1)) * perNode;
}

float PlayerTradeNetwork::GetResearchBonus() const
{
    const PlayerResearch& research = owner.GetIPlayer()->GetResearch();
    return float(double(research.GetFloatModifier(ResearchFloatModifierType::CargoShipCapacityAdjustment)) +
                 research.GetFloatModifier(ResearchFloatModifierType::TradeGoodsValueAdjustment));
}

// Takes the partners' own routes alone, not their whole bonus, so two players who are partners of
// each other do not call back and forth without end.
float PlayerTradeNetwork::GetPartnerBonus() const
{
    double bonus = 0.0;
    for (Entity* partner : owner.GetIPlayer()->GetAlliance().GetTradePartnerPlayers())
        bonus += GetRouteBonus(partner->GetIPlayer()->GetTradeNetwork().GetLongestPath().GetCount());
    return float(bonus);
}

float PlayerTradeNetwork::GetIncomeBonus() const
{
    return float(GetRouteBonus(longestPath.GetCount()) + GetResearchBonus() + GetPartnerBonus());
}

float PlayerTradeNetwork::GetIncomeFactor() const
{
    return PercentModifierFactor(GetIncomeBonus());
}

void PlayerTradeNetwork::DescribeState(Fields& fields)
{
    fields("longestPath", ArchivableEntityPtrList(longestPath, EntityKinds::orbitBody));
}

} // namespace Velk

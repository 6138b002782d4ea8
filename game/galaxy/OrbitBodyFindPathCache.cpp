/*
 * Finds ways between orbit bodies with an A* search over phase lanes, wormholes and phase gates,
 * and counts fewest jumps with a breadth-first one. FindPath answers ordinary queries from a cache
 * that each start body keeps per player for one tick; the rest go through Search to RunSearch.
 * Each body holds a single search node, marked with the number of the search that last reset it,
 * and the open set and neighbour list are shared too, so searches must not nest. Inside a Batch,
 * weighed lanes and the last failed search are kept for the searches that follow.
 */
#include "game/galaxy/OrbitBodyFindPathCache.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IShipPhysics.h"

#include <bit>

namespace Velk
{
namespace
{

/// Room that the open set has before its first search; it grows beyond when a map needs more.
constexpr int initialOpenSetCapacity = 200;

// Null and an entity that is not a player both give -1, which CheckLane takes as "no player".
int PlayerIndexOf(Entity* player)
{
    const IPlayer* data = player ? player->GetIPlayer() : nullptr;
    return data ? data->GetIndex() : -1;
}

const PlayerOrbitBodyInfo* KnowledgeOf(Entity& body, int playerIndex)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return orbitBody ? orbitBody->GetPlayerInfo(playerIndex) : nullptr;
}

bool IsExploredBy(Entity& body, int playerIndex)
{
    const PlayerOrbitBodyInfo* info = KnowledgeOf(body, playerIndex);
    return info && info->isExplored;
}

float DistanceBetween(const PathSearchNode& a, const PathSearchNode& b)
{
    return GalaxyPosition::GetVectorToAbsolute(*a.position, *b.position).GetLength();
}

float ExitRadiusOf(const PathSearchNode& node)
{
    return node.orbitBody->GetDefinition().hyperspaceExitRadius;
}

} // namespace

// Set the player or the ship before calling this, since the owner is looked up through them;
// without an owner requireExplored stays as it was. Pirate raiders and rebels are let through
// unexplored space, other players are not.
void PathQuery::SetRestrictedByPlayer()
{
    Entity* owner = GetPlayer();
    const IPlayer* data = owner ? owner->GetIPlayer() : nullptr;
    if (!data)
        return;
    const PlayerAI& ai = data->GetAI();
    requireExplored = !ai.IsPirateRaider() && !ai.IsRebel();
}

// A player named in the query goes before the ship's owner; null when there is neither.
Entity* PathQuery::GetPlayer() const
{
    if (player)
        return player;
    const IPlayerOwned* owned = ship ? ship->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetPlayer() : nullptr;
}

// The path lists the bodies after the start, up to and including the goal, so a way from a body to
// itself is Found with an empty path. A null path asks for the result alone.
PathResult OrbitBodyFindPathCache::FindPath(EntityList* path, const PathQuery& query)
{
    const IChild* shipChild = query.ship ? query.ship->GetIChild() : nullptr;
    Entity* start = query.start ? query.start : shipChild ? shipChild->GetEffectiveOrbitBody() : nullptr;
    if (!start || !query.goal)
    {
        if (path)
            path->Clear();
        return PathResult::NoPath;
    }
    // The search from a body to itself ends as it starts, and so does every answer kept for it.
    if (start == query.goal && start->GetIOrbitBody())
    {
        if (path)
            path->Clear();
        return PathResult::Found;
    }

    Entity* player = query.GetPlayer();
    // The cache tells answers apart only by start, player, goal and avoidHostile, so every other
    // rule of the query must have one fixed value here. A ship that cannot move or jump is kept
    // out as well: its refusal would otherwise be handed to other ships of the player.
    const bool cacheable = player && query.cost == PathCost::TravelTime && query.usePhaseGates && query.useWormholes &&
                           query.requireExplored && query.requireGalaxyTravel && !query.tradePortPlanetsOnly &&
                           (!query.ship || (CanEntityMove(*query.ship) && CanEntityHyperspace(query.ship)));
    const PathResult result =
        cachingEnabled && cacheable ? FindCachedPath(path, query, *start, *player) : Search(path, query);
    // The retry ends after one round, as it clears both flags. It runs outside the cached call, so
    // the hostile answer and the answer without avoidance are each kept in their own list.
    if (result == PathResult::Hostile && query.retryWithoutAvoidance)
    {
        PathQuery retry = query;
        retry.avoidHostile = false;
        retry.retryWithoutAvoidance = false;
        return FindPath(path, retry);
    }
    return result;
}

PathResult OrbitBodyFindPathCache::FindCachedPath(EntityList* path, const PathQuery& query, Entity& start,
                                                  Entity& player)
{
    PlayerOrbitBodyInfo* info = start.GetIOrbitBody()->GetPlayerInfo(PlayerIndexOf(&player));
    if (!info)
        return Search(path, query);

    OrbitBodyPathCache& cache = info->pathCache;
    OrbitBodyPathCache::Items& items = cache.items[query.avoidHostile ? 1 : 0];
    // Both lists share one tick mark, so both are emptied when the tick moves on; emptying only
    // the list in use would leave old answers in the other that look fresh.
    if (cache.tick != galaxy.GetTick())
    {
        cache.items[0].Clear();
        cache.items[1].Clear();
        cache.tick = galaxy.GetTick();
    }
    else
        for (const PathCacheItem& item : items)
            if (item.goal == query.goal)
            {
                if (path)
                    *path = item.path;
                return item.result;
            }

    // The search fills the new item in place, even when the caller wants no path, so that a later
    // query in this tick can get it. The reference holds because the search adds nothing to this
    // list.
    PathCacheItem& item = items.PushBack({});
    item.goal = query.goal;
    item.result = Search(&item.path, query);
    if (path)
        *path = item.path;
    return item.result;
}

PathResult OrbitBodyFindPathCache::Search(EntityList* path, const PathQuery& query)
{
    if (path)
        path->Clear();
    const IChild* shipChild = query.ship ? query.ship->GetIChild() : nullptr;
    Entity* start = query.start ? query.start : shipChild ? shipChild->GetEffectiveOrbitBody() : nullptr;
    if (!start || !query.goal)
        return PathResult::NoPath;
    // The ship's own reasons are told before any lane is looked at. A start that is also the goal
    // needs no jump, so the ship is not tested for it.
    if (start != query.goal && query.ship)
    {
        if (!CanEntityMove(*query.ship))
            return PathResult::CannotMove;
        if (!CanEntityHyperspace(query.ship))
            return PathResult::CannotHyperspace;
    }
    return RunSearch(path, query, *start);
}

PathResult OrbitBodyFindPathCache::RunSearch(EntityList* path, const PathQuery& query, Entity& start)
{
    Entity& goal = *query.goal;
    if (!start.GetIOrbitBody() || !goal.GetIOrbitBody())
        return PathResult::NoPath;

    Entity* player = query.GetPlayer();
    const CostFactors factors = GetCostFactors(query, player);
    // This has to come before the test for a known failure: when the lane rules differ from the
    // last search's it moves batchStamp on, and that makes the kept failure void.
    KeepLanesFor(query, player, factors);
    if (IsKnownUnreached(start, goal))
        return unreached.result;
    // The new number makes every node stale at once; each is reset when the search first touches
    // it, so bodies out of reach cost nothing.
    ++searchCounter;
    PathSearchNode& startNode = Refresh(start);
    const PathSearchNode& goalNode = Refresh(goal);
    openSet.Clear();
    if (openSet.GetCapacity() < initialOpenSetCapacity)
        openSet.Reserve(initialOpenSetCapacity);

    startNode.f = GetEstimate(query, factors, startNode, goalNode);
    PushOpen(startNode);

    PathResult result = PathResult::NoPath;
    while (!openSet.IsEmpty())
    {
        PathSearchNode& node = PopOpen();
        node.open = false;
        node.closed = true;
        if (node.body == &goal)
        {
            // The parents are followed back from the goal and put in front one by one: for A to B
            // to C, C goes in first, then B, and the walk stops at A, which leaves B, C.
            if (path)
                for (const PathSearchNode* step = &node; step != &startNode && step; step = step->parent)
                    path->PushFront(step->body);
            return PathResult::Found;
        }

        for (const PathLane& lane : GetLanes(query, player, factors, node))
        {
            PathSearchNode& next = RefreshNode(*lane.to);
            PathResult refusal = lane.refusal;
            // Lanes are weighed without regard to the goal, so a hostile refusal is judged again
            // when the lane leads to it. The second check can still refuse: the trade port test
            // comes after the hostile one and had not been reached.
            float cost = lane.cost;
            // Only the goal itself is never refused as hostile.
            if (refusal == PathResult::Hostile && next.body == &goal)
            {
                refusal = CheckLane(query, player, *node.body, goal, &goal);
                cost = refusal == PathResult::Found ? GetCost(query, factors, node, next, 1.0f) : 0.0f;
            }
            if (refusal != PathResult::Found)
            {
                // When no way is found, the refusal with the greatest enum value is the one told,
                // so the order of PathResult decides the reason.
                result = Max(result, refusal);
                continue;
            }
            const float g = float(double(node.g) + cost);
            // A way that costs the same does not replace the first one found, so ties depend on
            // the order of the lanes. A cheaper way opens even a closed node again.
            if ((next.open || next.closed) && next.g <= g)
                continue;
            next.g = g;
            next.closed = false;
            next.parent = &node;
            next.f = float(double(g) + GetEstimate(query, factors, next, goalNode));
            if (next.open)
            {
                // The estimate is fixed for the search, so a smaller g can only lower f: the node
                // may have to rise in the heap but never to sink.
                for (int index = 0; index < openSet.GetCount(); ++index)
                    if (openSet[index] == &next)
                    {
                        SiftUp(index);
                        break;
                    }
            }
            else
            {
                next.open = true;
                PushOpen(next);
            }
        }
    }
    KeepUnreached(query, player, factors, startNode, result);
    return result;
}

// While a batch lives, nothing that lanes are judged by may change, such as exploration, sighted
// fleets, research or positions, because a body's lanes are not weighed again under the same
// rules. An inner batch joins the outer one and keeps its lanes.
OrbitBodyFindPathCache::Batch::Batch(OrbitBodyFindPathCache& cache) : cache(cache)
{
    // The first search of a batch weighs its lanes afresh.
    if (cache.batchDepth++ == 0)
        cache.hasLaneRules = false;
}

// The kept lanes are not freed here. Once the depth is back at 0 they are no longer read, and the
// next outermost batch starts with a new stamp.
OrbitBodyFindPathCache::Batch::~Batch()
{
    --cache.batchDepth;
}

// Returns the jumps from the nearest start to the nearest goal: 0 when a body is both, -1 when no
// goal can be reached. The query's cost is not used. Only query.goal is exempt from the hostile
// test, not the other goals.
int OrbitBodyFindPathCache::CountFewestJumps(const PathQuery& query, const EntityList& starts, const EntityList& goals)
{
    Entity* player = query.GetPlayer();
    ++searchCounter;
    // Goals are marked after the search number has moved on, as the reset of a stale node clears
    // isGoal; a start that is also a goal keeps its mark, being fresh by then.
    for (Entity* goal : goals)
        if (goal && goal->GetIOrbitBody())
            Refresh(*goal).isGoal = true;
    openSet.Clear();
    for (Entity* start : starts)
        if (start && start->GetIOrbitBody())
            if (PathSearchNode& node = Refresh(*start); !node.open)
            {
                node.open = true;
                openSet.PushBack(&node);
            }

    // Every body enters the queue once, at its fewest jumps from a start, and leaves it in the order it entered.
    for (int head = 0; head < openSet.GetCount(); ++head)
    {
        const PathSearchNode& node = *openSet[head];
        if (node.isGoal)
            return int(node.g);
        neighbours.Clear();
        CollectNeighbours(query, player, *node.body, neighbours);
        for (Entity* neighbour : neighbours)
        {
            PathSearchNode& next = Refresh(*neighbour);
            // Here open means "has been queued" and is not cleared again. A body behind a refused
            // lane stays unmarked, so another lane may still bring it in.
            if (next.open || CheckLane(query, player, *node.body, *neighbour, query.goal) != PathResult::Found)
                continue;
            next.open = true;
            next.g = node.g + 1.0f;
            openSet.PushBack(&next);
        }
    }
    return -1;
}

PathSearchNode& OrbitBodyFindPathCache::Refresh(Entity& body)
{
    IOrbitBody& orbitBody = *body.GetIOrbitBody();
    PathSearchNode& node = orbitBody.GetPathSearchNode();
    if (node.search == searchCounter)
        return node;
    node.body = &body;
    node.orbitBody = &orbitBody;
    node.position = &body.GetISpatial()->GetBasis().position;
    return RefreshNode(node);
}

// Resets only the search state. The body, its interface and its position must have been bound by
// Refresh before, which holds for the nodes in a PathLane, since CollectLanes refreshes them.
PathSearchNode& OrbitBodyFindPathCache::RefreshNode(PathSearchNode& node) const
{
    if (node.search == searchCounter)
        return node;
    node.search = searchCounter;
    node.parent = nullptr;
    node.g = 0.0f;
    node.f = 0.0f;
    node.hasEstimate = false;
    node.open = false;
    node.closed = false;
    node.isGoal = false;
    return node;
}

void OrbitBodyFindPathCache::KeepLanesFor(const PathQuery& query, Entity* player, const CostFactors& factors)
{
    if (batchDepth == 0)
        return;
    // Everything that lanes and their costs depend on belongs in this key; a new query field that
    // CheckLane or GetCost reads must be added, or lanes weighed under another rule would be
    // reused. Of the ship only its speed counts, so two equally fast ships share lanes. The speeds
    // are compared bit by bit.
    const LaneRules rules = {player,
                             query.cost,
                             query.usePhaseGates,
                             query.useWormholes,
                             query.requireExplored,
                             query.requireGalaxyTravel,
                             query.avoidHostile,
                             query.tradePortPlanetsOnly,
                             std::bit_cast<std::uint32_t>(factors.laneSpeed),
                             std::bit_cast<std::uint32_t>(factors.gateSpeed),
                             std::bit_cast<std::uint32_t>(factors.shipSpeed)};
    if (hasLaneRules && rules == laneRules)
        return;
    laneRules = rules;
    hasLaneRules = true;
    ++batchStamp;
    batchLanes.Clear();
}

// The span points into a vector that the next call may clear or grow, so finish with it before
// asking for another node's lanes.
std::span<const PathLane> OrbitBodyFindPathCache::GetLanes(const PathQuery& query, Entity* player,
                                                           const CostFactors& factors, PathSearchNode& node)
{
    if (batchDepth == 0)
    {
        lanesHere.Clear();
        CollectLanes(query, player, factors, node, lanesHere);
        return {lanesHere.begin(), lanesHere.end()};
    }
    if (node.lanesStamp != batchStamp)
    {
        node.lanesStamp = batchStamp;
        // An index is kept rather than a pointer, as the vector moves when it grows. With 12 lanes
        // stored and 3 found for this body, firstLane is 12 and laneCount 3.
        node.firstLane = batchLanes.GetCount();
        CollectLanes(query, player, factors, node, batchLanes);
        node.laneCount = batchLanes.GetCount() - node.firstLane;
    }
    return {batchLanes.begin() + node.firstLane, std::size_t(node.laneCount)};
}

void OrbitBodyFindPathCache::CollectLanes(const PathQuery& query, Entity* player, const CostFactors& factors,
                                          PathSearchNode& node, DynamicVector<PathLane>& out)
{
    neighbours.Clear();
    CollectNeighbours(query, player, *node.body, neighbours);
    for (Entity* neighbour : neighbours)
    {
        PathSearchNode& next = Refresh(*neighbour);
        // Every lane is judged as if no goal were in view: the goal's own exemption is the search's to apply.
        const PathResult refusal = CheckLane(query, player, *node.body, *neighbour, nullptr);
        const float cost = refusal == PathResult::Found ? GetCost(query, factors, node, next, 1.0f) : 0.0f;
        out.PushBack({&next, refusal, cost});
    }
}

float OrbitBodyFindPathCache::GetEstimate(const PathQuery& query, const CostFactors& factors, PathSearchNode& node,
                                          const PathSearchNode& goal) const
{
    if (!node.hasEstimate)
    {
        // With a step of 0 the estimate for hops is 0, and the search then simply goes by the hops
        // made so far. For the other costs it is the direct cost to the goal, which is the same
        // for the whole search.
        node.estimate = GetCost(query, factors, node, goal, 0.0f);
        node.hasEstimate = true;
    }
    return node.estimate;
}

// Only the last failed search is remembered, so this helps when one start is tried against many
// goals in a row. A goal that the flood reached, or saw behind a hostile lane, has to be searched
// for.
bool OrbitBodyFindPathCache::IsKnownUnreached(const Entity& start, Entity& goal) const
{
    if (batchDepth == 0 || unreached.start != &start || unreached.batch != batchStamp)
        return false;
    const PathSearchNode& node = goal.GetIOrbitBody()->GetPathSearchNode();
    return node.reachStamp != unreached.flood && node.hostileStamp != unreached.flood;
}

void OrbitBodyFindPathCache::KeepUnreached(const PathQuery& query, Entity* player, const CostFactors& factors,
                                           PathSearchNode& start, PathResult result)
{
    if (batchDepth == 0)
        return;
    // A search without a way has weighed every lane out of every body that the start reaches, and a goal beyond
    // them is refused by the same lanes for the same reasons, so it gets the same answer; but a goal behind a lane
    // refused only as hostile is reached through it, the goal being exempt.
    unreached = {start.body, batchStamp, ++floodStamp, result};
    // The open set is empty after a failed search and serves as the queue of this flood. Separate
    // stamps are used because the nodes' search state says nothing about hostile lanes.
    openSet.Clear();
    start.reachStamp = floodStamp;
    openSet.PushBack(&start);
    for (int head = 0; head < openSet.GetCount(); ++head)
        for (const PathLane& lane : GetLanes(query, player, factors, *openSet[head]))
        {
            if (lane.refusal == PathResult::Hostile)
                lane.to->hostileStamp = floodStamp;
            if (lane.refusal != PathResult::Found || lane.to->reachStamp == floodStamp)
                continue;
            lane.to->reachStamp = floodStamp;
            openSet.PushBack(lane.to);
        }
    openSet.Clear();
}

OrbitBodyFindPathCache::CostFactors OrbitBodyFindPathCache::GetCostFactors(const PathQuery& query, Entity* player) const
{
    CostFactors factors;
    const IPlayer* data = player ? player->GetIPlayer() : nullptr;
    if (!data)
        return factors;

    const PlayerRelations& players = galaxy.GetPlayerSystem();
    const float baseSpeed = data->GetRace().data.hyperspaceData.baseHyperspaceSpeed;
    const float inSystem = players.GetResearchFloatModifier(
        data->GetIndex(), ResearchFloatModifierType::HyperspaceInSystemSpeedAdjustment);
    const float phaseGate = players.GetResearchFloatModifier(
        data->GetIndex(), ResearchFloatModifierType::HyperspaceSpeedPhaseGateAdjustment);
    // The floor of 1 keeps the divisions in GetCost away from zero. Gates add both research
    // percentages before they are applied to the base speed, so the two do not multiply.
    factors.laneSpeed = Max(1.0f, ApplyPercent(baseSpeed, inSystem));
    factors.gateSpeed = Max(1.0f, ApplyPercent(baseSpeed, float(double(inSystem) + phaseGate)));
    const IShipPhysics* physics = query.ship ? query.ship->GetIShipPhysics() : nullptr;
    // Without a ship the average speed of the player's ships stands in; a ship without physics
    // gets 0, which the floor raises to 1.
    const float shipSpeed = !query.ship ? data->GetAI().GetAverageShipSpeed()
                            : physics   ? physics->GetMaxSpeedLinear()
                                        : 0.0f;
    factors.shipSpeed = Max(1.0f, shipSpeed);
    return factors;
}

// The step counts only for hops: 1 for a real lane, 0 for an estimate.
float OrbitBodyFindPathCache::GetCost(const PathQuery& query, const CostFactors& factors, const PathSearchNode& from,
                                      const PathSearchNode& to, float step) const
{
    if (&from == &to)
        return 0.0f;
    switch (query.cost)
    {
    case PathCost::Hops:
        return step;
    case PathCost::Distance:
        return DistanceBetween(from, to);
    case PathCost::TravelTime:
        break;
    }

    const float distance = DistanceBetween(from, to);
    if (distance == 0.0f)
        return 0.0f;
    Entity* connection = from.orbitBody->GetConnectionTo(*to.body);
    const IPlanetConnection* lane = connection ? connection->GetIPlanetConnection() : nullptr;
    if (lane && lane->IsWormhole())
        return 0.0f;
    // The ship crosses both exit radii at its own speed and the rest in hyperspace. Distance 1000,
    // radii 100 and 150, lane speed 50 and ship speed 25 give 750 / 50 + 250 / 25 = 25. When the
    // radii are longer than the distance, the hyperspace part is 0. A pair without a connection,
    // as in a gate jump or most estimates, takes the gate speed.
    const double exitRadii = double(ExitRadiusOf(from)) + ExitRadiusOf(to);
    const double travel = Max(double(distance) - exitRadii, 0.0) / (connection ? factors.laneSpeed : factors.gateSpeed);
    return float(travel + exitRadii / factors.shipSpeed);
}

// The first test that fails names the reason, so the order of the tests is part of the answer.
PathResult OrbitBodyFindPathCache::CheckLane(const PathQuery& query, Entity* player, Entity& from, Entity& to,
                                             const Entity* goal) const
{
    const int playerIndex = PlayerIndexOf(player);
    // A query without a player skips the tests that need one.
    if (playerIndex == -1)
        return PathResult::Found;

    const PlayerRelations& players = galaxy.GetPlayerSystem();
    // One explored end is enough: from an explored body a way may enter an unexplored neighbour,
    // but not go on from there to another unexplored one.
    if (query.requireExplored && !IsExploredBy(from, playerIndex) && !IsExploredBy(to, playerIndex))
        return PathResult::Unexplored;
    if (query.requireGalaxyTravel && from.GetIStar() && to.GetIStar() &&
        !players.GetResearchBoolModifier(playerIndex, ResearchBoolModifierType::AllowGalaxyTravel))
        return PathResult::NoGalaxyTravel;
    if (query.avoidHostile && &from != &to && &to != goal)
        if (const PlayerOrbitBodyInfo* info = KnowledgeOf(to, playerIndex))
        {
            // This goes by what the player last detected, not by what is there now. Without a
            // known owner (-1) a body is not hostile, whatever fleet was seen at it.
            const int seenOwner = info->lastDetectedPlayerOwnerIndex;
            if (seenOwner != -1 && players.HasPlayer(seenOwner) && !players.IsAtPeaceWith(playerIndex, seenOwner) &&
                info->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
                return PathResult::Hostile;
        }
    // Bodies that are not planets, and planets that cannot be colonized, may still be passed
    // through. The player is not null here, as the index was found through it.
    if (query.tradePortPlanetsOnly)
        if (const IPlanet* planet = to.GetIPlanet(); planet && planet->GetDefinition().isColonizable &&
                                                     !player->GetIPlayer()->GetOwnedTradePortPlanets().Contains(&to))
            return PathResult::NotTradePort;
    return PathResult::Found;
}

// Appends to out, which the callers clear first: the gate test below looks in it for duplicates of
// this body only. Without a player only phase lanes are followed.
void OrbitBodyFindPathCache::CollectNeighbours(const PathQuery& query, Entity* player, Entity& body,
                                               DynamicVector<Entity*>& out) const
{
    IOrbitBody& orbitBody = *body.GetIOrbitBody();
    for (Entity* connection : orbitBody.GetPhaseLaneConnections())
    {
        Entity* other = connection->GetIPlanetConnection()->GetOtherEndPoint(body);
        const IOrbitBody* otherBody = other ? other->GetIOrbitBody() : nullptr;
        if (otherBody && otherBody->IsAvailableHyperspaceNode())
            out.PushBack(other);
    }

    const IPlayer* data = player ? player->GetIPlayer() : nullptr;
    if (!data)
        return;
    // A wormhole counts only once the player has travelled it.
    if (query.useWormholes)
        if (Entity* destination = orbitBody.GetWormholeDestination();
            destination && data->HasTravelledWormHoleConnection(orbitBody.FindWormholeConnection()))
            out.PushBack(destination);

    const IBuffContainer* buffs = body.GetIBuffContainer();
    // Each of the player's gates under the same star is a neighbour of every other, without a lane
    // between them. One already added through a lane or wormhole is left out.
    if (query.usePhaseGates && buffs && buffs->IsPhaseGateEndPointForPlayer(player))
    {
        Entity* star = GetEntityStar(&body);
        for (Entity* gate : data->phaseGateEndPoints)
            if (gate != &body && GetEntityStar(gate) == star && !out.Contains(gate))
                out.PushBack(gate);
    }
}

// Leaves node.open alone: RunSearch sets it for the nodes it finds, and the start is popped
// straight away.
void OrbitBodyFindPathCache::PushOpen(PathSearchNode& node)
{
    openSet.PushBack(&node);
    SiftUp(openSet.GetCount() - 1);
}

void OrbitBodyFindPathCache::SiftUp(int index)
{
    while (index > 0)
    {
        const int parent = (index - 1) / 2;
        // Equal nodes do not swap, so the order among ties follows from the order of insertion.
        // The parent of slot 5 is slot (5 - 1) / 2 = 2.
        if (!(openSet[parent]->f > openSet[index]->f))
            return;
        std::swap(openSet[parent], openSet[index]);
        index = parent;
    }
}

// Needs a set that is not empty. The last entry takes the root's slot and sinks towards the
// smaller child; on equal children it goes left. The returned reference is to the body's node, not
// to the slot, so it outlives the change.
PathSearchNode& OrbitBodyFindPathCache::PopOpen()
{
    PathSearchNode& root = *openSet[0];
    openSet[0] = openSet[openSet.GetCount() - 1];
    openSet.PopBack();
    int index = 0;
    const int count = openSet.GetCount();
    while (true)
    {
        const int left = 2 * index + 1;
        if (left >= count)
            break;
        const int right = left + 1;
        const int smaller = right < count && openSet[right]->f < openSet[left]->f ? right : left;
        if (!(openSet[index]->f > openSet[smaller]->f))
            break;
        std::swap(openSet[index], openSet[smaller]);
        index = smaller;
    }
    return root;
}

} // namespace Velk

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

namespace Velk
{
namespace
{

/// Room that the open set has before its first search; it grows beyond when a map needs more.
constexpr int initialOpenSetCapacity = 200;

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

void PathQuery::SetRestrictedByPlayer()
{
    Entity* owner = GetPlayer();
    const IPlayer* data = owner ? owner->GetIPlayer() : nullptr;
    if (!data)
        return;
    const PlayerAI& ai = data->GetAI();
    requireExplored = !ai.IsPirateRaider() && !ai.IsRebel();
}

Entity* PathQuery::GetPlayer() const
{
    if (player)
        return player;
    const IPlayerOwned* owned = ship ? ship->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetPlayer() : nullptr;
}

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
    const bool cacheable = player && query.cost == PathCost::TravelTime && query.usePhaseGates && query.useWormholes &&
                           query.requireExplored && query.requireGalaxyTravel && !query.tradePortPlanetsOnly &&
                           (!query.ship || (CanEntityMove(*query.ship) && CanEntityHyperspace(query.ship)));
    const PathResult result =
        cachingEnabled && cacheable ? FindCachedPath(path, query, *start, *player) : Search(path, query);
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
    ++searchCounter;
    PathSearchNode& startNode = Refresh(start);
    const PathSearchNode& goalNode = Refresh(goal);
    openSet.Clear();
    if (openSet.GetCapacity() < initialOpenSetCapacity)
        openSet.Reserve(initialOpenSetCapacity);

    startNode.f = GetCost(query, factors, startNode, goalNode, 0.0f);
    PushOpen(startNode);

    PathResult result = PathResult::NoPath;
    while (!openSet.IsEmpty())
    {
        PathSearchNode& node = PopOpen();
        node.open = false;
        node.closed = true;
        Entity& body = *node.body;
        if (&body == &goal)
        {
            if (path)
                for (const PathSearchNode* step = &node; step != &startNode && step; step = step->parent)
                    path->PushFront(step->body);
            return PathResult::Found;
        }

        neighbours.Clear();
        CollectNeighbours(query, player, body, neighbours);
        for (Entity* neighbour : neighbours)
        {
            PathSearchNode& next = Refresh(*neighbour);
            const PathResult refusal = CheckLane(query, player, body, *neighbour);
            if (refusal != PathResult::Found)
            {
                result = Max(result, refusal);
                continue;
            }
            const float g = float(double(node.g) + GetCost(query, factors, node, next, 1.0f));
            if ((next.open || next.closed) && next.g <= g)
                continue;
            next.g = g;
            next.closed = false;
            next.parent = &node;
            next.f = float(double(g) + GetCost(query, factors, next, goalNode, 0.0f));
            if (next.open)
            {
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
    return result;
}

int OrbitBodyFindPathCache::CountFewestJumps(const PathQuery& query, const EntityList& starts, const EntityList& goals)
{
    Entity* player = query.GetPlayer();
    ++searchCounter;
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
            if (next.open || CheckLane(query, player, *node.body, *neighbour) != PathResult::Found)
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
    if (node.search != searchCounter)
        node = {&body, &orbitBody, &body.GetISpatial()->GetBasis().position, searchCounter, nullptr, 0.0f, 0.0f, false,
                false, false};
    return node;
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
    factors.laneSpeed = Max(1.0f, ApplyPercent(baseSpeed, inSystem));
    factors.gateSpeed = Max(1.0f, ApplyPercent(baseSpeed, float(double(inSystem) + phaseGate)));
    const IShipPhysics* physics = query.ship ? query.ship->GetIShipPhysics() : nullptr;
    const float shipSpeed = !query.ship ? data->GetAI().GetAverageShipSpeed()
                            : physics   ? physics->GetMaxSpeedLinear()
                                        : 0.0f;
    factors.shipSpeed = Max(1.0f, shipSpeed);
    return factors;
}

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
    const double exitRadii = double(ExitRadiusOf(from)) + ExitRadiusOf(to);
    const double travel = Max(double(distance) - exitRadii, 0.0) / (connection ? factors.laneSpeed : factors.gateSpeed);
    return float(travel + exitRadii / factors.shipSpeed);
}

PathResult OrbitBodyFindPathCache::CheckLane(const PathQuery& query, Entity* player, Entity& from, Entity& to) const
{
    const int playerIndex = PlayerIndexOf(player);
    // A query without a player skips the tests that need one.
    if (playerIndex == -1)
        return PathResult::Found;

    const PlayerRelations& players = galaxy.GetPlayerSystem();
    if (query.requireExplored && !IsExploredBy(from, playerIndex) && !IsExploredBy(to, playerIndex))
        return PathResult::Unexplored;
    if (query.requireGalaxyTravel && from.GetIStar() && to.GetIStar() &&
        !players.GetResearchBoolModifier(playerIndex, ResearchBoolModifierType::AllowGalaxyTravel))
        return PathResult::NoGalaxyTravel;
    if (query.avoidHostile && &from != &to && &to != query.goal)
        if (const PlayerOrbitBodyInfo* info = KnowledgeOf(to, playerIndex))
        {
            const int seenOwner = info->lastDetectedPlayerOwnerIndex;
            if (seenOwner != -1 && players.HasPlayer(seenOwner) && !players.IsAtPeaceWith(playerIndex, seenOwner) &&
                info->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
                return PathResult::Hostile;
        }
    if (query.tradePortPlanetsOnly)
        if (const IPlanet* planet = to.GetIPlanet(); planet && planet->GetDefinition().isColonizable &&
                                                     !player->GetIPlayer()->GetOwnedTradePortPlanets().Contains(&to))
            return PathResult::NotTradePort;
    return PathResult::Found;
}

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
    if (query.useWormholes)
        if (Entity* destination = orbitBody.GetWormholeDestination();
            destination && data->HasTravelledWormHoleConnection(orbitBody.FindWormholeConnection()))
            out.PushBack(destination);

    const IBuffContainer* buffs = body.GetIBuffContainer();
    if (query.usePhaseGates && buffs && buffs->IsPhaseGateEndPointForPlayer(player))
    {
        Entity* star = GetEntityStar(&body);
        for (Entity* gate : data->phaseGateEndPoints)
            if (gate != &body && GetEntityStar(gate) == star && !out.Contains(gate))
                out.PushBack(gate);
    }
}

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
        if (!(openSet[parent]->f > openSet[index]->f))
            return;
        std::swap(openSet[parent], openSet[index]);
        index = parent;
    }
}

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

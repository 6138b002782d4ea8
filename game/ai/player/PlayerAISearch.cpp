/*
 * Searches the star map for a computer player and keeps its explore and colonize missions in line
 * with what it finds. The ring search starts at the player's own planets and moves outward one
 * neighbour step at a time, while the path questions go to the galaxy's path cache with this
 * player set in the query. Colonize missions join the two: rings supply candidates, and a path
 * check drops those out of reach. Two free functions at the end do the matching work for a single
 * ship that looks for somewhere to explore.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/missions/Mission_Colonize.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlanetFilters.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/missions/IMission.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

#include <algorithm>

// The searches by which a computer player finds planets: rings of neighbours around its territory, and paths in
// jumps over the star map.

namespace Velk
{
namespace
{

/// Explore missions a player keeps: one for each planet it owns, within these bounds.
constexpr int leastExploreMissions = 2;
constexpr int mostExploreMissions = 3;

/// Whether the ship's last move or last order takes it to the planet.
bool IsHeadingFor(Entity& ship, const Entity& planet)
{
    const IMove* move = ship.GetIMove();
    const IOrder* order = ship.GetIOrder();
    return (move && move->GetLastSegmentTarget() == &planet) || (order && order->GetLastOrderTarget() == &planet);
}

} // namespace

// A breadth-first search that goes on only while out is empty, so out must be empty on entry or
// nothing is searched. A ring is always finished before out is tested again, so matches at the
// same distance come back together. The search ends without a match once no unvisited neighbours
// are left.
void PlayerAI::CollectNearestPlanets(EntityList& out, const IsPlanetValid& filter, bool searchOnward) const
{
    EntityList ring;
    ring.Append(GetPlayer().GetOwnedPlanets());
    EntityList visited;
    while (out.IsEmpty() && !ring.IsEmpty())
    {
        EntityList nextRing;
        for (Entity* planet : ring)
        {
            if (const IOrbitBody* body = planet->GetIOrbitBody())
                body->GetNeighbourPlanets(out, &nextRing, filter);
            visited.PushBack(planet);
        }
        ring.Clear();
        if (!searchOnward)
            break;
        // This waits until the whole ring is in visited. Filtering earlier would let two
        // neighbours within one ring put each other into the next, and the search could go back
        // and forth between them without end.
        for (Entity* planet : nextRing)
            if (!visited.Contains(planet))
                ring.PushBack(planet);
    }
}

// Tries each owned planet as a start and stops at the first path found. Only the result counts, so
// no path list is passed. A player without planets reaches nothing.
bool PlayerAI::CanReachPlanet(Entity* planet) const
{
    Galaxy* galaxy = GetGalaxy();
    if (!planet || !galaxy)
        return false;
    PathQuery query;
    query.goal = planet;
    query.player = &player;
    query.SetRestrictedByPlayer();
    for (Entity* owned : GetPlayer().GetOwnedPlanets())
    {
        query.start = owned;
        if (galaxy->GetPathCache().FindPath(nullptr, query) == PathResult::Found)
            return true;
    }
    return false;
}

int PlayerAI::GetJumpsToPlanet(Entity* planet) const
{
    if (!planet)
        return unreachable;
    EntityList goal;
    goal.PushBack(planet);
    return GetJumpsToAny(goal);
}

int PlayerAI::GetJumpsToPlayer(int otherIndex) const
{
    Galaxy* galaxy = GetGalaxy();
    Entity* other = galaxy ? galaxy->GetPlayerSystem().FindPlayer(otherIndex) : nullptr;
    return other ? GetJumpsToAny(other->GetIPlayer()->GetOwnedPlanets()) : unreachable;
}

// One query covers every pairing of an owned planet with a listed one and gives the fewest jumps
// among them. A negative count means no route and becomes unreachable. Unlike the queries that
// call SetRestrictedByPlayer, this one sets requireExplored to false.
int PlayerAI::GetJumpsToAny(const EntityList& planets) const
{
    Galaxy* galaxy = GetGalaxy();
    if (!galaxy)
        return unreachable;
    PathQuery query;
    query.player = &player;
    query.cost = PathCost::Hops;
    query.requireExplored = false;
    const int jumps = galaxy->GetPathCache().CountFewestJumps(query, GetPlayer().GetOwnedPlanets(), planets);
    return jumps < 0 ? unreachable : jumps;
}

// Runs one search per owned planet, from the target's body to that planet, so a returned path
// leads away from the target. Nearness is the number of entries in the path, not a distance in
// space. The caller's path is written only when a planet is chosen; on nullptr it keeps its old
// contents.
Entity* PlayerAI::FindNearestOwnedPlanet(Entity& target, EntityList* path, bool avoidHostile,
                                         bool includeThreatened) const
{
    Galaxy* galaxy = GetGalaxy();
    const IChild* child = target.GetIChild();
    // A target with a parent starts from the body it is at, and if it has none the search gives
    // up. Only a target without IChild can serve as its own start, and it must be an orbit body.
    Entity* start = child ? child->GetEffectiveOrbitBody() : target.GetIOrbitBody() ? &target : nullptr;
    if (!galaxy || !start)
        return nullptr;
    PathQuery query;
    query.start = start;
    query.player = &player;
    query.avoidHostile = avoidHostile;
    query.SetRestrictedByPlayer();

    // Weighing the paths changes nothing that a search reads, so the searches share one batch.
    const OrbitBodyFindPathCache::Batch batch(galaxy->GetPathCache());
    Entity* nearest = nullptr;
    int shortest = 0;
    for (Entity* owned : GetPlayer().GetOwnedPlanets())
    {
        if (owned == start)
            continue;
        // A planet the player has no record of counts as unthreatened, since the test needs a
        // record that shows enemy firepower.
        const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(owned, GetIndex());
        if (!includeThreatened && knowledge && knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
            continue;
        query.goal = owned;
        EntityList found;
        if (galaxy->GetPathCache().FindPath(&found, query) != PathResult::Found)
            continue;
        // On a tie the planet listed first stays: with paths of 4, 3 and 3 entries the second
        // planet wins.
        if (nearest && found.GetCount() >= shortest)
            continue;
        nearest = owned;
        shortest = found.GetCount();
        if (path)
        {
            path->Clear();
            path->Append(found);
        }
    }
    return nearest;
}

void PlayerAI::UpdateExploreMissions()
{
    // An owner of no planets still wants 2 missions, an owner of 3 wants 3, and an owner of 8 also
    // wants 3.
    const int wanted = std::clamp(GetPlayer().GetOwnedPlanets().GetCount(), leastExploreMissions, mostExploreMissions);
    EntityList explorers;
    missionManagement.CollectMissionsOfType(explorers, MissionType::Explore);
    // With 3 missions and 2 wanted, surplus is 1: the first is ended, then the loop stops at 0.
    // The count in explorers is not refreshed, so missing is then 2 - 3 = -1 and nothing is
    // created. At most one of the two loops acts in a call.
    int surplus = explorers.GetCount() - wanted;
    for (Entity* mission : explorers)
    {
        if (surplus-- <= 0)
            break;
        mission->GetIMission()->End();
    }
    for (int missing = wanted - explorers.GetCount(); missing > 0; --missing)
        missionManagement.CreateExploreMission();
}

void PlayerAI::UpdateColonizeMissions()
{
    EntityList targets;
    FindColonizeTargets(targets);
    for (Entity* planet : targets)
        missionManagement.CreateColonizeMission(planet);
}

// The candidates all come from the nearest ring that has any, and the tests below do not send the
// search farther out if they reject them all. CanReachPlanet stands last, so its path searches run
// only for planets that passed the other tests.
void PlayerAI::FindColonizeTargets(EntityList& out)
{
    const int index = GetIndex();
    EntityList candidates;
    CollectNearestPlanets(candidates, IsPlanetColonizeable(index), true);
    for (Entity* planet : candidates)
        if (Mission_Colonize::CanColonize(planet, index) &&
            !missionManagement.FindMission(planet, MissionType::Colonize) && CanReachPlanet(planet))
            out.PushBack(planet);
    // Missions are created in this order, so the shuffle decides which target comes first. It
    // draws from the simulation stream, and an added or dropped draw shifts what later users of
    // that stream get.
    ShuffleEntityList(RandomStreams::Get().simulation, out);
}

// Detection at the planet is enough by itself, even if it is due to ignoredShip, which is left out
// only of the heading test. Just capital ships and frigates are checked for a heading.
bool IsPlanetVisitedByPlayerShips(int playerIndex, Entity& planet, Entity* ignoredShip)
{
    Galaxy* galaxy = planet.GetGalaxy();
    Entity* player = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    if (!player)
        return false;
    if (galaxy->GetCombatPlayers().IsEntityDetected(playerIndex, planet))
        return true;
    const IPlayer& owner = *player->GetIPlayer();
    for (const EntityList* ships : {&owner.GetOwnedCapitalShips(), &owner.GetOwnedFrigates()})
        for (Entity* ship : *ships)
            if (ship != ignoredShip && IsHeadingFor(*ship, planet))
                return true;
    return false;
}

// Appends to out the bodies the ship's owner knows of, so earlier entries stay. A ship without an
// owner or a galaxy adds none.
void CollectExploreTargets(Entity& ship, EntityList& out, bool needPath, bool ignoreVisits)
{
    const int ownerIndex = GetOwnerPlayerIndex(&ship);
    Galaxy* galaxy = ship.GetGalaxy();
    if (ownerIndex == -1 || !galaxy)
        return;
    IMove* move = ship.GetIMove();
    // Asking for a path changes nothing that a search reads, so the searches from the ship's body share one batch.
    const OrbitBodyFindPathCache::Batch batch(galaxy->GetPathCache());
    for (Entity* body : galaxy->GetOrbitSystem().GetOrbitBodies())
    {
        const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(body, ownerIndex);
        if (!knowledge || !knowledge->IsKnown())
            continue;
        // The ship itself is ignored, or its own current heading would rule out the planet it is
        // already flying to.
        if (!ignoreVisits && IsPlanetVisitedByPlayerShips(ownerIndex, *body, &ship))
            continue;
        // A ship that cannot move fails each body when a path is needed, but may still collect
        // targets when it is not.
        if (needPath && (!move || move->RequestPath(body, false, false) != MoveRequestStatus::Allowed))
            continue;
        out.PushBack(body);
    }
}

} // namespace Velk

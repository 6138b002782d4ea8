#include "game/galaxy/scenarios/randomizer/LaneGraph.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Velk
{
namespace
{

constexpr float minAngleBetweenLanes = 0.5235988f; // 30 degrees.

/// The way from one point to another. Doubles hold its products exactly on any real map, and never overflow.
struct Step
{
    Step(Point from, Point to) : x(double(to.x) - from.x), y(double(to.y) - from.y) {}

    double x = 0.0;
    double y = 0.0;
};

float CrossProduct(Step a, Step b)
{
    return float(a.x * b.y - a.y * b.x);
}

bool IsFraction(float value)
{
    return value >= 0.0f && value <= 1.0f;
}

/// The ends count. Parallel segments never intersect, even where they overlap.
bool DoSegmentsIntersect(Point firstStart, Point firstEnd, Point secondStart, Point secondEnd)
{
    const Step first(firstStart, firstEnd);
    const Step secondReversed(secondEnd, secondStart);
    const Step betweenStarts(firstStart, secondStart);

    const float cross = CrossProduct(first, secondReversed);
    return cross != 0.0f && IsFraction(CrossProduct(betweenStarts, secondReversed) / cross) &&
           IsFraction(CrossProduct(first, betweenStarts) / cross);
}

} // namespace

using LaneGraph = GalaxyScenarioRandomizer::LaneGraph;

LaneGraph::LaneGraph(GalaxyScenarioStar& star) : star(star)
{
    assert(star.connections.IsEmpty());
    nodes.PushBack({.pos = star.pos, .isReached = true});
    for (const GalaxyScenarioPlanet& planet : star.planets)
        nodes.PushBack({.pos = planet.pos});
}

void LaneGraph::LayNearLanes(float maxLength, float chance, RandomStream& stream)
{
    DynamicVector<Lane> laid;
    for (int planet = 0; planet < star.planets.GetCount(); ++planet)
    {
        for (const Neighbor& neighbor : GetNeighbors(planet))
        {
            const bool hasHadItsChance = neighbor.index != starIndex && neighbor.index < planet;
            if (hasHadItsChance || neighbor.distance > maxLength)
                continue;

            const Lane lane{planet, neighbor.index};
            if (!RollChance(chance, stream) || IsBlocked(lane, laid))
                continue;

            if (laid.GetCount() == nearLaneLimit)
                return ReportError("The planets of '%s' lie too close together for lanes.\n", star.nameInfo.designName);
            AddLane(lane.a, lane.b);
            laid.PushBack(lane);
        }
    }
}

void LaneGraph::ReachEveryPlanet()
{
    const auto isReached = [&](const Neighbor& body) { return GetNode(body.index).isReached; };
    for (const Neighbor& planet : GetNeighbors(starIndex))
    {
        if (isReached(planet))
            continue;

        // The star is among them, so there is always one.
        const DynamicVector<Neighbor> neighbors = GetNeighbors(planet.index);
        AddLane(planet.index, std::ranges::find_if(neighbors, isReached)->index);
    }
}

void LaneGraph::PruneAcutePairs()
{
    for (int planet = 0; planet < star.planets.GetCount(); ++planet)
    {
        while (const std::optional<AcutePair> pair = FindAcutePair(planet))
        {
            RemoveLane(planet, pair->longer);
            if (!AreLinked(pair->shorter.index, pair->longer.index))
                AddLane(pair->shorter.index, pair->longer.index);
        }
    }
    star.connections.RemoveIf([](const GalaxyScenarioConnection& lane) { return !IsValid(lane.type); });
}

/// All other bodies, the nearest first.
DynamicVector<LaneGraph::Neighbor> LaneGraph::GetNeighbors(int index) const
{
    DynamicVector<Neighbor> neighbors;
    neighbors.Reserve(star.planets.GetCount());
    for (int other = starIndex; other < star.planets.GetCount(); ++other)
    {
        if (other != index)
            neighbors.PushBack({Point::GetDistance(GetNode(index).pos, GetNode(other).pos), other});
    }
    std::sort(neighbors.begin(), neighbors.end());
    return neighbors;
}

bool LaneGraph::AreLinked(int a, int b) const
{
    return std::ranges::any_of(GetNode(a).links, [&](const Link& link) { return link.index == b; });
}

bool LaneGraph::DoLanesCross(Lane first, Lane second) const
{
    if (first.a == second.a || first.a == second.b || first.b == second.a || first.b == second.b)
        return false;
    return DoSegmentsIntersect(GetNode(first.a).pos, GetNode(first.b).pos, GetNode(second.a).pos,
                               GetNode(second.b).pos);
}

/// The obstacle that is hit moves to the front, since the few lanes around a planet block nearly all of its others.
bool LaneGraph::IsBlocked(Lane lane, DynamicVector<Lane>& obstacles) const
{
    // A lane of no length is parallel to all others, and a heap of planets would pay the whole search for each.
    if (GetNode(lane.a).pos == GetNode(lane.b).pos)
        return false;

    Lane* hit = std::ranges::find_if(obstacles, [&](Lane obstacle) { return DoLanesCross(lane, obstacle); });
    if (hit == obstacles.end())
        return false;

    std::rotate(obstacles.begin(), hit, hit + 1);
    return true;
}

/// Angles are not compared around the circle, so two lanes on either side of due left are never a pair.
std::optional<LaneGraph::AcutePair> LaneGraph::FindAcutePair(int planet) const
{
    const DynamicVector<Link>& links = GetNode(planet).links;
    for (const Link* first = links.begin(); first != links.end(); ++first)
    {
        for (const Link* second = first + 1; second != links.end(); ++second)
        {
            if (!IsNearlyEqual(first->angle, second->angle, minAngleBetweenLanes))
                continue;
            if (first->distance > second->distance)
                return AcutePair{.shorter = *second, .longer = *first};
            return AcutePair{.shorter = *first, .longer = *second};
        }
    }
    return std::nullopt;
}

void LaneGraph::AddLane(int a, int b)
{
    AddLink(a, b);
    AddLink(b, a);
    if (GetNode(a).isReached || GetNode(b).isReached)
    {
        Reach(a);
        Reach(b);
    }

    GalaxyScenarioConnection& connection = star.connections.EmplaceBack();
    connection.planetIndexA = a;
    connection.planetIndexB = b;
    connection.type = PlanetConnectionType::PhaseLane;
}

/// For the connection that is added next.
void LaneGraph::AddLink(int from, int to)
{
    Node& node = GetNode(from);
    const Point target = GetNode(to).pos;
    const Step step(node.pos, target);
    node.links.PushBack({.index = to,
                         .angle = ATan2(float(step.y), float(step.x)),
                         .distance = Point::GetDistance(node.pos, target),
                         .connection = star.connections.GetCount()});
}

/// The connection is only marked, so that the others keep their places until the pruning is done.
void LaneGraph::RemoveLane(int from, const Link& link)
{
    for (const int end : {from, link.index})
        GetNode(end).links.RemoveIf([&](const Link& other) { return other.connection == link.connection; });
    star.connections[link.connection].type = PlanetConnectionType::Invalid;
}

void LaneGraph::Reach(int index)
{
    Node& node = GetNode(index);
    if (std::exchange(node.isReached, true))
        return;
    for (const Link& link : node.links)
        Reach(link.index);
}

} // namespace Velk

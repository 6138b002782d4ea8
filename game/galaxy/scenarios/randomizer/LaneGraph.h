#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Point.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioStar.h"

#include <compare>
#include <optional>

namespace Velk
{

/// Lays the phase lanes of one star, in three steps that are taken in order. A body is the star or a planet, and has
/// the index that connections know it by.
class GalaxyScenarioRandomizer::LaneGraph
{
public:
    /// Lanes that do not cross number three for each body at most. Only planets that lie on one line can have more,
    /// since parallel lanes never cross.
    static constexpr int nearLaneLimit = 4 * planetLimitPerStar;

    /// The star has its planets, and no connections yet.
    explicit LaneGraph(GalaxyScenarioStar& star);

    /// Each pair of bodies within reach has the chance of a lane, which is laid unless it would cross an earlier one.
    /// At the limit it reports, and lays no more.
    void LayNearLanes(float maxLength, float chance, RandomStream& stream);

    /// Joins each planet that has no way to the star to the nearest body that has, whatever lies between them.
    void ReachEveryPlanet();

    /// Where two lanes leave a planet in nearly one direction, the longer goes by way of the shorter one's end instead.
    /// Each planet is visited once, so a lane that is moved can leave an earlier planet with such a pair.
    void PruneAcutePairs();

private:
    static constexpr int starIndex = GalaxyScenarioConnection::starItself;

    /// Ordered by distance, and ties by index, so that every peer sorts alike.
    struct Neighbor
    {
        auto operator<=>(const Neighbor&) const = default;

        float distance = 0.0f;
        int index = starIndex;
    };

    /// A lane, as seen from one of its ends.
    struct Link
    {
        int index = starIndex;
        float angle = 0.0f; ///< Radians, from -pi to pi.
        float distance = 0.0f;
        int connection = 0; ///< Its place among the star's connections.
    };

    struct Node
    {
        Point pos;
        bool isReached = false; ///< Lanes lead from it to the star.
        DynamicVector<Link> links;
    };

    struct Lane
    {
        int a = starIndex;
        int b = starIndex;
    };

    struct AcutePair
    {
        Link shorter;
        Link longer;
    };

    Node& GetNode(int index) { return nodes[index - starIndex]; }
    const Node& GetNode(int index) const { return nodes[index - starIndex]; }
    DynamicVector<Neighbor> GetNeighbors(int index) const;
    bool AreLinked(int a, int b) const;
    bool DoLanesCross(Lane first, Lane second) const;
    bool IsBlocked(Lane lane, DynamicVector<Lane>& obstacles) const;
    std::optional<AcutePair> FindAcutePair(int planet) const;

    void AddLane(int a, int b);
    void AddLink(int from, int to);
    void RemoveLane(int from, const Link& link);
    void Reach(int index);

    GalaxyScenarioStar& star;
    DynamicVector<Node> nodes; ///< The star, then the planets.
};

} // namespace Velk

#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/text/StringView.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"

#include <span>

namespace Velk
{

class RandomStream;
struct GalaxyScenario;
struct GalaxyScenarioPlanet;
struct GalaxyScenarioStar;

/// Makes the players, stars, planets and lanes of a random scenario. Every peer runs it on the same seed, so the order
/// and number of its draws, and each of its roundings, are part of the network protocol.
class GalaxyScenarioRandomizer
{
public:
    // See GalaxyScenarioRandomizerParams.h.
    struct RadiusRange;
    struct PlanetGroup;
    struct StarRingParams;
    struct StarParams;
    struct PlayerParams;
    struct Params;

    class LaneGraph;

    // Parameters come from files and peers. These limits, far above any playable map, bound the time and memory that
    // they can cost.
    static constexpr int starLimit = 1000;
    static constexpr int playerLimit = 1000;
    static constexpr int planetLimit = 5000;
    static constexpr int planetLimitPerStar = 500;

    /// Planets of this type come in twos, and are joined in pairs across the galaxy.
    static constexpr StringView wormholeType = u"Wormhole";

    GalaxyScenarioRandomizer(RandomStream& stream, const Params& params) : stream(stream), params(params) {}

    /// Fills a scenario that has no stars yet. Its players of no kind become the militia that may own planets; the new
    /// players follow them, and those for whom the stars have no room get no home.
    /// Parameters that could exceed a limit are refused: false, with a report, no change and no draw.
    bool Generate(GalaxyScenario& scenario, int playerCount);

private:
    using Names = DynamicVector<GalaxyScenarioNameInfo::Name>;
    using PlanetTypes = DynamicVector<StringView>;

    /// One of the equal parts of a full turn.
    struct Sector
    {
        int index = 0;
        int count = 1;
    };

    bool AreStarsAndPlayersWithinLimits(int playerCount) const;
    bool ArePlanetsWithinLimits(std::span<const int> playersPerStar) const;
    DynamicVector<int> DistributePlayers(int playerCount) const;

    void FindMilitia(const GalaxyScenario& scenario);
    Names AddPlayers(GalaxyScenario& scenario, int playerCount) const;
    void AddStars(GalaxyScenario& scenario);
    void AddStar(GalaxyScenario& scenario, const StarParams& starParams, Point pos);
    void FillStars(GalaxyScenario& scenario, const Names& playerNames, std::span<const int> playersPerStar);
    void AddRingPlanets(GalaxyScenarioStar& star, const StarRingParams& ring);
    void PlacePlayer(GalaxyScenarioStar& star, StringView playerName, Sector sector, const PlanetTypes& extraTypes);
    GalaxyScenarioPlanet& AddPlanet(GalaxyScenarioStar& star, StringView type, Point pos, StringView owner);
    void AddLanes(GalaxyScenarioStar& star, const StarParams& starParams);

    Point PickSectorPoint(Point center, float radius, const RadiusRange& range, Sector sector);
    PlanetTypes RollPlanetTypes(const DynamicVector<PlanetGroup>& groups);
    StringView PickMilitiaOwner();

    RandomStream& stream;
    const Params& params;
    int planetCounter = 0; ///< Numbers the planets of all stars.
    Names militiaNames;
};

} // namespace Velk

/*
 * Collects the wormhole planets of a scenario and joins them at random through new inter-star
 * connections. The constructor scans the stars once, so all planets must be in place before it
 * runs. ConnectPairs then uses the list up, and a second call adds nothing.
 */
#include "game/galaxy/scenarios/randomizer/WormholeConnectionMap.h"

#include "engine/foundation/math/RandomStream.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizer.h"

namespace Velk
{

GalaxyScenarioRandomizerWormholeConnectionMap::GalaxyScenarioRandomizerWormholeConnectionMap(GalaxyScenario& scenario)
    : scenario(scenario)
{
    for (int starIndex = 0; starIndex < scenario.stars.GetCount(); ++starIndex)
    {
        const auto& planets = scenario.stars[starIndex].planets;
        for (int planetIndex = 0; planetIndex < planets.GetCount(); ++planetIndex)
        {
            // Listed by star, then by planet. A draw picks a place in this list, so peers agree on
            // the pairs only if their lists have the same order.
            if (planets[planetIndex].type == GalaxyScenarioRandomizer::wormholeType)
                wormholes.PushBack({starIndex, planetIndex});
        }
    }
}

void GalaxyScenarioRandomizerWormholeConnectionMap::ConnectPairs(RandomStream& stream)
{
    while (wormholes.GetCount() >= 2)
    {
        // Starts at 1, because place 0 is the wormhole that seeks a partner.
        const int partner = stream.GetInt(1, wormholes.GetCount() - 1);
        Connect(wormholes.Front(), wormholes[partner]);
        // The partner goes first, while its index still holds.
        wormholes.RemoveAt(partner);
        wormholes.RemoveAt(0);
    }
}

void GalaxyScenarioRandomizerWormholeConnectionMap::Connect(WormholeInfo a, WormholeInfo b)
{
    GalaxyScenarioInterStarConnection& connection = scenario.interStarConnections.EmplaceBack();
    connection.starIndexA = a.starIndex;
    connection.planetIndexA = a.planetIndex;
    connection.starIndexB = b.starIndex;
    connection.planetIndexB = b.planetIndex;
    connection.type = PlanetConnectionType::Wormhole;
}

} // namespace Velk

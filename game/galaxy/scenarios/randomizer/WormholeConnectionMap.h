#pragma once

#include "engine/foundation/containers/DynamicVector.h"

namespace Velk
{

class RandomStream;
struct GalaxyScenario;

/// The wormhole planets of a random galaxy that still lack a partner.
class GalaxyScenarioRandomizerWormholeConnectionMap
{
public:
    explicit GalaxyScenarioRandomizerWormholeConnectionMap(GalaxyScenario& scenario);

    /// Joins them in pairs, with one draw for each pair. Partners may share a star, and an odd one stays alone.
    void ConnectPairs(RandomStream& stream);

private:
    struct WormholeInfo
    {
        int starIndex = -1;
        int planetIndex = -1;
    };

    void Connect(WormholeInfo a, WormholeInfo b);

    GalaxyScenario& scenario;
    DynamicVector<WormholeInfo> wormholes;
};

} // namespace Velk

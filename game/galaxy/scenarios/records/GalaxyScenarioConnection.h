#pragma once

// The lanes of a scenario. Their indexes are as a file or a peer gave them, so check before use.

#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetConnectionType.h"

namespace Velk
{

/// A lane between two planets of one star, or between a planet and the star.
struct GalaxyScenarioConnection : Record
{
    /// In place of a planet's index.
    static constexpr int starItself = -1;

    void Describe(Fields& fields) override;

    int planetIndexA = starItself;
    int planetIndexB = starItself;
    float spawnProbability = 1.0f;
    PlanetConnectionType type = PlanetConnectionType::Invalid;
};

/// A lane between planets of two stars.
struct GalaxyScenarioInterStarConnection : Record
{
    void Describe(Fields& fields) override;

    int starIndexA = -1;
    int planetIndexA = -1;
    int starIndexB = -1;
    int planetIndexB = -1;
    float spawnProbability = 1.0f;
    PlanetConnectionType type = PlanetConnectionType::Invalid;
};

} // namespace Velk

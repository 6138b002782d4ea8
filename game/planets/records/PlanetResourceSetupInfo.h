#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How many resource asteroids of one kind a planet gets, and how rich each is.
struct PlanetResourceAsteroidSetupInfo : Record
{
    void Describe(Fields& fields) override;

    int minCount = 0;
    int maxCount = 0;
    float extractionRate = 0.0f;
    float refineryRate = 0.0f;
    int maxRefineryCount = 0; ///< How many refineries an asteroid supplies in full.
};

/// The resource asteroids that a planet gets when the galaxy is created.
struct PlanetResourceSetupInfo : Record
{
    void Describe(Fields& fields) override;

    /// The largest angle from the planet's forward axis, either way. Radians, in the file too.
    float asteroidSpawnAngleVariance = 0.0f;
    int totalMaxResourceAsteroids = 0;
    PlanetResourceAsteroidSetupInfo metal;
    PlanetResourceAsteroidSetupInfo crystal;

    // These come with an extractor that nobody owns.
    PlanetResourceAsteroidSetupInfo neutralMetal;
    PlanetResourceAsteroidSetupInfo neutralCrystal;
};

} // namespace Velk

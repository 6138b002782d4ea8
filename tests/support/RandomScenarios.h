#pragma once

#include "game/galaxy/scenarios/GalaxyScenario.h"

namespace Velk
{

class RandomStream;

/// A random scenario of like stars, each with two rings that share its planets. Homes and their extras come on top.
GalaxyScenario MakeRandomScenario(int starCount, int ringPlanetsPerStar);

/// A random scenario whose parameters are themselves drawn: from bare to crowded, from lanes everywhere to none.
GalaxyScenario MakeVariedRandomScenario(RandomStream& choices);

/// Runs the randomizer on a fresh stream, and makes the scenario a fixed one, so that its file holds the result.
GalaxyScenario GenerateGalaxy(GalaxyScenario scenario, int playerCount, int seed);

} // namespace Velk

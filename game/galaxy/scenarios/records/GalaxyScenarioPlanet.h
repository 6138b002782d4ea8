#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlanetItemsTemplate.h"

namespace Velk
{

/// A planet of a scenario, as it is when the game begins.
struct GalaxyScenarioPlanet : Record
{
    void Describe(Fields& fields) override;

    GalaxyScenarioNameInfo nameInfo;
    FixedString<256> owner; ///< The design name of a player, or empty.
    FixedString<256> type;  ///< A planet type of the scenario definition.
    Point pos;              ///< On the map, not relative to the star.
    bool isHomePlanet = false;
    int startingUpgradeLevelForPopulation = 0;
    int startingUpgradeLevelForCivilianModules = 0;
    int startingUpgradeLevelForTacticalModules = 0;
    int startingUpgradeLevelForArtifacts = 0;
    float spawnProbability = 1.0f;
    GalaxyScenarioPlanetItemsTemplate planetItems;
    bool useDefaultTemplate = true; ///< The template of its type applies too, before its own items.
};

} // namespace Velk

#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioConnection.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlanet.h"

namespace Velk
{

/// A star of a scenario, with its planets and the lanes between them.
struct GalaxyScenarioStar : Record
{
    void Describe(Fields& fields) override;

    GalaxyScenarioNameInfo nameInfo;
    FixedString<256> type; ///< A star type of the scenario definition.
    Point pos;
    float radius = 0.0f; ///< Of its whole system, in galaxy units.
    float spawnProbability = 1.0f;
    DynamicVector<GalaxyScenarioPlanet> planets;
    DynamicVector<GalaxyScenarioConnection> connections;
};

} // namespace Velk

/*
 * Binds both kinds of lane to named fields. The spawn probability is held to bounds but the
 * indexes are not, since their valid range depends on the star or scenario that holds the lane.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioConnection.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioConnection::Describe(Fields& fields)
{
    fields("planetIndexA", planetIndexA);
    fields("planetIndexB", planetIndexB);
    fields("spawnProbability", spawnProbability, proportion);
    fields("type", type);
}

void GalaxyScenarioInterStarConnection::Describe(Fields& fields)
{
    fields("starIndexA", starIndexA);
    fields("planetIndexA", planetIndexA);
    fields("starIndexB", starIndexB);
    fields("planetIndexB", planetIndexB);
    fields("spawnProbability", spawnProbability, proportion);
    fields("type", type);
}

} // namespace Velk

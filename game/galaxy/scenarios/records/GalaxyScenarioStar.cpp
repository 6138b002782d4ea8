/*
 * Hands a star's members to a `Fields` object; planets and connections go as lists, with one name
 * for the count and one for the elements.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioStar.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioStar::Describe(Fields& fields)
{
    fields.Inline(nameInfo);
    fields("type", type);
    fields("pos", pos);
    fields("radius", radius);
    fields.List("planetCount", "planet", planets);
    fields.List("connectionCount", "connection", connections);
    fields("spawnProbability", spawnProbability, proportion);
}

} // namespace Velk

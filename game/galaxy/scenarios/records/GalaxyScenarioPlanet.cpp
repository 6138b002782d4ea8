#include "game/galaxy/scenarios/records/GalaxyScenarioPlanet.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioPlanet::Describe(Fields& fields)
{
    fields.Inline(nameInfo);
    fields("type", type);
    fields("pos", pos);
    fields("owner", owner);
    fields("isHomePlanet", isHomePlanet);
    fields("startingUpgradeLevelForPopulation", startingUpgradeLevelForPopulation);
    fields("startingUpgradeLevelForCivilianModules", startingUpgradeLevelForCivilianModules);
    fields("startingUpgradeLevelForTacticalModules", startingUpgradeLevelForTacticalModules);
    fields("startingUpgradeLevelForArtifacts", startingUpgradeLevelForArtifacts);
    fields("planetItems", planetItems);
    fields("spawnProbability", spawnProbability);
    fields("useDefaultTemplate", useDefaultTemplate);
}

} // namespace Velk

/*
 * Binds the starting state of a planet to named fields, with one shared range for its four upgrade
 * levels.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioPlanet.h"

#include "engine/foundation/records/Fields.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"

namespace Velk
{

namespace
{

/// A planet is advanced a stage at a time, up to the last that its path has.
constexpr ValueBounds upgradeStages = NotNegativeUpTo(PlanetUpgradePathDef::maxStages);

} // namespace

void GalaxyScenarioPlanet::Describe(Fields& fields)
{
    // Inline takes no key, so the two names stand among the planet's own fields.
    fields.Inline(nameInfo);
    fields("type", type);
    fields("pos", pos);
    fields("owner", owner);
    fields("isHomePlanet", isHomePlanet);
    // A level counts from 0, and its upper end follows the upgrade paths: a change of maxStages
    // moves the range of all four.
    fields("startingUpgradeLevelForPopulation", startingUpgradeLevelForPopulation, upgradeStages);
    fields("startingUpgradeLevelForCivilianModules", startingUpgradeLevelForCivilianModules, upgradeStages);
    fields("startingUpgradeLevelForTacticalModules", startingUpgradeLevelForTacticalModules, upgradeStages);
    fields("startingUpgradeLevelForArtifacts", startingUpgradeLevelForArtifacts, upgradeStages);
    fields("planetItems", planetItems);
    fields("spawnProbability", spawnProbability, proportion);
    fields("useDefaultTemplate", useDefaultTemplate);
}

} // namespace Velk

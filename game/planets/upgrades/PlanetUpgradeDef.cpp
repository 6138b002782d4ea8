/*
 * Supplies the path type that stored definitions lack: the constructor gives it to each path, and
 * reading hands it on to the stages.
 */
#include "game/planets/upgrades/PlanetUpgradeDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetUpgradePathDef::Describe(Fields& fields)
{
    fields.List("stageCount", stages, [&](PlanetUpgradePathStageDef& stage) {
        // Set before the stage is described, so the type is already there when its fields are
        // read.
        if (fields.IsReading())
            stage.pathType = pathType;
        fields("stage", stage);
    });
}

PlanetUpgradeDef::PlanetUpgradeDef()
{
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
        paths[type].pathType = type;
}

void PlanetUpgradeDef::Describe(Fields& fields)
{
    fields.Keyed("path:%s", paths);
}

} // namespace Velk

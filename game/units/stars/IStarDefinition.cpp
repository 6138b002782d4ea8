/*
 * Describes a star's look as labelled values. Both sky lists use the element label meshName, so
 * their count labels are what tells them apart, and each list holds at most ten names.
 */
#include "game/units/stars/IStarDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IStarDefinition::Describe(Fields& fields)
{
    fields("coronaStartColor", coronaStartColor);
    fields("coronaEndColor", coronaEndColor);
    fields("coronaStartColorDistance", coronaStartColorDistance);
    fields("coronaEndColorDistance", coronaEndColorDistance);
    fields("farIcon", farIcon);
    fields.List("coloredSkyboxMeshNameCount", "meshName", coloredSkyboxMeshNames);
    fields.List("deepSpaceSkyboxMeshNameCount", "meshName", deepSpaceSkyboxMeshNames);
    fields("iconTextureName", iconTextureName);
}

} // namespace Velk

/*
 * Lists the fields of a planet module's record for reading and writing, with bounds on some of the
 * numbers. The quoted names belong to the data and differ from the members in places, such as
 * planetUpgradeSlotType for slotType, so a member can be renamed freely while a changed string no
 * longer matches existing records.
 */
#include "game/planets/modules/IPlanetModuleDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IPlanetModuleDefinition::Describe(Fields& fields)
{
    fields("planetUpgradeSlotType", slotType);
    fields("planetUpgradeSlotCount", slotCount, notNegative);
    fields("basePrice", basePrice);
    fields("BuildTime", buildTime, positive);
    fields("NameStringID", nameStringID);
    fields("DescriptionStringID", descriptionStringID);
    fields("planetModuleRoleType", roleType);
    fields("statCountType", statCountType);
    fields("Prerequisites", prerequisites);
    fields("MaxHullPoints", maxHullPoints, positiveAmount);
    fields("HullPointRestoreRate", hullPointRestoreRate);
    fields("BaseArmorPoints", baseArmorPoints);
    fields("MaxShieldPoints", maxShieldPoints, amount);
    fields("ShieldPointRestoreRate", shieldPointRestoreRate);
    fields("maxShieldMitigation", maxShieldMitigation);
    fields("ExperiencePointsForDestroying", experiencePointsForDestroying);
    // Goes through Degrees because the member holds radians per second, with angularSpeedDegrees
    // kept beside it.
    fields.Degrees("angularSpeed", angularSpeed, angularSpeedDegrees);
    fields("rotateSoundName", rotateSoundName);
    fields("resourceExtractionType", resourceExtractionType);
    fields("cultureSpreadRate", cultureSpreadRate);
    fields("rotateToFacePlanet", rotateToFacePlanet);
    fields("rotateConstantly", rotateConstantly);
    fields("isAffectedBySimilarModuleCostResearch", isAffectedBySimilarModuleCostResearch);
}

} // namespace Velk

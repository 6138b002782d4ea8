/*
 * Maps a capital ship kind's record keys to its fields, in the order in which this kind of record
 * stores them, which differs from the frigate's.
 */
#include "game/units/ships/ICapitalShipDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ICapitalShipDefinition::Describe(Fields& fields)
{
    fields("mainViewIcon", mainViewIcon);
    fields("basePrice", basePrice);
    fields("slotCount", slotCount, notNegative);
    fields("BuildTime", buildTime, positive);
    // The three maxima go through Nested because their table's Describe takes bounds for the start
    // value; the rate, armor and mitigation tables are passed directly, without bounds.
    fields.Nested("MaxHullPoints", [&] { maxHullPoints.Describe(fields, positiveAmount); });
    fields.Nested("MaxShieldPoints", [&] { maxShieldPoints.Describe(fields, amount); });
    fields("HullPointRestoreRate", hullPointRestoreRate);
    fields("ShieldPointRestoreRate", shieldPointRestoreRate);
    fields("ArmorPointsFromExperience", armorPoints);
    fields("maxMitigation", maxMitigation);
    fields.Nested("MaxAntiMatter", [&] { maxAntiMatter.Describe(fields, amount); });
    fields("AntiMatterRestoreRate", antiMatterRestoreRate);
    fields("CultureProtectRate", cultureProtectRate);
    fields("NameStringID", nameStringId);
    fields("DescriptionStringID", descriptionStringId);
    fields("picture", picture);
    fields("Prerequisites", prerequisites);
    fields("roleType", roleType);
    fields("statCountType", statCountType);
}

} // namespace Velk

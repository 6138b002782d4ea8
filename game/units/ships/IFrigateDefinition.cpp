/*
 * Maps a frigate kind's record keys to its fields: the plain ones first, then the tables per
 * level, whose description depends on a flag handled just before them, and the prerequisites last.
 */
#include "game/units/ships/IFrigateDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IFrigateDefinition::Describe(Fields& fields)
{
    fields("frigateRoleType", roleType);
    fields("statCountType", statCountType);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields("NameStringID", nameStringId);
    fields("DescriptionStringID", descriptionStringId);
    fields("counterDescriptionStringID", counterDescriptionStringId);
    fields("basePrice", basePrice);
    fields("slotCount", slotCount, notNegative);
    fields("BuildTime", buildTime, positive);

    // Must come before the tables: both lambdas below capture by reference and pass the flag's
    // value at the time of each call, so a read that filled it later would describe the tables
    // with the default false.
    fields("hasLevels", hasLevels);
    const auto perLevel = [&](Label label, BuffLevelFloatTable& table) {
        table.DescribeWithOptionalLevels(label, fields, hasLevels);
    };
    const auto boundedPerLevel = [&](Label label, BuffLevelFloatTable& table, const ValueBounds& bounds) {
        table.DescribeWithOptionalLevels(label, fields, hasLevels, bounds);
    };
    perLevel("ExperiencePointsForDestroying", experiencePointsForDestroying);
    boundedPerLevel("MaxHullPoints", maxHullPoints, positiveAmount);
    boundedPerLevel("MaxShieldPoints", maxShieldPoints, amount);
    perLevel("HullPointRestoreRate", hullPointRestoreRate);
    perLevel("ShieldPointRestoreRate", shieldPointRestoreRate);
    perLevel("BaseArmorPoints", armorPoints);
    perLevel("maxMitigation", maxMitigation);

    fields("Prerequisites", prerequisites);
}

} // namespace Velk

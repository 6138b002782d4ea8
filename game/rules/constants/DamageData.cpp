/*
 * Describes the combat tables by label and derives from each attack's bonuses an order of armour
 * types, greatest bonus first. The order is not a field of its own: it follows from the bonuses
 * whenever they are read.
 */
#include "game/rules/constants/DamageData.h"

#include "engine/foundation/records/Fields.h"

#include <utility>

namespace Velk
{
namespace
{

/// Equal bonuses keep their order. It sorts by hand so that peers agree even on a table that holds a NaN.
DamageData::SortedArmorTypes SortByBonus(const DamageData::FloatPerArmorType& bonus)
{
    // Starting from the enum's own order is what settles ties the same way everywhere.
    DamageData::SortedArmorTypes sorted = EnumValues<ArmorType>();
    for (int next = 1; next < enumCount<ArmorType>; ++next)
    {
        // Moves each type forward past strictly smaller bonuses. With bonuses 0.5, 1.0, 1.0 for
        // types 0, 1, 2 the order goes 0 1 2, then 1 0 2, then 1 2 0. A comparison with a NaN is
        // false, so it merely stops the move.
        for (int i = next; i > 0 && bonus[sorted[i]] > bonus[sorted[i - 1]]; --i)
            std::swap(sorted[i], sorted[i - 1]);
    }
    return sorted;
}

} // namespace

void PersistentDamageEffectDefinition::Describe(Fields& fields)
{
    fields("effectName", effectName);
    fields("maxNumEffects", maxNumEffects, notNegative);
    fields("minHullDamagePercentage", minHullDamagePercentage, proportion);
}

void DamageData::FloatPerTargetType::Describe(Fields& fields)
{
    fields.Keyed("%s", *this, proportion);
}

void DamageData::Describe(Fields& fields)
{
    fields.Keyed("ChanceToHitTargetType:%s", chanceToHit);
    for (AttackType attack : EnumValues<AttackType>())
    {
        FloatPerArmorType& bonus = damagePercentBonus[attack];
        for (ArmorType armor : EnumValues<ArmorType>())
            fields(FormattedLabel("DamagePercentBonus:%s:%s", EnumName(attack), EnumName(armor)), bonus[armor],
                   notNegative);
        // Must follow the inner loop, as the sort needs the attack's whole row. Writing leaves the
        // order alone, so code that changes a bonus by other means has to sort again.
        if (fields.IsReading())
            sortedArmorTypes[attack] = SortByBonus(bonus);
    }
    fields("HullPointPercentageIncreasePerArmorPoint", hullPointPercentageIncreasePerArmorPoint, proportion);
    fields.List("NumCriticalHitEffectNames", "EffectName", criticalHitEffectNames);
    fields.List("NumCriticalHitEffectSoundIDs", "SoundID", criticalHitEffectSoundIDs);
    fields.List("NumPersistentHullDamageEffects", "Definition", persistentHullDamageEffects);
    fields("InCombatHullRegenerationPenalty", inCombatHullRegenerationPenalty, notNegative);
    fields("InCombatFighterBuildRatePenalty", inCombatFighterBuildRatePenalty, notNegative);
    fields("considerBeingDamagedTime", considerBeingDamagedTime, notNegative);
}

} // namespace Velk

/*
 * Ties each capital ship constant to its label and, for numbers, to the bounds that go with it.
 * The ship record describes its level entries through their own description, so a change to a
 * level's fields is made there.
 */
#include "game/rules/constants/CapitalShipData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void CapitalShipData::PerExperienceLevelData::Describe(Fields& fields)
{
    fields("ExperienceNeededForNextLevel", experienceNeededForNextLevel, amount);
    fields("ExperienceGainedForDestroying", experienceGainedForDestroying, amount);
    fields("UpgradePriceForNextLevel", upgradePriceForNextLevel, amount);
}

void CapitalShipData::Describe(Fields& fields)
{
    // The number in the label tells the levels apart, since all of them share the same inner
    // labels.
    fields.Indexed("ExperienceLevelData:%d", experienceLevelData);
    fields("LevelUpEffectName", levelUpEffectName);
    fields("LevelUpEffectSoundID", levelUpEffectSoundID);
    fields("PurchaseNextLevelTime", purchaseNextLevelTime, notNegative);
    fields("neutralPlanetCultureRepelRateMultiplier", neutralPlanetCultureRepelRateMultiplier, notNegative);
    fields("enemyPlanetCultureRepelRateMultiplier", enemyPlanetCultureRepelRateMultiplier, notNegative);
}

} // namespace Velk

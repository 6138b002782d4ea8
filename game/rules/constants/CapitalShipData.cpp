#include "game/rules/constants/CapitalShipData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void CapitalShipData::PerExperienceLevelData::Describe(Fields& fields)
{
    fields("ExperienceNeededForNextLevel", experienceNeededForNextLevel);
    fields("ExperienceGainedForDestroying", experienceGainedForDestroying);
    fields("UpgradePriceForNextLevel", upgradePriceForNextLevel);
}

void CapitalShipData::Describe(Fields& fields)
{
    fields.Indexed("ExperienceLevelData:%d", experienceLevelData);
    fields("LevelUpEffectName", levelUpEffectName);
    fields("LevelUpEffectSoundID", levelUpEffectSoundID);
    fields("PurchaseNextLevelTime", purchaseNextLevelTime);
    fields("neutralPlanetCultureRepelRateMultiplier", neutralPlanetCultureRepelRateMultiplier);
    fields("enemyPlanetCultureRepelRateMultiplier", enemyPlanetCultureRepelRateMultiplier);
}

} // namespace Velk

/*
 * Reads the achievement definitions into the record, pairing each label with a member.
 * AchievementsDef::Describe takes the entity names and thresholds, then hands on uiInfo, whose
 * array describes one nested record per achievement type, and each of those reads its own texts
 * and icon. All three levels return at once when the fields are writing.
 */
#include "game/session/achievements/AchievementsDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void AchievementsDef::AchievementsUIInfo::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    // The buffer itself is handed over, so the text lands in the member's fixed storage. It is an
    // identifier that Achievements looks up in the StringSystem, not the shown text.
    fields("name", name.GetBuffer());
    fields("desc", desc.GetBuffer());
    fields("icon", icon);
}

void AchievementsDef::AchievementsUIInfoArray::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    // The labels come from AchievementTypeToString, as do those of the user's completion flags, so
    // renaming a type changes the labels of both files.
    for (const AchievementType type : EnumValues<AchievementType>())
        fields(AchievementTypeToString(type), items[type]);
}

void AchievementsDef::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("techName", techName);
    fields("psiName", psiName);
    fields("phaseName", phaseName);
    fields("pirateBaseName", pirateBaseName);
    fields("squadsBuilt", squadsBuilt);
    fields("questsCompleted", questsCompleted);
    fields("giveAmountCredits", giveAmountCredits);
    fields("giveAmountMetal", giveAmountMetal);
    fields("giveAmountCrystal", giveAmountCrystal);
    fields("population", population);
    fields("taxIncome", taxIncome);
    fields("tradeIncome", tradeIncome);
    fields("metalIncome", metalIncome);
    fields("crystalIncome", crystalIncome);
    fields("refineryIncome", refineryIncome);
    fields("galaxyCulturePerc", galaxyCulturePerc);
    fields("planetBombingDamage", planetBombingDamage);
    fields("frigatesKilled", frigatesKilled);
    fields("capitalShipsKilled", capitalShipsKilled);
    fields("modulesKilled", modulesKilled);
    fields("fightersKilled", fightersKilled);
    fields("piratesKilled", piratesKilled);
    fields("tradeShipsKilled", tradeShipsKilled);
    fields("refineryShipsKilled", refineryShipsKilled);
    fields("moduleConstructorShipsKilled", moduleConstructorShipsKilled);
    fields("metalBought", metalBought);
    fields("metalSoldToMarket", metalSoldToMarket);
    fields("crystalBought", crystalBought);
    fields("crystalSoldToMarket", crystalSoldToMarket);
    fields("creditsFromSellingToPlayers", creditsFromSellingToPlayers);
    fields("bountyIncreased", bountyIncreased);
    fields("planetsColonized", planetsColonized);
    fields("uiInfo", uiInfo);
}

} // namespace Velk

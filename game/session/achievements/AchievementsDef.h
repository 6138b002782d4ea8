#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/EntityDefName.h"
#include "game/session/achievements/AchievementType.h"

namespace Velk
{

/// The thresholds of the achievements, the races and the pirate base that they name, and how the screens show each
/// one, from "AchievementsDef.AchievementsDef". The file is only read.
struct AchievementsDef : Record
{
    /// How the screens show one achievement: string identifiers of its name and of its description, which has one
    /// "%s" for the threshold.
    struct AchievementsUIInfo : Record
    {
        void Describe(Fields& fields) override;

        FixedString<256> name;
        FixedString<256> desc;
        BrushRef icon;
    };

    /// One nested record per achievement, labelled with its name.
    struct AchievementsUIInfoArray : Record
    {
        void Describe(Fields& fields) override;

        AchievementsUIInfo& operator[](AchievementType type) { return items[type]; }
        const AchievementsUIInfo& operator[](AchievementType type) const { return items[type]; }

        EnumArray<AchievementType, AchievementsUIInfo> items;
    };

    /// Reads; writing writes nothing.
    void Describe(Fields& fields) override;

    EntityDefName techName;
    EntityDefName psiName;
    EntityDefName phaseName;
    EntityDefName pirateBaseName; ///< A planet definition.

    int squadsBuilt = 0;
    int questsCompleted = 0;
    float giveAmountCredits = 0.0f;
    float giveAmountMetal = 0.0f;
    float giveAmountCrystal = 0.0f;
    float population = 0.0f;
    float taxIncome = 0.0f;
    float tradeIncome = 0.0f;
    float metalIncome = 0.0f;
    float crystalIncome = 0.0f;
    float refineryIncome = 0.0f;
    float galaxyCulturePerc = 0.0f; ///< A share: 0.5 is half the galaxy's culture.
    float planetBombingDamage = 0.0f;
    int frigatesKilled = 0;
    int capitalShipsKilled = 0;
    int modulesKilled = 0;
    int fightersKilled = 0;
    int piratesKilled = 0;
    int tradeShipsKilled = 0;
    int refineryShipsKilled = 0;
    int moduleConstructorShipsKilled = 0;
    float metalBought = 0.0f;
    float metalSoldToMarket = 0.0f;
    float crystalBought = 0.0f;
    float crystalSoldToMarket = 0.0f;
    float creditsFromSellingToPlayers = 0.0f;
    float bountyIncreased = 0.0f;
    int planetsColonized = 0;
    AchievementsUIInfoArray uiInfo;
};

} // namespace Velk

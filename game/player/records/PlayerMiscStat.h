#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/rules/records/GameStat.h"

namespace Velk
{

/// The further statistics of a player: counters that the game raises as things happen, and values sampled from the
/// player's state before each statistics sample.
enum class PlayerMiscStat
{
    Invalid = -1,
    CreditIncomeRate,
    CreditsAvailable,
    MetalIncomeRate,
    MetalAvailable,
    CrystalIncomeRate,
    CrystalAvailable,
    PlanetsAcquiredWithColonization,
    PlanetsOwned,
    PlanetsAcquired, ///< Shown by no statistic.
#define VELK_PLAYER_MISC_STAT_VALUE(Name) Name,
    VELK_SAMPLED_PLAYER_FIGURES(VELK_PLAYER_MISC_STAT_VALUE)
#undef VELK_PLAYER_MISC_STAT_VALUE
    Count
};

constexpr EnumNames<PlayerMiscStat> NamesOf(PlayerMiscStat)
{
    return {"IDS_GameStat_CreditIncomeRate",
            "IDS_GameStat_CreditsAvailable",
            "IDS_GameStat_MetalIncomeRate",
            "IDS_GameStat_MetalAvailable",
            "IDS_GameStat_CrystalIncomeRate",
            "IDS_GameStat_CrystalAvailable",
            "IDS_GameStat_PlanetsAcquiredWithColonization",
            "IDS_GameStat_PlanetsOwned",
            "PlanetsAcquired",
#define VELK_PLAYER_MISC_STAT_NAME(Name) "IDS_GameStat_" #Name,
            VELK_SAMPLED_PLAYER_FIGURES(VELK_PLAYER_MISC_STAT_NAME)
#undef VELK_PLAYER_MISC_STAT_NAME
    };
}

} // namespace Velk

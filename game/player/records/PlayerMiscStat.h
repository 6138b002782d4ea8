#pragma once

#include "engine/foundation/records/Enum.h"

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
    PlanetsDestroyed,
    PlanetsExplored,
    PlanetPopulation,
    PiratesKilled,
    PlanetBombingDamageDone,
    PlanetBombingDamageTaken,
    HullDamageDone,
    HullDamageTaken,
    ShieldDamageDone,
    ShieldDamageTaken,
    HighestCapitalShipLevel,
    CapitalShipExperience,
    CapitalShipLevelsPurchased,
    MaxShipSlots,
    UsedShipSlots,
    MaxCapitalShipSlots,
    BountyOnHead,
    ChosenAsPirateAttackTarget,
    OverallCulturePercentage,
    CombatResearchUpgradesDone,
    NonCombatResearchUpgradesDone,
    ArtifactResearchUpgradesDone,
    FleetResearchUpgradesDone,
    PopulationPlanetUpgradesDone,
    CivilianModulesPlanetUpgradesDone,
    TacticalModulesPlanetUpgradesDone,
    HomePlanetUpgradesDone,
    ArtifactLevelPlanetUpgradesDone,
    InfrastructurePlanetUpgradesDone,
    QuestsReceived,
    QuestsCompleted,
    QuestsFailed,
    UserActions,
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
            "IDS_GameStat_PlanetsDestroyed",
            "IDS_GameStat_PlanetsExplored",
            "IDS_GameStat_PlanetPopulation",
            "IDS_GameStat_PiratesKilled",
            "IDS_GameStat_PlanetBombingDamageDone",
            "IDS_GameStat_PlanetBombingDamageTaken",
            "IDS_GameStat_HullDamageDone",
            "IDS_GameStat_HullDamageTaken",
            "IDS_GameStat_ShieldDamageDone",
            "IDS_GameStat_ShieldDamageTaken",
            "IDS_GameStat_HighestCapitalShipLevel",
            "IDS_GameStat_CapitalShipExperience",
            "IDS_GameStat_CapitalShipLevelsPurchased",
            "IDS_GameStat_MaxShipSlots",
            "IDS_GameStat_UsedShipSlots",
            "IDS_GameStat_MaxCapitalShipSlots",
            "IDS_GameStat_BountyOnHead",
            "IDS_GameStat_ChosenAsPirateAttackTarget",
            "IDS_GameStat_OverallCulturePercentage",
            "IDS_GameStat_CombatResearchUpgradesDone",
            "IDS_GameStat_NonCombatResearchUpgradesDone",
            "IDS_GameStat_ArtifactResearchUpgradesDone",
            "IDS_GameStat_FleetResearchUpgradesDone",
            "IDS_GameStat_PopulationPlanetUpgradesDone",
            "IDS_GameStat_CivilianModulesPlanetUpgradesDone",
            "IDS_GameStat_TacticalModulesPlanetUpgradesDone",
            "IDS_GameStat_HomePlanetUpgradesDone",
            "IDS_GameStat_ArtifactLevelPlanetUpgradesDone",
            "IDS_GameStat_InfrastructurePlanetUpgradesDone",
            "IDS_GameStat_QuestsReceived",
            "IDS_GameStat_QuestsCompleted",
            "IDS_GameStat_QuestsFailed",
            "IDS_GameStat_UserActions"};
}

} // namespace Velk

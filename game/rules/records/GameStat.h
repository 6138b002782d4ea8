/*
 * Numbers and names the figures that are sampled for each player. The first 99 values are written
 * out, grouped as credits, metal, crystal, unit totals, unit kinds, and then stocks and planets;
 * the remaining 33 come from one macro list. That list is expanded twice, once into enumerators
 * and once into strings, so in this part the two cannot drift apart. The written part has no such
 * link: each value and its string must be kept at the same position in both places.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

// clang-format off

/// The figures of a player that are both kept among its further statistics and sampled as game statistics, one line
/// each, in the order that closes both enumerations.
#define VELK_SAMPLED_PLAYER_FIGURES(Line)   \
    Line(PlanetsDestroyed)                  \
    Line(PlanetsExplored)                   \
    Line(PlanetPopulation)                  \
    Line(PiratesKilled)                     \
    Line(PlanetBombingDamageDone)           \
    Line(PlanetBombingDamageTaken)          \
    Line(HullDamageDone)                    \
    Line(HullDamageTaken)                   \
    Line(ShieldDamageDone)                  \
    Line(ShieldDamageTaken)                 \
    Line(HighestCapitalShipLevel)           \
    Line(CapitalShipExperience)             \
    Line(CapitalShipLevelsPurchased)        \
    Line(MaxShipSlots)                      \
    Line(UsedShipSlots)                     \
    Line(MaxCapitalShipSlots)               \
    Line(BountyOnHead)                      \
    Line(ChosenAsPirateAttackTarget)        \
    Line(OverallCulturePercentage)          \
    Line(CombatResearchUpgradesDone)        \
    Line(NonCombatResearchUpgradesDone)     \
    Line(ArtifactResearchUpgradesDone)      \
    Line(FleetResearchUpgradesDone)         \
    Line(PopulationPlanetUpgradesDone)      \
    Line(CivilianModulesPlanetUpgradesDone) \
    Line(TacticalModulesPlanetUpgradesDone) \
    Line(HomePlanetUpgradesDone)            \
    Line(ArtifactLevelPlanetUpgradesDone)   \
    Line(InfrastructurePlanetUpgradesDone)  \
    Line(QuestsReceived)                    \
    Line(QuestsCompleted)                   \
    Line(QuestsFailed)                      \
    Line(UserActions)

// clang-format on

namespace Velk
{

/// The figures that are sampled for each player in the course of a game.
enum class GameStat
{
    // Has no string, so test for it before using a value as a position among the names.
    Invalid = -1,
    // The credit figures run from 0 to CreditsLostToOther at 16: the rate first, then the gains,
    // then the losses. Gains and losses each close with their own Other value.
    CreditIncomeRate,
    CreditsGainedFromPlanetIncome,
    CreditsGainedFromTradeShips,
    CreditsGainedFromPlayerTransfer,
    CreditsGainedFromStockMarket,
    // For credits the bucket figure is a gain, while metal and crystal count theirs among the
    // losses.
    CreditsGainedFromStockMarketBucket,
    CreditsGainedFromOther,
    CreditsLostToPlanetIncome,
    CreditsLostToPlayerTransfer,
    CreditsLostToBountyIncrease,
    CreditsLostToStockMarket,
    CreditsLostToShipPurchase,
    CreditsLostToModulePurchase,
    CreditsLostToPlanetUpgradePurchase,
    CreditsLostToResearchSubjectPurchase,
    CreditsLostToCapitalShipLevelPurchase,
    CreditsLostToOther,
    // The metal figures take 17 to 30. They are fewer than those of credits, with no values for
    // trade ships, bounties or capital ship levels.
    MetalIncomeRate,
    MetalGainedFromResourceAsteroid,
    MetalGainedFromRefineryShips,
    MetalGainedFromPlayerTransfer,
    MetalGainedFromStockMarket,
    MetalGainedFromOther,
    MetalLostToPlayerTransfer,
    MetalLostToStockMarket,
    MetalLostToStockMarketBucket,
    MetalLostToShipPurchase,
    MetalLostToModulePurchase,
    MetalLostToPlanetUpgradePurchase,
    MetalLostToResearchSubjectPurchase,
    MetalLostToOther,
    // The crystal figures take 31 to 44 and repeat the metal ones in the same order, so each lies
    // 14 above its metal counterpart: MetalLostToShipPurchase is 26 and CrystalLostToShipPurchase
    // is 40. A figure added to only one of the two groups ends this match.
    CrystalIncomeRate,
    CrystalGainedFromResourceAsteroid,
    CrystalGainedFromRefineryShips,
    CrystalGainedFromPlayerTransfer,
    CrystalGainedFromStockMarket,
    CrystalGainedFromOther,
    CrystalLostToPlayerTransfer,
    CrystalLostToStockMarket,
    CrystalLostToStockMarketBucket,
    CrystalLostToShipPurchase,
    CrystalLostToModulePurchase,
    CrystalLostToPlanetUpgradePurchase,
    CrystalLostToResearchSubjectPurchase,
    CrystalLostToOther,
    // From 45 to 59 come five groups of three, each in the order Built, Lost, Killed. Frigates are
    // the third group, so AllFrigatesKilled is 45 + 2 * 3 + 2 = 53.
    AllSquadsBuilt,
    AllSquadsLost,
    AllSquadsKilled,
    AllFightersBuilt,
    AllFightersLost,
    AllFightersKilled,
    AllFrigatesBuilt,
    AllFrigatesLost,
    AllFrigatesKilled,
    AllCapitalShipsBuilt,
    AllCapitalShipsLost,
    AllCapitalShipsKilled,
    AllModulesBuilt,
    AllModulesLost,
    AllModulesKilled,
    // From 60 to 93 the units are split by kind, and only what was built has a value here. Losses
    // and kills exist only in the totals above.
    SquadCombatBuilt,
    SquadBomberBuilt,
    FrigateColonyBuilt,
    FrigateAntiFighterBuilt,
    FrigateCarrierBuilt,
    FrigateHeavyBuilt,
    FrigateLightBuilt,
    FrigateLongRangeBuilt,
    FrigateTradeShipBuilt,
    FrigateRefineryShipBuilt,
    FrigateScoutBuilt,
    FrigateSiegeBuilt,
    FrigateUtility0Built,
    FrigateUtility1Built,
    CapitalShipBattleshipBuilt,
    CapitalShipCarrierBuilt,
    CapitalShipUtility0Built,
    CapitalShipUtility1Built,
    CapitalShipUtility2Built,
    ModuleCannonBuilt,
    ModuleCapitalShipFactoryBuilt,
    ModuleFrigateFactoryBuilt,
    ModuleCombatLabBuilt,
    ModuleNonCombatLabBuilt,
    ModuleCultureCenterBuilt,
    ModuleCrystalExtractorBuilt,
    ModuleMetalExtractorBuilt,
    ModuleHangarDefenseBuilt,
    ModulePointDefenseBuilt,
    ModuleRepairBuilt,
    ModuleJumpBlockerBuilt,
    ModuleTradePortBuilt,
    ModuleRefineryBuilt,
    ModuleUtilityBuilt,
    // The three resources again in their usual order, at 94 to 96, this time as what is available
    // rather than as a rate, a gain or a loss.
    CreditsAvailable,
    MetalAvailable,
    CrystalAvailable,
    PlanetsAcquiredWithColonization,
    // The last value written out, at 98. A value inserted above it moves all that follow, those
    // from the macro list included.
    PlanetsOwned,
// Turns one line of the list into an enumerator. The comma belongs to the macro, because the list
// puts nothing between its lines. It is undefined right after use, so the name does not leak into
// files that include this one.
#define VELK_GAME_STAT_VALUE(Name) Name,
    // Expands to 33 enumerators, from PlanetsDestroyed at 99 to UserActions at 131, which makes
    // Count 132.
    VELK_SAMPLED_PLAYER_FIGURES(VELK_GAME_STAT_VALUE)
#undef VELK_GAME_STAT_VALUE
    Count
};

// The parameter has no name because only its type matters: it selects this table among the
// overloads for other enumerations, and any GameStat value gives the same result.
constexpr EnumNames<GameStat> NamesOf(GameStat)
{
    // The strings stand in the order of the enumerators, starting with the one for 0. Leaving one
    // out would shift every later name by one, so that PlanetsOwned would be shown as
    // PlanetsDestroyed. The list at the end makes its strings with the # operator, so renaming a
    // figure there changes its string too. The comma after the last string is allowed in a braced
    // list.
    return {"CreditIncomeRate",
            "CreditsGainedFromPlanetIncome",
            "CreditsGainedFromTradeShips",
            "CreditsGainedFromPlayerTransfer",
            "CreditsGainedFromStockMarket",
            "CreditsGainedFromStockMarketBucket",
            "CreditsGainedFromOther",
            "CreditsLostToPlanetIncome",
            "CreditsLostToPlayerTransfer",
            "CreditsLostToBountyIncrease",
            "CreditsLostToStockMarket",
            "CreditsLostToShipPurchase",
            "CreditsLostToModulePurchase",
            "CreditsLostToPlanetUpgradePurchase",
            "CreditsLostToResearchSubjectPurchase",
            "CreditsLostToCapitalShipLevelPurchase",
            "CreditsLostToOther",
            "MetalIncomeRate",
            "MetalGainedFromResourceAsteroid",
            "MetalGainedFromRefineryShips",
            "MetalGainedFromPlayerTransfer",
            "MetalGainedFromStockMarket",
            "MetalGainedFromOther",
            "MetalLostToPlayerTransfer",
            "MetalLostToStockMarket",
            "MetalLostToStockMarketBucket",
            "MetalLostToShipPurchase",
            "MetalLostToModulePurchase",
            "MetalLostToPlanetUpgradePurchase",
            "MetalLostToResearchSubjectPurchase",
            "MetalLostToOther",
            "CrystalIncomeRate",
            "CrystalGainedFromResourceAsteroid",
            "CrystalGainedFromRefineryShips",
            "CrystalGainedFromPlayerTransfer",
            "CrystalGainedFromStockMarket",
            "CrystalGainedFromOther",
            "CrystalLostToPlayerTransfer",
            "CrystalLostToStockMarket",
            "CrystalLostToStockMarketBucket",
            "CrystalLostToShipPurchase",
            "CrystalLostToModulePurchase",
            "CrystalLostToPlanetUpgradePurchase",
            "CrystalLostToResearchSubjectPurchase",
            "CrystalLostToOther",
            "AllSquadsBuilt",
            "AllSquadsLost",
            "AllSquadsKilled",
            "AllFightersBuilt",
            "AllFightersLost",
            "AllFightersKilled",
            "AllFrigatesBuilt",
            "AllFrigatesLost",
            "AllFrigatesKilled",
            "AllCapitalShipsBuilt",
            "AllCapitalShipsLost",
            "AllCapitalShipsKilled",
            "AllModulesBuilt",
            "AllModulesLost",
            "AllModulesKilled",
            "SquadCombatBuilt",
            "SquadBomberBuilt",
            "FrigateColonyBuilt",
            "FrigateAntiFighterBuilt",
            "FrigateCarrierBuilt",
            "FrigateHeavyBuilt",
            "FrigateLightBuilt",
            "FrigateLongRangeBuilt",
            "FrigateTradeShipBuilt",
            "FrigateRefineryShipBuilt",
            "FrigateScoutBuilt",
            "FrigateSiegeBuilt",
            "FrigateUtility0Built",
            "FrigateUtility1Built",
            "CapitalShipBattleshipBuilt",
            "CapitalShipCarrierBuilt",
            "CapitalShipUtility0Built",
            "CapitalShipUtility1Built",
            "CapitalShipUtility2Built",
            "ModuleCannonBuilt",
            "ModuleCapitalShipFactoryBuilt",
            "ModuleFrigateFactoryBuilt",
            "ModuleCombatLabBuilt",
            "ModuleNonCombatLabBuilt",
            "ModuleCultureCenterBuilt",
            "ModuleCrystalExtractorBuilt",
            "ModuleMetalExtractorBuilt",
            "ModuleHangarDefenseBuilt",
            "ModulePointDefenseBuilt",
            "ModuleRepairBuilt",
            "ModuleJumpBlockerBuilt",
            "ModuleTradePortBuilt",
            "ModuleRefineryBuilt",
            "ModuleUtilityBuilt",
            "CreditsAvailable",
            "MetalAvailable",
            "CrystalAvailable",
            "PlanetsAcquiredWithColonization",
            "PlanetsOwned",
#define VELK_GAME_STAT_NAME(Name) #Name,
            VELK_SAMPLED_PLAYER_FIGURES(VELK_GAME_STAT_NAME)
#undef VELK_GAME_STAT_NAME
    };
}

} // namespace Velk

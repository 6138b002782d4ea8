/*
 * Sorts each change of a player's stock by cause, so that a payment can name the reason it is
 * counted under. Gains are numbered from 0 to 16 and losses from 17 to 27, and IsGainContext tells
 * them apart by that order alone. The name table is matched to the values by position, so the enum
 * and the table have to change together.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Why a player's stock of a resource changed, as its statistics count it. Invalid records nothing.
enum class ResourceChangeContext
{
    // Lies below the first real context, so that 0 stays a valid value and Count equals the number
    // of contexts, 28.
    Invalid = -1,
    GainedFromDebug,
    GainedFromPlayerTransfer,
    GainedFromPlanetIncome,
    GainedFromBuff,
    GainedFromStealing,
    GainedFromBountyRewarded,
    GainedFromRefund,
    GainedFromCargoShip,
    GainedFromCargoShipKilling,
    GainedFromSalvage,
    GainedFromResourceAsteroid,
    GainedFromCreditTransferDerivatives,
    GainedFromStockMarketPurchase,
    GainedFromStockMarketBucketPurchase,
    GainedFromGameSetup,
    GainedFromTutorial,
    GainedFromQuest,
    LostToPlanetIncome,
    LostToPlayerTransfer,
    LostToBountyIncrease,
    LostToStealing,
    LostToStockMarketPurchase,
    LostToStockMarketBucket,
    LostToCapitalShipLevelPurchase,
    LostToResearchSubjectPurchase,
    LostToShipPurchase,
    LostToModulePurchase,
    LostToPlanetUpgradePurchase,
    Count
};

// One name for each value from 0 to Count - 1, in the order of the enum; a name out of place would
// label another context.
constexpr EnumNames<ResourceChangeContext> NamesOf(ResourceChangeContext)
{
    return {"GainedFromDebug",
            "GainedFromPlayerTransfer",
            "GainedFromPlanetIncome",
            "GainedFromBuff",
            "GainedFromStealing",
            "GainedFromBountyRewarded",
            "GainedFromRefund",
            "GainedFromCargoShip",
            "GainedFromCargoShipKilling",
            "GainedFromSalvage",
            "GainedFromResourceAsteroid",
            "GainedFromCreditTransferDerivatives",
            "GainedFromStockMarketPurchase",
            "GainedFromStockMarketBucketPurchase",
            "GainedFromGameSetup",
            "GainedFromTutorial",
            "GainedFromQuest",
            "LostToPlanetIncome",
            "LostToPlayerTransfer",
            "LostToBountyIncrease",
            "LostToStealing",
            "LostToStockMarketPurchase",
            "LostToStockMarketBucket",
            "LostToCapitalShipLevelPurchase",
            "LostToResearchSubjectPurchase",
            "LostToShipPurchase",
            "LostToModulePurchase",
            "LostToPlanetUpgradePurchase"};
}

/// "Invalid" for Invalid.
constexpr std::string_view ResourceChangeContextToString(ResourceChangeContext context)
{
    return IsValid(context) ? EnumName(context) : std::string_view("Invalid");
}

/// The contexts of the gains side of a summary; the others are losses. The gains come first.
constexpr bool IsGainContext(ResourceChangeContext context)
{
    // The validity test is needed because Invalid, at -1, also lies below the first loss. A new
    // gain has to go before LostToPlanetIncome to be counted as one.
    return IsValid(context) && context < ResourceChangeContext::LostToPlanetIncome;
}

} // namespace Velk

/*
 * Adds up what a player earns per second from planet tax, extraction, trade ports and refineries,
 * and pays it into the player's stock. Reset clears the running sums, the Collect methods add to
 * them from the player's owned lists, and the Apply methods multiply them by the seconds and hand
 * the result to PlayerEconomy. Collecting again without a Reset would count the income twice. The
 * sums are held before the research loss, which is taken off at each payment or query. The two
 * free functions work from one planet's children and touch none of the sums.
 */
#include "game/player/economy/PlayerEconomyRates.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IRefinery.h"
#include "game/player/IPlayer.h"
#include "game/units/cargo/ITradePort.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The rate less the share lost, as one rounding.
float AfterLoss(float rate, float loss)
{
    // Worked out in double and rounded to float once at the end: a rate of 10 with a loss of 0.25
    // gives 7.5, and a loss of 0 gives the rate back unchanged.
    return float(double(rate) - double(loss) * rate);
}

} // namespace

void PlayerEconomyRates::Reset()
{
    planetTaxIncomeRate = 0.0f;
    planetUpkeepRate = 0.0f;
    tradeNetworkIncomeRate = 0.0f;
    metalExtractionRate = 0.0f;
    crystalExtractionRate = 0.0f;
    metalRefineryIncomeRate = 0.0f;
    crystalRefineryIncomeRate = 0.0f;
}

// Each planet's income goes to one of two sums by its sign, since the loss and the difficulty
// factor later act on the tax and not on the upkeep. Incomes of 3, -2 and 1 leave a tax of 4 and
// an upkeep of 2.
void PlayerEconomyRates::CollectPlanetTaxRates()
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    for (Entity* planet : owner.GetIPlayer()->GetOwnedPlanets())
    {
        IPlanet* part = planet->GetIPlanet();
        if (!part)
            continue;
        const float income =
            part->GetResources().GetTaxIncomeInfo(players, players.GetGameOptions().incomeSpeed).GetTaxIncome();
        // Subtracting the negative income keeps the upkeep a positive amount, which is how the
        // Apply and Get methods expect it.
        if (income < 0.0f)
            planetUpkeepRate -= income;
        else
            planetTaxIncomeRate += income;
    }
}

void PlayerEconomyRates::CollectExtractionRates()
{
    // The walk is over planets, not extractors, and asks each planet for the owner's whole rate
    // there. A planet that stood in the list twice would be counted twice.
    for (Entity* planet : owner.GetIPlayer()->GetOwnedResourceExtractorPlanets())
    {
        const IPlanet* part = planet->GetIPlanet();
        if (!part)
            continue;
        const PlanetResources& resources = part->GetResources();
        metalExtractionRate =
            float(double(metalExtractionRate) + resources.GetExtractionRate(ResourceType::Metal, &owner));
        crystalExtractionRate =
            float(double(crystalExtractionRate) + resources.GetExtractionRate(ResourceType::Crystal, &owner));
    }
}

void PlayerEconomyRates::CollectTradePortRates()
{
    // Starts from the sum held, not from 0, so this adds up like the other Collect methods; the
    // sum runs in double and is rounded once after the last port.
    double rate = tradeNetworkIncomeRate;
    for (Entity* port : owner.GetIPlayer()->GetOwnedTradePorts())
        if (const ITradePort* part = port->GetITradePort())
            rate += part->GetIncomeRate();
    tradeNetworkIncomeRate = float(rate);
}

void PlayerEconomyRates::CollectRefineryRates()
{
    for (Entity* refinery : owner.GetIPlayer()->GetOwnedRefineries())
    {
        const IRefinery* part = refinery->GetIRefinery();
        if (!part)
            continue;
        metalRefineryIncomeRate = float(double(metalRefineryIncomeRate) + part->GetIncomeRate(ResourceType::Metal));
        crystalRefineryIncomeRate =
            float(double(crystalRefineryIncomeRate) + part->GetIncomeRate(ResourceType::Crystal));
    }
}

// Looks at the ports that are the planet's children, whoever owns the planet, and keeps those of
// the given player. A planet without children to ask earns 0.
float GetPlanetTradePortIncomeRate(Entity& planet, int playerIndex)
{
    double rate = 0.0;
    const IParent* children = planet.GetIParent();
    if (!children)
        return 0.0f;
    for (Entity* child : children->GetChildren())
        if (const ITradePort* port = child->GetITradePort(); port && GetOwnerPlayerIndex(child) == playerIndex)
            rate += port->GetIncomeRate();
    return float(rate);
}

float GetPlanetRefineryIncomeRate(Entity& planet, int playerIndex, ResourceType resource)
{
    double rate = 0.0;
    const IParent* children = planet.GetIParent();
    if (!children)
        return 0.0f;
    for (Entity* child : children->GetChildren())
    {
        const IRefinery* refinery = child->GetIRefinery();
        const IPlanetModule* module = child->GetIPlanetModule();
        // Unlike CollectRefineryRates, which takes the rate of each owned refinery as it is, this
        // skips a module that is not working.
        if (refinery && module && module->IsWorking() && GetOwnerPlayerIndex(child) == playerIndex)
            rate += refinery->GetIncomeRate(resource);
    }
    return float(rate);
}

float PlayerEconomyRates::GetAIDifficultyEconomyFactor(PlayerAIDifficulty difficulty)
{
    switch (difficulty)
    {
    case PlayerAIDifficulty::Hard:
        return 1.5f;
    case PlayerAIDifficulty::Unfair:
        return 2.0f;
    // Any other difficulty leaves the income as it is.
    default:
        return 1.0f;
    }
}

float PlayerEconomyRates::GetComputerPlayerFactor() const
{
    // Only a normal player that the computer plays now: a lobby's computer, or a user's seat it has taken over, and
    // neither once it has lost.
    const Galaxy* galaxy = owner.GetGalaxy();
    IPlayer& player = *owner.GetIPlayer();
    const int index = player.GetIndex();
    // The bounds on the index must hold before it is used on the setup's slots below; a player
    // outside them gets the neutral factor.
    if (!galaxy || index < 0 || index >= normalPlayerCount || !player.GetAI().IsPlayerAIControlActive())
        return 1.0f;
    return GetAIDifficultyEconomyFactor(
        galaxy->GetPlayerSystem().GetCurrentSetup().slots[std::size_t(index)].aiDifficulty);
}

// Pays tax and trade in before it takes the upkeep out, so that income of this step can cover
// upkeep of the same step. The difficulty factor raises the tax but not the trade.
void PlayerEconomyRates::ApplyCreditIncome(float seconds)
{
    PlayerEconomy& economy = owner.GetIPlayer()->GetEconomy();
    float tax = float(double(AfterLoss(planetTaxIncomeRate, GetIncomeLoss(true))) * seconds);
    // A loss above 1 would turn the tax negative, and the factor must not enlarge that.
    if (tax > 0.0f)
        tax = float(double(tax) * GetComputerPlayerFactor());
    const float trade = float(double(AfterLoss(tradeNetworkIncomeRate, GetIncomeLoss(true))) * seconds);
    economy.AddResource(ResourceType::Credits, tax, ResourceChangeContext::GainedFromPlanetIncome);
    economy.AddResource(ResourceType::Credits, trade, ResourceChangeContext::GainedFromCargoShip);

    // With 5 credits held and 8 due, 5 are taken. With -3 held the smaller value is -3, and taking
    // it off adds 3.
    const float upkeep =
        std::min(float(double(planetUpkeepRate) * seconds), economy.GetResource(ResourceType::Credits));
    economy.AddResource(ResourceType::Credits, -upkeep, ResourceChangeContext::LostToPlanetIncome);
}

// Shared by metal and crystal. Extraction and refinery income are added apart because they carry
// different contexts and only extraction gets the difficulty factor. On Hard, an extraction rate
// of 4 with a loss of 0.25 gives 3, then 4.5 for one second.
void PlayerEconomyRates::ApplyResourceIncome(ResourceType resource, float refineryRate, float seconds)
{
    PlayerEconomy& economy = owner.GetIPlayer()->GetEconomy();
    float extraction = float(double(GetExtractionIncomeRate(resource, true)) * seconds);
    if (extraction > 0.0f)
        extraction = float(double(extraction) * GetComputerPlayerFactor());
    economy.AddResource(resource, extraction, ResourceChangeContext::GainedFromResourceAsteroid);
    const float refinery = float(double(AfterLoss(refineryRate, GetIncomeLoss(true))) * seconds);
    economy.AddResource(resource, refinery, ResourceChangeContext::GainedFromCargoShip);
}

void PlayerEconomyRates::ApplyMetalIncome(float seconds)
{
    ApplyResourceIncome(ResourceType::Metal, metalRefineryIncomeRate, seconds);
}

void PlayerEconomyRates::ApplyCrystalIncome(float seconds)
{
    ApplyResourceIncome(ResourceType::Crystal, crystalRefineryIncomeRate, seconds);
}

// The credits part is net of upkeep, so it can be negative and lower the total.
float PlayerEconomyRates::GetTotalIncomeValue() const
{
    const Price income(float(double(GetNetPlanetIncomeRate(true)) + GetTradeIncomeRate(true)),
                       GetIncomeRate(ResourceType::Metal, true), GetIncomeRate(ResourceType::Crystal, true));
    return owner.GetIPlayer()->GetEconomy().GetValueInCredits(income);
}

float PlayerEconomyRates::GetIncomeLoss(bool applyIncomeLoss) const
{
    // A loss of 0 makes AfterLoss return the plain rate, so the getters need no second path for
    // it.
    return applyIncomeLoss
               ? owner.GetIPlayer()->GetResearch().GetFloatModifier(ResearchFloatModifierType::IncomePercLost)
               : 0.0f;
}

float PlayerEconomyRates::GetNetPlanetIncomeRate(bool applyIncomeLoss) const
{
    // A tax of 10, a loss of 0.2 and an upkeep of 3 give 5. The upkeep is not capped by the
    // credits held, as it is when paid, so the result may be below 0.
    return float(double(AfterLoss(planetTaxIncomeRate, GetIncomeLoss(applyIncomeLoss))) - planetUpkeepRate);
}

float PlayerEconomyRates::GetTradeIncomeRate(bool applyIncomeLoss) const
{
    return AfterLoss(tradeNetworkIncomeRate, GetIncomeLoss(applyIncomeLoss));
}

float PlayerEconomyRates::GetExtractionIncomeRate(ResourceType resource, bool applyIncomeLoss) const
{
    const float rate = resource == ResourceType::Metal     ? metalExtractionRate
                       : resource == ResourceType::Crystal ? crystalExtractionRate
                                                           : 0.0f;
    return AfterLoss(rate, GetIncomeLoss(applyIncomeLoss));
}

float PlayerEconomyRates::GetRefineryIncomeRate(ResourceType resource, bool applyIncomeLoss) const
{
    const float rate = resource == ResourceType::Metal     ? metalRefineryIncomeRate
                       : resource == ResourceType::Crystal ? crystalRefineryIncomeRate
                                                           : 0.0f;
    return AfterLoss(rate, GetIncomeLoss(applyIncomeLoss));
}

float PlayerEconomyRates::GetIncomeRate(ResourceType resource, bool applyIncomeLoss) const
{
    // Credits come from the planet and trade sums, which have no resource of their own; metal and
    // crystal select their sums inside the two getters.
    switch (resource)
    {
    case ResourceType::Credits:
        return float(double(GetNetPlanetIncomeRate(applyIncomeLoss)) + GetTradeIncomeRate(applyIncomeLoss));
    case ResourceType::Metal:
    case ResourceType::Crystal:
        return float(double(GetExtractionIncomeRate(resource, applyIncomeLoss)) +
                     GetRefineryIncomeRate(resource, applyIncomeLoss));
    default:
        return 0.0f;
    }
}

void PlayerEconomyRates::DescribeState(Fields& fields)
{
    // Resources a second, each gained or, for the upkeep, lost: no more than a stock holds.
    fields("planetTaxIncomeRate", planetTaxIncomeRate, resourceAmount);
    fields("planetUpkeepRate", planetUpkeepRate, resourceAmount);
    fields("tradeNetworkIncomeRate", tradeNetworkIncomeRate, resourceAmount);
    fields("metalExtractionRate", metalExtractionRate, resourceAmount);
    fields("crystalExtractionRate", crystalExtractionRate, resourceAmount);
    fields("metalRefineryIncomeRate", metalRefineryIncomeRate, resourceAmount);
    fields("crystalRefineryIncomeRate", crystalRefineryIncomeRate, resourceAmount);
}

} // namespace Velk

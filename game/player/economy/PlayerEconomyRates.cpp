#include "game/player/economy/PlayerEconomyRates.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"

namespace Velk
{
namespace
{

/// The rate less the share lost, as one rounding.
float AfterLoss(float rate, float loss)
{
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

float PlayerEconomyRates::GetIncomeLoss(bool applyIncomeLoss) const
{
    return applyIncomeLoss
               ? owner.GetIPlayer()->GetResearch().GetFloatModifier(ResearchFloatModifierType::IncomePercLost)
               : 0.0f;
}

float PlayerEconomyRates::GetNetPlanetIncomeRate(bool applyIncomeLoss) const
{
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
    fields("planetTaxIncomeRate", planetTaxIncomeRate);
    fields("planetUpkeepRate", planetUpkeepRate);
    fields("tradeNetworkIncomeRate", tradeNetworkIncomeRate);
    fields("metalExtractionRate", metalExtractionRate);
    fields("crystalExtractionRate", crystalExtractionRate);
    fields("metalRefineryIncomeRate", metalRefineryIncomeRate);
    fields("crystalRefineryIncomeRate", crystalRefineryIncomeRate);
}

} // namespace Velk

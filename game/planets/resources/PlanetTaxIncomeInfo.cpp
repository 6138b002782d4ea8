#include "game/planets/resources/PlanetTaxIncomeInfo.h"

namespace Velk
{

float PlanetTaxIncomeInfo::GetTaxIncome() const
{
    // The upgrades' term is not weighted by the allegiance.
    const double taxed = (double(populationTax) * taxRateFactor + additiveTaxIncome) * allegiance + upgradeTaxBonus;
    return float(double(incomeSpeedFactor) * taxed * keptFraction);
}

} // namespace Velk

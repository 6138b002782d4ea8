#pragma once

namespace Velk
{

class Entity;

/// The terms of a planet's tax income, for the economy, the info cards and the buffs that steal production.
struct PlanetTaxIncomeInfo
{
    /// Per second, negative for upkeep: the population's tax under research and the planet's bonus, weighted by the
    /// allegiance, with the upgrades' term, scaled by the pace of income and less what is stolen.
    float GetTaxIncome() const;

    Entity* planet = nullptr;
    float populationTax = 0.0f; ///< Population times the tax rate per head.
    float taxRateFactor = 0.0f; ///< Of the owner's research.
    float upgradeTaxBonus = 0.0f;
    float additiveTaxIncome = 0.0f;
    float allegiance = 0.0f;
    float keptFraction = 1.0f; ///< What is not stolen.
    float incomeSpeedFactor = 1.0f;
};

} // namespace Velk

#pragma once

#include "game/player/records/ResourceType.h"
#include "game/player/setup/PlayerSetup.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// A player's income per second by source, which the economy pass collects from what the player owns and pays into
/// its stock every second of game time. The interface, the computer players and the rankings read it as the
/// player's income.
class PlayerEconomyRates
{
public:
    /// `owner` is the player entity, which holds the rates.
    explicit PlayerEconomyRates(Entity& owner) : owner(owner) {}

    /// Every rate back to 0, before they are collected again.
    void Reset();

    /// The tax of every owned planet: a positive income to the tax, a negative one to the upkeep.
    void CollectPlanetTaxRates();

    /// What the owner's extractors mine at the planets where it has them.
    void CollectExtractionRates();

    /// The credits of every owned trade port.
    void CollectTradePortRates();

    /// The metal and crystal of every owned refinery.
    void CollectRefineryRates();

    /// A second's income (or `seconds`' worth) into the owner's stock, less the share that research loses. A computer
    /// player's tax and extraction grow by the factor of its difficulty; upkeep takes at most the credits held, so a
    /// stock below 0 comes back to 0.
    void ApplyCreditIncome(float seconds);
    void ApplyMetalIncome(float seconds);
    void ApplyCrystalIncome(float seconds);

    /// The whole income in credits, metal and crystal at the market's buy prices, the loss applied.
    float GetTotalIncomeValue() const;

    // Income per second. With `applyIncomeLoss`, the share that the owner's research loses is taken off.

    /// Tax less upkeep; the loss applies to the tax alone.
    float GetNetPlanetIncomeRate(bool applyIncomeLoss) const;
    float GetTradeIncomeRate(bool applyIncomeLoss) const;

    /// Metal or crystal; 0 for any other resource.
    float GetExtractionIncomeRate(ResourceType resource, bool applyIncomeLoss) const;
    float GetRefineryIncomeRate(ResourceType resource, bool applyIncomeLoss) const;

    /// Credits from planets and trade, metal and crystal from extraction and refineries; 0 for a value that is no
    /// resource.
    float GetIncomeRate(ResourceType resource, bool applyIncomeLoss) const;

    float GetPlanetTaxIncomeRate() const { return planetTaxIncomeRate; }
    float GetPlanetUpkeepRate() const { return planetUpkeepRate; }

    /// The income multiplier of a computer player of that difficulty.
    static float GetAIDifficultyEconomyFactor(PlayerAIDifficulty difficulty);

    /// "planetTaxIncomeRate" to "crystalRefineryIncomeRate", all summed.
    void DescribeState(Fields& fields);

protected:
    Entity& owner;
    float planetTaxIncomeRate = 0.0f; ///< The owned planets' positive tax incomes.
    float planetUpkeepRate = 0.0f;    ///< Their negative ones, negated.
    float tradeNetworkIncomeRate = 0.0f;
    float metalExtractionRate = 0.0f;
    float crystalExtractionRate = 0.0f;
    float metalRefineryIncomeRate = 0.0f;
    float crystalRefineryIncomeRate = 0.0f;

private:
    float GetIncomeLoss(bool applyIncomeLoss) const;
    float GetComputerPlayerFactor() const;
    void ApplyResourceIncome(ResourceType resource, float refineryRate, float seconds);
};

/// What the player's trade ports at the planet earn per second, for the planet's card.
float GetPlanetTradePortIncomeRate(Entity& planet, int playerIndex);

/// What the player's working refineries at the planet deliver per second of the resource, for the planet's card.
float GetPlanetRefineryIncomeRate(Entity& planet, int playerIndex, ResourceType resource);

} // namespace Velk

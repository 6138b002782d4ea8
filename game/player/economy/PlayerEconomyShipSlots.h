#pragma once

#include "engine/foundation/records/Record.h"
#include "game/player/economy/UISimulationValue.h"

#include <cstdint>

namespace Velk
{

/// How much of a player's fleet supply and how many capital ship slots are in use and allowed. The "queued" limits
/// also count research levels that are paid for but not yet done. Ship requests that would exceed them are refused.
struct PlayerEconomyShipSlots : Record
{
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum();

    float GetUsedSupplySlots(bool includePending) const
    {
        return supplySlotsUsedByFrigates.Get(includePending) + supplySlotsUsedByCapitalShips.Get(includePending);
    }
    int GetUsedCapitalShipSlots(bool includePending) const { return usedCapitalShipSlots.Get(includePending); }

    /// Every counter back to 0; the pending changes stay.
    void ResetCounters();

    float maxSupplySlots = 0.0f;
    float maxQueuedSupplySlots = 0.0f;
    UISimulationValue<float> supplySlotsUsedByFrigates; ///< Alive or queued.
    UISimulationValue<float> supplySlotsUsedByCapitalShips;
    int maxCapitalShipSlots = 0;
    int maxQueuedCapitalShipSlots = 0;
    UISimulationValue<int> usedCapitalShipSlots; ///< Alive or queued.
};

} // namespace Velk

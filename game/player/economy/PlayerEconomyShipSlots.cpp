#include "game/player/economy/PlayerEconomyShipSlots.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerEconomyShipSlots::Describe(Fields& fields)
{
    // Slots of fleet supply: those that the ships and queues of the player use, and those that its research allows.
    fields("maxSupplySlots", maxSupplySlots, amount);
    fields("maxQueuedSupplySlots", maxQueuedSupplySlots, amount);
    fields("supplySlotsUsedByFrigates", supplySlotsUsedByFrigates.value, amount);
    fields("supplySlotsUsedByCapitalShips", supplySlotsUsedByCapitalShips.value, amount);
    fields("maxCapitalShipSlots", maxCapitalShipSlots);
    fields("maxQueuedCapitalShipSlots", maxQueuedCapitalShipSlots);
    fields("usedCapitalShipSlots", usedCapitalShipSlots.value);
}

std::uint32_t PlayerEconomyShipSlots::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

void PlayerEconomyShipSlots::ResetCounters()
{
    maxSupplySlots = 0.0f;
    maxQueuedSupplySlots = 0.0f;
    supplySlotsUsedByFrigates.value = 0.0f;
    supplySlotsUsedByCapitalShips.value = 0.0f;
    maxCapitalShipSlots = 0;
    maxQueuedCapitalShipSlots = 0;
    usedCapitalShipSlots.value = 0;
}

} // namespace Velk

#include "game/player/economy/PlayerEconomyShipSlots.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerEconomyShipSlots::Describe(Fields& fields)
{
    fields("maxSupplySlots", maxSupplySlots);
    fields("maxQueuedSupplySlots", maxQueuedSupplySlots);
    fields("supplySlotsUsedByFrigates", supplySlotsUsedByFrigates.value);
    fields("supplySlotsUsedByCapitalShips", supplySlotsUsedByCapitalShips.value);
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

#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/cargo/CargoShipControllerDef.h"

namespace Velk
{

/// What a trade port earns, and the ships that it earns it with.
struct ITradePortDefinition : Record
{
    void Describe(Fields& fields) override;

    float baseIncomeRate = 0.0f; ///< Credits per second while all its ships fly.
    CargoShipControllerDef cargoShipController;
};

} // namespace Velk

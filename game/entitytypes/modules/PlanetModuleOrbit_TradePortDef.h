#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/units/cargo/ITradePortDefinition.h"

namespace Velk
{

/// A kind of module that earns credits by sending cargo ships to others of its type.
struct PlanetModuleOrbit_TradePortDef final : PlanetModuleOrbitDef
{
    void Describe(Fields& fields) override;

    ITradePortDefinition tradePort;
};

} // namespace Velk

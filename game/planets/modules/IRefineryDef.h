#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/cargo/CargoShipControllerDef.h"

namespace Velk
{

/// A module whose cargo ships fetch metal and crystal from the extractors around it.
struct IRefineryDef : Record
{
    void Describe(Fields& fields) override;

    CargoShipControllerDef cargoShipController;
};

} // namespace Velk

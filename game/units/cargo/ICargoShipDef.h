#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/cargo/records/CargoType.h"

namespace Velk
{

/// What a frigate carries between planet modules, if anything.
struct ICargoShipDef : Record
{
    void Describe(Fields& fields) override;

    bool IsCargoShip() const { return cargoType != CargoType::Invalid; }

    CargoType cargoType = CargoType::Invalid;
    float maxCargoCapacity = 0.0f; ///< Also the credits that the ship's killer gains.
};

} // namespace Velk

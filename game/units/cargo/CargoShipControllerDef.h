#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

/// The cargo ships that a trade port or a refinery keeps flying.
struct CargoShipControllerDef : Record
{
    void Describe(Fields& fields) override;

    EntityDefName cargoShipType;
    int maxCargoShipCount = 0;
    float respawnInterval = 0.0f; ///< Seconds.
};

} // namespace Velk

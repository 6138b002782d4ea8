/*
 * Binds a controller's settings to their labels; "cargoShipRespawnTime" is a duration here, but a
 * game time in the controller's state.
 */
#include "game/units/cargo/CargoShipControllerDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void CargoShipControllerDef::Describe(Fields& fields)
{
    fields("cargoShipType", cargoShipType);
    fields("maxCargoShipCount", maxCargoShipCount, notNegative);
    fields("cargoShipRespawnTime", respawnInterval);
}

} // namespace Velk

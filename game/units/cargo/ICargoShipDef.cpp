/*
 * Binds the cargo settings to labels; the capacity is stored before research scaling.
 */
#include "game/units/cargo/ICargoShipDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ICargoShipDef::Describe(Fields& fields)
{
    fields("cargoType", cargoType);
    fields("maxCargoCapacity", maxCargoCapacity);
}

} // namespace Velk

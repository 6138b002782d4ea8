/*
 * Passes a refinery record's description on to its cargo ship controller.
 */
#include "game/planets/modules/IRefineryDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IRefineryDef::Describe(Fields& fields)
{
    fields.Inline(cargoShipController);
}

} // namespace Velk

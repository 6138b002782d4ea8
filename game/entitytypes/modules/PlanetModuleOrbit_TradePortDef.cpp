/*
 * Extends the shared module fields with the trade port's, which follow them in the same record.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePortDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetModuleOrbit_TradePortDef::Describe(Fields& fields)
{
    PlanetModuleOrbitDef::Describe(fields);
    fields.Inline(tradePort);
}

} // namespace Velk

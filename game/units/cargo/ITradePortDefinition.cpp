/*
 * Binds the port's income rate to its record name, with ship settings inline.
 */
#include "game/units/cargo/ITradePortDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ITradePortDefinition::Describe(Fields& fields)
{
    fields("baseIncomeRate", baseIncomeRate);
    fields.Inline(cargoShipController);
}

} // namespace Velk

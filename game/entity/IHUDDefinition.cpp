/*
 * Binds each of the three icon references to its label in the definition's record.
 */
#include "game/entity/IHUDDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IHUDDefinition::Describe(Fields& fields)
{
    fields("hudIcon", hudIcon);
    fields("smallHudIcon", smallHudIcon);
    fields("infoCardIcon", infoCardIcon);
}

} // namespace Velk

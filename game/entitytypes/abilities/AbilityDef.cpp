/*
 * Describes an ability definition inline, the fields of ability before those of hud.
 */
#include "game/entitytypes/abilities/AbilityDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void AbilityDef::Describe(Fields& fields)
{
    fields.Inline(ability);
    fields.Inline(hud);
}

} // namespace Velk

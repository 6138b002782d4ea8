/*
 * Describes a buff definition as the fields of its buff, inline.
 */
#include "game/entitytypes/abilities/BuffDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffDef::Describe(Fields& fields)
{
    fields.Inline(buff);
}

} // namespace Velk

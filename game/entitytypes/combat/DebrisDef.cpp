/*
 * Passes the debris part and then the render part to Fields.
 */
#include "game/entitytypes/combat/DebrisDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void DebrisDef::Describe(Fields& fields)
{
    fields.Inline(debris);
    fields.Inline(render);
}

} // namespace Velk

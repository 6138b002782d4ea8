/*
 * Hands both shadow bounds, each under its own name, to the `Fields` passed in.
 */
#include "game/entity/IRenderDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IRenderDefinition::Describe(Fields& fields)
{
    fields("minShadow", minShadow);
    fields("maxShadow", maxShadow);
}

} // namespace Velk

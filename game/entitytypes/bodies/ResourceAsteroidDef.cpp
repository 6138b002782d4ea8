/*
 * Hands the definition's three parts, in order, to the Fields that Describe receives.
 */
#include "game/entitytypes/bodies/ResourceAsteroidDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResourceAsteroidDef::Describe(Fields& fields)
{
    fields.Inline(resourceAsteroid);
    fields.Inline(render);
    fields.Inline(userInterface);
}

} // namespace Velk

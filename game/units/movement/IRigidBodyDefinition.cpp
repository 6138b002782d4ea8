/*
 * Describes the body's mass as one field under the constraint `positive`.
 */
#include "game/units/movement/IRigidBodyDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IRigidBodyDefinition::Describe(Fields& fields)
{
    fields("mass", mass, positive);
}

} // namespace Velk

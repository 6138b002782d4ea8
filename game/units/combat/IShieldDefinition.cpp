/*
 * Ties the record's one field, the mesh name, to its data key.
 */
#include "game/units/combat/IShieldDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IShieldDefinition::Describe(Fields& fields)
{
    fields("ShieldMeshName", shieldMeshName);
}

} // namespace Velk

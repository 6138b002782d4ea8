/*
 * Gives a definition its type and name, which are Invalid and empty until then.
 */
#include "game/entity/EntityDef.h"

namespace Velk
{

void EntityDef::SetIdentity(EntityType type, StringView definitionName)
{
    entityType = type;
    name = EntityDefName(definitionName);
}

} // namespace Velk

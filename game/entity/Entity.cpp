#include "game/entity/Entity.h"

#include "game/entity/EntityDef.h"

namespace Velk
{

EntityType Entity::GetEntityType() const
{
    return definition.GetEntityType();
}

FixedString<256> Entity::GetDebugName() const
{
    FixedString<256> name;
    name.Format("%s:%d", definition.GetName().GetName(), id);
    return name;
}

} // namespace Velk

/*
 * Holds the members of an entity that need its full definition: type, change of definition and
 * debug name.
 */
#include "game/entity/Entity.h"

#include "game/entity/EntityDef.h"

namespace Velk
{

EntityType Entity::GetEntityType() const
{
    return definition->GetEntityType();
}

bool Entity::ChangeDefinition(const EntityDef& newDefinition)
{
    // The entity's class and parts stay as built, so only the same type fits.
    if (newDefinition.GetEntityType() != definition->GetEntityType())
        return false;
    definition = &newDefinition;
    return true;
}

FixedString<256> Entity::GetDebugName() const
{
    FixedString<256> name;
    name.Format("%s:%d", definition->GetName().GetName(), id);
    return name;
}

} // namespace Velk

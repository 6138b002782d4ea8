/*
 * Tests the interface and then the entity type, so that the cast to FrigateDef is reached only by
 * entities of type Frigate.
 */
#include "game/entity/EntityPredicates.h"

#include "game/entity/Entity.h"
#include "game/entitytypes/ships/FrigateDef.h"

namespace Velk
{

bool IsFrigateOfRole::operator()(Entity* entity) const
{
    if (!entity->Answers(EntityInterface::IFrigate) || entity->GetEntityType() != EntityType::Frigate)
        return false;
    return static_cast<const FrigateDef&>(entity->GetDefinition()).frigate.roleType == role;
}

} // namespace Velk

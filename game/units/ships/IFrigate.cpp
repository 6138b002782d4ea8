/*
 * Answers role questions from the frigate's definition, folding a null entity and a non-frigate
 * into the same Invalid value before comparing.
 */
#include "game/units/ships/IFrigate.h"

#include "game/entity/Entity.h"
#include "game/units/ships/IFrigateDefinition.h"

namespace Velk
{

FrigateRoleType IFrigate::GetRoleType() const
{
    return definition.roleType;
}

bool IsEntityFrigateOfRole(Entity* entity, FrigateRoleType role)
{
    const IFrigate* frigate = entity ? entity->GetIFrigate() : nullptr;
    return (frigate ? frigate->GetRoleType() : FrigateRoleType::Invalid) == role;
}

} // namespace Velk

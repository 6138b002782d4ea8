#include "game/units/combat/IDamage.h"

#include "game/entity/Entity.h"

namespace Velk
{

bool IsEntityDead(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    return damage && damage->IsDead();
}

} // namespace Velk

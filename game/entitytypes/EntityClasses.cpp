#include "game/entitytypes/EntityClasses.h"

#include "game/entity/EntityPool.h"
#include "game/entitytypes/player/Player.h"

namespace Velk
{

void RegisterEntityClasses(EntityPool& pool)
{
    pool.Register(EntityType::Player, EntityClass::Of<Player>());
}

} // namespace Velk

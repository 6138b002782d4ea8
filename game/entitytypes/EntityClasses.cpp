#include "game/entitytypes/EntityClasses.h"

#include "game/entity/EntityPool.h"

namespace Velk
{

void RegisterEntityClasses(EntityPool& pool)
{
    static_cast<void>(pool);
}

} // namespace Velk

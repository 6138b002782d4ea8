#include "tests/support/PlanetTestEntities.h"

#include "game/entity/EntityPool.h"

namespace Velk
{

void AddPlanetTestEntityClasses()
{
    EntityPool& pool = EntityPool::Get();
    pool.Register(EntityType::PlanetConnection, EntityClass::Of<TestLane>(EntityPoolGroup::PlanetConnection));
}

} // namespace Velk

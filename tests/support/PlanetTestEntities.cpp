/*
 * Constructs the test planet and asteroid from the parts of their definitions, sets the order in
 * which their state is described, and registers the test classes with the entity pool.
 */
#include "tests/support/PlanetTestEntities.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/EntityPool.h"

namespace Velk
{

TestPlanet::TestPlanet(const PlanetDef& definition)
    : Entity(definition), IName(AsEntity()), IOrbitBody(AsEntity(), definition.orbitBody),
      IPlanet(AsEntity(), definition.planet), IPlayerOwned(AsEntity())
{}

// The order of these calls is the order in which the fields are described, with the planet's own
// basis between name and owner. The ruins are left out.
void TestPlanet::DescribeState(Fields& fields)
{
    IName::DescribeState(fields);
    fields("basis", basis);
    IPlayerOwned::DescribeState(fields);
    IOrbitBody::DescribeState(fields);
    IPlanet::DescribeState(fields);
}

// The asteroid's feature is given the simulation's random stream, not one of its own.
TestAsteroid::TestAsteroid(const ResourceAsteroidDef& definition)
    : Entity(definition), IPlayerOwned(AsEntity()),
      IResourceAsteroid(AsEntity(), definition.resourceAsteroid, RandomStreams::Get().simulation)
{}

void TestAsteroid::DescribeState(Fields& fields)
{
    IPlayerOwned::DescribeState(fields);
    IResourceAsteroid::DescribeState(fields);
}

void AddPlanetTestEntityClasses()
{
    EntityPool& pool = EntityPool::Get();
    pool.Register(EntityType::PlanetConnection, EntityClass::Of<TestLane>(EntityPoolGroup::PlanetConnection));
    // The planet alone names no pool group and takes the default of EntityClass::Of.
    pool.Register(EntityType::Planet, EntityClass::Of<TestPlanet>());
    pool.Register(EntityType::PlanetBonus, EntityClass::Of<TestBonus>(EntityPoolGroup::PlanetBonus));
    pool.Register(EntityType::PipCloud, EntityClass::Of<TestPipCloud>(EntityPoolGroup::PipCloud));
    pool.Register(EntityType::ResourceAsteroid, EntityClass::Of<TestAsteroid>(EntityPoolGroup::ResourceAsteroid));
}

} // namespace Velk

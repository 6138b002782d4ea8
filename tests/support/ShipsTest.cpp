#include "tests/support/ShipsTest.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/services/StringSystem.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntityPool.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShip.h"
#include "game/entitytypes/ships/Fleet.h"
#include "game/entitytypes/ships/Formation.h"
#include "game/entitytypes/ships/Frigate.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/PlanetTestEntities.h"

namespace Velk
{

ShipsTest::ShipsTest()
    : PlayersTest([] {
          StringSystem::Get().Load();
          LoadGameplayConstants();
          ExplosionEffectDefs::Get().Load();
          EntityPool& pool = EntityPool::Get();
          pool.Register(EntityType::CapitalShip, EntityClass::Of<CapitalShip>(EntityPoolGroup::CapitalShip));
          pool.Register(EntityType::Frigate, EntityClass::Of<Frigate>(EntityPoolGroup::Frigate));
          pool.Register(EntityType::Fleet, EntityClass::Of<Fleet>(EntityPoolGroup::Fleet));
          pool.Register(EntityType::Formation, EntityClass::Of<Formation>(EntityPoolGroup::Formation));
          pool.Register(EntityType::Planet, EntityClass::Of<TestPlanet>());
      })
{}

Entity& ShipsTest::CreateShip(std::string_view definitionName, int ownerIndex, const Vector3& position)
{
    Entity& ship = CreateOwned(definitionName, ownerIndex);
    GalaxyBasis& basis = ship.GetISpatialModification()->GetModifiableBasis();
    basis.position = GalaxyPosition();
    basis.position = basis.position.Add(position);
    return ship;
}

} // namespace Velk

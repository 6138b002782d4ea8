/*
 * Registers one class template, TestOwned, for ten entity types, instantiated with the definition
 * type of each. Ships, fleets, planets and orbital modules thus share one implementation and
 * differ in the data they are made from.
 */
#include "tests/support/PlayerTestEntities.h"

#include "game/entity/EntityPool.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefenseDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_RefineryDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactoryDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_StandardDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePortDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_WeaponDefenseDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FleetDef.h"
#include "game/entitytypes/ships/FrigateDef.h"

namespace Velk
{

// The entity type is a value and the definition a template argument, paired only by hand here, so
// a new line must name the two that belong together.
void AddPlayerTestEntityClasses()
{
    EntityPool& pool = EntityPool::Get();
    // No call here names a pool group, so all ten take the default of EntityClass::Of.
    pool.Register(EntityType::CapitalShip, EntityClass::Of<TestOwned<CapitalShipDef>>());
    pool.Register(EntityType::Frigate, EntityClass::Of<TestOwned<FrigateDef>>());
    pool.Register(EntityType::Fleet, EntityClass::Of<TestOwned<FleetDef>>());
    // AddPlanetTestEntityClasses registers TestPlanet for this same type, so a test that calls
    // both functions gives the pool two classes for planets.
    pool.Register(EntityType::Planet, EntityClass::Of<TestOwned<PlanetDef>>());
    pool.Register(EntityType::PlanetModuleHangarDefense,
                  EntityClass::Of<TestOwned<PlanetModuleOrbit_HangarDefenseDef>>());
    pool.Register(EntityType::PlanetModuleShipFactory, EntityClass::Of<TestOwned<PlanetModuleOrbit_ShipFactoryDef>>());
    pool.Register(EntityType::PlanetModuleStandard, EntityClass::Of<TestOwned<PlanetModuleOrbit_StandardDef>>());
    pool.Register(EntityType::PlanetModuleTradePort, EntityClass::Of<TestOwned<PlanetModuleOrbit_TradePortDef>>());
    pool.Register(EntityType::PlanetModuleRefinery, EntityClass::Of<TestOwned<PlanetModuleOrbit_RefineryDef>>());
    pool.Register(EntityType::PlanetModuleWeaponDefense,
                  EntityClass::Of<TestOwned<PlanetModuleOrbit_WeaponDefenseDef>>());
}

} // namespace Velk

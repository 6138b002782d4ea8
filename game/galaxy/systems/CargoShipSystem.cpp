/*
 * Gives each listed cargo ship one update per pass and makes the ships forget planet modules that
 * leave. A ship leaves the list only on a full removal, whereas a module is forgotten on either
 * kind.
 */
#include "game/galaxy/systems/CargoShipSystem.h"

#include "game/entity/Entity.h"
#include "game/units/cargo/ICargoShip.h"

namespace Velk
{

void CargoShipSystem::AddEntity(Entity& entity)
{
    if (IsEntityCargoShip(&entity))
        cargoShips.PushBack(&entity);
}

void CargoShipSystem::RemoveEntity(Entity& entity, bool full)
{
    if (full && IsEntityCargoShip(&entity))
        cargoShips.Remove(&entity);
    // A cargo ship picks up at and drops off at planet modules alone.
    if (!IsPlanetModuleType(entity.GetEntityType()))
        return;
    for (Entity* ship : cargoShips)
        ship->GetICargoShip()->OnModuleRemoved(entity);
}

void CargoShipSystem::LetGoOfAllEntities()
{
    // The ships let go of their modules while the list can still reach them.
    for (Entity* ship : cargoShips)
        ship->GetICargoShip()->LeaveModules();
    cargoShips.Clear();
}

void CargoShipSystem::RunPass(GalaxyTickStep, int, float)
{
    for (Entity* ship : cargoShips)
        ship->GetICargoShip()->Update();
}

} // namespace Velk

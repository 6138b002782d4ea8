/*
 * Steps cannon shells and entry vehicles and clears their references to planets that leave. Shells
 * are kept in a list of their own, filled and emptied as entities come and go, while entry
 * vehicles are read from the galaxy's list on each call.
 */
#include "game/galaxy/systems/ProjectileSystems.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/projectiles/ICannonShell.h"
#include "game/units/projectiles/IEntryVehicle.h"

namespace Velk
{

void CannonShellSystem::AddEntity(Entity& entity)
{
    if (entity.GetICannonShell())
        shells.PushBack(&entity);
}

void CannonShellSystem::RemoveEntity(Entity& entity)
{
    if (entity.GetICannonShell())
        shells.Remove(&entity);
    // Planets are never in the list themselves, so every shell is told, whichever planet it was
    // aimed at.
    if (entity.GetIPlanet())
        for (Entity* shell : shells)
            shell->GetICannonShell()->ClearEntityReference(entity);
}

void CannonShellSystem::RunPass(GalaxyTickStep, int, float dt)
{
    for (Entity* shell : shells)
        shell->GetICannonShell()->Update(dt);
}

void EntryVehicleSystem::RemoveEntity(Entity& entity)
{
    if (entity.GetIPlanet())
        for (Entity* vehicle : galaxy.GetEntities(EntityType::EntryVehicle))
            vehicle->GetIEntryVehicle()->ClearEntityReference(entity);
}

void EntryVehicleSystem::RunPass(GalaxyTickStep, int, float)
{
    for (Entity* vehicle : galaxy.GetEntities(EntityType::EntryVehicle))
        vehicle->GetIEntryVehicle()->Update();
}

} // namespace Velk

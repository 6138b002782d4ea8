#include "game/galaxy/systems/ShipSystems.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IScuttle.h"

namespace Velk
{
namespace
{

void UpdateScuttles(const EntityList& ships)
{
    for (Entity* ship : ships)
        if (IScuttle* scuttle = ship->GetIScuttle())
            scuttle->Update();
}

} // namespace

void CapitalShipSystem::Update()
{
    UpdateScuttles(galaxy.GetEntities(EntityType::CapitalShip));
}

void FrigateSystem::Update()
{
    UpdateScuttles(galaxy.GetEntities(EntityType::Frigate));
}

} // namespace Velk

/*
 * Keeps up capital ships and frigates by walking the galaxy's list for their entity type. Both
 * passes update scuttles through the ship's optional scuttle part; the capital ships' pass then
 * completes a purchased level on the same ship.
 */
#include "game/galaxy/systems/ShipSystems.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/ships/ICapitalShip.h"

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
    for (Entity* ship : galaxy.GetEntities(EntityType::CapitalShip))
    {
        if (IScuttle* scuttle = ship->GetIScuttle())
            scuttle->Update();
        // Not tied to the scuttle above: a capital ship without a scuttle part still gets its
        // level.
        if (ICapitalShip* capitalShip = ship->GetICapitalShip())
            capitalShip->CompletePurchasedLevel();
    }
}

void FrigateSystem::Update()
{
    UpdateScuttles(galaxy.GetEntities(EntityType::Frigate));
}

} // namespace Velk

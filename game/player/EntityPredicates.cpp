/*
 * Tests single entities and finds the nearest of many. The tests are function objects that carry
 * their role or player with them, so they can be applied across a list.
 * ClosestFocusableEntityFinder keeps its best entity and distance from call to call, so each
 * search needs a new finder.
 */
#include "game/player/EntityPredicates.h"

#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>

namespace Velk
{

bool IsFrigateOfRole::operator()(Entity* entity) const
{
    // Both tests must pass before the definition is cast to FrigateDef: answering the interface
    // alone is not enough.
    if (!entity->Answers(EntityInterface::IFrigate) || entity->GetEntityType() != EntityType::Frigate)
        return false;
    return static_cast<const FrigateDef&>(entity->GetDefinition()).frigate.roleType == role;
}

bool CanCameraFocusOnEntity(Entity& entity)
{
    if (!entity.GetIUserInterface() && !entity.GetIDebris())
        return false;
    // An entity outside any galaxy has no sensor system to see it and passes only through its
    // owner.
    const Galaxy* galaxy = entity.GetGalaxy();
    return (galaxy && galaxy->GetSensorSystem().IsEntityVisible(entity)) || IsOwnedByActivePlayer(&entity);
}

void ClosestFocusableEntityFinder::operator()(Entity* entity)
{
    if (!entity || !CanCameraFocusOnEntity(*entity))
        return;
    const ISpatial* spatial = entity->GetISpatial();
    if (!spatial)
        return;
    const float distance = GalaxyPosition::GetVectorToAbsolute(position, spatial->GetBasis().position).GetLength();
    // The distance must be strictly smaller. Starting from 100, entities at 100, 80 and 80 leave
    // the first one at 80 as the best.
    if (distance < bestDistance)
    {
        bestDistance = distance;
        bestEntity = entity;
    }
}

bool PlanetHasModulesOfPlayer::operator()(Entity* planet) const
{
    const IPlanet* body = planet ? planet->GetIPlanet() : nullptr;
    if (!body)
        return false;
    EntityList modules;
    CollectEntitiesOfPlayer(body->GetModules().GetAllModules(), modules, playerIndex);
    // One module that passes is enough. Dead modules do not count, even when `onlyWorking` is off.
    return std::ranges::any_of(modules, [this](Entity* module) {
        const IPlanetModule* planetModule = module->GetIPlanetModule();
        return planetModule && !IsEntityDead(*module) && (!onlyWorking || planetModule->IsWorking());
    });
}

namespace
{

// Serves both kinds of list, whose elements must not be null. Entities without a position are
// skipped, so a list that holds nothing else gives null, as an empty one does.
Entity* FindNearestEntity(const auto& list, const GalaxyPosition& position)
{
    Entity* nearest = nullptr;
    float nearestDistance = maxFloat;
    for (Entity* entity : list)
    {
        const ISpatial* spatial = entity->GetISpatial();
        if (!spatial)
            continue;
        const float distance = GalaxyPosition::GetVectorToAbsolute(position, spatial->GetBasis().position).GetLength();
        if (distance < nearestDistance)
        {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

Entity* FindNearestEntityInList(const EntityList& list, const GalaxyPosition& position)
{
    return FindNearestEntity(list, position);
}

Entity* FindNearestEntityInList(std::span<Entity* const> list, const GalaxyPosition& position)
{
    return FindNearestEntity(list, position);
}

} // namespace Velk

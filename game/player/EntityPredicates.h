#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/entity/EntityList.h"
#include "game/units/ships/records/FrigateRoleType.h"

#include <span>

namespace Velk
{

class Entity;

/// Whether the entity is a frigate of the role, for filtering lists of entities.
class IsFrigateOfRole
{
public:
    explicit IsFrigateOfRole(FrigateRoleType role) : role(role) {}

    bool operator()(Entity* entity) const;

private:
    FrigateRoleType role;
};

/// Whether the camera may focus on the entity: something that the interface shows, or debris, which the local player
/// sees or owns.
bool CanCameraFocusOnEntity(Entity& entity);

/// Of the entities that it is applied to in turn, the one nearest to a position on which the camera may focus; the
/// first met on a tie. Start `bestDistance` at the farthest distance accepted.
class ClosestFocusableEntityFinder
{
public:
    ClosestFocusableEntityFinder(const GalaxyPosition& position, float bestDistance)
        : position(position), bestDistance(bestDistance)
    {}

    void operator()(Entity* entity);

    Entity* GetBestEntity() const { return bestEntity; }
    float GetBestDistance() const { return bestDistance; }

private:
    GalaxyPosition position;
    float bestDistance;
    Entity* bestEntity = nullptr;
};

/// Whether a planet has modules of the player, with `onlyWorking` only modules that are fully working.
class PlanetHasModulesOfPlayer
{
public:
    PlanetHasModulesOfPlayer(int playerIndex, bool onlyWorking) : playerIndex(playerIndex), onlyWorking(onlyWorking) {}

    bool operator()(Entity* planet) const;

private:
    int playerIndex;
    bool onlyWorking;
};

/// The entity of the list whose position is nearest to `position`, the earlier on a tie; null for an empty list.
Entity* FindNearestEntityInList(const EntityList& list, const GalaxyPosition& position);
Entity* FindNearestEntityInList(std::span<Entity* const> list, const GalaxyPosition& position);

} // namespace Velk

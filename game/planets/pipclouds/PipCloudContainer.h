#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "game/planets/records/PipCloudType.h"

namespace Velk
{

class Entity;
class Fields;
class Galaxy;
class PlayerRelations;
struct PipCloudEmpireWindowRenderDef;

/// The four pip clouds of a holder, one per type. A slot stays empty when the game has no cloud of its type.
class PipCloudContainer
{
public:
    PipCloudContainer() = default;

    /// The clouds leave the galaxy with their holder.
    ~PipCloudContainer() { DestroyPipClouds(); }
    PipCloudContainer(const PipCloudContainer&) = delete;
    PipCloudContainer& operator=(const PipCloudContainer&) = delete;

    /// When a holder is made in a new game: one cloud of each type that the entity system names, queued on the
    /// galaxy, with the holder as its own.
    void CreatePipClouds(Galaxy& galaxy, Entity* holder);

    /// Queues every cloud for removal and empties the slots.
    void DestroyPipClouds();

    /// Empties every cloud.
    void ClearPipClouds();

    /// Into the cloud of its type as the local player sees it; false, and nowhere, when it shows in none.
    bool AddEntity(Entity& entity, bool requireNormalSpace, const PlayerRelations& players);

    /// Takes the entity out of every cloud.
    void RemoveEntity(Entity& entity);

    /// Null for an empty slot.
    Entity* GetPipCloud(PipCloudType type) const { return IsValid(type) ? pipClouds[type] : nullptr; }

    /// The empire window's layout pass: the clouds side by side from `origin` moved by "pipRootOffset", in type
    /// order.
    void LayoutEmpireWindow(const PipCloudEmpireWindowRenderDef& renderDef, Point origin);

    /// Four "pipCloud" references in type order.
    void Describe(Fields& fields);

private:
    EnumArray<PipCloudType, Entity*> pipClouds = {};
};

/// The cloud that shows the entity to the local player: ships and squads as the local player's and its friends', as
/// enemies', or among the modules when they serve a module; modules; orbit bodies. Invalid for what is dead, for what
/// the local player is shown as nobody's (the true owner while everything is visible), for a cargo ship, and, when
/// `requireNormalSpace`, for a ship in hyperspace.
PipCloudType ChoosePipCloudType(Entity* entity, bool requireNormalSpace, const PlayerRelations& players);

} // namespace Velk

#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "game/planets/records/PipCloudType.h"

namespace Velk
{

class EmpireWindowPipPainter;
class Entity;
class Fields;
class Galaxy;
class GalaxyViewCamera;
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

    /// The icons of the clouds of modules and ships in the main view, next to the holder's icon and with its fade. The
    /// planets of a star are not shown there.
    void UpdatePipClouds(GalaxyViewCamera& camera, const Rectangle& holderIconRect, float value, float holderFade);

    /// The empire window's layout pass: the clouds side by side from `origin` moved by "pipRootOffset", in type
    /// order.
    void LayoutEmpireWindow(const PipCloudEmpireWindowRenderDef& renderDef, Point origin);

    /// The empire window's drawing pass, after its layout pass.
    void DrawEmpireWindow(EmpireWindowPipPainter& painter, const PipCloudEmpireWindowRenderDef& renderDef,
                          Point cursor) const;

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

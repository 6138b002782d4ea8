#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/RenderVisibility.h"

#include <array>

namespace Velk
{

class Entity;
class GalaxyViewCamera;
class ISpatial;
struct IRenderDefinition;

/// The entity's side of drawing. The simulation moves in whole ticks while the view draws every frame, so the part
/// keeps two snapshots of the entity's basis a fixed number of ticks apart and blends them: an entity is drawn one
/// period behind the simulation, and smoothly. Nothing of it is saved or summed; the view rebuilds it every frame.
/// An entity with this part answers ISpatial.
class IRender
{
public:
    /// The records exist for camera 0 alone.
    static constexpr int cameraCount = 1;

    /// Ships, craft and shells; planets, modules, debris and stars move slowly and take the longer period.
    static constexpr int fastPeriodTicks = 10;
    static constexpr int slowPeriodTicks = 50;
    static_assert(slowPeriodTicks % fastPeriodTicks == 0);

    /// `periodTicks` is `fastPeriodTicks` or `slowPeriodTicks`.
    IRender(Entity& owner, const IRenderDefinition& definition, int periodTicks);
    IRender(const IRender&) = delete;
    IRender& operator=(const IRender&) = delete;
    virtual ~IRender() = default;

    Entity& GetEntity() const { return owner; }
    const IRenderDefinition& GetRenderDefinition() const { return definition; }

    /// The radius of the mesh or of a definition value: the screen size of the entity's icon follows it.
    virtual float GetRenderRadius() const = 0;

    /// The star whose light falls on the entity.
    virtual Entity* GetLightingStar() const { return nullptr; }

    /// 1 for fully opaque.
    virtual float GetOpacity(int /*cameraIndex*/) const { return 0.0f; }

    /// Both snapshots at the entity's current basis, so that a new entity never glides in from the origin.
    void SnapToSpatialBasis();

    /// Once per tick: at each period boundary the last snapshot becomes the start and the current basis the end.
    void UpdateInterpolation(int tick);
    /// The same for a tick known to lie on a boundary of the entity's period.
    void UpdateInterpolationAtBoundary(int tick);

    /// How far the current frame lies between the two snapshots, from 0 to 1. `secondsIntoTick` is the game time
    /// since the current tick began.
    float GetInterpolationFraction(int tick, float secondsIntoTick) const;

    /// The blend of two bases at t: positions in a straight line, rotations along the sphere.
    static void Interpolate(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t);
    static void InterpolatePosition(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t);
    static void InterpolateOrientation(GalaxyBasis& out, const GalaxyBasis& from, const GalaxyBasis& to, float t);

    /// What the view does each frame: stamps the camera's record and blends the snapshots into it.
    void BlendForFrame(const GalaxyViewCamera& camera, int tick, float secondsIntoTick);

    /// The blended basis of the camera's current frame, else the entity's spatial basis.
    const GalaxyBasis& GetRenderBasis(const GalaxyViewCamera& camera) const;
    GalaxyBasis GetDrawBasis(const GalaxyViewCamera& camera, bool useRenderBasis) const;

    const GalaxyBasis& GetSpatialBasis() const;

    RenderVisibility& GetVisibility(int cameraIndex) { return visibility[cameraIndex]; }
    const RenderVisibility& GetVisibility(int cameraIndex) const { return visibility[cameraIndex]; }

    const GalaxyBasis& GetPreviousBasis() const { return previousBasis; }
    const GalaxyBasis& GetNextBasis() const { return nextBasis; }
    int GetStartTick() const { return startTick; }
    int GetPeriodTicks() const { return periodTicks; }

private:
    Entity& owner;
    const IRenderDefinition& definition;
    GalaxyBasis previousBasis;
    GalaxyBasis nextBasis;
    int startTick = 0;
    int periodTicks = fastPeriodTicks;
    std::array<RenderVisibility, cameraCount> visibility;
    /// The owner's spatial part, found on first use: an entity's parts are those of its class.
    mutable const ISpatial* spatial = nullptr;
};

} // namespace Velk

#pragma once

#include "game/view/scene/NearPlanetRenderer.h"

namespace Velk
{

class CameraController;
class EntityMeshRenderer;

/// What a planet near the camera shows beside its mesh, once it is explored: its dust clouds, its asteroid belt,
/// turned by the game time since it last turned, and, while the camera lies outside it, the buildings and cars of its
/// elevators. Each shows while its setting is on.
class NearPlanetDecorations final : public NearPlanetRenderer
{
public:
    NearPlanetDecorations(const CameraController& controller, EntityMeshRenderer& meshes)
        : controller(controller), meshes(meshes)
    {}

    void RenderForCamera(Entity& planet, const GalaxyCamera& camera, bool isCameraInside) override;

private:
    void RenderBelt(Entity& planet, float now);
    void RenderElevators(Entity& planet, float now);

    const CameraController& controller;
    EntityMeshRenderer& meshes;
};

} // namespace Velk

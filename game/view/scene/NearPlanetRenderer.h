#pragma once

namespace Velk
{

class Entity;
class GalaxyCamera;

/// What the view draws of a planet near the camera beside its mesh: its dust clouds, its asteroid belts and, while
/// the camera lies outside the planet, its elevators.
class NearPlanetRenderer
{
public:
    virtual ~NearPlanetRenderer() = default;

    virtual void RenderForCamera(Entity& planet, const GalaxyCamera& camera, bool isCameraInside) = 0;
};

} // namespace Velk

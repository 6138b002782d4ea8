#pragma once

namespace Velk
{

class Entity;
class OverlayInterface;
struct GalaxyPosition;

/// The distances from an orbit body's centre between which an order places a point on its plane.
struct TargetBand
{
    float inner = 0.0f;
    float outer = 0.0f;
};

/// The eye lies within the body's area; false for anything that is no orbit body.
bool IsCameraInsideOrbitBody(Entity& entity, const GalaxyPosition& eye);

/// The plane of a body that the local player has explored, with the eye inside its area, is active while a mode
/// that places on it is on, or the tactical grid is shown.
bool IsOrbitPlaneActive(Entity& body, const GalaxyPosition& eye, const OverlayInterface& ui);

/// Its gravity well shows also while it is selected or hovered, or the user shows every well.
bool IsOrbitPlaneShown(Entity& body, const GalaxyPosition& eye, const OverlayInterface& ui);

/// From the surface of a solid body (or its centre) out to its area; for a module's placement, between the
/// planet's inner placement radius and its ring of modules.
TargetBand GetOrbitBodyTargetBand(Entity* body, const OverlayInterface& ui);

} // namespace Velk

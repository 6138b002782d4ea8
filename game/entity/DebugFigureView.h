#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Vector3.h"

#include <optional>

namespace Velk
{

class Entity;
class GalaxyViewCamera;

/// What the developer figures of the entities' parts ask of the galaxy view that they are drawn over: its main
/// camera, and which entities it drew in this frame. Figures are lines of the 3D primitive batch, placed by vectors
/// from the camera. The inert view has no camera and drew nothing, so no figure is drawn.
class DebugFigureView
{
public:
    virtual ~DebugFigureView() = default;

    /// The main camera of the galaxy view; null for none.
    virtual const GalaxyViewCamera* GetMainCamera() const { return nullptr; }

    /// Whether an active camera drew the entity in this frame.
    virtual bool WasDrawnThisFrame(Entity& /*entity*/) const { return false; }

    /// Where the main camera drew the entity in this frame, as a vector from the camera: the blended basis of its
    /// render part, else its position. Zero without a camera or a place.
    Vector3 GetDrawnOffset(Entity& entity) const;

    /// The vector from the main camera to the position; zero without a camera.
    Vector3 GetOffset(const GalaxyPosition& position) const;

    /// The point of the screen at the end of a vector from the main camera; none without a camera or outside its view.
    std::optional<Point> ProjectToScreen(const Vector3& offset) const;

    /// A line between the drawn places of two entities, when the view drew both in this frame.
    void DrawConnection(Entity& from, Entity& to, const Color& color) const;

    /// The named colour of the lines between the members of a formation or a fleet and its leader.
    static constexpr NamedColor connectionColor = NamedColor::LightBlue;
};

} // namespace Velk

#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Scalar.h"

#include <optional>

namespace Velk
{

class Entity;

/// What the camera controller asks of the user interface above the view: the cursor, the held keys and what lies
/// under the cursor. The inert one has its cursor at the origin, holds nothing and hovers nothing.
class CameraCursor
{
public:
    virtual ~CameraCursor() = default;

    /// In pixels.
    virtual Point GetCursorPosition() const { return {}; }

    /// The one key that turns clicks into focus, slows the zoom and inverts its aim at the cursor.
    virtual bool IsModifierKeyDown() const { return false; }

    /// The button that rotates the camera while it is held.
    virtual bool IsSecondButtonDown() const { return false; }

    /// Picked in the galaxy view, or hovered in the HUD when nothing is picked; null for none.
    virtual Entity* GetHoveredEntity() const { return nullptr; }
    virtual Entity* GetEntityNearestCursor() const { return nullptr; }

    /// How far the cursor is from the entity as the picking measures it, in pixels.
    virtual float GetPickDistance(Entity& /*entity*/) const { return maxFloat; }

    /// The height of the placement plane above the body's orbital plane while the interface shows that plane for the
    /// body; none while it does not.
    virtual std::optional<float> GetShownPlacementPlaneOffset(Entity& /*body*/) const { return std::nullopt; }
};

/// What the camera controller asks of the screens over the view. The inert one shows none.
class CameraScreens
{
public:
    virtual ~CameraScreens() = default;

    /// A front-end screen is open or about to open.
    virtual bool IsAnyScreenOpen() const { return false; }

    virtual bool IsLoadingScreenShown() const { return false; }

    /// The front end's screen moves the galaxy's target aside to make room for itself.
    virtual bool IsTargetOffsetShown() const { return false; }
};

} // namespace Velk

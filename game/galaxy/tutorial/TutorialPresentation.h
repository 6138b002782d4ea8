#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/planets/records/PipCloudType.h"
#include "game/rules/records/UserInputID.h"

#include <optional>
#include <span>

namespace Velk
{

class Entity;
class GalaxyTutorialState;

/// What a tutorial's steps ask of those who show the game: the tutorial's window, the local user's selection and
/// camera, and the places on screen of the parts of the HUD that a step points at. All of it is the local user's own
/// and never reaches the simulation. The default shows nothing, selects nothing and finds nothing on screen.
class TutorialPresentation
{
public:
    static constexpr int maxHighlightAreas = 10;
    using HighlightAreas = FixedVector<Rectangle, maxHighlightAreas>;

    virtual ~TutorialPresentation() = default;

    // The tutorial's window.

    /// Shows the step's text, its OK button and its frames and key hints.
    virtual void OpenWindow(const GalaxyTutorialState& /*state*/) {}
    virtual void CloseWindow() {}

    /// A running step frames something that moves on screen.
    virtual void SetHighlightAreas(std::span<const Rectangle> /*areas*/) {}
    virtual bool HasHighlightAreas() const { return false; }

    // Where the HUD shows things, in screen pixels; none while it does not.

    /// The action grid's slot of the input, while the grid shows it.
    virtual std::optional<Rectangle> FindActionGridSlot(UserInputID /*input*/) const { return std::nullopt; }

    /// Whether the input is an action that the current selection is offered.
    virtual bool IsActionAvailable(UserInputID /*input*/) const { return false; }

    /// The pip cloud of the type over the planet, where the main view last drew it.
    virtual std::optional<Rectangle> FindPipCloud(Entity& /*planet*/, PipCloudType /*type*/) const
    {
        return std::nullopt;
    }

    /// The planet's entry in the empire window, while the window shows it.
    virtual std::optional<Rectangle> FindEmpireWindowEntry(Entity& /*planet*/) const { return std::nullopt; }
    virtual bool AreEmpireWindowChildrenVisible(Entity& /*planet*/) const { return false; }
    virtual void SetEmpireWindowChildrenVisible(Entity& /*planet*/, bool /*visible*/) {}

    // The HUD's screens and the action grid.

    virtual void SetActionGridPage(int /*page*/) {}

    /// Closes the other full screens and shows the research screen on the field's tab (0 the combat tab).
    virtual void OpenResearchScreen(int /*fieldTab*/) {}
    virtual void CloseResearchScreen() {}

    // The local user's selection.

    virtual EntityList GetSelectedEntities() const { return {}; }
    virtual Entity* GetSubSelectedEntity() const { return nullptr; }
    virtual EntityList GetHotKeyGroup(int /*index*/) const { return {}; }

    /// The selection becomes the entity alone, and the HUD shows it.
    virtual void ReplaceSelection(Entity& /*entity*/) {}
    virtual void ClearSelection() {}

    // The camera.

    virtual float GetCameraDistance() const { return 0.0f; }

    /// Zooms the camera to the entity when one is given, then sets its distance and stops its zoom.
    virtual void PlaceCamera(Entity* /*entity*/, float /*distance*/) {}
};

} // namespace Velk

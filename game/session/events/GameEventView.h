#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/player/research/records/ResearchField.h"

namespace Velk
{

class Entity;

/// What the game events need of the interface: the camera, the selection and its targeting, the screens that an
/// event opens, and the sound and music that announce it. The presentation implements it; the inert one has no
/// camera focus, an empty selection and no screens.
class GameEventView
{
public:
    virtual ~GameEventView() = default;

    // The main camera.

    /// Null when the camera follows nothing.
    virtual Entity* GetCameraFocusEntity() const { return nullptr; }
    virtual bool IsCameraWithinOrbitBodyRadius(Entity& /*orbitBody*/) const { return false; }
    virtual void ZoomToSelection() {}

    // The selection.

    virtual bool IsSelectionEmpty() const { return true; }
    virtual bool IsSelected(Entity& /*entity*/) const { return false; }
    virtual void AddToSelection(Entity& /*entity*/) {}
    virtual void RemoveFromSelection(Entity& /*entity*/) {}

    /// Empties the selection: its sub-selected entity becomes the previous one, and the interface and the HUD take
    /// the change.
    virtual void ClearSelection() {}

    /// The selection has a sub-selected entity and the interface waits for the target of an order or an ability.
    virtual bool IsTargeting() const { return false; }

    /// The pending order or ability takes the entity as its target, and the interface stops targeting.
    virtual void ApplyTargetingTo(Entity& /*entity*/) {}

    virtual bool IsShiftHeld() const { return false; }

    // The screens, each over the full-screen screens that it closes.

    virtual void OpenResearchScreen(ResearchField /*field*/) {}
    virtual void OpenPlayerScreen(int /*playerIndex*/) {}
    virtual void OpenPirateScreen() {}
    virtual void OpenMarketScreen() {}

    // What is heard.

    /// A sound of the interface, not placed in space; this one plays it.
    virtual void PlayInterfaceSound(StringView name);

    /// The music turns to a theme of the player's race.
    virtual void PlayRaceTheme(int /*playerIndex*/) {}
};

} // namespace Velk

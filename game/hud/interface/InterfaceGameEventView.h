#pragma once

#include "game/session/events/GameEventView.h"

namespace Velk
{

class UserInterface;

/// What the game events of the local player reach through the user interface: a click on an event selects what it
/// is about, or hands it to the attack or move order that waits for a target, and the camera's focus decides which
/// events are worth telling. The screens that events open are left to the screens' owners.
class InterfaceGameEventView final : public GameEventView
{
public:
    /// The interface is borrowed for the view's life.
    explicit InterfaceGameEventView(UserInterface& userInterface) : userInterface(userInterface) {}

    Entity* GetCameraFocusEntity() const override;

    /// The main camera lies within the body's move area.
    bool IsCameraWithinOrbitBodyRadius(Entity& orbitBody) const override;
    void ZoomToSelection() override;

    bool IsSelectionEmpty() const override;
    bool IsSelected(Entity& entity) const override;
    void AddToSelection(Entity& entity) override;
    void RemoveFromSelection(Entity& entity) override;
    void ClearSelection() override;

    /// Only the attack and move orders take an event's entity as their target.
    bool IsTargeting() const override;
    void ApplyTargetingTo(Entity& entity) override;
    bool IsShiftHeld() const override;

private:
    UserInterface& userInterface;
};

} // namespace Velk

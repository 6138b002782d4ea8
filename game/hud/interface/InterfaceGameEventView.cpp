/*
 * Answers what game events ask about the camera, the selection and the targeting mode, and passes
 * their clicks on to the Selection singleton or the borrowed user interface. It keeps no state of
 * its own, so each answer reflects the moment of the call. A caller checks IsTargeting before
 * ApplyTargetingTo, which uses whatever mode is current.
 */
#include "game/hud/interface/InterfaceGameEventView.h"

#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{

Entity* InterfaceGameEventView::GetCameraFocusEntity() const
{
    const CameraSystem* cameras = CameraSystem::Find();
    if (!cameras)
        return nullptr;
    const ZoomFocusPos& focus = cameras->GetCameraInfo().GetController().GetZoomFocus();
    // A focus on a bare position gives null, the same answer as having no camera system.
    return focus.IsEntityFocus() ? focus.zoomTarget : nullptr;
}

bool InterfaceGameEventView::IsCameraWithinOrbitBodyRadius(Entity& orbitBody) const
{
    const CameraSystem* cameras = CameraSystem::Find();
    const IOrbitBody* body = orbitBody.GetIOrbitBody();
    const ISpatial* spatial = orbitBody.GetISpatial();
    if (!cameras || !body || !spatial)
        return false;
    const GalaxyPosition& eye = cameras->GetCameraInfo().GetPosition();
    // The comparison is strict: with a radius of 1000, an eye exactly 1000 away counts as outside.
    return GalaxyPosition::GetVectorTo(eye, spatial->GetBasis().position).GetLength() <
           body->GetDefinition().moveAreaRadius;
}

void InterfaceGameEventView::ZoomToSelection()
{
    userInterface.ZoomCameraToSelection();
}

bool InterfaceGameEventView::IsSelectionEmpty() const
{
    return Selection::Get().GetSelectedEntities().IsEmpty();
}

bool InterfaceGameEventView::IsSelected(Entity& entity) const
{
    return Selection::Get().IsSelected(entity);
}

void InterfaceGameEventView::AddToSelection(Entity& entity)
{
    Selection::Get().Add(entity);
}

void InterfaceGameEventView::RemoveFromSelection(Entity& entity)
{
    Selection::Get().Remove(entity);
}

void InterfaceGameEventView::ClearSelection()
{
    Selection::Get().SelectOnly(nullptr);
}

bool InterfaceGameEventView::IsTargeting() const
{
    const TargetingMode mode = userInterface.GetMode();
    // A mode alone is not enough: without a sub-selected entity there is nobody to carry out the
    // order.
    return Selection::Get().GetSubSelectedEntity() && (mode == TargetingMode::Attack || mode == TargetingMode::Move);
}

void InterfaceGameEventView::ApplyTargetingTo(Entity& entity)
{
    EntityList targets;
    targets.PushBack(&entity);
    // The mode is read for the action before it is reset; in the other order the action would run
    // with NoTargeting.
    userInterface.PerformTargetedAction(userInterface.GetMode(), targets);
    userInterface.SetMode(TargetingMode::NoTargeting);
}

bool InterfaceGameEventView::IsShiftHeld() const
{
    return userInterface.IsModifierKeyDown();
}

} // namespace Velk

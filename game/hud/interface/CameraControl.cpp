/*
 * Steers the main camera: it zooms to entities, steps between set distances, and turns held keys,
 * screen edges and cursor drags into strafing, zooming and rotation. The focus is kept by the
 * CameraController, and the methods here read it back from there. Zooms to an entity all pass
 * through ZoomCameraToEntityAtDistance, which ignores a target that the camera cannot focus on.
 * UpdateCameraInput polls the keys, while cursor movement comes in through the two axis handlers.
 * KeepCameraFocusVisible replaces a focus that is no longer allowed with the nearest visible
 * entity.
 */
#include "game/hud/interface/CameraControl.h"

#include "engine/media/input/InputState.h"
#include "engine/services/Settings.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/records/EntityType.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/Cursor.h"
#include "game/player/EntityPredicates.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{
namespace
{

/// How far the view turns for each pixel that the cursor moves while it drags the view.
constexpr float turnPerCursorPixel = 0.02f;

// Reads the current state rather than a press, so a held key acts again on every update.
bool IsHeld(UserInputID input)
{
    return UserInputSystem::Get().IsInputDown(input);
}

bool IsPlanetOrStar(Entity& entity)
{
    const EntityType type = entity.GetEntityType();
    return type == EntityType::Planet || type == EntityType::Star;
}

/// Among what the local player sees; null for nothing.
Entity* FindNearestVisibleEntity(const CameraController& controller)
{
    // Nearness is measured from the controller's target position, the point of interest, and not
    // from where the camera itself stands.
    Galaxy* galaxy = controller.GetGalaxy();
    if (!galaxy)
        return nullptr;
    const DynamicVector<Entity*>& visible = galaxy->GetSensorSystem().GetVisibleEntities();
    return FindNearestEntityInList(std::span(visible.begin(), visible.end()), controller.GetTargetBasis().position);
}

// Does nothing while the controller has no galaxy, so the zoom levels work without a tutorial to
// tell.
void RaiseTutorialEvent(CameraController& controller, GalaxyTutorialEventKind kind)
{
    if (Galaxy* galaxy = controller.GetGalaxy())
        galaxy->GetTutorial().RaiseEvent(kind);
}

} // namespace

void CameraControl::ZoomCameraToEntity(Entity* entity, int cameraIndex)
{
    // The distance of 0 goes with useDistance being false and is not a request to zoom in fully.
    ZoomCameraToEntityAtDistance(entity, cameraIndex, false, false, 0.0f);
}

void CameraControl::ZoomCameraToEntityAtDistance(Entity* entity, int cameraIndex, bool animate, bool useDistance,
                                                 float distance)
{
    CameraSystem& cameras = CameraSystem::Get();
    // A null target is a normal input here, as when a search found nothing visible. The camera
    // then keeps its focus.
    if (!entity || !CanCameraFocusOnEntity(*entity) || !cameras.IsCameraIndexActive(cameraIndex))
        return;

    CameraController& controller = cameras.GetController();
    // The focus is set before the update, so that this update already works with the new entity.
    controller.SetZoomFocusEntity(entity, animate, useDistance, distance);
    controller.Update();
    cameras.GetCameraInfo().GetOverlayItems().fadeInNewIcons = true;
}

void CameraControl::ZoomCameraToSelection(Entity* subSelected, std::span<Entity* const> selection)
{
    // The sub-selected entity wins over the first of the selection. With neither, the null focus
    // leaves the camera as it is.
    Entity* focus = subSelected ? subSelected : (selection.empty() ? nullptr : selection.front());
    ZoomCameraToEntity(focus, CameraSystem::mainCameraIndex);
}

void CameraControl::FocusOnMiddleClick(Entity* subSelected, std::span<Entity* const> selection)
{
    const ZoomFocusPos& focus = CameraSystem::Get().GetController().GetZoomFocus();
    // The first click moves to the entity, and a click while it is already the focus switches the
    // distance instead. Without a sub-selection the click never toggles.
    if (subSelected && focus.IsEntityFocus() && focus.zoomTarget == subSelected)
        ToggleCameraNearFar();
    else
        ZoomCameraToSelection(subSelected, selection);
}

void CameraControl::HandOverFromFighter(Entity& fighter, Entity* successor)
{
    CameraSystem::Get().GetController().HandOverFromFighter(fighter, successor);
}

void CameraControl::ForgetEntity(Entity& entity)
{
    CameraSystem::Get().GetController().ForgetEntity(entity);
}

void CameraControl::OnGameStarted()
{
    // Find is used because the camera system may be absent, in which case the flag is false.
    // Otherwise it is true when nothing was in focus at the start.
    CameraSystem* cameras = CameraSystem::Find();
    wasFreeAtStart = cameras && !cameras->GetController().GetZoomFocus().zoomTarget;
}

// Keeps the focused entity or, if there is none, takes the nearest visible one. The return value
// is the focus after the zoom, and null if it still is no entity.
Entity* CameraControl::FocusFocusTarget()
{
    CameraController& controller = CameraSystem::Get().GetController();
    const ZoomFocusPos& focus = controller.GetZoomFocus();
    ZoomCameraToEntity(focus.IsEntityFocus() ? focus.zoomTarget : FindNearestVisibleEntity(controller),
                       CameraSystem::mainCameraIndex);
    // The record is the controller's own, which now holds the focus that the zoom gave it.
    return focus.IsEntityFocus() ? focus.zoomTarget : nullptr;
}

void CameraControl::ZoomCameraToLevel(int level)
{
    // The focus has to be settled before the distance, because the nearest level depends on the
    // entity.
    Entity* focus = FocusFocusTarget();
    const GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    CameraController& controller = CameraSystem::Get().GetController();
    switch (level)
    {
    case nearestZoomLevel:
        // The nearest distance scales with the entity: a minimum of 200 and a scalar of 1.5 would
        // give 300. Planets and stars have their own scalar, and without a focus or its interface
        // a fixed distance is used.
        if (const IUserInterface* ui = focus ? focus->GetIUserInterface() : nullptr)
            controller.SetDistanceToTarget(ui->GetMinZoomDistance() *
                                           (IsPlanetOrStar(*focus) ? constants.zoomDistanceLevel0ScalarForPlanets
                                                                   : constants.zoomDistanceLevel0ScalarForNonPlanets));
        else
            controller.SetDistanceToTarget(constants.zoomDistanceLevel0);
        RaiseTutorialEvent(controller, GalaxyTutorialEventKind::ZoomedToNearest);
        break;
    case middleZoomLevel:
        controller.SetDistanceToTarget(constants.zoomDistanceLevel1);
        RaiseTutorialEvent(controller, GalaxyTutorialEventKind::ZoomedToMiddle);
        break;
    case farthestZoomLevel:
        controller.SetDistanceToTarget(constants.zoomDistanceLevel2);
        RaiseTutorialEvent(controller, GalaxyTutorialEventKind::ZoomedToFarthest);
        break;
    // Any other level sets a distance of 0 and raises no tutorial event.
    default:
        controller.SetDistanceToTarget(0.0f);
        break;
    }
}

void CameraControl::ToggleCameraNearFar()
{
    const CameraController& controller = CameraSystem::Get().GetController();
    // The threshold itself counts as near: with 1000, a distance of 1000 goes to the farthest
    // level and 1001 to the middle one. The nearest level is never reached by toggling.
    const bool isNear = controller.GetDistanceToTarget() <= GameplayConstantsSystem::Get().nearFarThreshold;
    ZoomCameraToLevel(isNear ? farthestZoomLevel : middleZoomLevel);
}

void CameraControl::UpdateCameraInput()
{
    if (!host->IsInputCaptured() && !host->IsViewCovered())
        UpdateCameraKeys(CameraSystem::Get().GetController());
    // The timer restarts even when the keys were not read, so it counts from the last call and not
    // from the last movement.
    updateTimer.Start();
}

void CameraControl::UpdateCameraKeys(CameraController& controller) const
{
    // The keys are tested one by one, so two held together both take effect, as for a diagonal.
    if (IsHeld(UserInputID::CameraStrafeLeft))
        controller.StrafeCameraSideways(-1.0f);
    if (IsHeld(UserInputID::CameraStrafeRight))
        controller.StrafeCameraSideways(1.0f);
    if (IsHeld(UserInputID::CameraStrafeUp))
        controller.StrafeCameraForward(1.0f);
    if (IsHeld(UserInputID::CameraStrafeDown))
        controller.StrafeCameraForward(-1.0f);

    // A cursor away from the window, or over one that the player has left, points at nothing of the view.
    const Settings& settings = Settings::Get();
    const Cursor& pointer = Cursor::Get();
    // While the secondary button is down the cursor turns the view in the axis handlers, so
    // reaching an edge must not strafe as well.
    if (!pointer.IsButtonDown(CursorButton::Secondary) && pointer.IsInWindow() &&
        settings.GetBool(SettingKey::EnableAutoStrafe))
    {
        const int margin = settings.GetInt(SettingKey::AutoStrafeAreaSize);
        const Rectangle& screen = MainWindow::Get().GetArea();
        const Point cursor = pointer.GetPosition();
        // With a margin of 5 and a right edge at 1920, x up to 5 strafes left and x from 1915
        // strafes right. A corner strafes both ways, since the tests are independent.
        if (cursor.x <= margin)
            controller.StrafeCameraSideways(-1.0f);
        if (cursor.x >= screen.right - margin)
            controller.StrafeCameraSideways(1.0f);
        if (cursor.y <= margin)
            controller.StrafeCameraForward(1.0f);
        if (cursor.y >= screen.bottom - margin)
            controller.StrafeCameraForward(-1.0f);
    }

    if (IsHeld(UserInputID::CameraZoomIn))
        controller.StartWheelZoom(true);
    if (IsHeld(UserInputID::CameraZoomOut))
        controller.StartWheelZoom(false);
}

void CameraControl::OnCursorAxisX(float amount)
{
    const Cursor& cursor = Cursor::Get();
    const bool isFirstDown = cursor.IsButtonDown(CursorButton::Primary);
    const bool isSecondDown = cursor.IsButtonDown(CursorButton::Secondary);
    CameraSystem& cameras = CameraSystem::Get();
    // Both buttons must be tested first, as the secondary button alone would match too. Fifty
    // pixels turn the view by 1.0, while a middle drag passes whole pixels, cutting 3.7 to 3.
    if (isFirstDown && isSecondDown)
        cameras.RotateCameraRoll(amount * turnPerCursorPixel);
    else if (isSecondDown)
        cameras.GetController().RotateCameraHorizontal(amount * turnPerCursorPixel);
    else if (cursor.IsButtonDown(CursorButton::Middle))
        cameras.GetController().DragStrafeHorizontal(int(amount));
}

// Needs the same button rules as OnCursorAxisX, so that one drag does not roll on one axis and
// tilt on the other.
void CameraControl::OnCursorAxisY(float amount)
{
    const Cursor& cursor = Cursor::Get();
    CameraSystem& cameras = CameraSystem::Get();
    // With both buttons held the view rolls sideways and stays level upward.
    if (cursor.IsButtonDown(CursorButton::Secondary) && !cursor.IsButtonDown(CursorButton::Primary))
        cameras.RotateCameraVertical(amount * turnPerCursorPixel);
    else if (cursor.IsButtonDown(CursorButton::Middle))
        cameras.GetController().DragStrafeVertical(int(amount));
}

void CameraControl::KeepCameraFocusVisible()
{
    // An open screen or an inactive main camera leaves the focus alone until a later call.
    if (host->IsAnyScreenOpen())
        return;
    CameraSystem& cameras = CameraSystem::Get();
    if (!cameras.IsCameraIndexActive(CameraSystem::mainCameraIndex))
        return;

    CameraController& controller = cameras.GetController();
    const ZoomFocusPos& focus = controller.GetZoomFocus();
    // The entity test guards the dereference, and a focus that is no entity is left as it is. If
    // nothing is visible, the zoom gets null and the old focus stays.
    if (focus.IsEntityFocus() && !CanCameraFocusOnEntity(*focus.zoomTarget))
        ZoomCameraToEntity(FindNearestVisibleEntity(controller), CameraSystem::mainCameraIndex);
}

} // namespace Velk

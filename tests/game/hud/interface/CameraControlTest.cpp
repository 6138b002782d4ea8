/*
 * Drives the camera control directly, without running a game, and reads the outcome from the
 * camera controller: rotation and strafe speeds, the zoom target and the distance to it. Buttons,
 * cursor position, settings and gameplay constants are process-wide objects, so each test sets the
 * ones it depends on before it calls the control. The fixture starts from a neutral state with
 * player 0 active, and its destructor releases the buttons and shuts the cameras down so that the
 * next test starts without them.
 */
#include "engine/media/input/InputState.h"
#include "engine/services/Settings.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/interface/CameraControl.h"
#include "game/hud/interface/Cursor.h"
#include "game/player/EntityPredicates.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ShipsTest.h"

namespace Velk
{
namespace
{

using Axis = CameraController::RotationAxis;

class CameraControlTest : public ShipsTest
{
protected:
    CameraControlTest()
    {
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        cameras.Initialize(GetGalaxy());
        GalaxyCamera& camera = cameras.GetCamera();
        // The viewport and the window area below have the same 1280 by 720 size, so a cursor
        // position means the same point in both.
        camera.SetViewport({{0, 0, 1280, 720}, 0.0f, 1.0f});
        camera.UpdateProjection();
        MainWindow::Get().SetArea({0, 0, 1280, 720});
        // This is the exact middle, 1280 / 2 by 720 / 2, so no edge strafing can arise until a
        // test moves the cursor.
        InputState::Get().SetCursorPosition({640, 360});
    }

    ~CameraControlTest() override
    {
        // Tests end with buttons still held, and the cursor outlives the fixture, so a held button
        // would otherwise carry over.
        for (const CursorButton button : {CursorButton::Primary, CursorButton::Secondary, CursorButton::Middle})
            Cursor::Get().SetButtonDown(button, false);
        cameras.Shutdown();
    }

    CameraController& Controller() { return cameras.GetController(); }
    Entity* GetFocus() { return Controller().GetZoomFocus().zoomTarget; }

    CameraSystem& cameras = CameraSystem::Get();
    CameraControl control;
};

TEST_F(CameraControlTest, TheSecondButtonTurnsTheView)
{
    Cursor& cursor = Cursor::Get();
    cursor.SetButtonDown(CursorButton::Secondary, true);
    control.OnCursorAxisX(10.0f);
    control.OnCursorAxisY(10.0f);
    // Speeds are compared with exactly zero: an axis that the drag does not drive must not be
    // touched at all.
    EXPECT_NE(Controller().GetRotationSpeed(Axis::Yaw), 0.0f);
    EXPECT_NE(Controller().GetRotationSpeed(Axis::Pitch), 0.0f);
    EXPECT_EQ(Controller().GetRotationSpeed(Axis::Roll), 0.0f);
}

TEST_F(CameraControlTest, BothButtonsRollTheViewAndHoldItLevel)
{
    Cursor& cursor = Cursor::Get();
    cursor.SetButtonDown(CursorButton::Primary, true);
    cursor.SetButtonDown(CursorButton::Secondary, true);
    control.OnCursorAxisX(10.0f);
    control.OnCursorAxisY(10.0f);
    // The same movement of 10 on both axes that turned the view with one button now goes into roll
    // alone.
    EXPECT_NE(Controller().GetRotationSpeed(Axis::Roll), 0.0f);
    EXPECT_EQ(Controller().GetRotationSpeed(Axis::Yaw), 0.0f);
    EXPECT_EQ(Controller().GetRotationSpeed(Axis::Pitch), 0.0f);
}

TEST_F(CameraControlTest, TheEdgeOfTheScreenMovesTheViewUnlessTheSecondButtonIsHeldOrTheCursorIsAway)
{
    Settings::Get().SetBool(SettingKey::EnableAutoStrafe, true);
    Settings::Get().SetInt(SettingKey::AutoStrafeAreaSize, 5);
    // X 0 lies inside the strafe area of 5 at the left edge, while Y 360 is far from the top and
    // bottom, so only sideways movement can result.
    InputState::Get().SetCursorPosition({0, 360});
    Cursor::Get().SetButtonDown(CursorButton::Secondary, true);
    control.UpdateCameraInput();
    EXPECT_EQ(Controller().GetStrafeSpeed(CameraController::StrafeAxis::Sideways), 0.0f);

    // Where the cursor left the window, or where it lies over a window without the focus.
    Cursor::Get().SetButtonDown(CursorButton::Secondary, false);
    // The position stays at X 0 and only the flag changes, so the zero speed below comes from the
    // flag and not from where the cursor is.
    InputState::Get().SetCursorInWindow(false);
    control.UpdateCameraInput();
    EXPECT_EQ(Controller().GetStrafeSpeed(CameraController::StrafeAxis::Sideways), 0.0f);

    InputState::Get().SetCursorInWindow(true);
    control.UpdateCameraInput();
    // Negative is to the left. This last case also proves the two before it: the same cursor
    // position does strafe once nothing forbids it.
    EXPECT_LT(Controller().GetStrafeSpeed(CameraController::StrafeAxis::Sideways), 0.0f);
    EXPECT_TRUE(control.GetUpdateTimer().IsStarted());
}

TEST_F(CameraControlTest, TheNearestLevelDependsOnWhatIsInFocus)
{
    GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    // The two scalars differ so that the result shows which one was used, and the threshold of
    // 100000 lies between levels 1 and 2 so that each counts as a different side of it.
    constants.zoomDistanceLevel0ScalarForPlanets = 3.0f;
    constants.zoomDistanceLevel0ScalarForNonPlanets = 5.0f;
    constants.zoomDistanceLevel1 = 40000.0f;
    constants.zoomDistanceLevel2 = 900000.0f;
    constants.nearFarThreshold = 100000.0f;

    Entity& ship = CreateShip(frigateName, 0, {5000, 0, 0});
    control.ZoomCameraToEntity(&ship, CameraSystem::mainCameraIndex);
    ASSERT_EQ(GetFocus(), &ship);
    control.ZoomCameraToLevel(0);
    // Level 0 scales with the entity in focus: a minimum zoom distance of 200 would give 200 * 5 =
    // 1000 for a ship and 200 * 3 = 600 for a planet.
    EXPECT_FLOAT_EQ(Controller().GetDistanceToTarget(), ship.GetIUserInterface()->GetMinZoomDistance() * 5.0f);

    Entity& planet = CreateOwned("PlanetTerran", 0);
    control.ZoomCameraToEntity(&planet, CameraSystem::mainCameraIndex);
    control.ZoomCameraToLevel(0);
    EXPECT_FLOAT_EQ(Controller().GetDistanceToTarget(), planet.GetIUserInterface()->GetMinZoomDistance() * 3.0f);

    // The middle button's switch goes far from near, and back to the middle level.
    control.ToggleCameraNearFar();
    // The planet's level 0 distance counts as near, so the first switch goes to level 2. As 900000
    // is above the threshold of 100000, the second goes to level 1 and not back to level 0.
    EXPECT_EQ(Controller().GetDistanceToTarget(), 900000.0f);
    control.ToggleCameraNearFar();
    EXPECT_EQ(Controller().GetDistanceToTarget(), 40000.0f);
    // The switch sets the distance at once and leaves no zoom movement running.
    EXPECT_EQ(Controller().GetZoomSpeed(), 0.0f);
}

TEST_F(CameraControlTest, AFocusThatThePlayerMayNoLongerSeeMovesToTheNearestEntityInSight)
{
    Entity& lost = CreateShip(frigateName, 1, {900000, 0, 0});
    Entity& near = CreateShip(frigateName, 1, {5000, 0, 0});
    CreateShip(frigateName, 1, {-900000, 0, 0});
    SensorSystem& sensors = GetGalaxy().GetSensorSystem();
    control.ZoomCameraToEntity(&lost, CameraSystem::mainCameraIndex);
    // Player 0 does not see this ship of player 1, so the zoom is refused and the focus stays
    // empty.
    EXPECT_EQ(GetFocus(), nullptr);

    // Without an active player, the local player sees everything.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    // The visible entities are a stored list, so it has to be rebuilt after the active player
    // changes.
    sensors.RefreshVisibleEntities();
    control.ZoomCameraToSelection(nullptr, std::vector{&lost, &near});
    ASSERT_EQ(GetFocus(), &lost);

    // The ship still exists where it was; it only leaves the visible list. From X 900000, the ship
    // at 5000 is 895000 away and the one at -900000 is 1800000 away, so the first is chosen.
    sensors.ForgetVisibleEntity(lost);
    control.KeepCameraFocusVisible();
    EXPECT_EQ(GetFocus(), &near);

    // With nothing in sight the focus stays.
    sensors.ForgetVisibleEntity(near);
    // The loop walks a copy, because forgetting an entity changes the list that it would be
    // walking.
    for (Entity* entity : std::vector(sensors.GetVisibleEntities().begin(), sensors.GetVisibleEntities().end()))
        sensors.ForgetVisibleEntity(*entity);
    control.KeepCameraFocusVisible();
    EXPECT_EQ(GetFocus(), &near);
}

} // namespace

} // namespace Velk

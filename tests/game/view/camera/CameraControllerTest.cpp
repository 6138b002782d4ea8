/*
 * Drives a camera controller on a clock that the tests advance, and checks where the target, eye,
 * angles and distance end up. One fixture pairs a controller with a camera alone; the other adds a
 * galaxy holding a ship to focus on. Input calls change speeds or the focus, then Step moves the
 * clock and runs Update, which applies the motion and places the camera. After input, checks of
 * the eye therefore wait for a Step, while speeds, focus and pitch can be read straight after the
 * call that sets them.
 */
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/ShipsTest.h"

#include <cmath>

namespace Velk
{
namespace
{

using testing::FloatNear;

constexpr float frameTime = CameraController::maxFrameTime;

void SetUpCamera(GalaxyCamera& camera)
{
    camera.SetPerspective(pi / 4.0f, 10.0f, 1e7f);
    camera.SetViewport({{0, 0, 1280, 720}, 0.0f, 1.0f});
    camera.UpdateProjection();
    camera.GetFrustum().Build();
}

class CameraMotionTest : public EngineTest
{
protected:
    CameraMotionTest() { SetUpCamera(camera); }

    /// One frame later.
    void Step(double seconds = frameTime)
    {
        AdvanceTime(seconds);
        controller.Update();
    }

    GalaxyCamera camera;
    CameraController controller{0, camera};
};

TEST_F(CameraMotionTest, RotationInputTurnsTheViewAndDragStopsIt)
{
    controller.AddRotationInput(CameraController::RotationAxis::Yaw, 1.0f);
    EXPECT_EQ(controller.GetRotationSpeed(CameraController::RotationAxis::Yaw), 5.0f);

    // However long the pause, a step is at most 0.02 s: drag takes 5 x 10 x 0.02 of the speed first.
    Step(3.0);
    EXPECT_THAT(controller.GetRotationSpeed(CameraController::RotationAxis::Yaw), FloatNear(4.0f, 1e-5f));
    // Drag comes before the move, so the angle changes by the reduced speed: 4 x 0.02 = 0.08
    // radians. The yaw turns against the sign of the input.
    EXPECT_THAT(controller.GetYaw(), FloatNear(-4.0f * frameTime, 1e-6f));

    // The eye looks at the target from its distance, turned by the yaw and the starting pitch.
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(camera.GetPosition(), controller.GetTargetBasis().position);
    EXPECT_THAT(toTarget.GetLength(), FloatNear(controller.GetDistanceToTarget(), 1.0f));
    EXPECT_THAT(toTarget.GetDirection(), IsNearVector(camera.GetRotation().forward, 1e-5f));

    for (int frame = 0; frame < 200; ++frame)
        Step();
    // Each frame keeps 0.8 of the speed. Scaling alone would leave about 1.7e-19 after 200 frames,
    // so the exact zero needs the cut-off for slow speeds.
    EXPECT_EQ(controller.GetRotationSpeed(CameraController::RotationAxis::Yaw), 0.0f);
}

TEST_F(CameraMotionTest, HeldRotationKeepsThePitchWithinItsBounds)
{
    for (const float input : {1000.0f, -1000.0f})
    {
        // The second pass starts where the first ended, at +89 degrees, and has to cross 178
        // degrees to the other bound. The pitch takes the sign of the input, unlike the yaw above.
        for (int frame = 0; frame < 100; ++frame)
        {
            controller.RotateCameraVertical(input);
            Step();
        }
        EXPECT_THAT(Abs(controller.GetPitch()), FloatNear(89.0f * radiansPerDegree, 1e-5f));
        EXPECT_EQ(Sign(controller.GetPitch()), Sign(input));
    }
}

TEST_F(CameraMotionTest, LookingAlongADirectionTurnsTheEyeToItWithinThePitchBounds)
{
    // Gives the view a spin that LookAlong has to clear: one frame of drag alone would leave a
    // speed of 4, not 0.
    controller.AddRotationInput(CameraController::RotationAxis::Yaw, 1.0f);
    const Matrix33& target = controller.GetTargetBasis().rotation;
    const Vector3 direction = target.forward * 0.6f + target.right * 0.6f - target.up * 0.5f;
    controller.LookAlong(direction);
    Step();
    EXPECT_EQ(controller.GetRotationSpeed(CameraController::RotationAxis::Yaw), 0.0f);
    EXPECT_THAT(camera.GetRotation().forward, IsNearVector(direction.GetDirection(), 1e-5f));
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(camera.GetPosition(), controller.GetTargetBasis().position);
    EXPECT_THAT(toTarget.GetDirection(), IsNearVector(direction.GetDirection(), 1e-5f));

    // Straight down lies past the bound of 89 degrees.
    controller.LookAlong(-target.up);
    // Read without a Step, so LookAlong itself has to apply the bound.
    EXPECT_THAT(Abs(controller.GetPitch()), FloatNear(89.0f * radiansPerDegree, 1e-5f));
}

TEST_F(CameraMotionTest, StrafeMovesTheTargetBySpeedAndDistance)
{
    const GalaxyPosition start = controller.GetTargetBasis().position;
    controller.StrafeCameraSideways(1.0f);
    Step();
    // Speed 5 less its drag is 4; 4 x 0.02 s x 0.05 of the distance of a million units.
    const Vector3 moved = GalaxyPosition::GetVectorTo(start, controller.GetTargetBasis().position);
    EXPECT_THAT(moved, IsNearVector({4000, 0, 0}, 0.5f));
}

// A strafe lets go of what the focus followed but keeps its point, which moves with the target.
TEST_F(CameraMotionTest, StrafeCarriesTheZoomFocusAlongWithTheTarget)
{
    const GalaxyPosition focus = controller.GetTargetBasis().position.Add({300, -200, 100});
    controller.SetZoomFocusToPosition(focus);
    // Read after the focus is set, so a shift of the target caused by setting it would not count
    // as strafing.
    const GalaxyPosition start = controller.GetTargetBasis().position;
    controller.StrafeCameraSideways(1.0f);
    Step();
    const Vector3 moved = GalaxyPosition::GetVectorTo(start, controller.GetTargetBasis().position);
    EXPECT_THAT(GalaxyPosition::GetVectorTo(focus, controller.GetZoomFocus().pos), IsNearVector(moved, 0.5f));
}

TEST_F(CameraMotionTest, SlowSpeedsStopAndNoSpeedChangesSignThroughDrag)
{
    // Input is scaled by 5, which makes this speed 0.0009. Drag alone would leave 0.00072 after a
    // frame; the test expects exactly 0, so a speed this small is stopped outright.
    controller.AddRotationInput(CameraController::RotationAxis::Roll, 0.0009f / 5.0f);
    controller.AddStrafeInput(CameraController::StrafeAxis::Forward, -0.5f);
    Step();
    EXPECT_EQ(controller.GetRotationSpeed(CameraController::RotationAxis::Roll), 0.0f);
    for (int frame = 0; frame < 100; ++frame)
    {
        Step();
        EXPECT_LE(controller.GetStrafeSpeed(CameraController::StrafeAxis::Forward), 0.0f);
    }
}

TEST_F(CameraMotionTest, ZoomBaseFollowsTheSensitivity)
{
    Settings& settings = Settings::Get();
    settings.SetFloat(SettingKey::ZoomSensitivity, 0.0f);
    // The same controller gives both values with no Update between, so the power is worked out
    // from the current setting: 100 at sensitivity 0 and 5000 at 1.
    EXPECT_EQ(controller.GetZoomPower(), 100.0f);
    settings.SetFloat(SettingKey::ZoomSensitivity, 1.0f);
    EXPECT_EQ(controller.GetZoomPower(), 5000.0f);
}

TEST_F(CameraMotionTest, SnapshotsHoldNoneOfTheLiveView)
{
    controller.StrafeCameraSideways(1.0f);
    Step();
    // Passing false leaves the live view out of the state. The lambda is needed because writing
    // the controller itself, as further down, describes the view too.
    const auto snapshot = [&](Fields& fields) { controller.DescribeState(fields, false); };
    GalaxyCamera freshCamera;
    CameraController fresh(0, freshCamera);
    const auto freshSnapshot = [&](Fields& fields) { fresh.DescribeState(fields, false); };

    EXPECT_EQ(WriteToText(snapshot), WriteToText(freshSnapshot));
    EXPECT_NE(WriteToText(controller), WriteToText(fresh));

    CameraController loaded(0, freshCamera);
    CopyThrough(ArchiveType::Binary, controller, loaded);
    EXPECT_EQ(loaded.GetTargetBasis(), controller.GetTargetBasis());
    // Only the controller goes through the archive, and no Update follows here, yet the camera it
    // was built with ends up with the saved view.
    EXPECT_EQ(freshCamera.GetBasis(), camera.GetBasis());
}

TEST_F(CameraMotionTest, FocusOfAnUnknownKindReadsAsInvalid)
{
    ZoomFocusPos focus;
    focus.type = ZoomFocus::Far;
    ReadFromText(Replace(WriteToText(focus), "Far", "Distant"), focus);
    EXPECT_EQ(focus.type, ZoomFocus::Invalid);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to convert 'Distant'")));
}

/// A frigate in a galaxy, for the camera to focus on.
class CameraFocusTest : public ShipsTest
{
protected:
    CameraFocusTest() : ship(CreateShip(frigateName, 0, {5000, 0, 0}))
    {
        SetUpCamera(camera);
        controller.SetGalaxy(&GetGalaxy());
    }

    void Step(double seconds = frameTime)
    {
        AdvanceTime(seconds);
        controller.Update();
    }

    // Refers to the ship's live position: it follows the ship's moves and must be copied to be
    // used once the ship is gone.
    const GalaxyPosition& GetShipPosition() const { return ship.GetISpatial()->GetBasis().position; }

    Entity& ship;
    GalaxyCamera camera;
    CameraController controller{0, camera};
};

TEST_F(CameraFocusTest, FocusOnAShipAndZoomTowardIt)
{
    // False as the second argument places the target on the ship at once, so no Step is needed
    // until the eye is measured; true starts a timed transition.
    controller.SetZoomFocusEntity(&ship, false, true, 2000.0f);
    ASSERT_TRUE(controller.GetZoomFocus().IsEntityFocus());
    EXPECT_EQ(controller.GetZoomFocus().zoomTarget, &ship);
    EXPECT_EQ(controller.GetTargetBasis().position, GetShipPosition());
    Step();
    EXPECT_THAT(GalaxyPosition::GetVectorTo(camera.GetPosition(), GetShipPosition()).GetLength(),
                FloatNear(2000.0f, 0.5f));

    // One step of the wheel: a level of the zoom is a factor of its base, and a step of 0.02 s moves by a fiftieth.
    controller.StartWheelZoom(true);
    Step();
    // With a base of 100, for example, the factor is 100^-0.02 = 0.912, which takes 2000 to 1824.
    // The full zoom speed of 1 counts for this frame and falls only afterwards, whereas rotation
    // and strafing lose speed before they move.
    const double power = controller.GetZoomPower();
    EXPECT_THAT(controller.GetDistanceToTarget(), FloatNear(float(2000.0 * std::pow(power, -frameTime)), 0.5f));
    EXPECT_LT(controller.GetZoomSpeed(), 1.0f);

    // Strafing is held while the focus follows the ship, and the ship's motion carries the target.
    controller.AddStrafeInput(CameraController::StrafeAxis::Sideways, 1.0f);
    ship.GetISpatialModification()->GetModifiableBasis().position = GetShipPosition().Add({0, 300, 0});
    Step();
    EXPECT_EQ(controller.GetZoomFocus().pos, GetShipPosition());
    EXPECT_THAT(GalaxyPosition::GetVectorTo(controller.GetTargetBasis().position, GetShipPosition()),
                IsNearVector({}, 0.5f));
}

TEST_F(CameraFocusTest, ZoomNeverComesNearerThanTheShipAllows)
{
    const float nearest = ship.GetIUserInterface()->GetMinZoomDistance();
    controller.SetZoomFocusEntity(&ship, false, true, 1.0f);
    // The requested distance of 1 is raised to the ship's minimum at once, without a Step; the
    // check presumes a minimum of at least 1.
    EXPECT_EQ(controller.GetDistanceToTarget(), nearest);
    for (int frame = 0; frame < 50; ++frame)
    {
        controller.StartWheelZoom(true);
        Step();
    }
    EXPECT_EQ(controller.GetDistanceToTarget(), nearest);
}

TEST_F(CameraFocusTest, TransitionEasesAlongItsSplineAndEndsAtTheShip)
{
    controller.EnterFrontEnd();
    const GalaxyPosition start = controller.GetTargetBasis().position;
    const float startDistance = controller.GetDistanceToTarget();
    controller.SetZoomFocusEntity(&ship, true, true, 3000.0f);
    ASSERT_TRUE(controller.IsTransitionActive());

    // Half way in time is half way in distance; a quarter of the time eases to an eighth.
    Step(7.5 / 4.0);
    // The transition counts the whole time given, unlike the motion limited to 0.02 s a step. A
    // quarter of its 7.5 s gives 2 x 0.25 x 0.25 = 0.125 of the way.
    EXPECT_THAT(controller.GetDistanceToTarget(), FloatNear(Lerp(startDistance, 3000.0f, 0.125f), 1.0f));
    Step(7.5 / 4.0);
    EXPECT_THAT(controller.GetDistanceToTarget(), FloatNear(Lerp(startDistance, 3000.0f, 0.5f), 1.0f));
    EXPECT_NE(controller.GetTargetBasis().position, start);

    // Brings the total to 7.75 s, past the end at 7.5, where position and distance must equal the
    // goal exactly.
    Step(4.0);
    EXPECT_FALSE(controller.IsTransitionActive());
    EXPECT_EQ(controller.GetTargetBasis().position, GetShipPosition());
    EXPECT_EQ(controller.GetDistanceToTarget(), 3000.0f);
}

TEST_F(CameraFocusTest, TransitionToWhereItStartsStaysPut)
{
    controller.EnterFrontEnd();
    controller.SetZoomFocusEntity(&ship, false, true, 3000.0f);
    // Starts a transition whose two ends are the same point, so its path has length zero. A
    // direction got by dividing by that length would be NaN, which the check of the yaw would
    // catch. Half the time leads half way from 3000 to 1500, hence 2250.
    controller.SetZoomFocusEntity(&ship, true, true, 1500.0f);
    Step(7.5 / 2.0);
    EXPECT_EQ(controller.GetTargetBasis().position, GetShipPosition());
    EXPECT_THAT(controller.GetDistanceToTarget(), FloatNear(2250.0f, 1.0f));
    EXPECT_FALSE(std::isnan(controller.GetYaw()));
}

TEST_F(CameraFocusTest, ShipDestroyedMidTransitionIsForgotten)
{
    controller.EnterFrontEnd();
    controller.SetZoomFocusEntity(&ship, true, true, 3000.0f);
    controller.AddShake({}, &ship, 1e7f, 1.0f, 10.0f);
    Step(2.0);
    // Copied while the ship exists: the transition still has to end here after it is gone.
    const GalaxyPosition end = GetShipPosition();

    // Comes before the removal, while the ship can still be named; after the flush the test no
    // longer touches it.
    controller.ForgetEntity(ship);
    GetGalaxy().RemoveEntity(ship);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(controller.GetZoomFocus().zoomTarget, nullptr);
    EXPECT_EQ(controller.GetShake().sourceEntity, nullptr);

    Step(0.1);
    Step(6.0);
    EXPECT_FALSE(controller.IsTransitionActive());
    EXPECT_EQ(controller.GetTargetBasis().position, end);

    // A focus of the kind that follows an entity, but with none left to follow, gives no entity candidate.
    controller.LeaveFrontEnd();
    const ZoomFocusPos found = controller.FindZoomFocusAtCursor(1.0f, false, false);
    EXPECT_NE(found.type, ZoomFocus::Entity);
    controller.StartWheelZoom(true);
    Step();
}

TEST_F(CameraFocusTest, ShakeIsFeltOnlyWithinItsSize)
{
    // Puts the target 1,005,000 units from the ship, far more than the shake size of 10 and far
    // less than 1e8.
    controller.SetZoomFocusToPosition(GalaxyPosition().Add({-1e6f, 0, 0}));
    Step();
    struct Case
    {
        float size;
        bool isFelt;
    };
    for (const Case test : {Case{10.0f, false}, Case{1e8f, true}})
    {
        controller.AddShake({}, &ship, test.size, 1.0f, 0.0f);
        Step(0.05);
        const CameraShake& shake = controller.GetShake();
        EXPECT_EQ(shake.translation != Vector3{}, test.isFelt) << test.size;
        EXPECT_EQ(shake.duration, test.isFelt ? 4.0f : 0.5f);
    }

    // The last case left a translation that is not zero, so the zero below has to come from the
    // setting being off.
    Settings::Get().SetBool(SettingKey::ShakeCamera, false);
    controller.AddShake({}, &ship, 1e8f, 1.0f, 0.0f);
    Step(0.05);
    EXPECT_EQ(controller.GetShake().translation, Vector3{});
}

} // namespace
} // namespace Velk

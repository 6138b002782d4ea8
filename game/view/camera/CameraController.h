#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/records/Record.h"
#include "game/view/camera/CameraConstants.h"
#include "game/view/camera/CameraCursor.h"
#include "game/view/camera/CameraShake.h"
#include "game/view/camera/CursorTargetPoints.h"
#include "game/view/camera/ZoomFocusPos.h"

#include <array>

namespace Velk
{

class DebugTextRender;
class Entity;
class Galaxy;
class GalaxyCamera;
class GalaxyViewCamera;

/// Turns the player's camera inputs into the pose of a galaxy camera once a frame. The camera looks at a target from
/// a distance; the inputs zoom toward a focus, turn the view about the target, move the target sideways and shake
/// it. It runs on real time, so it moves while the game is paused. Angles are radians.
class CameraController : public Record
{
public:
    using Constants = CameraConstants;

    enum class RotationAxis
    {
        Yaw,
        Pitch,
        Roll,
    };

    enum class StrafeAxis
    {
        Sideways,
        Forward,
    };

    /// The longest step of the motion, in seconds: a longer gap between frames moves the camera as far as this.
    static constexpr float maxFrameTime = 0.02f;

    CameraController(int cameraIndex, GalaxyCamera& camera);

    /// Saved as the focus, the distance, the target and the camera. A synchronisation snapshot holds none of the live
    /// values, which differ from peer to peer: with `isViewState` false a fresh focus, a zero distance, a default
    /// target and a default camera are written instead.
    void Describe(Fields& fields) override { DescribeState(fields, true); }
    void DescribeState(Fields& fields, bool isViewState);

    // What it works with, all borrowed; null for none.

    void SetGalaxy(Galaxy* newGalaxy) { galaxy = newGalaxy; }
    Galaxy* GetGalaxy() const { return galaxy; }
    const GalaxyCamera& GetCamera() const { return camera; }
    const GalaxyViewCamera* GetView() const { return view; }

    /// The camera as the entities' render records know it, with its frame count.
    void SetView(const GalaxyViewCamera* newView) { view = newView; }
    void SetCursor(const CameraCursor* newCursor) { cursor = newCursor ? newCursor : &inertCursor; }
    void SetScreens(const CameraScreens* newScreens) { screens = newScreens ? newScreens : &inertScreens; }

    // The constants.

    /// From "camera.setting", which is written first when it is missing or of another version.
    void LoadConstants();
    const Constants& GetConstants() const { return constants; }
    Constants& GetConstants() { return constants; }

    // Inputs.

    /// Speeds up the turn about the axis, within the bound of the constants.
    void AddRotationInput(RotationAxis axis, float amount);
    void AddStrafeInput(StrafeAxis axis, float amount);

    /// Yaw, inverted by its setting; ignored while a focus transition runs under a front-end screen.
    void RotateCameraHorizontal(float amount);
    /// Pitch, inverted by its setting. It and the roll are ignored while a front-end screen is open.
    void RotateCameraVertical(float amount);
    void RotateCameraRoll(float amount);

    /// These drop an entity focus: the focus stays where it is.
    void StrafeCameraSideways(float amount);
    void StrafeCameraForward(float amount);

    /// A cursor drag by pixels, which moves the target so that the point under the cursor follows it.
    void DragStrafeHorizontal(int dx);
    void DragStrafeVertical(int dy);

    void StartWheelZoom(bool zoomIn);

    /// A zoom level chosen outright: the camera stands off its target by the distance, and any wheel zoom stops.
    void SetDistanceToTarget(float distance)
    {
        distanceToTarget = distance;
        zoomSpeed = 0.0f;
    }

    /// A shake from a point at the entity that replaces any other; none without a spatial source. Without a
    /// duration it lasts the longer the nearer the camera, scaled.
    void AddShake(const GalaxyPositionOffset& sourceOffset, Entity* sourceEntity, float size, float durationScale,
                  float duration);

    float GetDistanceToEntity(Entity& entity) const;

    /// The step of every frame, which the frame may call several times: each call moves by the time since the last.
    void Update();

    /// The front end's background galaxy: the camera only turns and runs its transitions.
    void EnterFrontEnd();
    void LeaveFrontEnd();

    // The focus.

    /// Moves the camera to the entity: along a spline in the front end when animated, else at once. A distance is
    /// taken only with `useDistance`.
    void SetZoomFocusEntity(Entity* entity, bool animate, bool useDistance, float distance);
    void SetZoomFocusToPosition(const GalaxyPosition& position);

    /// The focus that a zoom toward the cursor would take now.
    ZoomFocusPos FindZoomFocusAtCursor(float gravWellMultiplier, bool insideSystemLimit, bool allowNearestEntity) const;

    /// The camera looks at the home planet from above as a game starts. True when the view jumped to an entity there,
    /// so that icons hidden before fade in.
    bool StartGameFocus(Entity* homePlanet);

    /// The camera turns at once to look at its target along the direction, its pitch within the bounds of the
    /// constants, and any turn under way stops.
    void LookAlong(const Vector3& direction);

    /// A running focus transition ends where it is: the camera keeps its target and distance of now.
    void StopTransition() { transitionActive = false; }

    /// The entity leaves the galaxy: nothing of the camera refers to it any more.
    void ForgetEntity(Entity& entity);

    /// A fighter that the camera follows docked or died: the camera follows the successor, or stays where it is.
    void HandOverFromFighter(Entity& fighter, Entity* successor);

    const ZoomFocusPos& GetZoomFocus() const { return zoomFocusPosition; }

    /// The camera follows an entity, as while its focus action is under way.
    bool IsFocusingEntity() const { return zoomFocusPosition.IsEntityFocus(); }

    /// From the eye through the point under the cursor.
    CursorRay GetCursorRay() const;

    /// The star nearest the position, or the nearest of its planets when that is nearer; null without stars.
    Entity* FindNearestStarOrPlanet(const GalaxyPosition& position) const;

    // The pose, and what the developer page shows of it.

    const GalaxyBasis& GetTargetBasis() const { return targetBasis; }
    float GetDistanceToTarget() const { return distanceToTarget; }
    float GetYaw() const { return yaw; }
    float GetPitch() const { return pitch; }
    float GetZoomSpeed() const { return zoomSpeed; }
    float GetRotationSpeed(RotationAxis axis) const { return rotationSpeed[int(axis)]; }
    float GetStrafeSpeed(StrafeAxis axis) const { return strafeSpeed[int(axis)]; }
    bool IsTransitionActive() const { return transitionActive; }
    const CameraShake& GetShake() const { return shake; }

    /// The base of the zoom's logarithmic levels, from the zoom sensitivity setting.
    float GetZoomPower() const;

    /// Sound is heard from the camera: the vector from it to the position.
    Vector3 GetListenerRelativePosition(const GalaxyPosition& position) const;

    void DrawCameraDebugText(DebugTextRender& text) const;

private:
    class ConstantsVersionedFileArchive;

    float GetNow() const;
    bool IsZoomToCursorOn() const;
    float GetMinZoomDistance(Entity* entity);

    /// How far the target moves for a drag of the cursor, from and by pixels along a side of the screen.
    float GetDragDistance(int screenSize, int from, int by) const;

    void ZoomStep(float dt);
    void StrafeStep(float dt);
    void RotationStep(float dt);
    void TransitionStep();
    void UpdateZoomDistance(float dt);

    Matrix33 GetHeldRotation() const;
    GalaxyPosition GetFrontEndTarget(const Matrix33& rotation);
    /// The parts of the basis that one call of ApplyShake moves, and whether the call opens the next shake step.
    struct ShakeParts
    {
        bool translation = false;
        bool rotation = false;
        bool startsStep = false;
    };
    void ApplyShake(GalaxyBasis& basis, ShakeParts parts);
    float GetShakeFalloff() const;
    Vector3 DrawShakeVector(float x, float y, float z) const;

    void SetYawAndPitchFromRotation(const Matrix33& rotation, bool withPitch);

    // The focus, in the focus's own source file.

    void SetZoomFocusToEntityRecord(ZoomFocusPos& focus, Entity* entity) const;
    void UpdateZoomFocus();
    void FollowZoomTarget();
    ZoomFocusPos GetPlaneFocus(Entity& body, Point screenPoint, float radiusMultiplier) const;
    ZoomFocusPos FindEntityCandidate(Entity* hovered, Entity* nearest) const;
    ZoomFocusPos FindBodyCandidate(Entity* nearestToCamera, Entity* nearest, bool insideSystemLimit,
                                   bool allowNearestEntity) const;
    ZoomFocusPos ChooseFocus(const ZoomFocusPos& entityFocus, const ZoomFocusPos& planeFocus,
                             const ZoomFocusPos& bodyFocus, float gravWellMultiplier) const;
    std::optional<float> GetScreenDistance(const GalaxyPosition& position, Point screenPoint) const;
    bool IsCameraWithinArea(const Entity* body) const;
    bool IsProjectedInFrame(Entity& entity, int frame) const;
    const GalaxyBasis& GetFocusBasis(Entity& entity) const;
    static Entity* ReplaceSquadByFighter(Entity* entity);

    int cameraIndex = 0;
    GalaxyCamera& camera;
    Galaxy* galaxy = nullptr;
    const GalaxyViewCamera* view = nullptr;
    CameraCursor inertCursor;
    CameraScreens inertScreens;
    const CameraCursor* cursor = &inertCursor;
    const CameraScreens* screens = &inertScreens;

    GalaxyBasis targetBasis; ///< Rows: right, up, forward; yaw and pitch turn about them.
    bool transitionActive = false;
    bool frontEndMode = false;
    float transitionStartTime = 0.0f; ///< Real seconds.
    GalaxyBasis transitionStartBasis;
    GalaxyBasis transitionEndBasis;
    Matrix33 transitionStartRotation;
    float transitionStartDistance = 0.0f;
    float transitionEndDistance = 0.0f;
    float lastFrameTime = 0.0f;
    std::array<float, 3> rotationSpeed{}; ///< Radians a second about each `RotationAxis`.
    std::array<float, 2> strafeSpeed{};   ///< Along each `StrafeAxis`.
    float zoomSpeed = 0.0f;               ///< Zoom levels a second, never negative.
    bool zoomingIn = false;
    bool zoomToCursor = false;
    bool zoomOutBlocked = false; ///< The camera lies beyond the galaxy's bound.
    float distanceToTarget = 1e6f;
    float pitch = pi / 4.0f;
    float yaw = 0.0f;
    float frontEndOffsetWeight = 0.0f;
    ZoomFocusPos zoomFocusPosition;
    float lastMinZoomDistance = 0.0f;
    Vector3 pendingStrafe; ///< From cursor drags, for the next strafe step.
    Constants constants;
    CameraShake shake;
};

} // namespace Velk

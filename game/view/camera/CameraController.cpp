/*
 * Turns input and time into the camera's basis, once a frame. The input methods change speeds, a
 * pending move or the zoom focus; Update then lets zoom, strafing and rotation work them off, and
 * of these steps only the rotation writes the camera. They share the target with its axes, the
 * distance to it, the zoom focus, and a yaw and pitch measured against those axes. In front end
 * mode a timed transition drives the same values in place of zoom and strafing. Shake is added
 * last, on the finished basis.
 */
#include "game/view/camera/CameraController.h"

#include "engine/archive/VersionedFileArchive.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/camera/GalaxyCamera.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The farthest distance from which the zoom's levels are counted; nearer, a level is a smaller step.
constexpr float minZoomLevelDistance = 100.0f;

/// The zoom speed decays by this times its rate each second.
constexpr double zoomDecay = 2.7182817;

/// A speed below this stops at once.
constexpr float minSpeed = 0.001f;

/// Below this length the camera's forward axis lies along the target's up axis, and strafing goes by the camera's up.
constexpr float minStrafeAxisLength = 0.01f;

/// How far from the centre of the view a drag of the whole screen's width reaches, as a share of the field of view.
constexpr double dragFieldOfViewShare = 0.6;

/// Full strength within this share of the shake's size.
constexpr float shakeFullStrengthShare = 0.1f;

// The drag is a share of the speed: at rate 10, a speed of 50 loses 10 in 0.02 seconds, and a
// speed of 5 loses 1. Such a decay does not arrive at zero by itself, hence the cut-off.
float ApplyDrag(float speed, float dt, float rate)
{
    if (Abs(speed) < minSpeed)
        return 0.0f;
    return MoveToward(speed, 0.0f, float(double(Abs(speed)) * rate * dt));
}

/// 1 near the source, falling to 0 at its size.
float GetDistanceFalloff(float distance, float size)
{
    // With a size of 200 the strength is 1 up to a distance of 20, about 0.9 just beyond it, 0.5
    // at 100 and 0 from 200 on.
    if (double(distance) <= double(size) * shakeFullStrengthShare)
        return 1.0f;
    if (!(size > 0.0f))
        return 0.0f;
    return Clamp(float(1.0 - double(distance) / size), 0.0f, 1.0f);
}

// The axis must have length 1. The result is not normalised and shrinks to nothing when the vector
// lies along the axis, which StrafeStep checks for.
Vector3 RemoveComponent(const Vector3& vector, const Vector3& axis)
{
    return vector - axis * Vector3::DotProduct(vector, axis);
}

void RaiseTutorialEvent(Galaxy* galaxy, GalaxyTutorialEventKind kind)
{
    if (galaxy)
        galaxy->GetTutorial().RaiseEvent(kind);
}

} // namespace

// Both directions run the same Describe, so reading and writing cannot come apart in names or
// order.
class CameraController::ConstantsVersionedFileArchive final : public VersionedFileArchive
{
public:
    explicit ConstantsVersionedFileArchive(Constants& constants)
        : VersionedFileArchive(GetCameraSettingsPath(), ArchiveType::Text, Constants::fileVersion), constants(constants)
    {}

private:
    void ReadBody(Archive& archive) override
    {
        Fields fields = Fields::Reading(archive);
        constants.Describe(fields);
    }

    void WriteBody(Archive& archive) const override
    {
        Fields fields = Fields::Writing(archive);
        constants.Describe(fields);
    }

    Constants& constants;
};

CameraController::CameraController(int cameraIndex, GalaxyCamera& camera)
    : cameraIndex(cameraIndex), camera(camera), transitionStartTime(GetNow())
{}

void CameraController::DescribeState(Fields& fields, bool isViewState)
{
    // A write that is not of the view state puts out defaults under the same names in the same
    // order. The layout is the same either way, and this camera's own values stay out. Reading
    // goes to the members in both cases.
    if (fields.IsWriting() && !isViewState)
    {
        ZoomFocusPos freshFocus;
        float noDistance = 0.0f;
        GalaxyBasis defaultBasis;
        GalaxyCamera defaultCamera;
        fields("zoomFocusPosition", freshFocus);
        fields("distanceToTarget", noDistance);
        fields("targetBasis", defaultBasis);
        fields("camera", defaultCamera);
        return;
    }
    fields("zoomFocusPosition", zoomFocusPosition);
    fields("distanceToTarget", distanceToTarget, NotNegativeUpTo(GalaxyPosition::mostDistance));
    fields("targetBasis", targetBasis);
    fields("camera", camera);
}

void CameraController::LoadConstants()
{
    ConstantsVersionedFileArchive(constants).Load();
}

float CameraController::GetNow() const
{
    return Clock::Get().GetProgramTime();
}

// The modifier key turns the setting round: held, it switches zoom-to-cursor off where the setting
// is on, and on where it is off.
bool CameraController::IsZoomToCursorOn() const
{
    return Settings::Get().GetBool(SettingKey::IsCameraZoomToCursor) != cursor->IsModifierKeyDown();
}

// The fourth power keeps the lower half of the range fine: with the default bounds, sensitivity
// 0.5 gives 100 + 4900 * 0.0625, about 406, and 1 gives 5000. UpdateZoomDistance divides by the
// logarithm of the result, so it must not come out as 1.
float CameraController::GetZoomPower() const
{
    const double sensitivity = Settings::Get().GetFloat(SettingKey::ZoomSensitivity);
    const double span = double(constants.maxZoomPowerConstant) - constants.minZoomPowerConstant;
    return float(constants.minZoomPowerConstant + span * std::pow(sensitivity, 4.0));
}

// Also keeps the result for DrawCameraDebugText, which is const and cannot call this.
float CameraController::GetMinZoomDistance(Entity* entity)
{
    const IUserInterface* userInterface = entity ? entity->GetIUserInterface() : nullptr;
    lastMinZoomDistance = userInterface ? userInterface->GetMinZoomDistance() : 1.0f;
    return lastMinZoomDistance;
}

// Inputs.

void CameraController::AddRotationInput(RotationAxis axis, float amount)
{
    float& speed = rotationSpeed[int(axis)];
    const float bound = constants.maxRotationSpeed;
    speed = Clamp(float(speed + double(constants.baseRotationSpeed) * amount), -bound, bound);
    RaiseTutorialEvent(galaxy, GalaxyTutorialEventKind::CameraRotated);
}

void CameraController::AddStrafeInput(StrafeAxis axis, float amount)
{
    float& speed = strafeSpeed[int(axis)];
    const float bound = constants.maxStrafeSpeed;
    speed = Clamp(float(speed + double(constants.baseStrafeSpeed) * amount), -bound, bound);
    RaiseTutorialEvent(galaxy, GalaxyTutorialEventKind::CameraStrafed);
}

void CameraController::RotateCameraHorizontal(float amount)
{
    // Yaw is refused only while a transition runs behind an open screen; pitch and roll are
    // refused behind any open screen.
    if (transitionActive && screens->IsAnyScreenOpen())
        return;
    const bool isInverted = Settings::Get().GetBool(SettingKey::InvertCameraHorizontalRotation);
    AddRotationInput(RotationAxis::Yaw, isInverted ? -amount : amount);
}

void CameraController::RotateCameraVertical(float amount)
{
    if (screens->IsAnyScreenOpen())
        return;
    const bool isInverted = Settings::Get().GetBool(SettingKey::InvertCameraVerticalRotation);
    AddRotationInput(RotationAxis::Pitch, isInverted ? -amount : amount);
}

void CameraController::RotateCameraRoll(float amount)
{
    if (screens->IsAnyScreenOpen())
        return;
    // Roll shows only in free rotation, since the held rotation is built from yaw and pitch alone.
    AddRotationInput(RotationAxis::Roll, amount);
}

void CameraController::StrafeCameraSideways(float amount)
{
    AddStrafeInput(StrafeAxis::Sideways, amount);
    // StrafeStep discards movement while the focus is an entity, so the focus is set to the point
    // where it already stands.
    SetZoomFocusToPosition(zoomFocusPosition.pos);
}

void CameraController::StrafeCameraForward(float amount)
{
    AddStrafeInput(StrafeAxis::Forward, amount);
    SetZoomFocusToPosition(zoomFocusPosition.pos);
}

// Turns pixels into a distance at the target's depth: both cursor positions become angles from the
// middle of the view, and their tangents times the distance give where they reach. At width 1000,
// field of view 1 and distance 100, dragging 100 pixels from the middle gives tan(0.12) * 100,
// about 12; from 900 to 1000 it gives about 16. The screen size must not be zero, which both
// callers check.
float CameraController::GetDragDistance(int screenSize, int from, int by) const
{
    const double half = screenSize / 2.0;
    const double scale = double(camera.GetFieldOfView()) * dragFieldOfViewShare;
    const double reachAfter = std::tan((double(from) + by - half) / half * scale) * distanceToTarget;
    const double reachBefore = std::tan((from - half) / half * scale) * distanceToTarget;
    return float(reachAfter - reachBefore);
}

void CameraController::DragStrafeHorizontal(int dx)
{
    const int width = camera.GetViewportSize().width;
    if (width == 0)
        return;
    const float delta = GetDragDistance(width, cursor->GetCursorPosition().x, dx);
    if (delta == 0.0f)
        return;
    // The target goes against the drag, so the scene goes with it. Drags add up here until
    // StrafeStep applies them in full, without speed or drag.
    pendingStrafe += camera.GetRotation().right * -delta;
    SetZoomFocusToPosition(zoomFocusPosition.pos);
}

void CameraController::DragStrafeVertical(int dy)
{
    const int height = camera.GetViewportSize().height;
    if (height == 0)
        return;
    const float delta = GetDragDistance(height, cursor->GetCursorPosition().y, dy);
    if (delta == 0.0f)
        return;
    pendingStrafe += camera.GetRotation().up * delta;
    SetZoomFocusToPosition(zoomFocusPosition.pos);
}

void CameraController::StartWheelZoom(bool zoomIn)
{
    const bool isSlow = cursor->IsModifierKeyDown();
    zoomingIn = zoomIn;
    // Set, not added to: a further notch renews the speed and does not pile it up.
    zoomSpeed = float(double(constants.zoomMult) * constants.secondsPerZoom * (isSlow ? constants.slowZoomMult : 1.0));
    if (!zoomIn)
        zoomToCursor = false;
    else if (IsZoomToCursorOn())
        zoomToCursor = true;
    RaiseTutorialEvent(galaxy, GalaxyTutorialEventKind::ZoomStarted);
}

// A new shake replaces the running one, drift included; a source that is nowhere in space leaves
// the running one as it is.
void CameraController::AddShake(const GalaxyPositionOffset& sourceOffset, Entity* sourceEntity, float size,
                                float durationScale, float duration)
{
    const ISpatial* spatial = sourceEntity ? sourceEntity->GetISpatial() : nullptr;
    if (!spatial)
        return;

    shake = CameraShake{};
    shake.sourceEntity = sourceEntity;
    shake.sourceOffset = sourceOffset;
    shake.size = size;
    shake.startTime = GetNow();
    const GalaxyBasis& basis = spatial->GetBasis();
    shake.sourcePosition = basis.position.ApplyOffset(sourceOffset, basis.rotation);

    const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), shake.sourcePosition).GetLength();
    const double factor = GetDistanceFalloff(distance, size);
    const double span = double(constants.shakeMaxDuration) - constants.shakeMinDuration;
    // With the defaults, a source half its size away has factor 0.5 and shakes for 0.5 + 3.5 * 0.5
    // = 2.25 seconds, times the scale. A duration other than zero is taken as it is.
    shake.duration = duration != 0.0f ? duration : float((constants.shakeMinDuration + span * factor) * durationScale);
}

float CameraController::GetDistanceToEntity(Entity& entity) const
{
    const ISpatial* spatial = entity.GetISpatial();
    if (!spatial)
        return 0.0f;
    return GalaxyPosition::GetVectorTo(camera.GetPosition(), spatial->GetBasis().position).GetLength();
}

Vector3 CameraController::GetListenerRelativePosition(const GalaxyPosition& position) const
{
    return GalaxyPosition::GetVectorTo(camera.GetPosition(), position);
}

void CameraController::EnterFrontEnd()
{
    frontEndMode = true;
    pitch = constants.frontEndVerticalDegreeAngle * radiansPerDegree;
    yaw = 0.0f;
}

void CameraController::LeaveFrontEnd()
{
    frontEndMode = false;
    // Only the front end's branch of Update steps a transition, so one left active would stand
    // still, and RotateCameraHorizontal would go on seeing it as running.
    StopTransition();
}

// The frame's step.

void CameraController::Update()
{
    // lastFrameTime stands still while locked; the clamp below keeps the first frame afterwards
    // from taking the whole pause as its step.
    if (DebugMenu::Get().GetBool(DeveloperOption::LockCamera))
        return;

    const float now = GetNow();
    const float dt = Clamp(float(double(now) - lastFrameTime), 0.0f, maxFrameTime);
    lastFrameTime = now;

    if (screens->IsLoadingScreenShown())
    {
        rotationSpeed = {};
        zoomSpeed = 0.0f;
    }

    if (frontEndMode)
    {
        // The transition goes first, since it sets the target, the distance and the yaw that the
        // rotation step turns into a camera.
        TransitionStep();
        RotationStep(dt);
        return;
    }
    // The order matters: zoom and strafing settle the target and the distance, and RotationStep
    // builds the eye from both. The steps before it still see the camera of the last frame.
    ZoomStep(dt);
    FollowZoomTarget();
    StrafeStep(dt);
    RotationStep(dt);
}

// Zooms on the focus, not on the target. The eye slides along its line to the focus, so the focus
// keeps its direction from the eye, and the target is set again at the new distance along the
// view. From 100 away to 80, the eye goes 20 towards the focus and the target lies 80 ahead of it.
void CameraController::ZoomStep(float dt)
{
    if (zoomSpeed > 0.0f)
    {
        UpdateZoomFocus();
        if (zoomFocusPosition.isValid)
        {
            const GalaxyPosition& focus = zoomFocusPosition.pos;
            distanceToTarget = GalaxyPosition::GetVectorTo(focus, camera.GetPosition()).GetLength();
            const float minDistance = GetMinZoomDistance(zoomFocusPosition.zoomTarget);
            UpdateZoomDistance(dt);
            distanceToTarget = Max(distanceToTarget, minDistance);

            const Vector3 toFocus = GalaxyPosition::GetVectorTo(camera.GetPosition(), focus).GetDirection();
            Vector3 toTarget = GalaxyPosition::GetVectorTo(camera.GetPosition(), targetBasis.position).GetDirection();
            // Zooming out also draws the focus to the middle: the direction to the target leans
            // towards it a little each frame, by a weight of 2.2 * 0.02 = 0.044 at the default
            // factor and 0.02 seconds. RotationStep keeps the axes, so this slides the view
            // instead of turning it.
            if (!zoomingIn)
            {
                Entity* target = zoomFocusPosition.zoomTarget;
                const bool followsMover = constants.zoomToCursorLocksOnMovingEntities &&
                                          zoomFocusPosition.IsEntityFocus() && !target->GetIOrbitBody();
                const float factor =
                    followsMover ? constants.entityRecenteringFactor : constants.defaultRecenteringFactor;
                toTarget = (toTarget + toFocus * float(double(factor) * dt)).GetDirection();
            }
            const GalaxyPosition eye = focus.Add(toFocus * -distanceToTarget);
            targetBasis.position = eye.Add(toTarget * distanceToTarget);
        }
    }
    // Runs without a zoom too, so a new focus with a larger minimum pushes the eye out.
    distanceToTarget = Max(distanceToTarget, GetMinZoomDistance(zoomFocusPosition.zoomTarget));
}

void CameraController::UpdateZoomDistance(float dt)
{
    const double power = GetZoomPower();
    const double direction = zoomingIn ? -1.0 : 1.0;
    const double level = std::log(Max(distanceToTarget, minZoomLevelDistance)) / std::log(power);
    const float newDistance = float(std::pow(power, level + double(zoomSpeed) * dt * direction));

    const double change = double(newDistance) - distanceToTarget;
    // Below 100 the level is still counted from 100, so the result can lie on the other side of
    // the old distance: from 50, the same step inwards gives about 91, which is not taken.
    const bool goesTheWayAsked = change != 0.0 && (change < 0.0) == zoomingIn;
    if (goesTheWayAsked && (newDistance < distanceToTarget || !zoomOutBlocked))
        distanceToTarget = newDistance;
    // Falls by a fixed amount per second, and also when the step was refused, so a blocked zoom
    // still ends.
    zoomSpeed = Max(0.0f, float(zoomSpeed - double(constants.secondsPerZoom) * zoomDecay * dt));
}

void CameraController::StrafeStep(float dt)
{
    for (float& speed : strafeSpeed)
        speed = ApplyDrag(speed, dt, constants.strafeDragRate);

    // Dropped rather than kept, or the drags would be made up in one jump once the focus is no
    // longer an entity.
    if (zoomFocusPosition.IsEntityFocus())
    {
        pendingStrafe = {};
        return;
    }

    const Matrix33& axes = camera.GetRotation();
    const Vector3& targetUp = targetBasis.rotation.up;
    Vector3 forward = RemoveComponent(axes.forward, targetUp);
    if (forward.GetLength() < minStrafeAxisLength)
        forward = RemoveComponent(axes.up, targetUp);
    forward = forward.GetDirection();

    // Farther out, the same speed covers more: at scale 0.05 and distance 1000, a speed of 50
    // moves the target 2500 units a second.
    const double scale = double(constants.strafeDistanceToTargetScale) * distanceToTarget;
    const Vector3 move = axes.right * float(strafeSpeed[int(StrafeAxis::Sideways)] * double(dt) * scale) +
                         forward * float(strafeSpeed[int(StrafeAxis::Forward)] * double(dt) * scale) + pendingStrafe;
    pendingStrafe = {};

    const GalaxyPosition moved = targetBasis.position.Add(move);
    if (galaxy)
    {
        const GalaxyPosition& center = galaxy->GetCenter();
        const float newDistance = GalaxyPosition::GetVectorTo(center, moved).GetLength();
        const float oldDistance = GalaxyPosition::GetVectorTo(center, targetBasis.position).GetLength();
        // Beyond the galaxy's radius only a move towards the centre is let through, so a target
        // already outside can come back. A refused move is dropped whole, not shortened.
        if (!(newDistance < galaxy->GetSpatialRadius() || newDistance < oldDistance))
            return;
    }
    targetBasis.position = moved;
    zoomFocusPosition.pos = zoomFocusPosition.pos.Add(move);
}

// Pitch comes before yaw, so the yaw turns about the target's own up axis and the horizon stays
// level.
Matrix33 CameraController::GetHeldRotation() const
{
    const Matrix33& target = targetBasis.rotation;
    return target * Matrix33::FromAxisAngle(target.right, pitch) * Matrix33::FromAxisAngle(target.up, yaw);
}

void CameraController::RotationStep(float dt)
{
    for (float& speed : rotationSpeed)
        speed = ApplyDrag(speed, dt, constants.rotationDragRate);
    const float yawStep = rotationSpeed[int(RotationAxis::Yaw)] * dt;
    const float pitchStep = rotationSpeed[int(RotationAxis::Pitch)] * dt;
    const float rollStep = rotationSpeed[int(RotationAxis::Roll)] * dt;

    Matrix33 rotation;
    if (Settings::Get().GetBool(SettingKey::IsCameraFreeRotateEnabled) && !screens->IsAnyScreenOpen())
    {
        // A copy, so that all three turns go by the axes the frame began with. Yaw and pitch are
        // not updated here, so leaving free rotation returns to the held angles.
        const Matrix33 axes = camera.GetRotation();
        rotation = axes;
        rotation.MultiplyInPlace(Matrix33::FromAxisAngle(axes.up, -yawStep));
        rotation.MultiplyInPlace(Matrix33::FromAxisAngle(axes.right, pitchStep));
        rotation.MultiplyInPlace(Matrix33::FromAxisAngle(axes.forward, rollStep));
    }
    else
    {
        pitch = Clamp(pitch + pitchStep, constants.noFreeRotateMinVerticalAngle * radiansPerDegree,
                      constants.noFreeRotateMaxVerticalAngle * radiansPerDegree);
        yaw -= yawStep;
        rotation = GetHeldRotation();
    }

    const GalaxyPosition target = GetFrontEndTarget(rotation);
    const GalaxyPosition eye = target.Add(rotation.forward * -distanceToTarget);
    // With the default factor of 5 and a radius of 1000, an eye more than 5000 from the centre
    // stops zooming out from the next frame on.
    zoomOutBlocked = galaxy && GalaxyPosition::GetVectorTo(galaxy->GetCenter(), eye).GetLength() >
                                   double(constants.maxDistanceMult) * galaxy->GetSpatialRadius();

    GalaxyBasis basis;
    basis.SetFromPositionAndDirection(eye, rotation.forward, rotation.up);
    // Only the second call marks the step as taken. If the first did, the second would find the
    // step time not yet over and draw nothing.
    ApplyShake(basis, {.translation = true});
    ApplyShake(basis, {.rotation = true, .startsStep = true});
    camera.SetBasis(basis);
}

GalaxyPosition CameraController::GetFrontEndTarget(const Matrix33& rotation)
{
    if (!screens->IsAnyScreenOpen())
        return targetBasis.position;

    const double elapsed = double(GetNow()) - transitionStartTime;
    const float t = Clamp(float(elapsed / constants.transitionTime), 0.0f, 1.0f);
    // The weight only rises while the offset is shown and only falls while it is not, so it does
    // not jump back when the time starts anew: at weight 1 with the offset hidden, a quarter of
    // the time leaves 0.75.
    frontEndOffsetWeight =
        screens->IsTargetOffsetShown() ? Max(frontEndOffsetWeight, t) : Min(frontEndOffsetWeight, 1.0f - t);

    // At weight 1 and distance 1000 the defaults shift the target 300 to the left and 200 up,
    // which leaves the galaxy to the right of the middle and below it.
    const double reach = double(frontEndOffsetWeight) * distanceToTarget;
    return targetBasis.position.Add(rotation.right * float(reach * constants.frontEndHorizontalOffsetPercentage))
        .Add(rotation.up * float(reach * constants.frontEndVerticalOffsetPercentage));
}

// The shake.

Vector3 CameraController::DrawShakeVector(float x, float y, float z) const
{
    RandomStream& stream = RandomStreams::Get().presentation;
    const float drawnX = stream.GetNormal();
    const float drawnY = stream.GetNormal();
    const float drawnZ = stream.GetNormal();
    return {drawnX * x, drawnY * y, drawnZ * z};
}

// Measured anew at each step: a source that moves, or a camera that leaves, changes a shake
// already running.
float CameraController::GetShakeFalloff() const
{
    GalaxyPosition source = shake.sourcePosition;
    if (const ISpatial* spatial = shake.sourceEntity ? shake.sourceEntity->GetISpatial() : nullptr)
        source = spatial->GetBasis().position.ApplyOffset(shake.sourceOffset, spatial->GetBasis().rotation);
    const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), source).GetLength();
    return GetDistanceFalloff(distance, shake.size);
}

void CameraController::ApplyShake(GalaxyBasis& basis, ShakeParts parts)
{
    if (!Settings::Get().GetBool(SettingKey::ShakeCamera))
        return;

    const GalaxyPosition keptPosition = basis.position;
    const Matrix33 keptRotation = basis.rotation;
    const float now = GetNow();
    const float elapsed = float(double(now) - shake.startTime);
    if (elapsed<shake.duration&& double(now) - shake.lastShakeTime> constants.shakeFrameTime)
    {
        if (parts.startsStep)
            shake.lastShakeTime = now;
        const float t = Min(elapsed / shake.duration, 1.0f);
        const float envelope = Square(1.0f - t);
        // The smaller of the two counts, not their product. Halfway the envelope is 0.25, so at
        // falloff 0.5 the scale is 0.25 times the strength; the distance matters only until the
        // envelope falls below it.
        const float scale = shake.strength * Min(GetShakeFalloff(), envelope);
        if (parts.translation)
        {
            shake.translation = DrawShakeVector(constants.shake_xtrans, constants.shake_ytrans, constants.shake_ztrans);
            // The drift adds up and is then scaled as a whole below, so the envelope shrinks the
            // sum too.
            shake.driftTranslation += DrawShakeVector(constants.destabilise_xtrans, constants.destabilise_ytrans,
                                                      constants.destabilise_ztrans);
            Entity* target = zoomFocusPosition.IsEntityFocus() ? zoomFocusPosition.zoomTarget : nullptr;
            if (target && (target->GetISquad() || target->GetIFighter()))
            {
                shake.translation *= constants.translationReductionFactorForFighters;
                shake.driftTranslation *= constants.translationReductionFactorForFighters;
            }
            shake.translation *= scale;
            shake.driftTranslation *= scale;
        }
        if (parts.rotation)
        {
            shake.rotation = DrawShakeVector(constants.shake_xrot, constants.shake_yrot, constants.shake_zrot);
            shake.driftRotation +=
                DrawShakeVector(constants.destabilise_xrot, constants.destabilise_yrot, constants.destabilise_zrot);
            shake.rotation *= scale;
            shake.driftRotation *= scale;
        }
    }

    if (parts.translation)
        basis.position = keptPosition.Add(shake.translation + shake.driftTranslation);
    if (parts.rotation)
        basis.SetRotation(keptRotation);
}

// The front end's transitions.

void CameraController::TransitionStep()
{
    if (!transitionActive)
        return;

    const float t = float((double(GetNow()) - transitionStartTime) / constants.transitionTime);
    if (t > 1.0f)
    {
        transitionActive = false;
        // The end values are set outright, so the transition lands exactly on them. The target's
        // basis must change before the yaw is worked out, which is measured against its axes.
        targetBasis = transitionEndBasis;
        distanceToTarget = transitionEndDistance;
        SetYawAndPitchFromRotation(camera.GetRotation(), false);
        return;
    }
    if (t < 0.0f)
        return;

    // Eases in and out: t of 0.25, 0.5 and 0.75 gives 0.125, 0.5 and 0.875.
    const float s = t < 0.5f ? float(2.0 * t * t) : float(1.0 - 2.0 * Square(1.0f - t));
    const Vector3 travel = GalaxyPosition::GetVectorTo(transitionStartBasis.position, transitionEndBasis.position);
    const float length = travel.GetLength();
    targetBasis = transitionStartBasis;
    distanceToTarget = Lerp(transitionStartDistance, transitionEndDistance, s);

    // A transition to where it starts has no direction: the target stays and the view does not turn.
    const Vector3 direction = travel.GetDirection();
    if (direction == Vector3{})
        return;

    const Matrix33& start = transitionStartRotation;
    const float extension = length * constants.transitionSplineExtension;
    const float leadScale = Vector3::DotProduct(direction, start.forward) < 0.5f ? 2.0f : 7.0f;
    Vector3 lead = start.right * float(double(extension) * leadScale);
    // The lead is the spline's point before the start, and the path sets off away from it; on the
    // side opposite the destination, it makes the path swing out towards the destination's side.
    if (Vector3::DotProduct(start.right, direction) > 0.0f)
        lead = -lead;
    // The points are offsets from the start: the path runs from zero to the whole travel. The last
    // one lies beyond the end on the same line, at 150 for a length of 100 and an extension of 50,
    // so the path arrives heading that way.
    const Vector3 moved = CatmullRom(lead, {}, travel, direction * (length + extension), s);
    targetBasis.position = transitionStartBasis.position.Add(moved);

    const float turn = GetSignedAngleAroundAxis(start.forward, direction, start.up);
    SetYawAndPitchFromRotation(start * Matrix33::FromAxisAngle(start.up, s * turn), false);
}

// Sets only the held angles; the camera turns with the next RotationStep that uses them. A
// direction of no length changes nothing.
void CameraController::LookAlong(const Vector3& direction)
{
    const Vector3 forward = direction.GetDirection();
    if (forward == Vector3{})
        return;
    SetYawAndPitchFromRotation(Matrix33::FromForwardAndUp(forward, targetBasis.rotation.up), true);
    pitch = Clamp(pitch, constants.noFreeRotateMinVerticalAngle * radiansPerDegree,
                  constants.noFreeRotateMaxVerticalAngle * radiansPerDegree);
    rotationSpeed = {};
}

// The way back from a rotation to the angles of GetHeldRotation, measured against the target's
// axes as they stand. Without pitch, the pitch held so far stays, so a transition turns the view
// without tipping it.
void CameraController::SetYawAndPitchFromRotation(const Matrix33& rotation, bool withPitch)
{
    const Matrix33& target = targetBasis.rotation;
    const Vector3 flatForward = RemoveComponent(rotation.forward, target.up);
    yaw = -GetAngleAroundAxis(flatForward, target.forward, target.up);
    if (!withPitch)
        return;
    const Vector3 up = RemoveComponent(target.up, rotation.right);
    pitch = -GetSignedAngleAroundAxis(rotation.up, up, rotation.right);
}

// The developer page.

void CameraController::DrawCameraDebugText(DebugTextRender& text) const
{
    const auto printPosition = [&](FormatText format, const GalaxyPosition& position) {
        const Vector3& offset = position.sectorPosition;
        text.Print(format, position.sectorIndexX, position.sectorIndexY, position.sectorIndexZ, offset.x, offset.y,
                   offset.z);
    };
    const auto identifier = [](const Entity* entity) { return entity ? entity->GetID() : -1; };

    printPosition("Camera Sector     : [%d %d %d][%f %f %f]", camera.GetPosition());
    printPosition("Target Sector     : [%d %d %d][%f %f %f]", targetBasis.position);
    printPosition("ZoomTarget Sector : [%d %d %d][%f %f %f]", zoomFocusPosition.pos);
    text.Print("distanceToTarget: %.1f", distanceToTarget);
    text.Print("minDistanceToTarget: %.1f", lastMinZoomDistance);
    text.Print("zoomPowerConstant: %.1f", GetZoomPower());
    // Printed in radians, as they are held.
    text.Print("Angles: Horizontal %.1f Vertical %.1f", yaw, pitch);
    text.Print("EntityClosestToCursor %d", identifier(cursor->GetEntityNearestCursor()));
    text.Print("ZoomSpeed: %.2f", zoomSpeed);
    text.Print("fov: %f", camera.GetFieldOfView());
    text.Print("ZoomType: %s OrbitBody: %d Target: %d ScreenDist: %.1f IsValid: %s", EnumName(zoomFocusPosition.type),
               identifier(zoomFocusPosition.orbitBody), identifier(zoomFocusPosition.zoomTarget),
               zoomFocusPosition.screenDistance, zoomFocusPosition.isValid ? "True" : "False");
}

} // namespace Velk

#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

/// The tuning of the galaxy camera's motion, kept in "camera.setting" in the user's settings folder. The motion reads
/// each value where it uses it, so a reload takes effect on the next frame. Angles are in degrees, in the file and in
/// memory. The fields lie in the order of the file, but for `distanceToEntitySnap`, which the file keeps last.
struct CameraConstants : Record
{
    /// Of the file; one of another version is replaced by the values in memory.
    static constexpr int fileVersion = 34;

    void Describe(Fields& fields) override;

    // Zoom.
    float secondsPerZoom = 1.0f;
    float minZoomPowerConstant = 100.0f;  ///< The zoom base at zoom sensitivity 0.
    float maxZoomPowerConstant = 5000.0f; ///< At zoom sensitivity 1.
    float zoomMult = 1.0f;
    float slowZoomMult = 0.2f; ///< While the modifier key is held.

    // Focus transitions.
    float transitionTime = 7.5f;            ///< Seconds.
    float transitionSplineExtension = 0.5f; ///< Of the transition's length.

    // Rotation and strafing, per second.
    float baseRotationSpeed = 5.0f;
    float maxRotationSpeed = 50.0f;
    float rotationDragRate = 10.0f;
    float baseStrafeSpeed = 5.0f;
    float maxStrafeSpeed = 50.0f;
    float strafeDragRate = 10.0f;
    float strafeDistanceToTargetScale = 0.05f; ///< Of the distance to the target, per unit of speed.
    float noFreeRotateMinVerticalAngle = -89.0f;
    float noFreeRotateMaxVerticalAngle = 89.0f;

    // Kept in the file for its readers; the camera does not use them.
    float noFreeRotateHorizontalSnapBackBaseSpeed = 2200.0f;
    float noFreeRotateMinHorizontalSnapBackSpeedMult = 0.1f;
    float cinematicStartDistMult = 5.0f;
    float cinematicStopDistMult = 9.0f;

    // Shake. Durations and the step in seconds; the amplitudes in galaxy units and radians.
    float shakeMaxDuration = 4.0f;
    float shakeMinDuration = 0.5f;
    float shakeFrameTime = 0.03f;
    float shake_xtrans = 10.0f;
    float shake_ytrans = 13.0f;
    float shake_ztrans = 9.0f;
    float shake_xrot = 0.01f;
    float shake_yrot = 0.018f;
    float shake_zrot = 0.01f;
    float destabilise_xtrans = 0.04f;
    float destabilise_ytrans = 0.04f;
    float destabilise_ztrans = 0.04f;
    float destabilise_xrot = 0.001f;
    float destabilise_yrot = 0.002f;
    float destabilise_zrot = 0.006f;
    float translationReductionFactorForFighters = 0.3f;

    // Choosing and following the zoom focus.
    float defaultRecenteringFactor = 2.2f;
    float entityRecenteringFactor = 1.0f;
    float zoomSpeedTargettingThreshold = 0.75f;
    float gravWellZoomMultiplier = 1.25f;
    float iconZoomTolerance = 75.0f; ///< Pixels.
    bool zoomToCursorLocksOnMovingEntities = true;
    bool zoomToCursorSnapsToEntities = true;
    float distanceToEntitySnap = 100.0f; ///< Pixels.

    // The front end's background galaxy, and the galaxy's bound.
    float frontEndHorizontalOffsetPercentage = -0.3f; ///< Of the distance to the target.
    float frontEndVerticalOffsetPercentage = 0.2f;
    float frontEndVerticalDegreeAngle = 15.0f;
    float maxDistanceMult = 5.0f; ///< Of the galaxy's radius, from its centre.
};

/// The path of "camera.setting", which the reload of changed files watches too.
DynamicString GetCameraSettingsPath();

} // namespace Velk

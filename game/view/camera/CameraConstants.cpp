/*
 * Names the camera's tuning values for reading and writing, and builds the path of the file that
 * holds them. Describe is the one list for both directions: the Fields it is handed decide whether
 * a call fills the values or writes them out. Its order follows the file, so a field added or
 * moved here changes the file's layout.
 */
#include "game/view/camera/CameraConstants.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void CameraConstants::Describe(Fields& fields)
{
    // Not used as a duration: it scales both the speed a wheel notch starts with and the rate at
    // which that speed falls. With zoomMult at 1 the zoom stops after 1 / 2.718, about 0.37
    // seconds, whatever the value; a greater one only zooms farther in that time.
    fields("secondsPerZoom", secondsPerZoom);
    fields("minZoomPowerConstant", minZoomPowerConstant);
    fields("maxZoomPowerConstant", maxZoomPowerConstant);
    fields("zoomMult", zoomMult);
    fields("slowZoomMult", slowZoomMult);
    fields("transitionTime", transitionTime);
    fields("transitionSplineExtension", transitionSplineExtension);
    fields("baseRotationSpeed", baseRotationSpeed);
    fields("maxRotationSpeed", maxRotationSpeed);
    fields("rotationDragRate", rotationDragRate);
    fields("baseStrafeSpeed", baseStrafeSpeed);
    fields("maxStrafeSpeed", maxStrafeSpeed);
    fields("strafeDragRate", strafeDragRate);
    fields("strafeDistanceToTargetScale", strafeDistanceToTargetScale);
    // RotationStep and LookAlong turn these two into radians and hold the pitch between them; at
    // 90 degrees the view would lie along the axis the yaw turns about.
    fields("noFreeRotateMinVerticalAngle", noFreeRotateMinVerticalAngle);
    fields("noFreeRotateMaxVerticalAngle", noFreeRotateMaxVerticalAngle);
    fields("noFreeRotateHorizontalSnapBackBaseSpeed", noFreeRotateHorizontalSnapBackBaseSpeed);
    fields("noFreeRotateMinHorizontalSnapBackSpeedMult", noFreeRotateMinHorizontalSnapBackSpeedMult);
    fields("cinematicStartDistMult", cinematicStartDistMult);
    fields("cinematicStopDistMult", cinematicStopDistMult);
    fields("shakeMaxDuration", shakeMaxDuration);
    fields("shakeMinDuration", shakeMinDuration);
    fields("shakeFrameTime", shakeFrameTime);
    fields("shake_xtrans", shake_xtrans);
    fields("shake_ytrans", shake_ytrans);
    fields("shake_ztrans", shake_ztrans);
    fields("shake_xrot", shake_xrot);
    fields("shake_yrot", shake_yrot);
    fields("shake_zrot", shake_zrot);
    // These are summed from step to step, unlike the shake_ values, which each step draws anew.
    fields("destabilise_xtrans", destabilise_xtrans);
    fields("destabilise_ytrans", destabilise_ytrans);
    fields("destabilise_ztrans", destabilise_ztrans);
    fields("destabilise_xrot", destabilise_xrot);
    fields("destabilise_yrot", destabilise_yrot);
    fields("destabilise_zrot", destabilise_zrot);
    fields("translationReductionFactorForFighters", translationReductionFactorForFighters);
    fields("defaultRecenteringFactor", defaultRecenteringFactor);
    fields("entityRecenteringFactor", entityRecenteringFactor);
    fields("zoomSpeedTargettingThreshold", zoomSpeedTargettingThreshold);
    fields("gravWellZoomMultiplier", gravWellZoomMultiplier);
    fields("iconZoomTolerance", iconZoomTolerance);
    fields("zoomToCursorLocksOnMovingEntities", zoomToCursorLocksOnMovingEntities);
    fields("zoomToCursorSnapsToEntities", zoomToCursorSnapsToEntities);
    fields("frontEndHorizontalOffsetPercentage", frontEndHorizontalOffsetPercentage);
    fields("frontEndVerticalOffsetPercentage", frontEndVerticalOffsetPercentage);
    fields("frontEndVerticalDegreeAngle", frontEndVerticalDegreeAngle);
    fields("maxDistanceMult", maxDistanceMult);
    fields("distanceToEntitySnap", distanceToEntitySnap);
}

DynamicString GetCameraSettingsPath()
{
    return Directories::Get().GetFilePath(Directory::Setting, u"camera.setting");
}

} // namespace Velk

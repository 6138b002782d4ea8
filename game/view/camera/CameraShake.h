#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

class Entity;

/// A short random displacement of the camera after an explosion nearby. It fades with time and with the camera's
/// distance from its source; new offsets are drawn every few hundredths of a second. Times are real seconds.
struct CameraShake
{
    Vector3 translation;
    Vector3 rotation;
    Vector3 driftTranslation; ///< Gathered step by step while the shake lasts.
    Vector3 driftRotation;
    GalaxyPositionOffset sourceOffset;
    GalaxyPosition sourcePosition;
    Entity* sourceEntity = nullptr;
    float size = 0.0f; ///< Galaxy units: beyond it the shake is not felt.
    float startTime = 0.0f;
    float duration = 0.0f;
    float strength = 1.0f;
    float lastShakeTime = 0.0f;
};

} // namespace Velk

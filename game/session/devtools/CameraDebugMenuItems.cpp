/*
 * Stores the camera's position, sets its angles to 0 or shakes it, at once and outside the
 * simulation's tick. Without a camera the context hands out an inert one, so the calls need no
 * test.
 */
#include "game/session/devtools/CameraDebugMenuItems.h"

#include "engine/foundation/math/Vector3.h"
#include "game/entity/Entity.h"
#include "game/session/devtools/DebugMenuContext.h"

namespace Velk
{
namespace
{

constexpr float shakeRange = 40000.0f; ///< Galaxy units.
constexpr float shakeStrength = 1.0f;
constexpr float shakeDelay = 0.0f;

} // namespace

void StoreCameraPos(DebugMenuContext& context, bool /*isForward*/)
{
    context.GetCamera().StorePosition();
    context.Post("Camera Position Stored.");
}

void ResetCameraAngles(DebugMenuContext& context, bool /*isForward*/)
{
    context.GetCamera().ResetAngles();
    context.Post("Camera Angles Reset.");
}

void ShakeCamera(DebugMenuContext& context, bool /*isForward*/)
{
    // With nothing selected the shake has no source, so none is added.
    if (Entity* source = context.GetSelection().GetPrimaryEntity())
        context.GetCamera().AddShake(*source, Vector3(), shakeRange, shakeStrength, shakeDelay);
}

} // namespace Velk

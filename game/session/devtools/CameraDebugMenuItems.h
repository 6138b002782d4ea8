#pragma once

// What the developer menu's items for the camera do: each is the function of a ContextDebugMenuItem.

namespace Velk
{

class DebugMenuContext;

void StoreCameraPos(DebugMenuContext& context, bool isForward);

void ResetCameraAngles(DebugMenuContext& context, bool isForward);

/// A shake from the selection's primary entity.
void ShakeCamera(DebugMenuContext& context, bool isForward);

} // namespace Velk

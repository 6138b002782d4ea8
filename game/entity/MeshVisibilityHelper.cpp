/*
 * Switches a mesh's visibility by distance, remembering the last answer for each camera.
 */
#include "game/entity/MeshVisibilityHelper.h"

namespace Velk
{

bool MeshVisibilityHelper::UpdateIsVisible(int cameraIndex, float distance, float limit)
{
    CachedInfo& info = infos[cameraIndex];
    if (limit <= 0.0f)
        return info.isVisible;

    info.distanceRatio = float(double(distance) / limit);
    // With a limit of 500 the mesh appears below 490 and disappears beyond 510; between them the
    // last answer stands.
    if (double(distance) < double(limit) - hysteresis)
        info.isVisible = true;
    else if (double(distance) > double(limit) + hysteresis)
        info.isVisible = false;
    return info.isVisible;
}

} // namespace Velk

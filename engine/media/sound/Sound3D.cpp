/*
 * Keeps the position for the next start, and moves a playing channel at once.
 */
#include "engine/media/sound/Sound3D.h"

namespace Velk
{

void Sound3D::SetPosition(const Vector3& newPosition)
{
    position = newPosition;
    if (AudioDevice* device = FindDevice())
        device->SetPosition(GetChannel(), position);
}

} // namespace Velk

#include "game/view/effects/GalaxyEffects.h"

#include "game/view/scene/CameraInfo.h"

namespace Velk
{

void GalaxyEffects::DrawExhaustTrails()
{
    // The view keeps its camera; the trails are measured from it.
    const CameraInfo& camera = view.GetCamera();
    ExhaustTrailEffect::RenderAll(view.GetTrailBatch(), view, camera.GetPosition(), camera.GetRotation().forward);
}

} // namespace Velk

/*
 * Answers the developer overlay from what the camera already holds: its scene lists, frame stamps
 * and overlay items. The mesh and icon counts mean something only between the scene update and the
 * clearing of the lists, after which they read zero. The galaxy, colours, effects and
 * post-processing may each be absent, and the methods then print nothing, draw nothing or return
 * white.
 */
#include "game/view/scene/GalaxyDebugView.h"

#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/effects/GalaxyEffects.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/VisibleEntities.h"
#include "game/view/space/PostProcess.h"

namespace Velk
{

const GalaxyViewCamera* GalaxyDebugView::GetMainCamera() const
{
    return camera.IsActive() ? &camera : nullptr;
}

bool GalaxyDebugView::WasDrawnThisFrame(Entity& entity) const
{
    const IRender* render = entity.GetIRender();
    // The collection writes meshListFrame only for meshes that pass the frustum test, so a
    // candidate outside the view answers false.
    return render && camera.IsActive() && render->GetVisibility(camera.GetIndex()).meshListFrame == camera.GetFrame();
}

void GalaxyDebugView::PrintSceneCounts(DebugTextRender& page) const
{
    // The qualified name is needed because this method hides the free function of the same name.
    if (const Galaxy* galaxy = camera.GetController().GetGalaxy())
        Velk::PrintSceneCounts(*galaxy, camera.GetSceneLists(), page);
}

void GalaxyDebugView::PrintCameraState(DebugTextRender& page) const
{
    camera.GetController().DrawCameraDebugText(page);
}

int GalaxyDebugView::GetDrawnMeshCount() const
{
    return camera.GetSceneLists().meshes.GetCount();
}

int GalaxyDebugView::GetDrawnIconCount() const
{
    return camera.GetOverlayItems().GetItemCount();
}

Color GalaxyDebugView::GetPlayerColor(int playerIndex) const
{
    const Galaxy* galaxy = camera.GetController().GetGalaxy();
    const HUDColor* colors = HUDColor::Find();
    if (!galaxy || !colors)
        return NamedColor::White;
    return colors->GetPlayerColor(galaxy->GetPlayerSystem(), playerIndex, 1.0f);
}

void GalaxyDebugView::PrintEffectStats(DebugTextRender& page) const
{
    if (effects)
        effects->GetEffectSystem().PrintStats(page);
}

void GalaxyDebugView::DrawBloomCompositionSteps()
{
    if (PostProcess* postProcess = PostProcess::Find())
        postProcess->DrawBloomTargets();
}

} // namespace Velk

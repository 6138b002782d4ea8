#pragma once

#include "game/session/devtools/DebugOverlay.h"
#include "game/view/scene/MeshPickingDisplay.h"

namespace Velk
{

class CameraInfo;
class GalaxyEffects;

/// The galaxy view as the developer overlay sees it: the main camera that its figures are placed by and what that
/// camera drew this frame, its counts and state, the effects' statistics and the bloom's targets.
class GalaxyDebugView final : public DebugOverlayView
{
public:
    /// `effects` may be null for a view that shows none.
    GalaxyDebugView(CameraInfo& camera, GalaxyEffects* effects) : camera(camera), effects(effects) {}

    const GalaxyViewCamera* GetMainCamera() const override;

    /// Listed among the camera's meshes this frame.
    bool WasDrawnThisFrame(Entity& entity) const override;

    void PrintSceneCounts(DebugTextRender& page) const override;
    void PrintCameraState(DebugTextRender& page) const override;
    int GetDrawnMeshCount() const override;
    int GetDrawnIconCount() const override;
    Color GetPlayerColor(int playerIndex) const override;
    void PrintEffectStats(DebugTextRender& page) const override;
    void DrawBloomCompositionSteps() override;
    void DrawMeshPicking() override { picking->ShowMeshPicking(); }

    /// Borrowed; null for none.
    void SetPickingDisplay(MeshPickingDisplay* display) { picking = display ? display : &inertPicking; }

private:
    CameraInfo& camera;
    GalaxyEffects* effects = nullptr;
    MeshPickingDisplay inertPicking;
    MeshPickingDisplay* picking = &inertPicking;
};

} // namespace Velk

#pragma once

#include "game/entity/GalaxyViewCamera.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/meshes/EntityMeshRenderer.h"
#include "game/view/meshes/NearPlanetDecorations.h"
#include "game/view/scene/MainViewOverlayItemList.h"
#include "game/view/scene/SceneEntityLists.h"

namespace Velk
{

class CameraCursor;
class CameraScreens;
class Galaxy;
class MainViewIconPainter;
class MainViewOverlaySystemDef;
class NearPlanetRenderer;

/// One camera of the galaxy view: the eye and its controller, with what is rebuilt for it every frame (the scene
/// lists of what it sees and the icons that the entities place in it). It is the camera that the entities' render
/// and icon parts measure themselves against, and it counts the frames by which they stamp what they cache.
class CameraInfo final : public GalaxyViewCamera
{
public:
    CameraInfo(int cameraIndex, const MainViewOverlaySystemDef& overlays);
    CameraInfo(const CameraInfo&) = delete;
    CameraInfo& operator=(const CameraInfo&) = delete;

    /// "camera", then "cameraController", in saved games; no synchronisation snapshot holds the view.
    void Describe(Fields& fields);

    void SetActive(bool active) { isActive = active; }
    void SetCursor(const CameraCursor* newCursor);
    void SetScreens(const CameraScreens* newScreens);

    /// Counts the frame, collects what the camera sees and lets the icons place themselves.
    void UpdateScene(Galaxy& galaxy, float secondsIntoTick);

    /// Empties the scene lists and the icons once the frame is drawn.
    void ClearSceneLists();

    /// The parts of the planets near the camera that depend on it, such as their belts and dust.
    void RenderNearPlanets(NearPlanetRenderer& renderer);

    /// The meshes that the camera sees, or their bloom source; in the scene pass the planets near the camera add
    /// their dust, belts and elevators. The icons over newly colonised planets show only while a game runs.
    void RenderScene(bool isBloomPass, bool isGameRunning);

    // The icons, in the order placed: their preparation, then those drawn before the meshes and those drawn late.

    void UpdateOverlayIcons();
    void DrawOverlayItems(MainViewIconPainter& painter) { DrawItems(painter, false); }
    void DrawLateOverlayItems(MainViewIconPainter& painter) { DrawItems(painter, true); }

    /// The alpha faded by the camera's distance: icons of the body that the camera closes on shrink toward a fifth,
    /// and those of other systems fade out.
    float GetIconFadeAlpha(Entity& entity, float alpha) const;

    GalaxyCamera& GetCamera() { return camera; }
    const GalaxyCamera& GetCamera() const { return camera; }
    CameraController& GetController() { return controller; }
    const CameraController& GetController() const { return controller; }
    const SceneEntityLists& GetSceneLists() const { return sceneLists; }
    EntityMeshRenderer& GetMeshRenderer() { return meshRenderer; }
    const MainViewOverlaySystemDef& GetOverlayDef() const { return overlays; }
    MainViewOverlayItemList& GetOverlayItems() { return overlayItems; }
    const MainViewOverlayItemList& GetOverlayItems() const { return overlayItems; }

    // As the entities see the camera.

    int GetIndex() const override { return sceneLists.cameraIndex; }
    int GetFrame() const override { return sceneLists.frameNumber; }
    bool IsActive() const override { return isActive; }
    const GalaxyPosition& GetPosition() const override { return camera.GetPosition(); }
    const Matrix33& GetRotation() const override { return camera.GetRotation(); }
    bool ProjectToScreen(const Vector3& fromCamera, Point& screen, float& depth) const override;
    int GetProjectedSize(const Vector3& fromCamera, float radius) const override;
    bool IsAnyScreenOpen() const override;
    bool IsMeshHiddenInView(Entity& orbitBody) const override;
    bool IsStarMeshCulled(Entity& star) const override;
    int GetViewerIndex() const override;
    bool ShowsDebris() const override;
    bool ShowsCargoShipIcons() const override;
    Size GetMainViewIconSize(MainViewIconKind kind) const override;
    Point GetFleetIconOffset() const override;
    FarStarLook GetFarStarLook() const override;
    void DrawFarStar(Entity& star, float alpha) const override;
    void AddOverlayItem(Entity& entity, const Rectangle& iconRect, float value, float rotation, float fade,
                        int flag) override;

private:
    void UpdateSceneIcons(Galaxy& galaxy);
    void UpdateNearestBodyFade(const Galaxy& galaxy);

    /// A planet of a star too far to draw: the star gathers the planet's icon among its own.
    void AddChildIconOverlay(Entity& star, Entity& planet);
    void DrawItems(MainViewIconPainter& painter, bool late);

    GalaxyCamera camera;
    CameraController controller;
    SceneEntityLists sceneLists;
    EntityMeshRenderer meshRenderer{sceneLists.cameraIndex, controller};
    NearPlanetDecorations nearPlanetDecorations{controller, meshRenderer};
    MainViewOverlayItemList overlayItems;
    const MainViewOverlaySystemDef& overlays;
    const CameraCursor* cursor = nullptr;
    const CameraScreens* screens = nullptr;
    bool isActive = false;
};

} // namespace Velk

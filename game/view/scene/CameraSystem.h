#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/view/overlays/MainViewOverlaySystemDef.h"
#include "game/view/scene/CameraInfo.h"

namespace Velk
{

class Galaxy;
class NearPlanetRenderer;
class RenderVisibility;

/// The one owner of the galaxy view's camera, which others ask for positions, projections and focus. It holds a single
/// camera, index 0, with what is rebuilt for it every frame, and the layout of the main view's overlays. The game's
/// start-up initialises it, each frame updates its scene before drawing and clears it after, and saved games hold
/// the camera and its controller.
class CameraSystem final : public GlobalSystem<CameraSystem>, public Record
{
public:
    using CameraInfo = Velk::CameraInfo;

    static constexpr int mainCameraIndex = 0;

    /// The field of view in radians, and the near and far planes in galaxy units.
    static constexpr float fieldOfView = pi / 4.0f;
    static constexpr float nearPlane = 10.0f;
    static constexpr float farPlane = 1e7f;

    /// The texture of planets' rings.
    static constexpr StringView planetRingsTextureName = u"PlanetRings";

    CameraSystem();

    /// "cameraInfo", the camera and its controller.
    void Describe(Fields& fields) override;

    /// Reads the overlay layout, gives the controller the galaxy, sets the camera's perspective, stops any focus
    /// transition of a game before and makes camera 0 active. The camera constants are loaded after it, last in the
    /// game's start-up.
    void Initialize(Galaxy& galaxy);
    void Shutdown();

    /// Once a frame, for the game's galaxy or the front end's: counts the frame and collects what the camera sees.
    /// `secondsIntoTick` is the game time since the current tick began.
    void UpdateScene(Galaxy* galaxy, float secondsIntoTick);

    /// After the frame is drawn.
    void ClearSceneLists();

    /// Its part of the scene after the meshes: what the planets near the camera draw for it.
    void Render(NearPlanetRenderer& renderer);

    bool IsCameraIndexActive(int index) const;

    /// The record was projected onto the screen in the current frame of its camera, and that camera is active.
    bool IsRenderVisibleInActiveCamera(const RenderVisibility& record) const;

    /// The interface's turns of the view; ignored while a front-end screen is open.
    void RotateCameraVertical(float amount);
    void RotateCameraRoll(float amount);

    CameraInfo& GetCameraInfo() { return cameraInfo; }
    const CameraInfo& GetCameraInfo() const { return cameraInfo; }
    CameraController& GetController() { return cameraInfo.GetController(); }
    GalaxyCamera& GetCamera() { return cameraInfo.GetCamera(); }
    const MainViewOverlaySystemDef& GetMainViewOverlays() const { return mainViewOverlays; }

private:
    FixedVector<int, 1> activeCameraIndices;
    MainViewOverlaySystemDef mainViewOverlays;
    CameraInfo cameraInfo{mainCameraIndex, mainViewOverlays};
};

} // namespace Velk

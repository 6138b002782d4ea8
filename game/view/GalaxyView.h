#pragma once

#include "game/session/GameDrawing.h"
#include "game/view/effects/GalaxyEffects.h"
#include "game/view/overlays/EntityIconPieces.h"
#include "game/view/overlays/MainViewIconDrawing.h"
#include "game/view/overlays/WorldOverlayPass.h"
#include "game/view/scene/GalaxyDebugView.h"

#include <optional>

namespace Velk
{

class CameraCursor;
class CameraScreens;
class Entity;
class Galaxy;
class Game;
class OverlayInterface;

/// The galaxy view as the game's frames draw it: the camera system's scene, the backdrops and space visuals around
/// it and the icons over it, each step where the frame asks for it. It only reads the simulation: everything it keeps
/// is local to this peer, and is never summed.
class GalaxyView final : public GameScene
{
public:
    /// Borrowed; it tells whether a game runs, and how far the frame lies into the current tick.
    explicit GalaxyView(const Game& game);

    /// The view's start-up for the game, in order: the camera system, the sky, the space visuals and the colours,
    /// and last the camera's constants from "camera.setting". Shutdown undoes it.
    void Initialize(Galaxy& newGameGalaxy);
    void Shutdown();

    /// The camera at once inside the gravity well of the home of the slot's player, looking down on it; false when
    /// the slot has no home.
    bool LookAtHome(int slot);

    /// The camera at once inside the gravity well of an orbit body, or near any other entity in space, or at the
    /// distance given, a little above the plane of its star, with the star behind the eye to one side, lighting what
    /// is seen: the view of the game's pictures. A unit in a planet's gravity well has the planet behind it instead, to
    /// one side. False for an entity that is nowhere in space.
    bool LookAcross(Entity& entity, std::optional<float> distance = std::nullopt);
    bool LookAcrossHome(int slot);

    /// The camera at once far enough from the star nearest the galaxy's middle to see every star; false without
    /// stars.
    bool LookAtWholeGalaxy();

    /// What the interface above tells the camera and the icons; each borrowed, null for none.
    void SetCursor(const CameraCursor* cursor);
    void SetScreens(const CameraScreens* screens);
    void SetOverlayInterface(const OverlayInterface* newInterface);

    /// The HUD's pieces of the entities' icons, which the icons and the decorations draw; borrowed, null for none.
    void SetIconPieces(const EntityIconPieces* pieces);

    void UpdateScene(Galaxy& galaxy) override;

    /// The effects move on by the game time simulated since the last frame, and the starscape by each of its ticks.
    void UpdateEffects(float simulatedSeconds) override;
    void SetViewport(Size backBufferSize) override;

    void DrawSkybox(bool isBloomPass) override;
    void DrawStarscape() override;
    void DrawGravityWells(ScenePass pass) override;
    void DrawScenePass(ScenePass pass) override;
    void DrawCameraScene(bool isBloomPass) override;
    void DrawExhaustTrails() override;
    void DrawEffects() override;
    void DrawLensFlare() override;
    std::optional<GalaxyBasis> GetCameraBasis() const override;
    void DrawMainViewOverlays() override;
    void ClearSceneLists() override;
    void StartWheelZoom(bool zoomIn) override;
    void OnGameStarted(Galaxy& startedGalaxy) override;

    /// What the developer overlay draws its figures through.
    DebugOverlayView& GetDebugView() { return debugView; }

    /// Borrowed; null for none. What the developer overlay's picking page shows.
    void SetMeshPickingDisplay(MeshPickingDisplay* display) { debugView.SetPickingDisplay(display); }
    GalaxyEffects& GetEffects() { return effects; }

private:
    /// From within an orbit body's gravity well; from near any other entity in space.
    static std::optional<float> GetViewDistance(Entity& entity);
    bool LookFrom(Entity& entity, float distance);

    const Game& game;
    Galaxy* galaxy = nullptr;     ///< The one of the frame being drawn.
    Galaxy* gameGalaxy = nullptr; ///< The game's, which keeps its sky in the view's renderer.
    MainViewIconDrawing iconDrawing;
    WorldOverlayPass worldOverlays;
    GalaxyEffects effects;
    GalaxyDebugView debugView;
    OverlayInterface inertInterface;
    const OverlayInterface* overlayInterface = &inertInterface;
    EntityIconPieces inertPieces;
    const EntityIconPieces* iconPieces = &inertPieces;
};

} // namespace Velk

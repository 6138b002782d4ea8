#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "game/entity/DebugFigureView.h"
#include "game/session/GameDrawing.h"
#include "game/session/devtools/DebugMenuContext.h"

#include <optional>

namespace Velk
{

class Brush;
class Entity;
class Game;
class GameDebugMenu;
class GalaxyViewCamera;
class NetworkSystem;
class NOXClient;

/// What the developer overlay asks of the galaxy view and of the interface that it draws over. The inert one has no
/// camera, no HUD and no cursor, so the figures that need them draw nothing.
class DebugOverlayView : public DebugFigureView
{
public:
    /// The main camera's counts of what its scene drew, and the camera controller's state.
    virtual void PrintSceneCounts(DebugTextRender& /*page*/) const {}
    virtual void PrintCameraState(DebugTextRender& /*page*/) const {}
    virtual int GetDrawnMeshCount() const { return 0; }
    virtual int GetDrawnIconCount() const { return 0; }

    /// The HUD's colour of the player.
    virtual Color GetPlayerColor(int /*playerIndex*/) const { return NamedColor::White; }

    /// The player that the HUD's player information panel shows; -1 while it is closed or shows none.
    virtual int GetPanelPlayerIndex() const { return -1; }

    /// The top left corner of the HUD's window beside which the frame strip runs; none without a HUD.
    virtual std::optional<Point> GetFrameStripCorner() const { return std::nullopt; }

    virtual void PrintEffectStats(DebugTextRender& /*page*/) const {}

    // The view's own figures.

    virtual void DrawMeshPicking() {}
    virtual void DrawCursorHotSpot() {}
    virtual void DrawLinearPathEffects() {}
    virtual void DrawBloomCompositionSteps() {}
    virtual void DrawZoomFocus() {}
    virtual void DrawDustClouds(Entity& /*planet*/) {}
};

/// Where the overlay finds the sessions whose state it shows. Each borrowed, and each may be null for none.
struct DebugOverlaySources
{
    const DebugMenuSelection* selection = nullptr;
    DebugOverlayView* view = nullptr;
    const NetworkSystem* network = nullptr;
    const NOXClient* lobby = nullptr;
};

/// The developers' pages and figures over the game view, each shown while its switch of the developer menu or its
/// developer option is on, drawn in a fixed order after the window tree and ending with the developer menu itself.
/// All switches start off, so nothing but the (hidden) menu is drawn until a developer asks.
class DebugOverlay final : public GameDeveloperOverlay
{
public:
    DebugOverlay(Game& game, GameDebugMenu& menu, const DebugOverlaySources& sources = {});

    void DrawDebugOverlay() override;
    File* GetRenderingDump(RenderingDump dump) const override;

private:
    void DrawWindowOverlay();
    void DrawBrushLists();
    void DrawTimes() const;
    void DrawCreateCounts() const;
    void DrawMemory() const;
    void DrawState() const;
    void DrawNetworkState() const;
    void PrintNetworkSlots(DebugTextRender& page) const;
    void DrawFrameStrip() const;
    void DrawCommands() const;
    void DrawSyncErrorBanner() const;
    void DrawSelectionFigures() const;
    void DrawEntityFigures(Entity& entity) const;
    void DrawPointOfApproach() const;
    void DrawEntryVehiclePositions() const;
    void DrawFleetComparison() const;
    void DrawLaneTexts() const;
    void DrawMeshPoints(Entity& entity) const;

    /// Three circles of the radius around the entity, one in each plane of its axes: blue, green and red.
    void DrawDebugSphere(Entity& entity, float radius) const;
    void DrawEntityIds() const;
    void DrawDistances() const;
    void DrawSystemPages() const;
    void DrawSounds() const;
    void DrawDeviceSetup() const;
    void DrawPlayerPages() const;
    void DrawWindowStatus() const;
    void DrawEntityInternals() const;
    void DrawResearch() const;
    void DrawPirates() const;
    void DrawSensorSystemStatus() const;
    void DrawAdjacentPlanets() const;
    void DrawParticleStats() const;

    /// The entity's text page at its place on the screen; nothing while no camera shows it.
    void DrawAtEntity(Entity& entity, const DebugTextRender& page) const;

    /// The point of the screen at the entity's position, if the main camera sees it.
    std::optional<Point> ProjectEntity(Entity& entity) const;

    Entity* GetFocusEntity() const;
    int GetFocusOwnerIndex() const;

    Game& game;
    GameDebugMenu& menu;
    DebugMenuSelection inertSelection;
    const DebugMenuSelection* selection = &inertSelection;
    DebugOverlayView inertView;
    DebugOverlayView* view = &inertView;
    const NetworkSystem* network = nullptr;
    const NOXClient* lobby = nullptr;

    const Brush* overlayBrush = nullptr;
    bool isOverlayBrushLooked = false;
};

} // namespace Velk

#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "platform/devices/input/InputListener.h"

#include <optional>

namespace Velk
{

class Brush;
class File;
class Galaxy;

/// Which of its two passes the galaxy view draws: the first before the cameras' scenes, the second after them.
enum class ScenePass
{
    First,
    Second
};

/// The galaxy view as the frame draws it: its cameras and their scenes, the backgrounds and the effects around them.
/// The view implements it; the inert one has no camera and draws nothing.
class GameScene
{
public:
    virtual ~GameScene() = default;

    /// Before drawing: the camera system takes the galaxy's entities into its scene lists.
    virtual void UpdateScene(Galaxy& /*galaxy*/) {}

    /// Every effect moves on by the game time simulated since the last frame.
    virtual void UpdateEffects(float /*simulatedSeconds*/) {}

    /// The camera covers the whole back buffer, with its projection made for that size.
    virtual void SetViewport(Size /*backBufferSize*/) {}

    /// The effects' shared parameters are set anew at their next use in this frame.
    virtual void RefreshSharedEffectParameters() {}

    /// The bloom pass draws the sky and the meshes with their bloom effects.
    virtual void DrawSkybox(bool /*isBloomPass*/) {}
    virtual void DrawStarscape() {}
    virtual void DrawGravityWells(ScenePass /*pass*/) {}

    /// The view's own drawing before or after the cameras' scenes, in 2D sections of the painter.
    virtual void DrawScenePass(ScenePass /*pass*/) {}

    /// The meshes of the main camera's scene, and what the camera system draws over them.
    virtual void DrawCameraScene(bool /*isBloomPass*/) {}

    virtual void DrawExhaustTrails() {}
    virtual void DrawEffects() {}
    virtual void DrawLensFlare() {}

    /// The main camera, around which the particles are drawn; none while no camera exists.
    virtual std::optional<GalaxyBasis> GetCameraBasis() const { return std::nullopt; }

    /// The icons and bars that the entities handed to the main view's overlay in this frame.
    virtual void DrawMainViewOverlays() {}

    /// After the frame: what the scene lists gathered is forgotten.
    virtual void ClearSceneLists() {}

    /// The camera controller's zoom by one step of the wheel.
    virtual void StartWheelZoom(bool /*zoomIn*/) {}

    /// A game with a local player has started: a camera that follows no entity yet looks at the player's first
    /// planet.
    virtual void OnGameStarted(Galaxy& /*galaxy*/) {}
};

/// The post-process draws the scene through this: once for the view and once more for each pass it composes.
class GamePostProcessRenderSceneCallback
{
public:
    virtual ~GamePostProcessRenderSceneCallback() = default;
    virtual void RenderScene(bool isPostProcessPass) = 0;
};

/// The bloom of the galaxy view, which draws the scene into its own targets. The inert one is never enabled.
class GamePostProcess
{
public:
    virtual ~GamePostProcess() = default;

    virtual bool IsEnabled() const { return false; }

    /// Calls the scene back for each pass it draws.
    virtual void Render(GamePostProcessRenderSceneCallback& /*scene*/) {}

    /// After the frame's scene: what the passes asked for is forgotten.
    virtual void ClearFlags() {}

    /// Whether it draws the selection box in its own way.
    virtual bool DrawsSelectionBoxes() const { return false; }
    virtual void DrawSelectionBox(const Rectangle& /*area*/) {}
};

/// The galaxy view's user interface and the HUD over it, as the frame updates and draws them and hands them what no
/// window takes of the cursor. Its bindings hear the input devices' other events. The inert one does nothing.
class GameUserInterface
{
public:
    virtual ~GameUserInterface() = default;

    virtual void Update() {}
    virtual void Render() {}
    virtual void RenderHud() {}

    /// What hears the keys, the game pads and the mouse's motion, and its buttons while the interface relays them;
    /// null for none.
    virtual InputListener* GetBindings() { return nullptr; }

    /// The interface hears the mouse's buttons as device events, passes them through its bindings and calls the
    /// frame's cursor handlers back; otherwise the frame hands the buttons to the handlers itself.
    virtual bool RelaysMouseButtons() const { return false; }

    // The cursor, at the position of the input state.

    virtual void OnCursorDown(Point /*cursor*/, CursorButton /*button*/) {}
    virtual void OnCursorUp(Point /*cursor*/, CursorButton /*button*/) {}

    /// A release that ends a click on an entity selects it; true when the click was one.
    virtual bool HandleClickSelection(Point /*cursor*/, CursorButton /*button*/) { return false; }

    /// What lies under the cursor in the galaxy: it becomes the hovered entity.
    virtual void OnCursorQuery(Point /*cursor*/) {}

    /// Before each frame's query: nothing is hovered, and the hover info card is hidden.
    virtual void ResetHover() {}

    /// After each frame's query: the cursor forgets the target whose picture it showed.
    virtual void ClearCursorHoverTarget() {}

    /// The rectangle between the drag's start and the cursor, while a box selection is being dragged.
    virtual std::optional<Rectangle> GetBoxSelection() const { return std::nullopt; }

    /// The local player's brush for selection boxes; null for none.
    virtual const Brush* GetSelectionBoxBrush() const { return nullptr; }

    /// The frames show another galaxy than before, or the one that they showed was cleared, which tells of no entity
    /// that it takes along: nothing that the cursor picked there stays.
    virtual void ForgetPickedEntities() {}

    /// A game with a local player has started, before the scene places its camera: the HUD starts afresh.
    virtual void OnGameStarted(Galaxy& /*galaxy*/, bool /*isNewGame*/) {}

    /// After that, a game that the lobby's start command began: while the camera followed no entity before the start,
    /// the player's first planet becomes the selection, with its empire-window row unfolded in a new game.
    virtual void OnGameStartedFromCommand(Galaxy& /*galaxy*/, bool /*isNewGame*/) {}
};

/// The developers' page of the brushes that the 2D drawing rendered, and of those under the cursor. The painter fills
/// them while their switches are on, and the overlay empties them as it draws them.
struct DebugOverlayText
{
    DebugTextRender brushesRenderedLines;
    DebugTextRender brushesUnderCursorLines;
};

/// What the 2D drawing writes its steps into, group by group, while a developer dumps one frame of it.
enum class RenderingDump
{
    Icons,        ///< The galaxy view's scene passes.
    IconOverlays, ///< The main view's overlays.
    Windows,      ///< The HUD and the window tree.
};

/// The developer tools over the frame: the overlay drawn after the interface, which ends with the developer menu, and
/// the dump files of the 2D drawing. The inert one draws nothing and dumps nothing.
class GameDeveloperOverlay
{
public:
    virtual ~GameDeveloperOverlay() = default;

    virtual void DrawDebugOverlay() {}

    /// Null while that dump is not asked for.
    virtual File* GetRenderingDump(RenderingDump /*dump*/) const { return nullptr; }
};

} // namespace Velk

#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "game/session/GameDrawing.h"

#include <array>
#include <optional>

namespace Velk
{

class Galaxy;
class GameFrontEnd;

/// Draws the game's frames and takes the cursor's input. Before drawing it brings the scene, the interface, the
/// effects and the cursor's hover up to date; it then draws the scene, through the post-process while that is on, and
/// the 2D passes of the interface over it. The galaxy view fills it in through `GameScene`, `GamePostProcess`,
/// `GameUserInterface` and `GameDeveloperOverlay`, each inert until set. What the window tree takes of the cursor
/// never reaches the user interface.
class FrameDrawing final : private D3D9DeviceChangeCallback, private GamePostProcessRenderSceneCallback
{
public:
    /// Each borrowed, and outlives the drawing.
    FrameDrawing(Galaxy& galaxy, GameFrontEnd& frontEnd);

    /// Each borrowed; null for none.
    void SetScene(GameScene* newScene) { scene = newScene ? newScene : &inertScene; }
    void SetPostProcess(GamePostProcess* newPostProcess)
    {
        postProcess = newPostProcess ? newPostProcess : &inertPostProcess;
    }
    void SetUserInterface(GameUserInterface* newInterface)
    {
        userInterface = newInterface ? newInterface : &inertUserInterface;
    }
    void SetDeveloperOverlay(GameDeveloperOverlay* overlay)
    {
        developerOverlay = overlay ? overlay : &inertDeveloperOverlay;
    }

    /// While listening, a reset of the device sizes the scene's viewport and the window tree to the back buffer.
    void ListenToDevice();
    void StopListeningToDevice();

    /// Draws the scene, then the interface over it; an immediate frame, which a long task draws, leaves out the user
    /// interface, the developer overlay and the developer menu.
    void Render(bool isImmediateFrame);

    /// The post-process calls it back for each of its passes, which leave out the backgrounds and the view's passes.
    void RenderScene(bool isPostProcessPass) override;
    void RenderInterface(bool isImmediateFrame);

    /// While a box selection is dragged over more than two pixels each way.
    void DrawBoxSelection();

    /// The 2D drawing that follows, up to the painter's next flush, writes its steps into the dump, if any, and lists
    /// its brushes for the developer overlay while its switches are on.
    void BeginPainterSection(File* dump);

    /// A game with a local player has started: the interface chooses the first selection, and the scene places its
    /// camera.
    void OnGameStarted(bool isNewGame)
    {
        userInterface->OnGameStarted(galaxy, isNewGame);
        scene->OnGameStarted(galaxy);
    }

    /// The game's galaxy is about to be cleared: the next frame forgets what the cursor picked in it.
    void OnGameEnding() { shownGalaxy = nullptr; }

    /// The lobby's start command began the game: the interface chooses the first selection.
    void OnGameStartedFromCommand(bool isNewGame) { userInterface->OnGameStartedFromCommand(galaxy, isNewGame); }

    /// A tick begins: the drawing interpolates from here.
    void OnTickStarted() { tickTimer.Start(); }

    /// A tick has run: the effects move on by its game time in the next frame.
    void OnTickSimulated(float simulatedSeconds) { simulatedTimeSinceRender += simulatedSeconds; }

    /// Seconds of real time since the current tick began, up to one tick; what the drawing interpolates by.
    float GetTickInterpolationTime() const { return tickInterpolationTime; }

    DebugOverlayText& GetDebugOverlayText() { return debugOverlayText; }

    // The cursor. The windows take a button's event at once. The galaxy's side of it waits, where the frame's query
    // has not yet looked where it happened, as when a hand moves and clicks between two frames, for the query that
    // looks there: a click acts on what it points at, not on what lay under the cursor a frame before.

    void OnCursorDown(CursorButton button);
    void OnCursorUp(CursorButton button);

    /// Notches away from the user: above 0 zooms in.
    void OnScrollWheel(float delta);

    /// Once a frame: what lies under the cursor, in the window tree and then in the galaxy.
    void UpdateCursorQuery();

    /// As the latest cursor event left it.
    bool IsCursorButtonDown(CursorButton button) const { return !cursorButtonsUp[int(button)]; }

private:
    /// A button's event of the cursor, held for the galaxy until the cursor query has looked where it happened.
    struct HeldButton
    {
        CursorButton button = CursorButton::Primary;
        bool isDown = false;
        Point cursor;
    };

    /// Whether the galaxy's side of a button's event at the point waits: the query looked elsewhere, or an earlier
    /// event of the frame waits already, ahead of which none may pass.
    bool IsHeldForQuery(Point cursor) const;
    void HoldForQuery(const HeldButton& event);
    void ReleaseHeldButtons();

    /// Hands the mouse's buttons and wheel to the cursor handlers, unless the user interface relays the buttons, and
    /// the rest of the input to the user interface; the keys and buttons to the key bindings while they wait for one.
    class CursorInput final : public InputListener
    {
    public:
        explicit CursorInput(FrameDrawing& drawing) : drawing(drawing) {}

    private:
        InputListener* FindBindings() const;

        void OnKey(int index, Key key, bool isDown) override;
        void OnMouseButton(int index, MouseButton button, bool isDown) override;
        void OnMouseAxis(int index, MouseAxis axis, float value) override;
        void OnGamepadButton(int index, int button, bool isDown) override;
        void OnGamepadAxis(int index, int axis, float value) override;
        void OnGamepadPad(int index, int pad, Point direction) override;

        FrameDrawing& drawing;
    };

    void UpdateBeforeDrawing();
    void DrawFrame(bool isImmediateFrame);
    void DrawScenePassSection(ScenePass pass);
    void FlushPainterSection();
    void OnDeviceReset() override;

    Galaxy& galaxy;
    GameFrontEnd& frontEnd;
    /// That of the last frame's scene, the game's or the one behind the front end's screens.
    const Galaxy* shownGalaxy = nullptr;

    GameScene inertScene;
    GameScene* scene = &inertScene;
    GamePostProcess inertPostProcess;
    GamePostProcess* postProcess = &inertPostProcess;
    GameUserInterface inertUserInterface;
    GameUserInterface* userInterface = &inertUserInterface;
    GameDeveloperOverlay inertDeveloperOverlay;
    GameDeveloperOverlay* developerOverlay = &inertDeveloperOverlay;
    DebugOverlayText debugOverlayText;

    CursorInput cursorInput{*this};
    std::array<bool, 3> cursorButtonsUp = {true, true, true}; ///< By CursorButton.
    std::optional<Point> queriedCursor;                       ///< Where the last cursor query looked.
    FixedVector<HeldButton, 8> heldButtons;

    Timer tickTimer; ///< Since the current tick began.
    float simulatedTimeSinceRender = 0.0f;
    float tickInterpolationTime = 0.0f;
};

} // namespace Velk

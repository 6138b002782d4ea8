/*
 * Draws each frame and routes mouse, keyboard and gamepad input. A frame first takes input and
 * updates the scene, interface and particles, then draws the scene, directly or through
 * post-processing, and lays the interface over it. Painter work runs in sections, opened and
 * flushed in pairs, because the painter's cursor and debug sinks are set for each section. Mouse
 * buttons and the wheel are offered to the window tree and fall through to the galaxy's interface
 * or camera when no window takes them, except that a release is tried as a click selection first.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

/// The interpolation never reaches past one tick of real time.
constexpr float maxTickInterpolationTime = 0.01f;

/// A box selection is drawn, and holds the cursor query to the galaxy, only once it is larger than this each way.
constexpr int minBoxSelectionSide = 2;

bool IsDrawable()
{
    return D3D9Device::Get().GetGraphics() != nullptr;
}

bool IsBoxSelectionShown(const std::optional<Rectangle>& box)
{
    // Both sides must exceed the limit: a box of 3 by 3 is shown, one of 2 by 40 is not.
    return box && box->GetWidth() > minBoxSelectionSide && box->GetHeight() > minBoxSelectionSide;
}

Point GetCursorPosition()
{
    return InputState::Get().GetCursorPosition();
}

CursorButton ToCursorButton(MouseButton button)
{
    switch (button)
    {
    case MouseButton::Right:
        return CursorButton::Secondary;
    case MouseButton::Middle:
        return CursorButton::Middle;
    // Any button but the right and the middle one counts as the primary.
    default:
        return CursorButton::Primary;
    }
}

} // namespace

// Without graphics nothing is updated or drawn; while the galaxy loads, a frame is still drawn,
// but without the update before it.
void Game::Render(bool isImmediateFrame)
{
    if (!galaxy.IsLoading() && IsDrawable())
        UpdateBeforeDrawing();
    if (IsDrawable())
        DrawFrame(isImmediateFrame);

    // Done even when nothing was drawn, so that neither the scene lists nor the effects' time pile
    // up over skipped frames.
    scene->ClearSceneLists();
    simulatedTimeSinceRender = 0.0f;
}

void Game::UpdateBeforeDrawing()
{
    const float sinceTick = tickTimer.GetElapsedTime();
    // Past the limit the time drops to zero rather than staying at the limit: 0.004 is kept, 0.012
    // becomes 0.
    tickInterpolationTime = sinceTick > maxTickInterpolationTime ? 0.0f : sinceTick;

    InputState::Get().Update(cursorInput);
    // A front end screen may have a galaxy of its own, which then takes the place of the game's in
    // the scene update; a screen without one leaves the game's.
    Galaxy* screenGalaxy = frontEnd->IsShowingScreen() ? frontEnd->GetScreenGalaxy() : nullptr;
    scene->UpdateScene(screenGalaxy ? *screenGalaxy : galaxy);
    userInterface->Update();
    frontEnd->UpdateBeforeDrawing();
    scene->UpdateEffects(simulatedTimeSinceRender);
    ParticleSystem::Get().UpdateAll();
    UpdateCursorQuery();
    userInterface->ClearCursorHoverTarget();
}

void Game::DrawFrame(bool isImmediateFrame)
{
    D3D9Device& device = D3D9Device::Get();
    // The skybox is left out under the same switch in RenderScene, since it would paint over this
    // colour.
    if (DebugSwitches::Get().showGreenScreen)
        device.GetGraphics()->Clear(Color(NamedColor::Green));

    if (!device.IsLost())
    {
        if (postProcess->IsEnabled())
        {
            postProcess->Render(*this);
            postProcess->ClearFlags();
        }
        else
            RenderScene(false);
        RenderInterface(isImmediateFrame);
    }
}

// A post-process pass leaves out the starscape, gravity wells, lens flare and both painter
// sections.
void Game::RenderScene(bool isPostProcessPass)
{
    scene->RefreshSharedEffectParameters();
    if (!DebugSwitches::Get().showGreenScreen)
        scene->DrawSkybox();
    if (!isPostProcessPass)
    {
        scene->DrawStarscape();
        scene->DrawGravityWells(ScenePass::First);
        DrawScenePassSection(ScenePass::First);
    }
    scene->DrawCameraScene();
    if (!isPostProcessPass)
        DrawScenePassSection(ScenePass::Second);

    scene->DrawExhaustTrails();
    scene->DrawEffects();
    // Without a camera basis the particles are not drawn in this frame.
    if (const std::optional<GalaxyBasis> camera = scene->GetCameraBasis())
        ParticleSystem::Get().RenderAll(*camera);
    if (!isPostProcessPass)
    {
        scene->DrawLensFlare();
        scene->DrawGravityWells(ScenePass::Second);
    }
}

void Game::DrawScenePassSection(ScenePass pass)
{
    BeginPainterSection(developerOverlay->GetRenderingDump(RenderingDump::Icons));
    scene->DrawScenePass(pass);
    FlushPainterSection();
}

// Each section is flushed before the next begins, which keeps the layers in order: box selection,
// main view overlays, interface, then HUD and windows, then the debug overlay. An immediate frame
// leaves out the interface's own rendering and the debug overlay, but still shows the HUD and the
// windows.
void Game::RenderInterface(bool isImmediateFrame)
{
    BeginPainterSection(nullptr);
    DrawBoxSelection();
    FlushPainterSection();

    BeginPainterSection(developerOverlay->GetRenderingDump(RenderingDump::IconOverlays));
    scene->DrawMainViewOverlays();
    FlushPainterSection();

    if (!isImmediateFrame)
    {
        BeginPainterSection(nullptr);
        userInterface->Render();
        FlushPainterSection();
    }

    BeginPainterSection(developerOverlay->GetRenderingDump(RenderingDump::Windows));
    userInterface->RenderHud();
    MainWindow::Get().RenderTree(GetCursorPosition());
    FlushPainterSection();

    if (!isImmediateFrame)
    {
        BeginPainterSection(nullptr);
        developerOverlay->DrawDebugOverlay();
        FlushPainterSection();
    }
}

void Game::DrawBoxSelection()
{
    const std::optional<Rectangle> box = userInterface->GetBoxSelection();
    // This also turns away an empty box, so the dereferences below need no check of their own.
    if (!IsBoxSelectionShown(box))
        return;
    if (postProcess->DrawsSelectionBoxes())
        postProcess->DrawSelectionBox(*box);
    else
        WindowPainter::Get().PaintBrush(userInterface->GetSelectionBoxBrush(), NamedColor::White, *box);
}

// A null dump turns off only the trace file; the brush lists are still collected when their
// switches are on.
void Game::BeginPainterSection(File* dump)
{
    const DebugSwitches& switches = DebugSwitches::Get();
    WindowPainter& painter = WindowPainter::Get();
    painter.SetCursor(GetCursorPosition(), IsCursorButtonDown(CursorButton::Primary));
    painter.SetDebugSinks(
        {.traceFile = dump,
         .brushesUnderCursor = switches.showBrushesUnderCursor ? &debugOverlayText.brushesUnderCursorLines : nullptr,
         .brushesRendered = switches.showBrushesRendered ? &debugOverlayText.brushesRenderedLines : nullptr});
}

void Game::FlushPainterSection()
{
    WindowPainter& painter = WindowPainter::Get();
    // The flush comes before the sinks are taken away, so that they are still set while it runs.
    painter.Flush();
    painter.SetDebugSinks({});
}

void Game::OnDeviceReset()
{
    const Size backBuffer = D3D9Device::Get().GetBackBufferSize();
    scene->SetViewport(backBuffer);
    MainWindow::Get().SetArea(Rectangle::FromPositionAndSize({}, backBuffer));
}

void Game::OnCursorDown(CursorButton button)
{
    // Set before the dispatch and whoever takes the press, so the button's state is current for
    // the handlers.
    cursorButtonsUp[int(button)] = false;
    const Point cursor = GetCursorPosition();
    if (!MainWindow::Get().DispatchInput(WindowInput::CursorDown(cursor, button)))
        userInterface->OnCursorDown(cursor, button);
}

void Game::OnCursorUp(CursorButton button)
{
    cursorButtonsUp[int(button)] = true;
    const Point cursor = GetCursorPosition();
    // A click on an entity belongs to the galaxy, even where a window lies over it.
    if (userInterface->HandleClickSelection(cursor, button))
    {
        // The windows are not told of this release, as the interface alone takes it.
        userInterface->OnCursorUp(cursor, button);
        return;
    }
    if (!MainWindow::Get().DispatchInput(WindowInput::CursorUp(cursor, button)))
        userInterface->OnCursorUp(cursor, button);
}

void Game::OnScrollWheel(float delta)
{
    if (!MainWindow::Get().DispatchInput(WindowInput::ScrollWheelMoved(GetCursorPosition(), delta)))
        scene->StartWheelZoom(delta > 0.0f);
}

void Game::UpdateCursorQuery()
{
    userInterface->ResetHover();
    const Point cursor = GetCursorPosition();
    // During a shown box selection the windows get no query, so none of them can take the hover
    // from the galaxy.
    if (IsBoxSelectionShown(userInterface->GetBoxSelection()))
        userInterface->OnCursorQuery(cursor);
    else
    {
        MainWindow& root = MainWindow::Get();
        // The result is ignored: this goes ahead of every window query, whether or not a window
        // then takes the cursor.
        root.DispatchInput(WindowInput::PreCursorQuery());
        if (!root.DispatchInput(WindowInput::CursorQuery(cursor)))
            userInterface->OnCursorQuery(cursor);
    }
    // Comes last, when the hover of this frame is settled.
    SoundSystem::Get().UpdateHoverSound();
}

void Game::CursorInput::OnKey(int index, Key key, bool isDown)
{
    game.userInterface->OnKey(index, key, isDown);
}

void Game::CursorInput::OnMouseButton(int /*index*/, MouseButton button, bool isDown)
{
    if (isDown)
        game.OnCursorDown(ToCursorButton(button));
    else
        game.OnCursorUp(ToCursorButton(button));
}

void Game::CursorInput::OnMouseAxis(int index, MouseAxis axis, float value)
{
    // Only the wheel is offered to the windows first; other axes go straight to the interface.
    if (axis == MouseAxis::Wheel)
        game.OnScrollWheel(value);
    else
        game.userInterface->OnMouseAxis(index, axis, value);
}

void Game::CursorInput::OnGamepadButton(int index, int button, bool isDown)
{
    game.userInterface->OnGamepadButton(index, button, isDown);
}

void Game::CursorInput::OnGamepadAxis(int index, int axis, float value)
{
    game.userInterface->OnGamepadAxis(index, axis, value);
}

void Game::CursorInput::OnGamepadPad(int index, int pad, Point direction)
{
    game.userInterface->OnGamepadPad(index, pad, direction);
}

} // namespace Velk

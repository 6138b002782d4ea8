/*
 * Runs a frame from input to interface: it updates what is shown, draws the scene, and paints the
 * 2D sections over it. Input comes in through the nested listener, which passes it to the bindings
 * or to the cursor handlers; these offer a button to the windows and to the galaxy's interface.
 * Button events at a point that the last cursor query did not look at are queued, and handed on
 * after the next query. The scene, post-process, interface and overlay pointers fall back on inert
 * objects, so they are called without null tests.
 */
#include "game/session/FrameDrawing.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/brushes/BrushDrawMode.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/GameFrontEnd.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <utility>

namespace Velk
{
namespace
{

/// The interpolation never reaches past one tick of real time.
constexpr float maxTickInterpolationTime = 0.01f;

/// A box selection is drawn, and holds the cursor query to the galaxy, only once it is larger than this each way.
constexpr int minBoxSelectionSide = 2;

void EndPass(RenderPass pass)
{
    D3D9Device::Get().EndRenderPass(pass);
}

// Tells only whether there is a graphics object to draw with; a lost device is tested for
// separately in DrawFrame.
bool IsDrawable()
{
    return D3D9Device::Get().GetGraphics() != nullptr;
}

bool IsBoxSelectionShown(const std::optional<Rectangle>& box)
{
    // Both sides must exceed the limit: a box of 2 by 40 is not shown, one of 3 by 3 is.
    return box && box->GetWidth() > minBoxSelectionSide && box->GetHeight() > minBoxSelectionSide;
}

Point GetCursorPosition()
{
    return InputState::Get().GetCursorPosition();
}

// Every button other than the right and middle ones counts as the primary button.
CursorButton ToCursorButton(MouseButton button)
{
    switch (button)
    {
    case MouseButton::Right:
        return CursorButton::Secondary;
    case MouseButton::Middle:
        return CursorButton::Middle;
    default:
        return CursorButton::Primary;
    }
}

} // namespace

FrameDrawing::FrameDrawing(Galaxy& galaxy, GameFrontEnd& frontEnd) : galaxy(galaxy), frontEnd(frontEnd)
{
    // Frames drawn before the first tick measure their time from here.
    tickTimer.Start();
}

void FrameDrawing::ListenToDevice()
{
    D3D9Device::Get().AddListener(*this);
}

void FrameDrawing::StopListeningToDevice()
{
    D3D9Device::Get().RemoveListener(*this);
}

void FrameDrawing::Render(bool isImmediateFrame)
{
    // While the galaxy loads, the update is skipped, and with it the reading of input and the
    // release of held buttons, but the frame is still drawn.
    if (!galaxy.IsLoading() && IsDrawable())
        UpdateBeforeDrawing();
    EndPass(RenderPass::Preparation);
    if (IsDrawable())
        DrawFrame(isImmediateFrame);

    // Cleared even when nothing could be drawn. Otherwise the lists would grow over the undrawn
    // frames, and the effects would jump by all the time gathered.
    scene->ClearSceneLists();
    simulatedTimeSinceRender = 0.0f;
}

void FrameDrawing::UpdateBeforeDrawing()
{
    const float sinceTick = tickTimer.GetElapsedTime();
    // Beyond the limit the time falls back to 0: 0.004 seconds stays 0.004, while 0.012 becomes 0.
    tickInterpolationTime = sinceTick > maxTickInterpolationTime ? 0.0f : sinceTick;

    InputState::Get().Update(cursorInput);
    Galaxy* screenGalaxy = frontEnd.IsShowingScreen() ? frontEnd.GetScreenGalaxy() : nullptr;
    Galaxy& shown = screenGalaxy ? *screenGalaxy : galaxy;
    // The exchange stores the new galaxy and compares the old one. Picked entities belong to the
    // galaxy shown before, so they are forgotten before the scene and interface update. After
    // OnGameEnding the stored pointer is null, so this happens even if the same galaxy object is
    // shown again.
    if (std::exchange(shownGalaxy, &shown) != &shown)
        userInterface->ForgetPickedEntities();
    scene->UpdateScene(shown);
    userInterface->Update();
    frontEnd.UpdateBeforeDrawing();
    scene->UpdateEffects(simulatedTimeSinceRender);
    ParticleSystem::Get().UpdateAll();
    // The query must run before the held buttons are released, because those clicks wait for its
    // result.
    UpdateCursorQuery();
    ReleaseHeldButtons();
    userInterface->ClearCursorHoverTarget();
}

void FrameDrawing::DrawFrame(bool isImmediateFrame)
{
    D3D9Device& device = D3D9Device::Get();
    if (DebugSwitches::Get().showGreenScreen)
        device.GetGraphics()->Clear(Color(NamedColor::Green));

    // Only the drawing depends on this test; Render clears the frame's lists and time either way.
    if (!device.IsLost())
    {
        // The post-process draws the scene by calling RenderScene back, so the scene is drawn
        // directly only while it is off. The interface comes afterwards in both cases and so stays
        // out of the glow.
        if (postProcess->IsEnabled())
        {
            postProcess->Render(*this);
            postProcess->ClearFlags();
            EndPass(RenderPass::Bloom);
        }
        else
            RenderScene(false);
        RenderInterface(isImmediateFrame);
        EndPass(RenderPass::Interface);
    }
}

// The order of the calls decides what lies over what: the sky and the first icon pass come before
// the meshes, the second icon pass and the effects after them. A post-process pass keeps the
// skybox call, the meshes, trails, effects and particles, and skips the rest.
void FrameDrawing::RenderScene(bool isPostProcessPass)
{
    // The scene drawn again for the post-process's glow is all of it the bloom's.
    const auto endPass = [isPostProcessPass](RenderPass pass) {
        EndPass(isPostProcessPass ? RenderPass::Bloom : pass);
    };
    scene->RefreshSharedEffectParameters();
    // Without the skybox, the green that DrawFrame cleared to stays visible behind the scene.
    if (!DebugSwitches::Get().showGreenScreen)
        scene->DrawSkybox(isPostProcessPass);
    if (!isPostProcessPass)
    {
        scene->DrawStarscape();
        endPass(RenderPass::Sky);
        scene->DrawGravityWells(ScenePass::First);
        DrawScenePassSection(ScenePass::First);
        endPass(RenderPass::SceneIcons);
    }
    scene->DrawCameraScene(isPostProcessPass);
    endPass(RenderPass::Meshes);
    if (!isPostProcessPass)
    {
        DrawScenePassSection(ScenePass::Second);
        endPass(RenderPass::SceneIcons);
    }

    scene->DrawExhaustTrails();
    scene->DrawEffects();
    // Particles need the camera's basis; without a camera only they are left out.
    if (const std::optional<GalaxyBasis> camera = scene->GetCameraBasis())
        ParticleSystem::Get().RenderAll(*camera);
    if (!isPostProcessPass)
    {
        scene->DrawLensFlare();
        scene->DrawGravityWells(ScenePass::Second);
    }
    endPass(RenderPass::Effects);
}

// The flush at the end puts the 2D drawing of the pass between the scene steps before and after
// it.
void FrameDrawing::DrawScenePassSection(ScenePass pass)
{
    BeginPainterSection(developerOverlay->GetRenderingDump(RenderingDump::Icons));
    scene->DrawScenePass(pass);
    FlushPainterSection();
}

// Each section is flushed before the next begins, so later ones lie on top: the selection box, the
// view's overlays, the user interface, the HUD with the windows, and the developer overlay.
void FrameDrawing::RenderInterface(bool isImmediateFrame)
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

void FrameDrawing::DrawBoxSelection()
{
    const std::optional<Rectangle> box = userInterface->GetBoxSelection();
    if (!IsBoxSelectionShown(box))
        return;
    // The box is drawn by the post-process or by the painter, never by both.
    if (postProcess->DrawsSelectionBoxes())
        postProcess->DrawSelectionBox(*box);
    else
        WindowPainter::Get().PaintBrushItem({.brush = userInterface->GetSelectionBoxBrush(),
                                             .area = *box,
                                             .color = Color(NamedColor::White),
                                             .mode = BrushDrawMode::StretchBoth});
}

void FrameDrawing::BeginPainterSection(File* dump)
{
    const DebugSwitches& switches = DebugSwitches::Get();
    WindowPainter& painter = WindowPainter::Get();
    painter.SetCursor(GetCursorPosition(), IsCursorButtonDown(CursorButton::Primary));
    // A null sink turns that record off. The line lists belong to this object, which keeps them
    // for the overlay after the section has ended.
    painter.SetDebugSinks(
        {.traceFile = dump,
         .brushesUnderCursor = switches.showBrushesUnderCursor ? &debugOverlayText.brushesUnderCursorLines : nullptr,
         .brushesRendered = switches.showBrushesRendered ? &debugOverlayText.brushesRenderedLines : nullptr});
}

void FrameDrawing::FlushPainterSection()
{
    WindowPainter& painter = WindowPainter::Get();
    painter.Flush();
    // Removed only after the flush, so the section's last steps are still recorded and drawing
    // outside a section is not.
    painter.SetDebugSinks({});
}

void FrameDrawing::OnDeviceReset()
{
    const Size backBuffer = D3D9Device::Get().GetBackBufferSize();
    scene->SetViewport(backBuffer);
    MainWindow::Get().SetArea(Rectangle::FromPositionAndSize({}, backBuffer));
}

void FrameDrawing::OnCursorDown(CursorButton button)
{
    // Recorded before the windows are asked, so IsCursorButtonDown is right even for a press that
    // a window takes.
    cursorButtonsUp[int(button)] = false;
    const Point cursor = GetCursorPosition();
    if (MainWindow::Get().DispatchInput(WindowInput::CursorDown(cursor, button)))
        return;
    // If the last query looked at (100, 100), a press at (140, 100) waits. A release back at (100,
    // 100) then waits too, behind the press.
    if (IsHeldForQuery(cursor))
        HoldForQuery({button, true, cursor});
    else
        userInterface->OnCursorDown(cursor, button);
}

void FrameDrawing::OnCursorUp(CursorButton button)
{
    cursorButtonsUp[int(button)] = true;
    const Point cursor = GetCursorPosition();
    // A click on an entity belongs to the galaxy, even where a window lies over it.
    if (heldButtons.IsEmpty() && userInterface->HandleClickSelection(cursor, button))
    {
        // The windows are not told of this release. While events are waiting this branch is not
        // entered, and ReleaseHeldButtons makes the selection instead, so a release cannot
        // overtake its press.
        userInterface->OnCursorUp(cursor, button);
        return;
    }
    if (MainWindow::Get().DispatchInput(WindowInput::CursorUp(cursor, button)))
        return;
    if (IsHeldForQuery(cursor))
        HoldForQuery({button, false, cursor});
    else
        userInterface->OnCursorUp(cursor, button);
}

bool FrameDrawing::IsHeldForQuery(Point cursor) const
{
    // Before the first query there is no queried point, and an empty optional differs from every
    // point, so the event waits.
    return !heldButtons.IsEmpty() || queriedCursor != cursor;
}

void FrameDrawing::HoldForQuery(const HeldButton& event)
{
    // More events than a hand makes in a frame: those held go to the galaxy as the last query left it.
    if (heldButtons.IsFull())
        ReleaseHeldButtons();
    // There is room by now: a ninth event finds the eight before it released and starts a new
    // batch.
    heldButtons.PushBack(event);
}

// Hands the events on in the order they came, each with the point where it happened and not the
// cursor's present one.
void FrameDrawing::ReleaseHeldButtons()
{
    // The windows have had each event already.
    for (const HeldButton& event : heldButtons)
    {
        if (event.isDown)
            userInterface->OnCursorDown(event.cursor, event.button);
        else
        {
            // The result is not needed, as the interface gets the release either way.
            userInterface->HandleClickSelection(event.cursor, event.button);
            userInterface->OnCursorUp(event.cursor, event.button);
        }
    }
    heldButtons.Clear();
}

// Only the sign of the movement reaches the scene, so three notches at once start the same zoom as
// one.
void FrameDrawing::OnScrollWheel(float delta)
{
    if (!MainWindow::Get().DispatchInput(WindowInput::ScrollWheelMoved(GetCursorPosition(), delta)))
        scene->StartWheelZoom(delta > 0.0f);
}

void FrameDrawing::UpdateCursorQuery()
{
    userInterface->ResetHover();
    const Point cursor = GetCursorPosition();
    // Stored on every path, even when nothing is hovered, so that later button events at this
    // point need not wait.
    queriedCursor = cursor;
    if (IsBoxSelectionShown(userInterface->GetBoxSelection()))
        userInterface->OnCursorQuery(cursor);
    else
    {
        MainWindow& root = MainWindow::Get();
        root.DispatchInput(WindowInput::PreCursorQuery());
        // A cursor away from the window, or over one without the focus, hovers nothing in it.
        if (InputState::Get().IsCursorInWindow() && !root.DispatchInput(WindowInput::CursorQuery(cursor)))
            userInterface->OnCursorQuery(cursor);
    }
    // Comes last, once the windows and the galaxy have settled what is hovered.
    SoundSystem::Get().UpdateHoverSound();
}

// The result may be null, which each caller tests for.
InputListener* FrameDrawing::CursorInput::FindBindings() const
{
    // While the bindings wait for a new one, they take the next key or button, in the front end and in a game alike.
    if (InputListener* rebinding = drawing.frontEnd.FindRebindingListener())
        return rebinding;
    return drawing.userInterface->GetBindings();
}

void FrameDrawing::CursorInput::OnKey(int index, Key key, bool isDown)
{
    if (InputListener* bindings = FindBindings())
        bindings->OnKey(index, key, isDown);
}

void FrameDrawing::CursorInput::OnMouseButton(int index, MouseButton button, bool isDown)
{
    // Through the bindings, a button may be swapped or bound to an action.
    InputListener* bindings = FindBindings();
    // FindBindings prefers the listener that waits for a new binding, so that one gets the button
    // whenever it exists. Otherwise the bindings get it only if the interface relays buttons, and
    // the cursor handlers take the rest.
    if (bindings && (drawing.frontEnd.FindRebindingListener() || drawing.userInterface->RelaysMouseButtons()))
        bindings->OnMouseButton(index, button, isDown);
    else if (isDown)
        drawing.OnCursorDown(ToCursorButton(button));
    else
        drawing.OnCursorUp(ToCursorButton(button));
}

// The wheel skips the bindings altogether. Other axes go to the interface's bindings even while a
// new binding is awaited, unlike keys and buttons.
void FrameDrawing::CursorInput::OnMouseAxis(int index, MouseAxis axis, float value)
{
    if (axis == MouseAxis::Wheel)
        drawing.OnScrollWheel(value);
    else if (InputListener* bindings = drawing.userInterface->GetBindings())
        bindings->OnMouseAxis(index, axis, value);
}

void FrameDrawing::CursorInput::OnGamepadButton(int index, int button, bool isDown)
{
    if (InputListener* bindings = FindBindings())
        bindings->OnGamepadButton(index, button, isDown);
}

// Like the mouse's axes, this passes by the listener that waits for a new binding, so moving a
// stick cannot answer it.
void FrameDrawing::CursorInput::OnGamepadAxis(int index, int axis, float value)
{
    if (InputListener* bindings = drawing.userInterface->GetBindings())
        bindings->OnGamepadAxis(index, axis, value);
}

void FrameDrawing::CursorInput::OnGamepadPad(int index, int pad, Point direction)
{
    if (InputListener* bindings = drawing.userInterface->GetBindings())
        bindings->OnGamepadPad(index, pad, direction);
}

} // namespace Velk

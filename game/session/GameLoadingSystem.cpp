/*
 * Draws the full-screen loading window and keeps it moving while a game starts. ShowLoadScreen
 * loads the brushes, makes the random choices and draws the first frame; AdvanceProgress then adds
 * to the bar, from finished meshes or from other callers, and draws further frames at a limited
 * rate. Each frame comes back through Render, which paints the parts from the layout definition,
 * the stored choices and the borrowed look. HideLoadScreen undoes the showing, and the developer
 * menu item steps through the same calls.
 */
#include "game/session/GameLoadingSystem.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/rules/DebugSwitches.h"

namespace Velk
{
namespace
{

const PlayerDef* FindPlayerDef(const EntityDefName& name)
{
    // The type is checked before the cast, so a name that belongs to another kind of entity gives
    // null just as an unknown name does.
    const EntityDef* definition = EntitySystem::Get().FindDefinition(name);
    return definition && definition->GetEntityType() == EntityType::Player ? static_cast<const PlayerDef*>(definition)
                                                                           : nullptr;
}

/// The bar's fill: the left part of the whole extent, as far as the progress goes.
Rectangle GetFillArea(const Rectangle& extent, float progress)
{
    // Only the right edge moves: an extent from 50 to 450 at a progress of 0.25 gives a fill from
    // 50 to 150. The progress is not clamped here, so above 1 the fill would pass the extent.
    Rectangle fill = extent;
    fill.right = fill.left + ToInt(double(extent.GetWidth()) * progress);
    return fill;
}

} // namespace

// Without a look the pointer goes to the window's own inert one, so the drawing uses it with no
// null check.
GameLoadingSystem::GameLoadingSystem(const LoadScreenLook* look)
    : Window(u"GameLoadingSystem"), look(look ? look : &inertLook)
{}

GameLoadingSystem::~GameLoadingSystem()
{
    // HideLoadScreen has already released the brush set when the screen was closed in the usual
    // way.
    if (isShown)
        BrushSystem::Get().ClearOnDemandSet(brushSetName);
}

void GameLoadingSystem::ShowLoadScreen(StringView raceName)
{
    // The brushes and the flag come before the frame drawn at the end of this method: Render
    // paints nothing while isShown is false.
    BrushSystem::Get().LoadOnDemandSet(brushSetName);
    isShown = true;
    MainWindow::Get().AddChild(*this);

    RandomStream& random = RandomStreams::Get().presentation;
    // An index of -1 means that there is nothing to choose from; the drawing then leaves out the
    // tip or the picture.
    tipIndex = GetRandomIndex(def.tips.GetCount(), random);
    pictureIndex = GetRandomIndex(def.pictureBrushes.GetCount(), random);
    if (!raceName.empty())
        characterDef = FindPlayerDef(EntityDefName(raceName));
    else
    {
        const auto& players = EntitySystem::Get().GetAllDefNames().players;
        const int index = GetRandomIndex(players.GetCount(), random);
        characterDef = index >= 0 ? FindPlayerDef(players[index]) : nullptr;
    }

    progress = 0.0f;
    // The first frame is drawn regardless of the interval, which starts to count here for the
    // steps that follow.
    redrawTimer.Start();
    DrawImmediateFrame();
}

void GameLoadingSystem::HideLoadScreen()
{
    isShown = false;
    MainWindow::Get().RemoveChild(*this);
    BrushSystem::Get().ClearOnDemandSet(brushSetName);
    // Called last, when the window is out of the tree and IsShown is already false. An empty
    // function must not be called, since std::function throws then.
    if (onHiddenCallback)
        onHiddenCallback();
}

void GameLoadingSystem::AdvanceProgress(float amount, bool capAt95)
{
    if (!isShown)
        return;

    // Each mesh adds 0.00375, so from an empty bar 253 meshes give about 0.949 and the 254th, at
    // 0.9525, is cut back to 0.95. The rest is left to uncapped steps.
    progress = float(double(progress) + amount);
    if (capAt95 && progress > progressCap)
        progress = progressCap;
    // A step that comes too early is still counted in the progress and shows in the next frame
    // drawn. Loading many small meshes thus doesn't cost a whole frame for each.
    if (redrawTimer.GetElapsedTime() <= redrawInterval)
        return;
    DrawImmediateFrame();
    // Restarted after the drawing, so the time that a slow frame takes does not count towards the
    // next interval.
    redrawTimer.Start();
}

void GameLoadingSystem::DrawImmediateFrame()
{
    D3D9Device::Get().RenderFrame(true);
    // Sound is updated along with each frame, as the frame loop stands still while the game loads.
    SoundSystem::Get().Update();
}

void GameLoadingSystem::UpdateLayout()
{
    // The window fills its parent, and keeps its last area while it has none.
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

void GameLoadingSystem::Render(Point /*cursor*/)
{
    if (!isShown)
        return;

    // Black covers the whole window first, since the look may give a smaller screen area, and what
    // lies outside that would otherwise show through.
    WindowPainter::Get().PaintRectangle(GetArea(), NamedColor::Black);
    const Rectangle screen = look->GetScreenArea(*this);
    RenderPicture(screen);
    RenderTip(screen);
    RenderBar(screen);
    RenderCharacter(screen);
    if (DebugSwitches::Get().showWindowAreas)
        OutlineAreas(screen);
}

void GameLoadingSystem::RenderPicture(const Rectangle& screen) const
{
    const Rectangle backdropArea = def.pictureBackdropArea.Offset(screen.GetTopLeft());
    RenderBrushInArea(def.pictureBackdrop, backdropArea);
    if (pictureIndex != -1)
        RenderBrushInArea(def.pictureBrushes[pictureIndex], def.pictureArea.Offset(screen.GetTopLeft()));
    // Drawn over the picture in the backdrop's area, so the order backdrop, picture, overlay must
    // stay.
    RenderBrushInArea(def.pictureOverlay, backdropArea);
}

void GameLoadingSystem::RenderTip(const Rectangle& screen) const
{
    const Rectangle backdropArea = def.tipBackdropArea.Offset(screen.GetTopLeft());
    RenderBrushInArea(def.tipBackdrop, backdropArea);
    if (tipIndex != -1)
    {
        // The definition holds identifiers, so the text is looked up at each drawing.
        const StringView tip = StringSystem::Get().GetString(def.tips[tipIndex]);
        AddTextPaintItem(tip, def.tipTextArea.Offset(screen.GetTopLeft()), look->GetTipColor(GetAlpha()),
                         def.tipTextFont, Font::GetTopLeftTextFormat());
    }
    RenderBrushInArea(def.tipOverlay, backdropArea);
}

void GameLoadingSystem::RenderBar(const Rectangle& screen) const
{
    const Rectangle backdropArea = def.barBackdropArea.Offset(screen.GetTopLeft());
    const Rectangle fillArea = GetFillArea(def.barProgressArea.Offset(screen.GetTopLeft()), progress);
    RenderBrushInArea(def.barBackdrop, backdropArea);
    // Painted directly instead of through RenderBrushInArea, because the fill takes a colour that
    // depends on the progress. It lies between the backdrop and the overlay.
    WindowPainter::Get().PaintBrush(def.barProgress.GetBrush(), look->GetProgressColor(progress, GetAlpha()), fillArea);
    RenderBrushInArea(def.barOverlay, backdropArea);
}

void GameLoadingSystem::RenderCharacter(const Rectangle& screen) const
{
    // Null when the race name given to ShowLoadScreen fits no player definition, or when there was
    // none to choose from; the screen then has no character.
    if (characterDef)
        RenderBrushInArea(characterDef->race.data.hudSkinData.loadScreenCharacterBrush,
                          def.characterArea.Offset(screen.GetTopLeft()));
}

void GameLoadingSystem::OutlineAreas(const Rectangle& screen) const
{
    WindowPainter& painter = WindowPainter::Get();
    // The same offset as in the drawing methods, so the outlines lie where the parts are painted.
    const Point origin = screen.GetTopLeft();
    painter.OutlineArea(def.pictureBackdropArea.Offset(origin), NamedColor::Blue);
    painter.OutlineArea(def.pictureArea.Offset(origin), NamedColor::BlueViolet);
    painter.OutlineArea(def.tipBackdropArea.Offset(origin), NamedColor::Red);
    painter.OutlineArea(def.tipTextArea.Offset(origin), NamedColor::Yellow);
    painter.OutlineArea(def.barBackdropArea.Offset(origin), NamedColor::Green);
    painter.OutlineArea(def.barProgressArea.Offset(origin), NamedColor::YellowGreen);
    painter.OutlineArea(def.characterArea.Offset(origin), NamedColor::White);
}

void ShowLoadScreenDebugMenuItem::Activate(bool /*isForward*/)
{
    // If nothing else advances the bar, the first choice shows the screen, the next four bring it
    // to 0.25, 0.5, 0.75 and 1, and the sixth hides it. Quarters are exact in a float, so the
    // comparison with 1 holds.
    if (!screen.IsShown())
        screen.ShowLoadScreen({});
    else if (screen.GetProgress() >= 1.0f)
        screen.HideLoadScreen();
    else
        screen.AdvanceProgress(progressStep, false);
}

} // namespace Velk

/*
 * Assembles the pirate tab from four child windows and paints the portrait itself. The children
 * keep references to their parts of this window's def, and Describe fills that one record, so the
 * values it reads reach them without being passed on. The portrait and the tab button's indicator
 * ask the galaxy for the pirates' state whenever they are drawn.
 */
#include "game/screens/npc/PirateContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"

namespace Velk
{

void PirateContentWindow::Def::Describe(Fields& fields)
{
    fields("portraitFrameArea", portraitFrameArea);
    fields("portraitPictureArea", portraitPictureArea);
    fields("portraitUnderlay", portraitUnderlay);
    fields("portraitOverlay", portraitOverlay);
    fields("portraitOverlayWhenPiratesDead", portraitOverlayWhenPiratesDead);
    fields("strengthWindowDef", strengthWindowDef);
    fields("targetWindowDef", targetWindowDef);
    fields("bountyWindowDef", bountyWindowDef);
    fields("countdownWindowDef", countdownWindowDef);
}

// The def is declared before the four windows, so it exists when they bind to its parts and
// outlives them on destruction. Keep that order.
PirateContentWindow::PirateContentWindow(const Galaxy& galaxy)
    : FixedIconAndTextTabContentWindow(u"PirateContentWindow"), galaxy(galaxy)
{
    AddChildren(strengthWindow, targetWindow, bountyWindow, countdownWindow);
}

PirateContentWindow::~PirateContentWindow()
{
    // The children are members, so they are detached before their own destruction begins.
    RemoveAllChildren();
}

void PirateContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    def.Describe(fields);
}

void PirateContentWindow::RenderTabButtonIndicator(const Rectangle& indicatorArea)
{
    if (galaxy.GetPirateRaidSystem().IsRaidImminent())
        RenderBrushInArea(
            BrushAnimationSystem::Get().GetCurrentFrame(BrushAnimationId::PirateTabButtonAttentionIndicator),
            indicatorArea);
}

// Paints from the bottom up: underlay, picture, overlay. Without a raiding player just the picture
// is left out. The state Inactive swaps the overlay alone, so the picture still shows beneath it
// if a raiding player is found.
void PirateContentWindow::Render(Point /*cursor*/)
{
    const Rectangle frame = ToScreen(def.portraitFrameArea);
    RenderBrushInArea(def.portraitUnderlay, frame);
    if (Entity* raiders = galaxy.GetPlayerSystem().FindRaidingPlayer())
        RenderBrushInArea(raiders->GetIPlayer()->GetPictureRef().GetPicture(PlayerPictureType::LargeScreenPicture),
                          ToScreen(def.portraitPictureArea));
    const bool arePiratesGone = galaxy.GetPirateRaidSystem().GetState() == PirateRaidSystem::State::Inactive;
    RenderBrushInArea(arePiratesGone ? def.portraitOverlayWhenPiratesDead : def.portraitOverlay, frame);
    WindowPainter::Get().OutlineArea(frame, NamedColor::Yellow);
}

} // namespace Velk

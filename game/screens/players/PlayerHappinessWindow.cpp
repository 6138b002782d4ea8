/*
 * Shows how happy a computer player is with the local player, as a percentage and as a mark along
 * a bar. One value, read from the page player's AI by the local player's index, feeds both, so
 * they can't disagree. Without a computer player or a local player only the backdrop is drawn.
 */
#include "game/screens/players/PlayerHappinessWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/player/IPlayer.h"
#include "game/screens/players/PlayerTabContentWindow.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

void PlayerHappinessWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("textArea", textArea);
    fields("barArea", barArea);
    fields("barIndicatorSize", barIndicatorSize);
    fields("textFontId", textFontId);
    fields("backdropForAIPlayer", backdropForAIPlayer);
    fields("backdropForHumanPlayer", backdropForHumanPlayer);
    fields("overlay", overlay);
    fields("barIndicator", barIndicator);
}

PlayerHappinessWindow::PlayerHappinessWindow(PlayerTabContentWindow& page, const Def& def)
    : PlayerPageWindow(u"PlayerHappinessWindow", page, def.area), def(def)
{}

Rectangle PlayerHappinessWindow::GetIndicatorArea(float happiness) const
{
    const Rectangle bar = ToScreen(def.barArea);
    const int width = def.barIndicatorSize.x;
    // The mark's own width is taken off its travel, which keeps it inside the bar for a happiness
    // from 0 to 1. With a bar from 100 to 300 and a mark 20 wide the travel is 180: 0 gives a left
    // edge of 100, 0.5 gives 190, and 1 gives 280, with the right edge at 300.
    const int left = bar.left + int(double(bar.right - width - bar.left) * happiness);
    return {left, bar.top, left + width, bar.top + def.barIndicatorSize.y};
}

bool PlayerHappinessWindow::OnCursorQuery(Point /*point*/)
{
    // The entity is dereferenced unchecked, so this relies on a computer player having one.
    if (page.IsComputerPlayer())
        page.GetInfoCard().ShowHappinessCard(*page.GetPlayerEntity());
    return true;
}

void PlayerHappinessWindow::Render(Point /*cursor*/)
{
    const bool isComputer = page.IsComputerPlayer();
    // Drawn before the early return, so a human player's page still gets its own backdrop.
    RenderBrush(isComputer ? def.backdropForAIPlayer : def.backdropForHumanPlayer);
    const IPlayer* local = page.GetLocalPlayer();
    if (!isComputer || !local)
        return;

    const float happiness = page.GetPlayer()->GetAI().GetDiplomacy().GetHappiness(local->GetIndex());
    const Rectangle text = ToScreen(def.textArea);
    AddTextPaintItem(
        FormatNumber(NumberStyle::Percent, happiness), text,
        HUDColor::Scaled(HUDColor::Get().normalInverted, GetAlpha()), def.textFontId,
        {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center, .noShadow = true});
    // Before the overlay, which is meant to lie on top of the mark.
    RenderBrushInArea(def.barIndicator, GetIndicatorArea(happiness));
    RenderBrush(def.overlay);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(text, NamedColor::Red);
    painter.OutlineArea(ToScreen(def.barArea), NamedColor::Green);
}

} // namespace Velk

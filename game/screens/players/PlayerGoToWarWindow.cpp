/*
 * Offers the step to war against the page's player and counts down the peace that outlasts a
 * broken treaty. Both parts ask the local player's alliance record, but about different things:
 * the button is enabled by a cease fire or peace treaty, the countdown appears during the grace
 * period after a break. A press only sends a command, and the window keeps no state or timer of
 * its own, so what it shows follows the record.
 */
#include "game/screens/players/PlayerGoToWarWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/infocards/CountdownText.h"
#include "game/infocards/PlayerScreenInfoCard.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/screens/players/PlayerTabContentWindow.h"

namespace Velk
{

void PlayerGoToWarWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("buttonInternals", buttonInternals);
    fields("buttonIcon", buttonIcon);
    // Used twice: as the button's own text and as the text handed to its info card.
    fields("buttonTextId", buttonTextId);
    fields("cooldownTimeBackdropArea", cooldownTimeBackdropArea);
    fields("cooldownTimeArea", cooldownTimeArea);
    fields("cooldownTimeFrame", cooldownTimeFrame);
    fields("cooldownTimeUnderlay", cooldownTimeUnderlay);
    fields("cooldownTimeOverlay", cooldownTimeOverlay);
    fields("cooldownTimeFontId", cooldownTimeFontId);
}

PlayerGoToWarWindow::GoToWarButton::GoToWarButton(PlayerTabContentWindow& page, const Def& def)
    : ScreenButton(u"GoToWarButton", [this] { SendWar(); }), page(page), def(def)
{
    SetInternalsOverride(&def.buttonInternals);
    // Asked through a callback, so the button follows the treaty as it comes and goes.
    EnableWhen([this] { return CanGoToWar(); });
}

bool PlayerGoToWarWindow::GoToWarButton::CanGoToWar() const
{
    const IPlayer* local = page.GetLocalPlayer();
    return local && local->GetAlliance().HasCeaseFireOrPeaceTreaty(page.GetPlayerIndex());
}

void PlayerGoToWarWindow::GoToWarButton::SendWar()
{
    const IPlayer* local = page.GetLocalPlayer();
    if (!local)
        return;
    RequestAllianceChangeCommand request;
    // The break concerns the two players and no single kind of alliance, so Invalid fills the
    // place of the type.
    request.Set(RequestAllianceChangeCommand::Action::Break, local->GetIndex(), page.GetPlayerIndex(),
                AllianceType::Invalid);
    page.GetCommands().SendCommand(request);
}

bool PlayerGoToWarWindow::GoToWarButton::OnCursorQuery(Point point)
{
    ScreenButton::OnCursorQuery(point);
    // The text of the string table lives as long as the tables, longer than the frame that borrows it.
    if (Entity* player = page.GetPlayerEntity())
        page.GetInfoCard().ShowGoToWarCard(GetIconBrush(), def.buttonTextId.GetText(), *player);
    // True with or without a card, whatever the base answered.
    return true;
}

// The window and the button both keep a reference to def, which must therefore outlive them.
PlayerGoToWarWindow::PlayerGoToWarWindow(PlayerTabContentWindow& page, const Def& def)
    : PlayerPageWindow(u"PlayerGoToWarWindow", page, def.area), def(def), button(page, def)
{
    SetBlocksCursor(false);
    AddChild(button);
}

void PlayerGoToWarWindow::Render(Point /*cursor*/)
{
    const IPlayer* local = page.GetLocalPlayer();
    // The grace period is asked of the local player, so without one not even the backdrop is
    // drawn.
    if (!local)
        return;
    const Rectangle backdrop = ToScreen(def.cooldownTimeBackdropArea);
    const Rectangle time = ToScreen(def.cooldownTimeArea);
    // The brushes go from back to front: underlay, frame, overlay. Outside the grace period the
    // first and last are still drawn, so the panel stays and only the frame and the time are gone.
    RenderBrushInArea(def.cooldownTimeUnderlay, backdrop);
    if (local->GetAlliance().IsInAllianceBreakGracePeriod(page.GetPlayerIndex()))
    {
        RenderBrushInArea(def.cooldownTimeFrame, time);
        // The time left is fetched again at each render, which is what makes it run down.
        AddTextPaintItem(FormatMinutesAndSeconds(GetPeaceTreatyCooldownLeft(*local, page.GetPlayerIndex())), time,
                         GetAlphaColor(), def.cooldownTimeFontId,
                         {.horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center});
    }
    RenderBrushInArea(def.cooldownTimeOverlay, backdrop);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(backdrop, NamedColor::Green);
    painter.OutlineArea(time, NamedColor::Red);
}

} // namespace Velk

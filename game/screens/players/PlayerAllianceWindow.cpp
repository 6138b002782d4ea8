/*
 * Shows how two players stand on one kind of alliance and lets the local player change its side of
 * it. The window and its button both ask GetAllianceOfferState for a number that picks one of the
 * four shared statuses: the window draws its icon, the button shows its text. A press sends a
 * command and alters nothing here, so the look changes only once the player system reports another
 * state. The definitions are held by reference and must outlive both.
 */
#include "game/screens/players/PlayerAllianceWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/screens/players/PlayerTabContentWindow.h"

namespace Velk
{

void PlayerAllianceWindow::AllianceStatusSharedDef::Describe(Fields& fields)
{
    fields("statusIcon", statusIcon);
    fields("buttonText", buttonText);
}

void PlayerAllianceWindow::SharedDef::Describe(Fields& fields)
{
    fields("buttonInternals", buttonInternals);
    fields("statusArea", statusArea);
    // The index is the offer state itself, so this order is fixed: state 1, an offer by the local
    // player only, must find AllianceOfferedByActiveOnly.
    fields("MutualAlliance", statuses[0]);
    fields("AllianceOfferedByActiveOnly", statuses[1]);
    fields("AllianceOfferedToActiveOnly", statuses[2]);
    fields("NoAlliance", statuses[3]);
}

void PlayerAllianceWindow::SpecificDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("buttonIcon", buttonIcon);
}

// Callers index the statuses with the result unchecked, so it has to lie from 0 to 3.
int GetAllianceOfferState(const PlayerTabContentWindow& page, AllianceType type)
{
    return page.GetGalaxy().GetPlayerSystem().GetAllianceOfferState(page.GetPlayerIndex(), type);
}

PlayerAllianceWindow::ChangeAllianceButton::ChangeAllianceButton(PlayerTabContentWindow& page, const SharedDef& shared,
                                                                 const SpecificDef& specific, AllianceType type)
    : ScreenButton(u"ChangeAllianceButton", [this] { SendChange(); }), page(page), shared(shared), specific(specific),
      type(type)
{
    SetInternalsOverride(&shared.buttonInternals);
    EnableWhen([this] { return CanChange(); });
}

WindowText PlayerAllianceWindow::ChangeAllianceButton::GetText() const
{
    const int state = GetAllianceOfferState(page, type);
    WindowText text;
    // The status text has a place for the kind's name, so one set of four texts serves every kind.
    text.Format(shared.statuses[state].buttonText.GetText(), StringId(GetAllianceTypeNameStringId(type)).GetText());
    return text;
}

bool PlayerAllianceWindow::ChangeAllianceButton::CanChange() const
{
    // Without a local player there is nobody to make the offer, and the button stays disabled.
    const IPlayer* local = page.GetLocalPlayer();
    return local && local->GetAlliance().GetCanChangeAllianceResult(page.GetPlayerIndex(), type, true) ==
                        AllianceChangeResult::Allowed;
}

void PlayerAllianceWindow::ChangeAllianceButton::SendChange()
{
    const IPlayer* local = page.GetLocalPlayer();
    if (!local)
        return;
    RequestAllianceChangeCommand request;
    // Toggle serves both ways, so the button need not work out whether it is offering or
    // withdrawing.
    request.Set(RequestAllianceChangeCommand::Action::Toggle, local->GetIndex(), page.GetPlayerIndex(), type);
    page.GetCommands().SendCommand(request);
}

bool PlayerAllianceWindow::ChangeAllianceButton::OnCursorQuery(Point point)
{
    // The base's answer is dropped: the result is true even when the player has no entity and no
    // card is shown.
    ScreenButton::OnCursorQuery(point);
    if (Entity* player = page.GetPlayerEntity())
        page.GetInfoCard().ShowChangeAllianceCard(type, *player);
    return true;
}

PlayerAllianceWindow::PlayerAllianceWindow(StringView name, PlayerTabContentWindow& page, const SharedDef& shared,
                                           const SpecificDef& specific, AllianceType type)
    : PlayerPageWindow(name, page, specific.area), shared(shared), specific(specific), type(type),
      button(page, shared, specific, type)
{
    SetBlocksCursor(false);
    AddChild(button);
}

void PlayerAllianceWindow::Render(Point /*cursor*/)
{
    const int state = GetAllianceOfferState(page, type);
    // The definition gives the area relative to the window; the icon and the outline share the
    // converted one.
    const Rectangle status = ToScreen(shared.statusArea);
    RenderBrushInArea(shared.statuses[state].statusIcon, status);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(status, NamedColor::Green);
}

} // namespace Velk

/*
 * Draws one player's bounty line and runs the raise button on it. The line stores a player index,
 * and the name, icon, raid state and bounty are looked up by it at paint time, so SetPlayerIndex
 * is enough to give the line to someone else. The button reads the same index from its line for
 * its enabling, its press and its info card. A press is passed on to the user interface; nothing
 * here changes the bounty itself.
 */
#include "game/screens/npc/PirateChangeBountyWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/screens/PressStep.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

void PirateChangeBountyWindow::Def::Describe(Fields& fields)
{
    fields("changeBountyButtonPressAmount", changeBountyButtonPressAmount);
    fields("underAttackIconId", underAttackIconId);
    fields("underAttackIconArea", underAttackIconArea);
    fields("playerIconArea", playerIconArea);
    fields("playerNameArea", playerNameArea);
    fields("totalBountyArea", totalBountyArea);
    fields("changeBountyButtonIcon", changeBountyButtonIcon);
    fields("changeBountyButtonTextFormat", changeBountyButtonTextFormat);
    fields("changeBountyButtonInternals", changeBountyButtonInternals);
}

// Runs while the line is still being constructed. The line's def is declared before its button and
// is already bound, so GetDef() works here, but playerIndex is declared after the button and has
// no value yet. Both lambdas capture this, so the button must stay at the address where it was
// built.
PirateChangeBountyWindow::ChangeBountyButton::ChangeBountyButton(PirateChangeBountyWindow& line)
    : ScreenButton(u"ChangeBountyButton", [this](PressKind kind) { Raise(kind); }), line(line)
{
    SetInternalsOverride(&line.GetDef().changeBountyButtonInternals);
    EnableWhen([this] { return CanRaise(); });
}

WindowText PirateChangeBountyWindow::ChangeBountyButton::GetText() const
{
    WindowText text;
    // The format takes a whole number, so the cast cuts off any fraction of the step: 2.5 would
    // read as 2.
    text.Format(line.GetDef().changeBountyButtonTextFormat.GetText(),
                int(GetPressStep(line.GetDef().changeBountyButtonPressAmount)));
    return text;
}

// The order of the tests matters: the economy is asked only once the line has a player and the
// game has an active one, so a null entity is never dereferenced and noPlayer is never passed on.
bool PirateChangeBountyWindow::ChangeBountyButton::CanRaise() const
{
    Entity* local = line.GetGalaxy().GetPlayerSystem().GetActivePlayer();
    return line.GetPlayerIndex() != noPlayer && local &&
           local->GetIPlayer()->GetEconomy().CanChangeBountyOn(line.GetPlayerIndex());
}

/// A right click raises nothing.
void PirateChangeBountyWindow::ChangeBountyButton::Raise(PressKind kind)
{
    if (kind == PressKind::SecondaryClick)
        return;
    // Without a user interface the press does nothing.
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->ChangeBountyOnPlayer(line.GetPlayerIndex());
}

// The base class's answer is dropped, and the query counts as handled even when there is no card
// window to fill. The card's subject is made from the line's current index at each query, so it
// follows a reassigned line.
bool PirateChangeBountyWindow::ChangeBountyButton::OnCursorQuery(Point point)
{
    ScreenButton::OnCursorQuery(point);
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitBountyInfoCardSubject(0, line.GetPlayerIndex(), -1));
    return true;
}

// Starts hidden because it has no player yet; PirateBountyWindow::AssignPlayers shows it once it
// has one.
PirateChangeBountyWindow::PirateChangeBountyWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"PirateChangeBountyWindow"), galaxy(galaxy), def(def)
{
    SetVisible(false);
    AddChild(button);
}

void PirateChangeBountyWindow::Render(Point /*cursor*/)
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* entity = players.FindPlayer(playerIndex);
    // If the index finds no entity, the line paints nothing at all, outlines included.
    if (!entity)
        return;
    const IPlayer& player = *entity->GetIPlayer();
    const HUDColor& colors = HUDColor::Get();
    const Color normal = colors.GetNormalColor(GetAlpha());
    constexpr TextFormat nameFormat = {.horizontal = HorizontalAlignment::Left,
                                       .vertical = VerticalAlignment::Center,
                                       .wordWrap = true,
                                       .noShadow = true};
    constexpr TextFormat amountFormat = {
        .horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Center, .noShadow = true};
    WindowPainter& painter = WindowPainter::Get();

    AddTextPaintItem(player.GetName(), ToScreen(def.playerNameArea), normal, FontId::Label, nameFormat);
    // The icon is tinted in the player's own display colour, while the name and the amount use the
    // normal HUD colour. Both colours take the window's alpha, so they fade together.
    painter.PaintBrush(player.GetThemeRef().GetTheme(PlayerThemeType::Icon),
                       colors.GetPlayerDisplayColor(players, playerIndex, GetAlpha()), ToScreen(def.playerIconArea));
    if (galaxy.GetPirateRaidSystem().IsPlayerBeingRaided(playerIndex))
        RenderBrushInArea(def.underAttackIconId, ToScreen(def.underAttackIconArea));
    AddTextPaintItem(FormatNumber(NumberStyle::Nearest, players.GetTotalBountyOnPlayer(playerIndex, true)),
                     ToScreen(def.totalBountyArea), normal, FontId::Label, amountFormat);

    painter.OutlineArea(GetArea(), NamedColor::Cyan);
    painter.OutlineArea(ToScreen(def.playerNameArea), NamedColor::Red);
    painter.OutlineArea(ToScreen(def.playerIconArea), NamedColor::Green);
    painter.OutlineArea(ToScreen(def.totalBountyArea), NamedColor::Red);
    painter.OutlineArea(ToScreen(def.underAttackIconArea), NamedColor::Yellow);
}

} // namespace Velk

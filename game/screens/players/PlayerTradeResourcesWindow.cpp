/*
 * Draws the panel of gift buttons on a player's page and turns a press into a command that hands
 * over a step of credits, metal or crystal. The window owns one button per resource and gives each
 * the page, a shared definition and a specific one. A button keeps no trade state: when needed it
 * asks the page for the players, the galaxy and the command system, and works out its step anew
 * for the label and for the command. The page and the definitions are held by reference, so they
 * must outlive the window.
 */
#include "game/screens/players/PlayerTradeResourcesWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/rules/records/GameOptions.h"
#include "game/screens/PressStep.h"
#include "game/screens/players/PlayerTabContentWindow.h"

namespace Velk
{

void PlayerTradeResourceButton::SharedDef::Describe(Fields& fields)
{
    fields("buttonPressAmount", buttonPressAmount);
}

void PlayerTradeResourceButton::SpecificDef::Describe(Fields& fields)
{
    internals.Describe(fields);
    fields("icon", icon);
    fields("textFormat", textFormat);
}

// The press action handed to the base captures this and reads members that are initialised after
// the base, so it may run only once construction is complete.
PlayerTradeResourceButton::PlayerTradeResourceButton(StringView name, PlayerTabContentWindow& page,
                                                     const SharedDef& shared, const SpecificDef& specific,
                                                     ResourceType resource)
    : ScreenButton(name, [this] { SendTrade(); }), page(page), shared(shared), specific(specific), resource(resource)
{
    SetInternalsOverride(&specific.internals);
    EnableWhen([this] { return CanTrade(); });
}

float PlayerTradeResourceButton::GetStep() const
{
    return GetPressStep(shared.buttonPressAmount);
}

WindowText PlayerTradeResourceButton::GetText() const
{
    WindowText text;
    // A step of 12.5 is labelled 12, while SendTrade still sends 12.5.
    text.Format(specific.textFormat.GetText(), int(GetStep()));
    return text;
}

bool PlayerTradeResourceButton::CanTrade() const
{
    const IPlayer* local = page.GetLocalPlayer();
    const IPlayer* player = page.GetPlayer();
    // Both pointers are dereferenced further down, so the button is disabled when either player is
    // absent.
    if (!local || !player)
        return false;
    if (page.GetGalaxy().GetPlayerSystem().GetGameOptions().areTeamsLocked)
        return local->GetAlliance().HasMutualAlliance(page.GetPlayerIndex(), AllianceType::PeaceTreaty, true);
    return !local->HasLost() && !player->HasLost();
}

void PlayerTradeResourceButton::SendTrade()
{
    // The sender's index is read from the local player, hence the lookup and null check; the
    // receiver goes by the page's index alone.
    const IPlayer* local = page.GetLocalPlayer();
    if (!local)
        return;
    TradeResourceCommand trade;
    trade.Set(local->GetIndex(), page.GetPlayerIndex(), int(resource), GetStep());
    page.GetCommands().SendCommand(trade);
    // Only a gift of credits is heard, and the sound does not wait for the outcome of the command.
    if (resource == ResourceType::Credits)
        SoundSystem::Get().PlaySound(u"EFFECT_COINDROP");
}

bool PlayerTradeResourceButton::OnCursorQuery(Point point)
{
    // The base's answer is dropped: the button answers true whatever the base returned.
    ScreenButton::OnCursorQuery(point);
    page.GetInfoCard().ShowTradeResourceCard(resource);
    return true;
}

void PlayerTradeResourcesWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdrop", backdrop);
    fields("tradeResourceButtonSharedDef", tradeResourceButtonSharedDef);
    fields("tradeCreditsButtonDef", tradeCreditsButtonDef);
    fields("tradeMetalButtonDef", tradeMetalButtonDef);
    fields("tradeCrystalButtonDef", tradeCrystalButtonDef);
}

PlayerTradeResourcesWindow::PlayerTradeResourcesWindow(PlayerTabContentWindow& page, const Def& def)
    : Window(u"PlayerTradeResourcesWindow"), def(def),
      tradeCreditsButton(u"tradeCreditsButton", page, def.tradeResourceButtonSharedDef, def.tradeCreditsButtonDef,
                         ResourceType::Credits),
      tradeMetalButton(u"tradeMetalButton", page, def.tradeResourceButtonSharedDef, def.tradeMetalButtonDef,
                       ResourceType::Metal),
      tradeCrystalButton(u"tradeCrystalButton", page, def.tradeResourceButtonSharedDef, def.tradeCrystalButtonDef,
                         ResourceType::Crystal)
{
    SetBlocksCursor(false);
    AddChildren(tradeCreditsButton, tradeMetalButton, tradeCrystalButton);
}

// Credits has no case of its own, so any value but Metal or Crystal yields the credits button.
PlayerTradeResourceButton& PlayerTradeResourcesWindow::GetButton(ResourceType resource)
{
    switch (resource)
    {
    case ResourceType::Metal:
        return tradeMetalButton;
    case ResourceType::Crystal:
        return tradeCrystalButton;
    default:
        return tradeCreditsButton;
    }
}

void PlayerTradeResourcesWindow::Render(Point /*cursor*/)
{
    RenderBrush(def.backdrop);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Cyan);
}

} // namespace Velk

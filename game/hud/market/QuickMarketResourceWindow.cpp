/*
 * Offers a buy and a sell button for one resource, each labelled with the total price of a press
 * at the current step. The buttons keep a reference to their window and read the galaxy, the
 * resource and the NPC screen through it whenever they need them, so price and step are worked out
 * afresh on each call. A press is sent on as a user input action.
 */
#include "game/hud/market/QuickMarketResourceWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/MarketScreenInfoCard.h"
#include "game/player/IPlayer.h"
#include "game/screens/PressStep.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

/// The steps without a screen to read them from.
constexpr ButtonPressAmount noSteps;

} // namespace

QuickMarketResourceWindow::TradeButton::TradeButton(QuickMarketResourceWindow& owner, bool isBuy)
    : ScreenButton(isBuy ? u"BuyButton" : u"SellButton", [this] { Press(); }), owner(owner), isBuy(isBuy)
{
    // Needs this->owner, because a plain owner would name the constructor's parameter, which the
    // lambda does not capture.
    EnableWhen([this] { return this->owner.AreButtonsEnabled(); });
}

void QuickMarketResourceWindow::TradeButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    fields("icon", icon);
}

// Returns a reference, which is why the fallback is a constant at namespace scope and not a local
// value.
const ButtonPressAmount& QuickMarketResourceWindow::TradeButton::GetPressAmount() const
{
    if (!owner.npcScreen)
        return noSteps;
    const MarketResourceWindow::SharedDef& steps = owner.npcScreen->GetMarketTab().GetDef().sharedResourceWindowDef;
    return isBuy ? steps.buyButtonPressAmount : steps.sellButtonPressAmount;
}

float QuickMarketResourceWindow::TradeButton::GetStep() const
{
    return GetPressStep(GetPressAmount());
}

// Multiplies the unit price by the step: a sell price of 30 at a step of 100 shows 3000. A
// resource without market state shows 0.
float QuickMarketResourceWindow::TradeButton::GetPressValue() const
{
    const Market::ResourceState* state = owner.galaxy.GetMarket().FindState(owner.resource);
    if (!state)
        return 0.0f;
    if (!isBuy)
        return float(double(state->GetSellPrice()) * GetStep());
    Entity* local = owner.galaxy.GetPlayerSystem().GetActivePlayer();
    // The buy price depends on the player and carries a percent modifier, unlike the sell price.
    // An index of -1 stands for no active player.
    const ModifiedPrice price = state->GetBuyPrice(owner.galaxy, local ? local->GetIPlayer()->GetIndex() : -1);
    return float(double(ApplyPercentModifier(price)) * GetStep());
}

WindowText QuickMarketResourceWindow::TradeButton::GetText() const
{
    return WindowText(FormatNumber(NumberStyle::NoDecimals, GetPressValue()));
}

Color QuickMarketResourceWindow::TradeButton::GetTextColor() const
{
    const HUDColor& colors = HUDColor::Get();
    return isBuy ? colors.GetMarketBuyPriceColor(GetAlpha()) : colors.GetMarketSellPriceColor(GetAlpha());
}

// The action carries only direction and resource, not the step. Any resource other than metal is
// traded as crystal.
void QuickMarketResourceWindow::TradeButton::Press()
{
    using enum UserInputID;
    const bool isMetal = owner.resource == ResourceType::Metal;
    const UserInputID action = isBuy ? (isMetal ? BuyMetal : BuyCrystal) : (isMetal ? SellMetal : SellCrystal);
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->PerformUserInputAction(action, true);
}

// Reports true even when no card window exists. The card gets the same press amounts that the
// label's price is based on.
bool QuickMarketResourceWindow::TradeButton::OnCursorQuery(Point point)
{
    ScreenButton::OnCursorQuery(point);
    const HUD* hud = HUD::Find();
    MarketScreenInfoCard* card = hud ? hud->GetWindow<MarketScreenInfoCard>() : nullptr;
    if (!card)
        return true;
    if (isBuy)
        card->ShowBuyButtonCard(owner.resource, false, GetIconBrush(), GetPressAmount());
    else
        card->ShowSellButtonCard(owner.resource, false, GetIconBrush(), GetPressAmount());
    return true;
}

QuickMarketResourceWindow::QuickMarketResourceWindow(const Galaxy& galaxy, const NPCScreen* npcScreen,
                                                     ResourceType resource)
    : ScreenWindow(u"QuickMarketResourceWindow"), galaxy(galaxy), npcScreen(npcScreen), resource(resource)
{
    AddDescribedChildren(*this);
}

// This body runs before the members are destroyed, so the buttons leave the child list while they
// still exist.
QuickMarketResourceWindow::~QuickMarketResourceWindow()
{
    RemoveAllChildren();
}

void QuickMarketResourceWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("buyButton", buyButton);
    fields("sellButton", sellButton);
}

// Both buttons ask this through their enable condition, so they are disabled without an active
// player or once that player has lost.
bool QuickMarketResourceWindow::AreButtonsEnabled() const
{
    Entity* local = galaxy.GetPlayerSystem().GetActivePlayer();
    return local && !local->GetIPlayer()->HasLost();
}

void QuickMarketResourceWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

} // namespace Velk

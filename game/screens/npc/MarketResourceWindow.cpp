#include "game/screens/npc/MarketResourceWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/MarketScreenInfoCard.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/screens/PressStep.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

using Kind = MarketResourceWindow::ButtonKind;

constexpr StringView buttonNames[] = {u"BucketQuantityButton", u"BucketPriceButton", u"SellButton", u"BuyButton"};

/// The user actions of each button for metal and for crystal; the second pair is a right click's.
struct ButtonActions
{
    UserInputID metal;
    UserInputID crystal;
    UserInputID metalSecondary;
    UserInputID crystalSecondary;
};

constexpr ButtonActions buttonActions[] = {
    {UserInputID::IncreaseMarketBucketAmountMetal, UserInputID::IncreaseMarketBucketAmountCrystal,
     UserInputID::DecreaseMarketBucketAmountMetal, UserInputID::DecreaseMarketBucketAmountCrystal},
    {UserInputID::IncreaseMarketBucketPriceMetal, UserInputID::IncreaseMarketBucketPriceCrystal,
     UserInputID::DecreaseMarketBucketPriceMetal, UserInputID::DecreaseMarketBucketPriceCrystal},
    {UserInputID::SellMetal, UserInputID::SellCrystal, UserInputID::SellMetal, UserInputID::SellCrystal},
    {UserInputID::BuyMetal, UserInputID::BuyCrystal, UserInputID::BuyMetal, UserInputID::BuyCrystal},
};

const ScreenButtonInternals& GetButtonLook(const MarketResourceWindow::SharedDef& shared, Kind kind)
{
    switch (kind)
    {
    case Kind::BucketQuantity:
        return shared.bucketQuantityButtonInternals;
    case Kind::BucketPrice:
        return shared.bucketPriceButtonInternals;
    case Kind::Sell:
        return shared.sellButtonInternals;
    case Kind::Buy:
        break;
    }
    return shared.buyButtonInternals;
}

MarketScreenInfoCard* FindMarketInfoCard()
{
    const HUD* hud = HUD::Find();
    return hud ? hud->GetWindow<MarketScreenInfoCard>() : nullptr;
}

} // namespace

void MarketResourceWindow::SharedDef::Describe(Fields& fields)
{
    fields("bucketQuantityButtonPressAmount", bucketQuantityButtonPressAmount);
    fields("bucketPriceButtonPressAmount", bucketPriceButtonPressAmount);
    fields("buyButtonPressAmount", buyButtonPressAmount);
    fields("sellButtonPressAmount", sellButtonPressAmount);
    fields("bucketQuantityButtonInternals", bucketQuantityButtonInternals);
    fields("bucketPriceButtonInternals", bucketPriceButtonInternals);
    fields("sellButtonInternals", sellButtonInternals);
    fields("buyButtonInternals", buyButtonInternals);
    fields("priceFont", priceFont);
}

void MarketResourceWindow::SpecificDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdropArea", backdropArea);
    fields("backdropBrush", backdropBrush);
    fields("buyButtonIcon", buyButtonIcon);
    fields("sellButtonIcon", sellButtonIcon);
    fields("bucketQuantityButtonIcon", bucketQuantityButtonIcon);
    fields("bucketPriceButtonIcon", bucketPriceButtonIcon);
    fields("bucketPriceButtonIconWhenLowest", bucketPriceButtonIconWhenLowest);
    fields("priceBackdrop", priceBackdrop);
    fields("priceOverlay", priceOverlay);
    fields("buyPriceArea", buyPriceArea);
    fields("sellPriceArea", sellPriceArea);
    fields("buyButtonFormat", buyButtonFormat);
    fields("sellButtonFormat", sellButtonFormat);
    fields("bucketQuantityButtonFormat", bucketQuantityButtonFormat);
    fields("bucketPriceButtonFormat", bucketPriceButtonFormat);
}

MarketResourceWindow::MarketButton::MarketButton(MarketResourceWindow& owner, ButtonKind kind)
    : ScreenButton(buttonNames[int(kind)], [this](PressKind press) { Press(press); }), owner(owner), kind(kind)
{
    SetInternalsOverride(&GetButtonLook(owner.shared, kind));
    EnableWhen([this] { return this->owner.IsButtonEnabled(); });
}

WindowText MarketResourceWindow::MarketButton::GetText() const
{
    const SpecificDef& specific = owner.specific;
    WindowText text;
    switch (kind)
    {
    case Kind::BucketQuantity:
        if (const IPlayer* local = owner.GetLocalPlayer())
            text.Format(specific.bucketQuantityButtonFormat.GetText(),
                        FormatNumber(NumberStyle::NoDecimals,
                                     local->GetEconomy().GetMarketBucket().FindBucket(owner.resource)->amount));
        break;
    case Kind::BucketPrice:
        if (const IPlayer* local = owner.GetLocalPlayer())
        {
            const float fraction = local->GetEconomy().GetMarketBucket().FindBucket(owner.resource)->pricePerc;
            text.Format(specific.bucketPriceButtonFormat.GetText(),
                        FormatNumber(NumberStyle::TwoDecimals,
                                     owner.galaxy.GetMarket().InterpolatePrice(owner.resource, fraction)));
        }
        break;
    case Kind::Sell:
        // The label drops the fraction; the command carries the whole step.
        text.Format(specific.sellButtonFormat.GetText(), int(owner.GetSellStep()));
        break;
    case Kind::Buy:
        text.Format(specific.buyButtonFormat.GetText(), int(owner.GetBuyStep()));
        break;
    }
    return text;
}

const Brush* MarketResourceWindow::MarketButton::GetIconBrush() const
{
    const SpecificDef& specific = owner.specific;
    switch (kind)
    {
    case Kind::BucketQuantity:
        return specific.bucketQuantityButtonIcon.GetBrush();
    case Kind::BucketPrice:
    {
        const Entity* local = owner.galaxy.GetPlayerSystem().GetActivePlayer();
        const Market& market = owner.galaxy.GetMarket();
        const bool isLowest = local && market.FindPlayerWithBestBucketPrice(*market.FindState(owner.resource)) == local;
        return (isLowest ? specific.bucketPriceButtonIconWhenLowest : specific.bucketPriceButtonIcon).GetBrush();
    }
    case Kind::Sell:
        return specific.sellButtonIcon.GetBrush();
    case Kind::Buy:
        break;
    }
    return specific.buyButtonIcon.GetBrush();
}

/// The asking price's colour runs from the sell colour at the sell price through white to the buy colour.
Color MarketResourceWindow::MarketButton::GetTextColor() const
{
    const IPlayer* local = owner.GetLocalPlayer();
    if (kind != Kind::BucketPrice || !local)
        return ScreenButton::GetTextColor();
    const float fraction = local->GetEconomy().GetMarketBucket().FindBucket(owner.resource)->pricePerc;
    const HUDColor& colors = HUDColor::Get();
    const Color sell = colors.GetMarketSellPriceColor(GetAlpha());
    const Color white = GetAlphaColor(NamedColor::White);
    if (fraction < 0.5f)
        return Color::Lerp(sell, white, float(2.0 * fraction));
    return Color::Lerp(white, colors.GetMarketBuyPriceColor(GetAlpha()), float(2.0 * (double(fraction) - 0.5)));
}

UserInputID MarketResourceWindow::MarketButton::GetAction(PressKind press) const
{
    const ButtonActions& actions = buttonActions[int(kind)];
    const bool isMetal = owner.resource == ResourceType::Metal;
    if (press == PressKind::SecondaryClick)
        return isMetal ? actions.metalSecondary : actions.crystalSecondary;
    return isMetal ? actions.metal : actions.crystal;
}

void MarketResourceWindow::MarketButton::Press(PressKind press)
{
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->PerformUserInputAction(GetAction(press), true);
}

bool MarketResourceWindow::MarketButton::OnCursorQuery(Point point)
{
    ScreenButton::OnCursorQuery(point);
    MarketScreenInfoCard* card = FindMarketInfoCard();
    if (!card)
        return true;
    const ResourceType resource = owner.resource;
    switch (kind)
    {
    case Kind::BucketQuantity:
        card->ShowBucketQuantityButtonCard(resource, true, GetIconBrush());
        break;
    case Kind::BucketPrice:
        card->ShowBucketPriceButtonCard(resource, true, GetIconBrush());
        break;
    case Kind::Sell:
        card->ShowSellButtonCard(resource, true, GetIconBrush(), owner.shared.sellButtonPressAmount);
        break;
    case Kind::Buy:
        card->ShowBuyButtonCard(resource, true, GetIconBrush(), owner.shared.buyButtonPressAmount);
        break;
    }
    return true;
}

MarketResourceWindow::MarketResourceWindow(const Galaxy& galaxy, const SharedDef& shared, StringView name,
                                           const SpecificDef& specific, ResourceType resource)
    : Window(name), galaxy(galaxy), shared(shared), specific(specific), resource(resource)
{
    AddChildren(bucketQuantityButton, bucketPriceButton, sellButton, buyButton);
}

MarketResourceWindow::~MarketResourceWindow()
{
    RemoveAllChildren();
}

float MarketResourceWindow::GetBuyStep() const
{
    return GetPressStep(shared.buyButtonPressAmount);
}

float MarketResourceWindow::GetSellStep() const
{
    return GetPressStep(shared.sellButtonPressAmount);
}

float MarketResourceWindow::GetBuyBoxValue() const
{
    const IPlayer* local = GetLocalPlayer();
    const ModifiedPrice price =
        galaxy.GetMarket().FindState(resource)->GetBuyPrice(galaxy, local ? local->GetIndex() : -1);
    return float(double(ApplyPercentModifier(price)) * GetBuyStep());
}

float MarketResourceWindow::GetSellBoxValue() const
{
    return float(double(galaxy.GetMarket().FindState(resource)->GetSellPrice()) * GetSellStep());
}

const IPlayer* MarketResourceWindow::GetLocalPlayer() const
{
    Entity* local = galaxy.GetPlayerSystem().GetActivePlayer();
    return local ? local->GetIPlayer() : nullptr;
}

bool MarketResourceWindow::IsButtonEnabled() const
{
    // Without a local player there is nobody to trade for.
    const IPlayer* local = GetLocalPlayer();
    return local && !local->HasLost();
}

MarketResourceWindow::MarketButton& MarketResourceWindow::GetButton(ButtonKind kind)
{
    switch (kind)
    {
    case Kind::BucketQuantity:
        return bucketQuantityButton;
    case Kind::BucketPrice:
        return bucketPriceButton;
    case Kind::Sell:
        return sellButton;
    case Kind::Buy:
        break;
    }
    return buyButton;
}

void MarketResourceWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush(specific.backdropBrush.GetBrush(), ToScreen(specific.backdropArea));
    const HUDColor& colors = HUDColor::Get();
    DrawPrice(GetBuyBoxValue(), specific.buyPriceArea, colors.GetMarketBuyPriceColor(GetAlpha()));
    DrawPrice(GetSellBoxValue(), specific.sellPriceArea, colors.GetMarketSellPriceColor(GetAlpha()));
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::White);
    painter.OutlineArea(ToScreen(specific.backdropArea), NamedColor::YellowGreen);
}

void MarketResourceWindow::DrawPrice(float value, const Rectangle& area, const Color& colour) const
{
    const Rectangle moved = ToScreen(area);
    RenderStretchedBrush(specific.priceBackdrop.GetBrush(), moved);
    AddTextPaintItem(FormatNumber(NumberStyle::NoDecimals, value), moved, colour, shared.priceFont,
                     Font::GetCenteredTextFormat());
    RenderStretchedBrush(specific.priceOverlay.GetBrush(), moved);
    WindowPainter::Get().OutlineArea(moved, NamedColor::YellowGreen);
}

} // namespace Velk

/*
 * Shows the market's prices and buttons as detailed cards. A Show...Card call clears the old state
 * through Init, stores what its card needs and hands this object to the card window as a callback
 * subject. When the card is laid out, BuildInfoCard picks the builder for the stored kind. Prices
 * and offers are read from the market and the local player at that moment, while icons, colours
 * and press amounts stay those of the last Show call. The subject holds only a pointer to this
 * object, which must therefore outlive the card's display.
 */
#include "game/infocards/MarketScreenInfoCard.h"

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/rules/records/UserInputID.h"
#include "game/screens/PressStep.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

// Stands in the two price colours until ShowPriceCard sets them; the other cards do not read them.
constexpr Color noColor{0.0f, 0.0f, 0.0f, 0.0f};

/// An amount of credits with the credits icon of the local race; no icon without a local player.
InfoCardStringInfo MakeCreditsItem(const InfoCardLayout& layout, float amount, const Color& colour)
{
    InfoCardStringInfo item;
    // Built by hand rather than with InitCredits, which takes neither a colour nor a number style:
    // these rows choose both.
    item.InitCreditsValue({HUDBrushes(layout.environment.players).GetResourceInfoCardIconBrush(ResourceType::Credits),
                           amount, NumberStyle::Nearest, colour});
    return item;
}

// Takes an identifier and looks its text up first, because the wrapped text is given the words
// themselves, unlike a string row, which is given the identifier.
void AddDescription(InfoCardLayout& layout, StringView stringId)
{
    AddInfoCardWrappedText(GetInfoCardHighlightColor(layout), layout, GetInfoCardText(stringId));
}

/// What ends every button's card: its description between gaps, then the card of the button's actions.
void AddDescriptionAndActions(InfoCardLayout& layout, StringView stringId, UserInputID first, UserInputID second)
{
    layout.AddCategoryGap();
    AddDescription(layout, stringId);
    layout.AddCategoryGap();
    // The layout's alpha is passed on so that the action rows fade with the rest of the card. A
    // button with a single action gives Invalid as the second.
    BuildUserInputActionInfoCard({layout, layout.alpha, first, second});
}

/// The local player's offer of the resource; null without one.
const PlayerMarketBucket::ResourceBucket* FindLocalBucket(const IPlayer* local, ResourceType resource)
{
    // Callers must test the result before reading the offer. The pointer leads into the player's
    // economy, so it is looked up again for each build and not kept.
    return local ? local->GetEconomy().GetMarketBucket().FindBucket(resource) : nullptr;
}

} // namespace

// Clears what the previous card stored, so that none of it shows in the next. It has to run before
// a Show...Card method sets its own fields, or it would wipe them. The kind stays None until Show,
// and a card of that kind builds nothing.
void MarketScreenInfoCard::Init(ResourceType newResource, bool newIsFullScreen)
{
    isFullScreen = newIsFullScreen;
    kind = MarketScreenInfoCardKind::None;
    resource = newResource;
    titleIcon = nullptr;
    buyPriceColor = noColor;
    sellPriceColor = noColor;
    smallAmount = 0.0f;
    largeAmount = 0.0f;
}

void MarketScreenInfoCard::Show(MarketScreenInfoCardKind newKind)
{
    // Set before the window is told, since the subject carries no kind of its own and
    // BuildInfoCard reads it from here. Without a window the state is stored all the same and
    // nothing is shown.
    kind = newKind;
    if (DetailedInfoCardWindow* window = DetailedInfoCardWindow::Find())
        window->Show(InitContextCallbackInfoCardSubject(*this));
}

void MarketScreenInfoCard::ShowPriceCard(ResourceType newResource, bool newIsFullScreen, const Color& buyColor,
                                         const Color& sellColor)
{
    Init(newResource, newIsFullScreen);
    // Stored as given: the builder scales both colours by the layout's alpha, so they should come
    // in without any fade.
    buyPriceColor = buyColor;
    sellPriceColor = sellColor;
    Show(MarketScreenInfoCardKind::Price);
}

void MarketScreenInfoCard::ShowBuyButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon,
                                             const ButtonPressAmount& amount)
{
    Init(newResource, newIsFullScreen);
    titleIcon = icon;
    // Both amounts are kept rather than one chosen now, because GetPressAmount hands the pair to
    // GetPressStep anew at each build.
    smallAmount = amount.smallAmount;
    largeAmount = amount.largeAmount;
    Show(MarketScreenInfoCardKind::BuyButton);
}

// Stores the same state as the buy card; only the kind differs, and it leads to the builder that
// uses the sell price.
void MarketScreenInfoCard::ShowSellButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon,
                                              const ButtonPressAmount& amount)
{
    Init(newResource, newIsFullScreen);
    titleIcon = icon;
    smallAmount = amount.smallAmount;
    largeAmount = amount.largeAmount;
    Show(MarketScreenInfoCardKind::SellButton);
}

// The press amounts stay 0 after Init, as neither of the bucket cards reads them.
void MarketScreenInfoCard::ShowBucketPriceButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon)
{
    Init(newResource, newIsFullScreen);
    titleIcon = icon;
    Show(MarketScreenInfoCardKind::BucketPriceButton);
}

void MarketScreenInfoCard::ShowBucketQuantityButtonCard(ResourceType newResource, bool newIsFullScreen,
                                                        const Brush* icon)
{
    Init(newResource, newIsFullScreen);
    titleIcon = icon;
    Show(MarketScreenInfoCardKind::BucketQuantityButton);
}

void MarketScreenInfoCard::BuildInfoCard(InfoCardLayout& layout)
{
    // A resource that the market does not trade has no card.
    if (!galaxy.GetMarket().FindState(resource))
        return;
    // The test above is what allows the builders and the lowest price row to dereference FindState
    // without checking it, so they must be reached through here. There is no default case, which
    // lets a compiler warn about a new kind that has no builder.
    switch (kind)
    {
    case MarketScreenInfoCardKind::Price:
        return BuildMarketPriceInfoCard(layout);
    case MarketScreenInfoCardKind::BuyButton:
        return BuildMarketBuyButtonInfoCard(layout);
    case MarketScreenInfoCardKind::SellButton:
        return BuildMarketSellButtonInfoCard(layout);
    case MarketScreenInfoCardKind::BucketPriceButton:
        return BuildMarketBucketPriceButtonInfoCard(layout);
    case MarketScreenInfoCardKind::BucketQuantityButton:
        return BuildMarketBucketQuantityButtonInfoCard(layout);
    case MarketScreenInfoCardKind::None:
        return;
    }
}

float MarketScreenInfoCard::GetPressAmount() const
{
    // The result multiplies a unit price: with a step of 100, a unit price of 2.5 becomes 250 on
    // the card.
    return GetPressStep(ButtonPressAmount{smallAmount, largeAmount});
}

const IPlayer* MarketScreenInfoCard::GetLocalPlayer(const InfoCardLayout& layout) const
{
    // The environment gives the player as an entity, but the builders need its player interface
    // for the index and the economy. Null is an ordinary result here, and callers have to allow
    // for it.
    Entity* local = layout.environment.GetLocalPlayer();
    return local ? local->GetIPlayer() : nullptr;
}

StringView MarketScreenInfoCard::GetMarketResourceName() const
{
    // Fills the title formats of the price, buy and sell cards; the titles of the two bucket cards
    // name no resource.
    return GetInfoCardText(ResourceTypeToStringId(resource));
}

void MarketScreenInfoCard::BuildMarketPriceInfoCard(InfoCardLayout& layout) const
{
    const Market::ResourceState& state = *galaxy.GetMarket().FindState(resource);
    const auto title =
        FormatTempString(GetInfoCardText(u"IDSMarketScreenInfoCardPriceTitleFormat"), GetMarketResourceName());
    // ShowPriceCard is given no icon and titleIcon is null for this kind, so the credits icon is
    // fetched here.
    AddInfoCardTitle(title, layout,
                     HUDBrushes(layout.environment.players).GetResourceHUDIconBrush(ResourceType::Credits));
    // The market's own price: no player's research changes it here.
    const float buyPrice = state.GetBuyPrice(galaxy, -1).value;
    // Both rows give the price of a single unit, whatever the press step is. The buy price leaves
    // out the modifier that the buy button's card applies.
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardBuyPriceStatus",
                         MakeInfoCardTextItem(FormatNumber(NumberStyle::OneDecimal, buyPrice),
                                              HUDColor::Scaled(buyPriceColor, layout.alpha)),
                         layout);
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardSellPriceStatus",
                         MakeInfoCardTextItem(FormatNumber(NumberStyle::OneDecimal, state.GetSellPrice()),
                                              HUDColor::Scaled(sellPriceColor, layout.alpha)),
                         layout);
    layout.AddCategoryGap();
    AddDescription(layout, u"IDSMarketScreenInfoCardPriceDesc");
}

void MarketScreenInfoCard::BuildMarketBuyButtonInfoCard(InfoCardLayout& layout) const
{
    const Market::ResourceState& state = *galaxy.GetMarket().FindState(resource);
    const IPlayer* local = GetLocalPlayer(layout);
    const auto title =
        FormatTempString(GetInfoCardText(u"IDSMarketScreenInfoCardBuyButtonTitleFormat"), GetMarketResourceName());
    AddInfoCardTitle(title, layout, titleIcon);

    // The index makes the price carry the local player's modifier. Without a local player, -1 asks
    // for the market's own price, as on the price card.
    const ModifiedPrice price = state.GetBuyPrice(galaxy, local ? local->GetIndex() : -1);
    // Multiplied in double and narrowed once at the end, to lose less precision. A modified unit
    // price of 2.7 with a step of 100 costs 270.
    const float cost = float(double(ApplyPercentModifier(price)) * GetPressAmount());
    // In the negative colour because the credits are spent, not because the player lacks them:
    // nothing here compares the cost with the player's credits.
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardBuyButtonPriceStatus",
                         MakeCreditsItem(layout, cost, GetInfoCardNegativeColor(layout)), layout);
    // The gap belongs to the bonus row, so both are left out when there is no modifier. The sign
    // is flipped to make a price cut read as a gain: a modifier of -0.1 is formatted as 0.1.
    if (price.modifier != 0.0f)
    {
        layout.AddCategoryGap();
        AddInfoCardStringRow(
            u"IDSMarketScreenInfoCardBuyButtonPriceResearchBonus",
            MakeInfoCardTextItem(FormatNumber(NumberStyle::Percent, -price.modifier), GetInfoCardPositiveColor(layout)),
            layout);
    }
    // Only metal is tested, here and in the other three button builders: every other resource gets
    // the crystal action, so trading a further resource means extending all four.
    AddDescriptionAndActions(layout, u"IDSMarketScreenInfoCardBuyButtonDesc",
                             resource == ResourceType::Metal ? UserInputID::BuyMetal : UserInputID::BuyCrystal,
                             UserInputID::Invalid);
}

void MarketScreenInfoCard::BuildMarketSellButtonInfoCard(InfoCardLayout& layout) const
{
    const Market::ResourceState& state = *galaxy.GetMarket().FindState(resource);
    const auto title =
        FormatTempString(GetInfoCardText(u"IDSMarketScreenInfoCardSellButtonTitleFormat"), GetMarketResourceName());
    AddInfoCardTitle(title, layout, titleIcon);
    // No research changes what selling earns.
    const float proceeds = float(double(state.GetSellPrice()) * GetPressAmount());
    // A sell price of 1.8 with a step of 100 shows 180, in the positive colour because the credits
    // come in.
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardSellButtonPriceStatus",
                         MakeCreditsItem(layout, proceeds, GetInfoCardPositiveColor(layout)), layout);
    AddDescriptionAndActions(layout, u"IDSMarketScreenInfoCardSellButtonDesc",
                             resource == ResourceType::Metal ? UserInputID::SellMetal : UserInputID::SellCrystal,
                             UserInputID::Invalid);
}

void MarketScreenInfoCard::BuildMarketBucketPriceButtonInfoCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(GetInfoCardText(u"IDSMarketScreenInfoCardBucketPriceButtonTitle"), layout, titleIcon);
    // Without an offer of the local player these rows and their gap are left out, while the title,
    // the description and the actions still appear.
    if (const PlayerMarketBucket::ResourceBucket* bucket = FindLocalBucket(GetLocalPlayer(layout), resource))
    {
        // This is the offer's price setting and not an amount of credits;
        // AddMarketBucketTotalPriceRow turns it into a unit price through InterpolatePrice.
        AddInfoCardStringRow(u"IDSMarketScreenInfoCardBucketPriceButtonPricePercStatus",
                             MakeInfoCardTextItem(FormatNumber(NumberStyle::Percent, bucket->pricePerc),
                                                  GetInfoCardHighlightColor(layout)),
                             layout);
        AddMarketBucketIsLowestPriceRow(layout);
        layout.AddCategoryGap();
        AddMarketBucketTotalPriceRow(layout);
    }
    using enum UserInputID;
    const bool isMetal = resource == ResourceType::Metal;
    // This button has two actions, so both are passed: the one that raises the price first, then
    // the one that lowers it.
    AddDescriptionAndActions(layout, u"IDSMarketScreenInfoCardBucketPriceButtonDesc",
                             isMetal ? IncreaseMarketBucketPriceMetal : IncreaseMarketBucketPriceCrystal,
                             isMetal ? DecreaseMarketBucketPriceMetal : DecreaseMarketBucketPriceCrystal);
}

void MarketScreenInfoCard::BuildMarketBucketQuantityButtonInfoCard(InfoCardLayout& layout) const
{
    AddInfoCardTitle(GetInfoCardText(u"IDSMarketScreenInfoCardBucketQuantityButtonTitle"), layout, titleIcon);
    // The total comes from the market and not from the local player, so it is shown even when that
    // player has no offer.
    AddMarketCombinedBucketQuantityRow(layout);
    // AddMarketBucketTotalPriceRow makes the same test itself, but the gap has to depend on it
    // too, or a card without an offer would get a gap with no row to follow.
    if (FindLocalBucket(GetLocalPlayer(layout), resource))
    {
        layout.AddCategoryGap();
        AddMarketBucketTotalPriceRow(layout);
    }
    using enum UserInputID;
    const bool isMetal = resource == ResourceType::Metal;
    AddDescriptionAndActions(layout, u"IDSMarketScreenInfoCardBucketQuantityButtonDesc",
                             isMetal ? IncreaseMarketBucketAmountMetal : IncreaseMarketBucketAmountCrystal,
                             isMetal ? DecreaseMarketBucketAmountMetal : DecreaseMarketBucketAmountCrystal);
}

void MarketScreenInfoCard::AddMarketBucketTotalPriceRow(InfoCardLayout& layout) const
{
    const PlayerMarketBucket::ResourceBucket* bucket = FindLocalBucket(GetLocalPlayer(layout), resource);
    if (!bucket)
        return;
    // The unit price that the offer's setting stands for, times the whole amount offered and not
    // the press step: 3 credits a unit for 200 units shows 600.
    const float unit = galaxy.GetMarket().InterpolatePrice(resource, bucket->pricePerc);
    AddInfoCardStringRow(
        u"IDSMarketScreenInfoCardBucketTotalPriceStatus",
        MakeCreditsItem(layout, float(double(unit) * bucket->amount), GetInfoCardPositiveColor(layout)), layout);
}

void MarketScreenInfoCard::AddMarketBucketIsLowestPriceRow(InfoCardLayout& layout) const
{
    const Market& market = galaxy.GetMarket();
    const Entity* lowest = market.FindPlayerWithBestBucketPrice(*market.FindState(resource));
    const Entity* local = layout.environment.GetLocalPlayer();
    // The test for a local player matters when there is none: should the market find no best offer
    // either, two null pointers would compare equal and the card would claim the lowest price.
    const bool isLowest = local && lowest == local;
    // The row's value is a phrase from the string tables, not a number, so it is made from an
    // identifier, with the colour matching the answer.
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardBucketIsLowestPriceStatus",
                         isLowest ? MakeInfoCardStringIdItem(u"IDSMarketScreenInfoCardBucketIsLowestPriceTrue",
                                                             GetInfoCardPositiveColor(layout))
                                  : MakeInfoCardStringIdItem(u"IDSMarketScreenInfoCardBucketIsLowestPriceFalse",
                                                             GetInfoCardNegativeColor(layout)),
                         layout);
}

void MarketScreenInfoCard::AddMarketCombinedBucketQuantityRow(InfoCardLayout& layout) const
{
    const float quantity = galaxy.GetMarket().GetTotalBucketAmount(resource);
    const HUDColor& colors = HUDColor::Get();
    // Chosen from the quantity before it is formatted, so 0.3 still gets the highlight colour; an
    // empty market shows its zero in the sub-value colour.
    const Color colour =
        quantity > 0.0f ? colors.GetHighlightColor(layout.alpha) : colors.GetSubValueColor(layout.alpha);
    AddInfoCardStringRow(u"IDSMarketScreenInfoCardCombinedBucketQuantity",
                         MakeInfoCardTextItem(FormatNumber(NumberStyle::Nearest, quantity), colour), layout);
}

} // namespace Velk

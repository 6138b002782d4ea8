#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/StringView.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class Brush;
class Galaxy;
class IPlayer;
struct ButtonPressAmount;
struct InfoCardLayout;

/// Which of the market's controls a card explains.
enum class MarketScreenInfoCardKind
{
    None = -1,
    Price,
    BuyButton,
    SellButton,
    BucketPriceButton,
    BucketQuantityButton,
};

/// The cards of the market's price displays and buttons, on the NPC screen's market page and in the quick market
/// window. A hover stores what its card is about and hands the card to the detailed card window, which builds it
/// twice a frame; every price, bucket and step is read anew at each build, so the card follows the market and the
/// modifier key while the cursor rests.
class MarketScreenInfoCard final : public DetailedInfoCardContextCallback
{
public:
    /// The galaxy is borrowed.
    explicit MarketScreenInfoCard(const Galaxy& galaxy) : galaxy(galaxy) { Init(ResourceType::Invalid, false); }

    /// Forgets what was hovered.
    void Init(ResourceType newResource, bool newIsFullScreen);

    // Each records what is hovered and shows the card. The title icon is the hovered button's, borrowed.

    void ShowPriceCard(ResourceType newResource, bool newIsFullScreen, const Color& buyColor, const Color& sellColor);
    void ShowBuyButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon,
                           const ButtonPressAmount& amount);
    void ShowSellButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon,
                            const ButtonPressAmount& amount);
    void ShowBucketPriceButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon);
    void ShowBucketQuantityButtonCard(ResourceType newResource, bool newIsFullScreen, const Brush* icon);

    /// Nothing while nothing is hovered.
    void BuildInfoCard(InfoCardLayout& layout) override;
    bool IsFullScreenContext() const override { return isFullScreen; }

    MarketScreenInfoCardKind GetKind() const { return kind; }
    ResourceType GetResource() const { return resource; }

private:
    void Show(MarketScreenInfoCardKind newKind);

    void BuildMarketPriceInfoCard(InfoCardLayout& layout) const;
    void BuildMarketBuyButtonInfoCard(InfoCardLayout& layout) const;
    void BuildMarketSellButtonInfoCard(InfoCardLayout& layout) const;
    void BuildMarketBucketPriceButtonInfoCard(InfoCardLayout& layout) const;
    void BuildMarketBucketQuantityButtonInfoCard(InfoCardLayout& layout) const;

    void AddMarketBucketTotalPriceRow(InfoCardLayout& layout) const;
    void AddMarketBucketIsLowestPriceRow(InfoCardLayout& layout) const;
    void AddMarketCombinedBucketQuantityRow(InfoCardLayout& layout) const;
    StringView GetMarketResourceName() const;

    /// The step of one press: the large one while the modifier key is held.
    float GetPressAmount() const;

    /// Null without a local player or outside metal and crystal.
    const IPlayer* GetLocalPlayer(const InfoCardLayout& layout) const;

    const Galaxy& galaxy;
    bool isFullScreen = false;
    MarketScreenInfoCardKind kind = MarketScreenInfoCardKind::None;
    ResourceType resource = ResourceType::Invalid;
    const Brush* titleIcon = nullptr;
    Color buyPriceColor;
    Color sellPriceColor;
    float smallAmount = 0.0f;
    float largeAmount = 0.0f;
};

} // namespace Velk

#pragma once

#include "game/infocards/InfoCardSubject.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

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
/// twice a frame, so the prices follow the market while the cursor rests.
class MarketScreenInfoCard final : public DetailedInfoCardContextCallback
{
public:
    MarketScreenInfoCard() { Init(ResourceType::Invalid, false); }

    /// Forgets what was hovered.
    void Init(ResourceType newResource, bool newIsFullScreen);

    /// Nothing while nothing is hovered.
    void BuildInfoCard(InfoCardLayout& layout) override;
    bool IsFullScreenContext() const override { return isFullScreen; }

    MarketScreenInfoCardKind GetKind() const { return kind; }
    ResourceType GetResource() const { return resource; }

private:
    bool isFullScreen = false;
    MarketScreenInfoCardKind kind = MarketScreenInfoCardKind::None;
    ResourceType resource = ResourceType::Invalid;
};

} // namespace Velk

#include "game/infocards/MarketScreenInfoCard.h"

namespace Velk
{

void MarketScreenInfoCard::Init(ResourceType newResource, bool newIsFullScreen)
{
    kind = MarketScreenInfoCardKind::None;
    resource = newResource;
    isFullScreen = newIsFullScreen;
}

void MarketScreenInfoCard::BuildInfoCard(InfoCardLayout& /*layout*/)
{
    // No control of the market is hovered until a Show names one.
}

} // namespace Velk

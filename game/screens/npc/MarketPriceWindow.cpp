#include "game/screens/npc/MarketPriceWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/MarketScreenInfoCard.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

void MarketPriceWindow::SharedDef::Describe(Fields& fields)
{
    fields("buyPriceArea", buyPriceArea);
    fields("sellPriceArea", sellPriceArea);
    fields("fontId", fontId);
}

void MarketPriceWindow::SpecificDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("backdropArea", backdropArea);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
}

MarketPriceWindow::MarketPriceWindow(const Galaxy& galaxy, const SharedDef& shared, StringView name,
                                     const SpecificDef& specific, ResourceType resource)
    : Window(name), galaxy(galaxy), shared(shared), specific(specific), resource(resource)
{}

void MarketPriceWindow::Render(Point /*cursor*/)
{
    const Market::ResourceState& state = *galaxy.GetMarket().FindState(resource);
    const HUDColor& colors = HUDColor::Get();
    const Rectangle backdrop = ToScreen(specific.backdropArea);
    const Rectangle buy = ToScreen(shared.buyPriceArea);
    const Rectangle sell = ToScreen(shared.sellPriceArea);
    RenderStretchedBrush(specific.backdrop.GetBrush(), backdrop);
    AddTextPaintItem(FormatNumber(NumberStyle::TwoDecimals, state.GetBuyPrice(galaxy, -1).value), buy,
                     colors.GetMarketBuyPriceColor(GetAlpha()), shared.fontId, Font::GetCenteredTextFormat());
    AddTextPaintItem(FormatNumber(NumberStyle::TwoDecimals, state.GetSellPrice()), sell,
                     colors.GetMarketSellPriceColor(GetAlpha()), shared.fontId, Font::GetCenteredTextFormat());
    RenderStretchedBrush(specific.overlay.GetBrush(), backdrop);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::White);
    painter.OutlineArea(backdrop, NamedColor::YellowGreen);
    painter.OutlineArea(buy, NamedColor::Red);
    painter.OutlineArea(sell, NamedColor::Green);
}

bool MarketPriceWindow::OnCursorQuery(Point /*point*/)
{
    const HUD* hud = HUD::Find();
    if (MarketScreenInfoCard* card = hud ? hud->GetWindow<MarketScreenInfoCard>() : nullptr)
    {
        const HUDColor& colors = HUDColor::Get();
        card->ShowPriceCard(resource, true, colors.GetMarketBuyPriceColor(1.0f), colors.GetMarketSellPriceColor(1.0f));
    }
    return true;
}

} // namespace Velk

#include "game/screens/npc/MarketGraphWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/screens/npc/MarketGraphLineCoordGenerator.h"

#include <initializer_list>
#include <utility>

namespace Velk
{

void MarketGraphWindow::Def::Describe(Fields& fields)
{
    fields("area", area);
    fields("graphArea", graphArea);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
    fields("metalLineColor", metalLineColor);
    fields("crystalLineColor", crystalLineColor);
}

MarketGraphWindow::MarketGraphWindow(const Galaxy& galaxy, const Def& def)
    : Window(u"MarketGraphWindow"), galaxy(galaxy), def(def)
{}

void MarketGraphWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush(def.backdrop.GetBrush(), GetArea());
    RenderLines();
    RenderStretchedBrush(def.overlay.GetBrush(), GetArea());
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::Green);
    painter.OutlineArea(ToScreen(def.graphArea), NamedColor::Yellow);
}

void MarketGraphWindow::RenderLines() const
{
    const Rectangle area = ToScreen(def.graphArea);
    WindowPainter& painter = WindowPainter::Get();
    for (const auto& [resource, colour] :
         {std::pair(ResourceType::Metal, def.metalLineColor), std::pair(ResourceType::Crystal, def.crystalLineColor)})
    {
        const MarketGraphLineCoordGenerator generator(galaxy.GetMarketStats(), resource);
        const Prim2D::LineCoords points = Prim2D::BuildLineCoords(generator, area);
        painter.AddLineItem(points, GetAlphaColor(colour));
    }
}

} // namespace Velk

#include "game/screens/npc/MarketContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void MarketContentWindow::Def::Describe(Fields& fields)
{
    fields("metalPictureArea", metalPictureArea);
    fields("crystalPictureArea", crystalPictureArea);
    fields("titleArea", titleArea);
    fields("titleTextArea", titleTextArea);
    fields("metalPictureBrush", metalPictureBrush);
    fields("crystalPictureBrush", crystalPictureBrush);
    fields("titleBackdrop", titleBackdrop);
    fields("titleOverlay", titleOverlay);
    fields("titleFont", titleFont);
    fields("titleString", titleString);
    fields("sharedResourceWindowDef", sharedResourceWindowDef);
    fields("metalWindowDef", metalWindowDef);
    fields("crystalWindowDef", crystalWindowDef);
    fields("graphWindowDef", graphWindowDef);
    fields("sharedPriceWindowDef", sharedPriceWindowDef);
    fields("metalPriceWindowDef", metalPriceWindowDef);
    fields("crystalPriceWindowDef", crystalPriceWindowDef);
    fields("bucketDescArea", bucketDescArea);
    fields("bucketDescText", bucketDescText);
    fields("bucketDescFont", bucketDescFont);
}

MarketContentWindow::MarketContentWindow(const Galaxy& galaxy)
    : FixedIconAndTextTabContentWindow(u"MarketContentWindow"),
      metalWindow(galaxy, def.sharedResourceWindowDef, u"metalWindow", def.metalWindowDef, ResourceType::Metal),
      crystalWindow(galaxy, def.sharedResourceWindowDef, u"crystalWindow", def.crystalWindowDef, ResourceType::Crystal),
      graphWindow(galaxy, def.graphWindowDef), metalPriceWindow(galaxy, def.sharedPriceWindowDef, u"metalPriceWindow",
                                                                def.metalPriceWindowDef, ResourceType::Metal),
      crystalPriceWindow(galaxy, def.sharedPriceWindowDef, u"crystalPriceWindow", def.crystalPriceWindowDef,
                         ResourceType::Crystal)
{
    AddChildren(metalWindow, crystalWindow, graphWindow, metalPriceWindow, crystalPriceWindow);
}

MarketContentWindow::~MarketContentWindow()
{
    RemoveAllChildren();
}

void MarketContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    def.Describe(fields);
}

MarketResourceWindow& MarketContentWindow::GetResourceWindow(ResourceType resource)
{
    return resource == ResourceType::Crystal ? crystalWindow : metalWindow;
}

void MarketContentWindow::Render(Point /*cursor*/)
{
    const Rectangle metalPicture = ToScreen(def.metalPictureArea);
    const Rectangle crystalPicture = ToScreen(def.crystalPictureArea);
    const Rectangle title = ToScreen(def.titleArea);
    const Rectangle titleText = ToScreen(def.titleTextArea);
    RenderStretchedBrush(def.metalPictureBrush.GetBrush(), metalPicture);
    RenderStretchedBrush(def.crystalPictureBrush.GetBrush(), crystalPicture);
    RenderStretchedBrush(def.titleBackdrop.GetBrush(), title);
    RenderTextWithShadow(def.titleString.GetText(), titleText, def.titleFont, HorizontalAlignment::Center);
    RenderStretchedBrush(def.titleOverlay.GetBrush(), title);
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(metalPicture, NamedColor::White);
    painter.OutlineArea(crystalPicture, NamedColor::White);
    painter.OutlineArea(title, NamedColor::YellowGreen);
    painter.OutlineArea(titleText, NamedColor::Blue);
}

void MarketContentWindow::RenderAfterChildren(Point /*cursor*/)
{
    const Rectangle area = ToScreen(def.bucketDescArea);
    constexpr TextFormat format = {.horizontal = HorizontalAlignment::Left, .wordWrap = true, .noShadow = true};
    AddTextPaintItem(def.bucketDescText.GetText(), area, GetAlphaColor(), def.bucketDescFont, format);
    WindowPainter::Get().OutlineArea(area, NamedColor::YellowGreen);
}

} // namespace Velk

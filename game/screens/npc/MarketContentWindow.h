#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/npc/MarketGraphWindow.h"
#include "game/screens/npc/MarketPriceWindow.h"
#include "game/screens/npc/MarketResourceWindow.h"

namespace Velk
{

class Galaxy;

/// The market's tab of the NPC screen, where the local player trades metal and crystal with the galaxy's market: for
/// each resource a picture, the market's prices and the trading controls, and a graph of both price levels over the
/// recent past. Everything is drawn from the market and the local player in each frame; the tab keeps no copies.
class MarketContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Areas relative to the tab page.
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle metalPictureArea;
        Rectangle crystalPictureArea;
        Rectangle titleArea;
        Rectangle titleTextArea;
        BrushRef metalPictureBrush;
        BrushRef crystalPictureBrush;
        BrushRef titleBackdrop;
        BrushRef titleOverlay;
        FontId titleFont = FontId::Invalid;
        StringId titleString;
        MarketResourceWindow::SharedDef sharedResourceWindowDef;
        MarketResourceWindow::SpecificDef metalWindowDef;
        MarketResourceWindow::SpecificDef crystalWindowDef;
        MarketGraphWindow::Def graphWindowDef;
        MarketPriceWindow::SharedDef sharedPriceWindowDef;
        MarketPriceWindow::SpecificDef metalPriceWindowDef;
        MarketPriceWindow::SpecificDef crystalPriceWindowDef;
        Rectangle bucketDescArea;
        StringId bucketDescText;
        FontId bucketDescFont = FontId::Invalid;
    };

    /// The galaxy is borrowed.
    explicit MarketContentWindow(const Galaxy& galaxy);
    ~MarketContentWindow() override;

    /// The tab's button and then the fields of its definition, at the same level.
    void Describe(Fields& fields) override;

    const Def& GetDef() const { return def; }
    MarketResourceWindow& GetResourceWindow(ResourceType resource);
    MarketGraphWindow& GetGraphWindow() { return graphWindow; }

private:
    void Render(Point cursor) override;
    void RenderAfterChildren(Point cursor) override;

    Def def;
    MarketResourceWindow metalWindow;
    MarketResourceWindow crystalWindow;
    MarketGraphWindow graphWindow;
    MarketPriceWindow metalPriceWindow;
    MarketPriceWindow crystalPriceWindow;
};

} // namespace Velk

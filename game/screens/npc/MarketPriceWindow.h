#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class Galaxy;

/// The market's own buy and sell price of one resource, with two decimals; no player's research changes them here.
class MarketPriceWindow final : public Window
{
public:
    /// Areas relative to the price window.
    struct SharedDef
    {
        void Describe(Fields& fields);

        Rectangle buyPriceArea;
        Rectangle sellPriceArea;
        FontId fontId = FontId::Invalid;
    };

    struct SpecificDef
    {
        void Describe(Fields& fields);

        Rectangle area;         ///< Relative to the market tab.
        Rectangle backdropArea; ///< Relative to the price window.
        BrushRef backdrop;
        BrushRef overlay;
    };

    /// The galaxy and the definitions are borrowed.
    MarketPriceWindow(const Galaxy& galaxy, const SharedDef& shared, StringView name, const SpecificDef& specific,
                      ResourceType resource);

    void UpdateLayout() override { PlaceInParent(specific.area); }

private:
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;

    const Galaxy& galaxy;
    const SharedDef& shared;
    const SpecificDef& specific;
    ResourceType resource;
};

} // namespace Velk

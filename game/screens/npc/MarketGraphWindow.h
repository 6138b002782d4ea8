#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class Galaxy;

/// How the price levels of metal and crystal moved over the last 250 seconds of game time, one line each.
class MarketGraphWindow final : public Window
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area;      ///< Relative to the market tab.
        Rectangle graphArea; ///< Relative to the graph window.
        BrushRef backdrop;
        BrushRef overlay;
        Color metalLineColor;
        Color crystalLineColor;
    };

    /// The galaxy and the definition are borrowed.
    MarketGraphWindow(const Galaxy& galaxy, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }

private:
    void Render(Point cursor) override;
    void RenderLines() const;

    const Galaxy& galaxy;
    const Def& def;
};

} // namespace Velk

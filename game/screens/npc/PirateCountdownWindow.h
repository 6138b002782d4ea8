#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class Galaxy;

/// The time to the pirates' next raid, with a bar that fills as it nears and a warning once it is announced.
class PirateCountdownWindow final : public Window
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the tab page; the others relative to the window.
        Rectangle timeArea;
        Rectangle barArea;
        Rectangle warningIndicatorArea;
        FontId timeFont = FontId::Invalid;
        BrushRef backdrop;
        BrushRef overlay;
        BrushRef endPiece;
        Color barColor0;
        Color barColor1;
        Color barColor2;
    };

    PirateCountdownWindow(const Galaxy& galaxy, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }

    /// From 0 as the countdown starts to 1 at its end; 1 while there is no countdown.
    static float GetRaidProgress(const Galaxy& galaxy);

    /// From the first colour at 0 through the second at 0.5 to the third at 1.
    static Color GetBarColor(const Def& def, float progress);

private:
    void Render(Point cursor) override;
    void RenderBar(float progress) const;

    const Galaxy& galaxy;
    const Def& def;
};

} // namespace Velk

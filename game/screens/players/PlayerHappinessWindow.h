#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

class PlayerTabContentWindow;

/// On every page: for a computer player, how happy it is with the local player, as a percentage and a bar; for a
/// human, only its backdrop.
class PlayerHappinessWindow final : public Window
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page; the others relative to the window.
        Rectangle textArea;
        Rectangle barArea;
        Point barIndicatorSize; ///< Width and height.
        FontId textFontId = FontId::Invalid;
        BrushRef backdropForAIPlayer;
        BrushRef backdropForHumanPlayer;
        BrushRef overlay;
        BrushRef barIndicator;
    };

    PlayerHappinessWindow(PlayerTabContentWindow& page, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }

    /// Where the indicator stands for the happiness; a happiness outside 0 to 1 is not clamped.
    Rectangle GetIndicatorArea(float happiness) const;

private:
    bool OnCursorQuery(Point point) override;
    void Render(Point cursor) override;

    PlayerTabContentWindow& page;
    const Def& def;
};

} // namespace Velk

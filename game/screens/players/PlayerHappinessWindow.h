#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/screens/players/PlayerPageWindow.h"

namespace Velk
{

class PlayerTabContentWindow;

/// On every page: for a computer player, how happy it is with the local player, as a percentage and a bar; for a
/// human, only its backdrop.
class PlayerHappinessWindow final : public PlayerPageWindow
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

    /// Where the indicator stands for the happiness; a happiness outside 0 to 1 is not clamped.
    Rectangle GetIndicatorArea(float happiness) const;

private:
    bool OnCursorQuery(Point point) override;
    void Render(Point cursor) override;

    const Def& def;
};

} // namespace Velk

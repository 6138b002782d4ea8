#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"
#include "game/screens/players/PlayerPageWindow.h"

namespace Velk
{

class PlayerTabContentWindow;

/// On another player's page: the button that breaks every alliance with that player, which a mutual cease fire or
/// peace treaty allows, and the time left of the peace that a broken treaty keeps. Presses beside the button pass
/// through.
class PlayerGoToWarWindow final : public PlayerPageWindow
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page; the others relative to the window.
        ScreenButtonInternals buttonInternals;
        BrushRef buttonIcon;
        StringId buttonTextId;
        Rectangle cooldownTimeBackdropArea;
        Rectangle cooldownTimeArea;
        BrushRef cooldownTimeFrame;
        BrushRef cooldownTimeUnderlay;
        BrushRef cooldownTimeOverlay;
        FontId cooldownTimeFontId = FontId::Invalid;
    };

    class GoToWarButton final : public ScreenButton
    {
    public:
        GoToWarButton(PlayerTabContentWindow& page, const Def& def);

        WindowText GetText() const override { return def.buttonTextId.GetText(); }
        const Brush* GetIconBrush() const override { return def.buttonIcon.GetBrush(); }

    private:
        bool OnCursorQuery(Point point) override;
        bool CanGoToWar() const;
        void SendWar();

        PlayerTabContentWindow& page;
        const Def& def;
    };

    PlayerGoToWarWindow(PlayerTabContentWindow& page, const Def& def);

    GoToWarButton& GetButton() { return button; }

private:
    void Render(Point cursor) override;

    const Def& def;
    GoToWarButton button;
};

} // namespace Velk

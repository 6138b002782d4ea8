#pragma once

#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"

namespace Velk
{

class Galaxy;
class NPCScreen;

/// The pirate part of the quick market window, while pirates raid: the player they are after with the whole bounty on
/// that player, a bar that fills toward the next raid, and a button that raises the local player's bounty on the enemy
/// with the highest bounty.
class QuickPirateWindow final : public ScreenWindow
{
public:
    static constexpr int noPlayer = -1;

    class IncreaseBountyOnHighestEnemyButton final : public ScreenButton
    {
    public:
        explicit IncreaseBountyOnHighestEnemyButton(QuickPirateWindow& owner);

        /// The look, then "icon", which is kept but not drawn.
        void Describe(Fields& fields) override;

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override;
        Color GetIconColor() const override;

        /// The enemy that the last frame found; noPlayer for none.
        int GetTargetPlayer() const { return targetPlayer; }

    private:
        void Render(Point cursor) override;
        bool OnCursorQuery(Point point) override;
        bool CanRaise() const;
        void Press();

        QuickPirateWindow& owner;
        int targetPlayer = noPlayer;
        BrushRef icon;
    };

    /// The galaxy and the screen are borrowed; the screen's countdown gives the bar its colours.
    QuickPirateWindow(const Galaxy& galaxy, const NPCScreen* npcScreen);
    ~QuickPirateWindow() override;

    void Describe(Fields& fields) override;

    /// The bar's share, from 0 as the countdown starts to 1 at its end; 1 while there is no countdown.
    float GetTimeBarFraction() const;

    IncreaseBountyOnHighestEnemyButton& GetButton() { return increaseBountyOnHighestEnemyButton; }

private:
    void Render(Point cursor) override;
    void RenderTarget(int targetIndex) const;
    void RenderTimeBar() const;

    const Galaxy& galaxy;
    const NPCScreen* npcScreen;
    Rectangle wantedPictureArea; ///< Relative to the window, as the other areas.
    Rectangle wantedNameArea;    ///< Read and kept; nothing is drawn there.
    Rectangle wantedAmountIconArea;
    Rectangle wantedAmountTextArea;
    Rectangle timeBarArea;
    FontId wantedAmountTextFont = FontId::Invalid;
    IncreaseBountyOnHighestEnemyButton increaseBountyOnHighestEnemyButton{*this};
};

} // namespace Velk

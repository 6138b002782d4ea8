#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class Galaxy;
class NPCScreen;
struct ButtonPressAmount;

/// One resource of the quick market window: a buy and a sell button, each labelled with the credits that one press
/// costs or earns at the market's price now. The steps are the NPC screen's market page's, which the user actions of
/// the presses send.
class QuickMarketResourceWindow final : public ScreenWindow
{
public:
    /// A buy or a sell button; the two differ in their price, colour, action and card.
    class TradeButton final : public ScreenButton
    {
    public:
        TradeButton(QuickMarketResourceWindow& owner, bool isBuy);

        /// The look, then "icon".
        void Describe(Fields& fields) override;

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override { return icon.GetBrush(); }
        Color GetTextColor() const override;

        /// The step of a press now, by the modifier key.
        float GetStep() const;

        /// What a press would cost or earn.
        float GetPressValue() const;

    private:
        bool OnCursorQuery(Point point) override;
        void Press();
        const ButtonPressAmount& GetPressAmount() const;

        QuickMarketResourceWindow& owner;
        bool isBuy;
        BrushRef icon;
    };

    /// The galaxy and the screen are borrowed; without the screen the steps are 0.
    QuickMarketResourceWindow(const Galaxy& galaxy, const NPCScreen* npcScreen, ResourceType resource);
    ~QuickMarketResourceWindow() override;

    /// "area", then "buyButton" and "sellButton".
    void Describe(Fields& fields) override;

    /// While the local player still plays; never without one.
    bool AreButtonsEnabled() const;

    ResourceType GetResource() const { return resource; }
    TradeButton& GetBuyButton() { return buyButton; }
    TradeButton& GetSellButton() { return sellButton; }

private:
    void Render(Point cursor) override;

    const Galaxy& galaxy;
    const NPCScreen* npcScreen;
    ResourceType resource;
    TradeButton buyButton{*this, true};
    TradeButton sellButton{*this, false};
};

} // namespace Velk

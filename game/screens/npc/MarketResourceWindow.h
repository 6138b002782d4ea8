#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Galaxy;
class IPlayer;

/// One resource of the market tab: what buying a step would cost and selling a step would earn, and the buttons that
/// buy, sell and set the local player's offer. Each button performs the user action that its key would, which sends
/// the command with the same step as the button shows; the window itself changes nothing, and draws everything from
/// the market, the local player and the modifier key in each frame.
class MarketResourceWindow final : public Window
{
public:
    /// The same for both resources. The user interface's market actions read their steps from this same record.
    struct SharedDef
    {
        void Describe(Fields& fields);

        ButtonPressAmount bucketQuantityButtonPressAmount;
        ButtonPressAmount bucketPriceButtonPressAmount;
        ButtonPressAmount buyButtonPressAmount;
        ButtonPressAmount sellButtonPressAmount;
        ScreenButtonInternals bucketQuantityButtonInternals;
        ScreenButtonInternals bucketPriceButtonInternals;
        ScreenButtonInternals sellButtonInternals;
        ScreenButtonInternals buyButtonInternals;
        FontId priceFont = FontId::Invalid;
    };

    struct SpecificDef
    {
        void Describe(Fields& fields);

        Rectangle area;         ///< Relative to the market tab.
        Rectangle backdropArea; ///< Relative to the window, as the price areas.
        BrushRef backdropBrush;
        BrushRef buyButtonIcon;
        BrushRef sellButtonIcon;
        BrushRef bucketQuantityButtonIcon;
        BrushRef bucketPriceButtonIcon;
        BrushRef bucketPriceButtonIconWhenLowest; ///< While the local player's offer is the cheapest.
        BrushRef priceBackdrop;
        BrushRef priceOverlay;
        Rectangle buyPriceArea;
        Rectangle sellPriceArea;
        StringId buyButtonFormat;            ///< A format of one whole number: the step.
        StringId sellButtonFormat;           ///< The same.
        StringId bucketQuantityButtonFormat; ///< A format of one text: the units on offer.
        StringId bucketPriceButtonFormat;    ///< A format of one text: the asking price.
    };

    /// What each of the four buttons is.
    enum class ButtonKind
    {
        BucketQuantity,
        BucketPrice,
        Sell,
        Buy
    };

    class MarketButton final : public ScreenButton
    {
    public:
        MarketButton(MarketResourceWindow& owner, ButtonKind kind);

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override;
        Color GetTextColor() const override;

        /// The user action of a press: a right click lowers the offer's amount or price, and sells or buys alike.
        UserInputID GetAction(PressKind press) const;

    private:
        bool OnCursorQuery(Point point) override;
        void Press(PressKind press);

        MarketResourceWindow& owner;
        ButtonKind kind;
    };

    /// The definitions and the galaxy are borrowed. `resource` is metal or crystal.
    MarketResourceWindow(const Galaxy& galaxy, const SharedDef& shared, StringView name, const SpecificDef& specific,
                         ResourceType resource);
    ~MarketResourceWindow() override;

    void UpdateLayout() override { PlaceInParent(specific.area); }

    /// The steps of a press, by the modifier key.
    float GetBuyStep() const;
    float GetSellStep() const;

    /// What the two boxes show: a buy step at the local player's price, and a sell step.
    float GetBuyBoxValue() const;
    float GetSellBoxValue() const;

    /// Null while the game has no local player.
    const IPlayer* GetLocalPlayer() const;

    /// While the local player still plays; never without one.
    bool IsButtonEnabled() const;

    ResourceType GetResource() const { return resource; }
    MarketButton& GetButton(ButtonKind kind);

private:
    void Render(Point cursor) override;
    void DrawPrice(float value, const Rectangle& area, const Color& colour) const;

    const Galaxy& galaxy;
    const SharedDef& shared;
    const SpecificDef& specific;
    ResourceType resource;
    MarketButton bucketQuantityButton{*this, ButtonKind::BucketQuantity};
    MarketButton bucketPriceButton{*this, ButtonKind::BucketPrice};
    MarketButton sellButton{*this, ButtonKind::Sell};
    MarketButton buyButton{*this, ButtonKind::Buy};
};

} // namespace Velk

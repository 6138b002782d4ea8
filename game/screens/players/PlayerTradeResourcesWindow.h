#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class PlayerTabContentWindow;

/// Gives the page's player a step of one resource of the local player's, by a command that the command system limits
/// to what the local player holds as it is sent.
class PlayerTradeResourceButton final : public ScreenButton
{
public:
    struct SharedDef
    {
        void Describe(Fields& fields);

        ButtonPressAmount buttonPressAmount;
    };

    struct SpecificDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals internals; ///< At the record's own level.
        BrushRef icon;
        StringId textFormat; ///< A format of one whole number: the step.
    };

    PlayerTradeResourceButton(StringView name, PlayerTabContentWindow& page, const SharedDef& shared,
                              const SpecificDef& specific, ResourceType resource);

    /// The label shows it truncated; the command carries it whole.
    float GetStep() const;

    WindowText GetText() const override;
    const Brush* GetIconBrush() const override { return specific.icon.GetBrush(); }

private:
    bool OnCursorQuery(Point point) override;
    bool CanTrade() const;
    void SendTrade();

    PlayerTabContentWindow& page;
    const SharedDef& shared;
    const SpecificDef& specific;
    ResourceType resource;
};

/// On another player's page: the backdrop of the three gift buttons.
class PlayerTradeResourcesWindow final : public Window
{
public:
    struct Def
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page.
        BrushRef backdrop;
        PlayerTradeResourceButton::SharedDef tradeResourceButtonSharedDef;
        PlayerTradeResourceButton::SpecificDef tradeCreditsButtonDef;
        PlayerTradeResourceButton::SpecificDef tradeMetalButtonDef;
        PlayerTradeResourceButton::SpecificDef tradeCrystalButtonDef;
    };

    PlayerTradeResourcesWindow(PlayerTabContentWindow& page, const Def& def);

    void UpdateLayout() override { PlaceInParent(def.area); }
    PlayerTradeResourceButton& GetButton(ResourceType resource);

private:
    void Render(Point cursor) override;

    const Def& def;
    PlayerTradeResourceButton tradeCreditsButton;
    PlayerTradeResourceButton tradeMetalButton;
    PlayerTradeResourceButton tradeCrystalButton;
};

} // namespace Velk

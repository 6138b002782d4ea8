#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"
#include "game/player/records/AllianceType.h"
#include "game/screens/players/PlayerPageWindow.h"

namespace Velk
{

class PlayerTabContentWindow;

/// One kind of alliance on another player's page: how the local player and that player stand on it, and the button
/// that offers it or withdraws the offer. Presses beside the button pass through.
class PlayerAllianceWindow final : public PlayerPageWindow
{
public:
    /// By the offer states of `PlayerSystem::GetAllianceOfferState`: mutual, offered by the local player only, offered
    /// to it only, none.
    static constexpr int offerStateCount = 4;

    struct AllianceStatusSharedDef
    {
        void Describe(Fields& fields);

        BrushRef statusIcon;
        StringId buttonText; ///< A format of one text: the kind's name.
    };

    /// The look of the five windows of a page.
    struct SharedDef
    {
        void Describe(Fields& fields);

        ScreenButtonInternals buttonInternals; ///< Its area is relative to the alliance window.
        Rectangle statusArea;                  ///< Relative to the alliance window.
        FixedArray<AllianceStatusSharedDef, offerStateCount> statuses;
    };

    struct SpecificDef
    {
        void Describe(Fields& fields);

        Rectangle area; ///< Relative to the page.
        BrushRef buttonIcon;
    };

    /// Offers the alliance, or withdraws the offer, by a command that the player model checks again as it executes.
    class ChangeAllianceButton final : public ScreenButton
    {
    public:
        ChangeAllianceButton(PlayerTabContentWindow& page, const SharedDef& shared, const SpecificDef& specific,
                             AllianceType type);

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override { return specific.buttonIcon.GetBrush(); }

    private:
        bool OnCursorQuery(Point point) override;
        bool CanChange() const;
        void SendChange();

        PlayerTabContentWindow& page;
        const SharedDef& shared;
        const SpecificDef& specific;
        AllianceType type;
    };

    PlayerAllianceWindow(StringView name, PlayerTabContentWindow& page, const SharedDef& shared,
                         const SpecificDef& specific, AllianceType type);

    AllianceType GetAllianceType() const { return type; }
    ChangeAllianceButton& GetButton() { return button; }

private:
    void Render(Point cursor) override;

    const SharedDef& shared;
    const SpecificDef& specific;
    AllianceType type;
    ChangeAllianceButton button;
};

/// The offer state of the kind between the local player and the page's player, pending commands counted.
int GetAllianceOfferState(const PlayerTabContentWindow& page, AllianceType type);

} // namespace Velk

#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

class Galaxy;

/// One player's line of the bounty window: its race icon and name, the whole bounty on it, an icon while a raid heads
/// for it, and, on the lines of the other players, the button that raises the local player's bounty on it by a step.
class PirateChangeBountyWindow final : public Window
{
public:
    static constexpr int noPlayer = -1;

    /// Areas relative to the line.
    struct Def
    {
        void Describe(Fields& fields);

        ButtonPressAmount changeBountyButtonPressAmount;
        BrushRef underAttackIconId;
        Rectangle underAttackIconArea;
        Rectangle playerIconArea;
        Rectangle playerNameArea;
        Rectangle totalBountyArea;
        BrushRef changeBountyButtonIcon;
        StringId changeBountyButtonTextFormat; ///< A format of one whole number: the step.
        ScreenButtonInternals changeBountyButtonInternals;
    };

    /// Sends the raise through the user interface, which reads its step from the same definition as it sends.
    class ChangeBountyButton final : public ScreenButton
    {
    public:
        explicit ChangeBountyButton(PirateChangeBountyWindow& line);

        WindowText GetText() const override;
        const Brush* GetIconBrush() const override { return line.GetDef().changeBountyButtonIcon.GetBrush(); }

    private:
        bool OnCursorQuery(Point point) override;
        bool CanRaise() const;
        void Raise(PressKind kind);

        PirateChangeBountyWindow& line;
    };

    /// The galaxy and the definition are borrowed.
    PirateChangeBountyWindow(const Galaxy& galaxy, const Def& def);

    const Def& GetDef() const { return def; }
    const Galaxy& GetGalaxy() const { return galaxy; }

    int GetPlayerIndex() const { return playerIndex; }
    void SetPlayerIndex(int index) { playerIndex = index; }

    ChangeBountyButton& GetButton() { return button; }

private:
    void Render(Point cursor) override;

    const Galaxy& galaxy;
    const Def& def;
    ChangeBountyButton button{*this};
    int playerIndex = noPlayer;
};

} // namespace Velk

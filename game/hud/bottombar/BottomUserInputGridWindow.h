#pragma once

#include "engine/ui/definitions/ScreenWindow.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/actions/UserInputGridDef.h"

namespace Velk
{

class Brush;
class HUDBrushes;
class PlayerSystem;
class Selection;
struct UserInputInfo;

/// The bottom bar's action grid: which action sits in which slot for the selection, the sub-selected entity and the
/// management panel, rebuilt whenever one of them changes. Each action takes the cell that its row gives it while the
/// interface offers it, in the order of the rows, and a later one takes the place of an earlier, which is reported. It
/// reads the simulation and sends its actions through the user interface, as their keys would.
class BottomUserInputGridWindow final : public ScreenWindow
{
public:
    explicit BottomUserInputGridWindow(const PlayerSystem& players);

    /// "area", then the grid's own keys.
    void Describe(Fields& fields) override;

    /// The page for the selection as it is now.
    void UpdateSlots();

    /// Empties the slots in use; their areas stay.
    void ClearSlots() { grid.ClearSlots(); }

    /// The slot that now holds the action, which the caller may give more to hold; null when the action is outside
    /// the user actions or not offered now.
    UserInputGrid::SlotInfo* SetSlot(UserInputID action, Point position, UserInputID rightClickAction,
                                     const Brush* iconBrush);

    UserInputGrid& GetGrid() { return grid; }
    const UserInputGrid& GetGrid() const { return grid; }
    Rectangle GetSlotAreaOfAction(UserInputID action) const { return grid.GetSlotAreaOfAction(action); }

private:
    void OnAreaChanged() override;
    void Render(Point cursor) override;
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;

    /// In the cell that the row gives the action, with its right click.
    UserInputGrid::SlotInfo* SetSlot(const UserInputInfo& action, const Brush* iconBrush);
    /// Places the action where its row says, with what its family's slot holds besides.
    void PlaceAction(const UserInputInfo& action, const Selection& selection, const HUDBrushes& brushes);
    void PlaceAbility(const UserInputInfo& action, Entity* subSelected, const Brush* icon);
    void PlaceAbilityUpgrade(const UserInputInfo& action, const Selection& selection, const Brush* icon);
    void SetSquadOwnerSlot(const UserInputInfo& action, SquadSlotAction kind, const Brush* icon);
    void PlaceBuild(const UserInputInfo& action, const Selection& selection, const Brush* icon);

    const PlayerSystem& players;
    UserInputGridDef gridDef;
    UserInputGrid grid{gridDef};
};

} // namespace Velk

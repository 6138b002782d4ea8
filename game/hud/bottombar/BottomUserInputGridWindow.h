#pragma once

#include "engine/ui/definitions/ScreenWindow.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/actions/UserInputGridDef.h"

namespace Velk
{

class Brush;
class EntityDefName;
class PlayerSystem;
class Selection;

/// The bottom bar's action grid: which action sits in which slot for the selection, the sub-selected entity and the
/// management panel, rebuilt whenever one of them changes. Only an action that the interface offers now takes its
/// place, and a later one takes the place of an earlier, which is reported. It reads the simulation and sends its
/// actions through the user interface, as their keys would.
class BottomUserInputGridWindow final : public ScreenWindow
{
public:
    /// Where every panel's close button sits.
    static constexpr Point closeButtonPosition = {4, 1};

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

    void SetFixedSlots(const Selection& selection);
    void SetAbilitySlots(Entity* subSelected);
    void SetSquadSlots(Entity* subSelected);
    void SetSquadOwnerSlots(Point p1, Point p2, Point p3, Point p4);
    void SetSquadOwnerSlot(Point position, UserInputID action, UserInputID rightClickAction,
                           SquadSlotAction squadActionKind, int squadTypeIndex);
    void SetAbilityUpgradeSlots(Entity& ship);
    void SetCapitalShipBuildSlots(Point position, int index);
    void SetFrigateBuildSlots(Point position, int index);
    void SetPlanetModuleSlots();
    UserInputGrid::SlotInfo* SetBuildSlot(UserInputID action, Point position, UserInputID cancelAction, Entity* planet,
                                          const EntityDefName& name);
    void SetAllyRequestSlots();

    const PlayerSystem& players;
    UserInputGridDef gridDef;
    UserInputGrid grid{gridDef};
};

/// The slot of the page's n-th entry: five to a row.
constexpr Point GetPageSlotPosition(int index)
{
    return {index % UserInputGrid::columnCount, index / UserInputGrid::columnCount};
}

} // namespace Velk

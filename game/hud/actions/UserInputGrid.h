#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Brush;
class Entity;
struct InfoCardSubject;
struct UserInputGridDef;

/// What a slot of the squadron page does with the squads of its type.
enum class SquadSlotAction
{
    None = -1, ///< A slot of another page.
    BuildOrRemove,
    LaunchAll,
    DockAll
};

/// The bottom bar's action grid: five columns and two rows of slots, each bound to a user action for a left click
/// and optionally another for a right click, as if their keys were pressed. The grid's window fills it afresh
/// whenever the selection or the interface's mode changes, offering only the actions that the interface reports as
/// available; nothing of it is saved.
class UserInputGrid
{
public:
    static constexpr int columnCount = 5;
    static constexpr int rowCount = 2;
    /// A third row is kept but never laid out, drawn or hit.
    static constexpr int storedRowCount = 3;
    static constexpr int slotCount = columnCount * storedRowCount;

    /// What a slot stands for. The entities are borrowed until the next fill of the grid.
    struct SlotInfo
    {
        /// Keeps the area, which only the layout sets.
        void Clear();
        bool IsEmpty() const;

        UserInputID leftClickAction = UserInputID::Invalid;
        UserInputID rightClickAction = UserInputID::Invalid;
        const Brush* iconBrush = nullptr;
        Entity* ability = nullptr;        ///< A capital ship's ability that the slot uses.
        Entity* upgradeAbility = nullptr; ///< The ability that the slot upgrades.
        Entity* planet = nullptr;         ///< Where a build slot builds.
        Entity* capitalShipPrototype = nullptr;
        Entity* frigatePrototype = nullptr;
        Entity* modulePrototype = nullptr;
        int squadTypeIndex = -1; ///< 0 or 1 on a squad owner's slot.
        SquadSlotAction squadActionKind = SquadSlotAction::None;
        Rectangle area;
        int upgradePathType = -1; ///< The planet upgrade path of an upgrade slot.
    };

    explicit UserInputGrid(const UserInputGridDef& def) : def(def) {}

    static Point GetSlotPosition(int index) { return {index % columnCount, index / columnCount}; }
    static bool IsInUse(Point position) { return position.x < columnCount && position.y < rowCount; }

    const UserInputGridDef& GetDef() const { return def; }
    SlotInfo& GetSlot(Point position) { return slots[position.y * columnCount + position.x]; }
    const SlotInfo& GetSlot(Point position) const { return slots[position.y * columnCount + position.x]; }
    const SlotInfo& GetSlot(int index) const { return slots[index]; }

    /// Empties the slots in use, keeping their areas.
    void ClearSlots();

    /// The placement of an action over a slot that holds one already is reported, and goes on.
    void WarnIfSlotInUse(Point position, UserInputID action) const;

    /// The position of the slot that holds the action on either click, the last by columns; `position` stays as it
    /// is when no slot does.
    void FindSlotPosition(UserInputID action, Point& position) const;

    /// The area of the slot that FindSlotPosition finds; empty for none.
    Rectangle GetSlotAreaOfAction(UserInputID action) const;

    /// Lays the slots out from the grid window's top-left corner.
    void LayoutSlots(Point origin);

    /// A left click performs the slot's left action, a right click its right one; a click exactly on a border is on
    /// no slot.
    void OnCursorUp(Point cursor, CursorButton button) const;

    /// The slot in use under the cursor; null for none.
    const SlotInfo* FindSlotAt(Point cursor) const;

    /// The card of what the slot stands for, carrying its two actions: an ability, a ship or module to build, a squad
    /// type, the next level of an ability, an asteroid's extractor, or else the action itself. False for no card.
    static bool BuildSlotInfoCardSubject(InfoCardSubject& subject, const SlotInfo& slot);

private:
    const UserInputGridDef& def;
    FixedArray<SlotInfo, slotCount> slots;
};

} // namespace Velk

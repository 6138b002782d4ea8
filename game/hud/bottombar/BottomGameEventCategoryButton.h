#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "game/rules/records/GameEventCategory.h"

namespace Velk
{

struct GameEvent;
class GameEventSystem;
class PlayerSystem;

/// One of the bottom bar's four buttons of a game-event list: it shows the newest or the chosen event of its category
/// as the picture of the player whom it concerns under the icon of its type, fading back to the category's underlay;
/// a click walks through the list and selects what the event is about.
class BottomGameEventCategoryButton final : public ScreenWindow
{
public:
    /// What the four buttons share, read by the bar.
    struct Def : Record
    {
        /// "categoryUnderlayBrush-<category>" for each category in order, then "achievementIconArea".
        void Describe(Fields& fields) override;

        EnumArray<GameEventCategory, BrushRef> categoryUnderlayBrushes;
        Rectangle achievementIconArea;
    };

    /// The definition is the bar's; the events and the players are borrowed for the button's life.
    BottomGameEventCategoryButton(const Def& def, GameEventSystem& events, const PlayerSystem& players,
                                  GameEventCategory category);

    GameEventCategory GetCategory() const { return category; }

    /// The event a click would start from: the chosen event of the category, else its newest; null for an empty list.
    const GameEvent* GetCategoryEvent() const;

    /// The cursor lies inside the area, not on its border.
    bool ContainsStrictly(Point point) const;

private:
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;
    bool OnCursorUp(Point point, CursorButton button) override;

    const Def& def;
    GameEventSystem& events;
    const PlayerSystem& players;
    GameEventCategory category;
};

} // namespace Velk

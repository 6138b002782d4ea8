#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/rules/events/GameEventCullList.h"
#include "game/rules/events/GameEventDef.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

/// How each type of game event is shown, from "GameEventData.gameeventdata". Until that is loaded, none is listed.
class GameEventData : public GlobalSystem<GameEventData>, public Record
{
public:
    void Describe(Fields& fields) override;

    /// The brushes must be loaded first. Without a file nothing changes.
    void Load();

    /// Invalid has the definition of an event that is never listed.
    const GameEventDef& GetDef(GameEventType type) const { return IsValid(type) ? defs[type] : invalidDef; }

    // Game seconds.
    float resetSelectedGameEventTime = 0.0f; ///< For which a clicked event stays selected.
    float showNewGameEventTime = 0.0f;       ///< For which a new event shows on its category's button.
    float fadeGameEventTime = 0.0f;          ///< Of fading, at the end of either.
    float removeExpiredGameEventTime = 0.0f; ///< After which an event leaves its list.

    FixedVector<GameEventCullList, 10> cullLists;

private:
    void WarnOfMissingButtonBrushes() const;

    EnumArray<GameEventType, GameEventDef> defs;
    GameEventDef invalidDef;
};

} // namespace Velk

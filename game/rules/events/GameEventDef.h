#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

/// Where the events of one type are listed, and when one is worth the player's attention.
struct GameEventDef : Record
{
    void Describe(Fields& fields) override;

    GameEventCategory categoryId = GameEventCategory::Invalid;
    BrushRef hudButtonBrush;
    float entityThrottleTime = 0.0f;      ///< The least game seconds between two such events at one orbit body.
    float globalSoundThrottleTime = 0.0f; ///< The least seconds between two of their sounds, wherever raised.

    /// A second type whose throttle at the orbit body starts together with this one's.
    GameEventType thottleSharedGameEventId = GameEventType::Invalid;

    bool onlyAddIfNotFocused = false;          ///< Only while the camera's focus is not the event's orbit body.
    bool onlyAddIfSelected = false;            ///< Only while the event's entity is selected.
    bool onlyAddIfNotInView = false;           ///< Only while the camera is far from the event's orbit body.
    bool shouldRemoveAllSimilarEvents = false; ///< A new event replaces its like in the list.
};

} // namespace Velk

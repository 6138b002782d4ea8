#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "game/entity/EntityInterface.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Fields;

/// When the last event of each type about the entity was raised, so that the game event system does not repeat itself.
/// The times are news of the local player: saved, left out of the sum, and zero in a synchronisation snapshot.
class IGameEvent
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IGameEvent;

    virtual ~IGameEvent() = default;

    /// Game time in seconds; 0 for a type never raised.
    float GetLastGameEventTime(GameEventType type) const { return lastGameEventTime[type]; }
    void SetLastGameEventTime(GameEventType type, float seconds) { lastGameEventTime[type] = seconds; }

    /// "lastGameEventTimeCount", then one "lastGameEventTime" per type.
    void DescribeState(Fields& fields);

private:
    EnumArray<GameEventType, float> lastGameEventTime = {};
};

} // namespace Velk

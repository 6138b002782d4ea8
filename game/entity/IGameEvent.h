#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "game/entity/EntityInterface.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;
class Fields;

/// When the last event of each type about the entity was raised, so that the game event system does not repeat itself.
/// The times are news of the local player: saved, left out of the sum, and zero in a synchronisation snapshot.
class IGameEvent
{
public:
    virtual ~IGameEvent() = default;

    /// Game time in seconds; 0 for a type never raised.
    float GetLastGameEventTime(GameEventType type) const { return lastGameEventTime[type]; }
    void SetLastGameEventTime(GameEventType type, float seconds) { lastGameEventTime[type] = seconds; }

    /// Whether an event of the type about the entity would come too soon after the last one at its orbit body (seen
    /// by itself), by the type's throttle time; false for no entity or none without an orbit body.
    static bool IsThrottledAtOrbitBody(Entity* entity, GameEventType type);

    /// The entity's orbit body takes now as the time of the type, and of the type that shares its throttle.
    static void StampThrottle(Entity* entity, GameEventType type);

    /// "lastGameEventTimeCount", then one "lastGameEventTime" per type.
    void DescribeState(Fields& fields);

private:
    EnumArray<GameEventType, float> lastGameEventTime = {};
};

} // namespace Velk

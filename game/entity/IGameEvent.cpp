/*
 * Spaces out repeated events by keeping their times on the orbit body, so entities at the same
 * body hold back each other's events of one type. IsThrottledAtOrbitBody only reads the times;
 * StampThrottle has to follow an event for the next one to be held back.
 */
#include "game/entity/IGameEvent.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/events/GameEventData.h"

namespace Velk
{
namespace
{

/// The times of the entity's orbit body; null when it has none.
IGameEvent* FindOrbitBodyTimes(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    return orbitBody ? orbitBody->GetIGameEvent() : nullptr;
}

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

} // namespace

bool IGameEvent::IsThrottledAtOrbitBody(Entity* entity, GameEventType type)
{
    const IGameEvent* times = IsValid(type) ? FindOrbitBodyTimes(entity) : nullptr;
    if (!times)
        return false;
    const double sinceLast = double(GetNow()) - times->GetLastGameEventTime(type);
    // With a throttle time of 10 and a last stamp at 100, an event at 105 is held back and one at
    // 110 passes.
    return sinceLast < GameEventData::Get().GetDef(type).entityThrottleTime;
}

void IGameEvent::StampThrottle(Entity* entity, GameEventType type)
{
    IGameEvent* times = IsValid(type) ? FindOrbitBodyTimes(entity) : nullptr;
    if (!times)
        return;
    const float now = GetNow();
    times->SetLastGameEventTime(type, now);
    // Sharing goes one step: the type named here is stamped too, but not a further type that its
    // own definition names.
    const GameEventType shared = GameEventData::Get().GetDef(type).thottleSharedGameEventId;
    if (IsValid(shared))
        times->SetLastGameEventTime(shared, now);
}

void IGameEvent::DescribeState(Fields& fields)
{
    if (fields.IsSumming())
        return;

    if (!LocalStateSwitch::Describes(fields))
    {
        // The times follow the local player's news, which peers need not share.
        EnumArray<GameEventType, float> zeros = {};
        // Describing zeros keeps the count and entries in the record, and a read in this mode
        // leaves the entity's own times untouched.
        return fields.Array("lastGameEventTimeCount", "lastGameEventTime", zeros);
    }
    fields.Array("lastGameEventTimeCount", "lastGameEventTime", lastGameEventTime, GameClock::timeBounds);
}

} // namespace Velk

#include "game/entity/IGameEvent.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/LocalStateSwitch.h"

namespace Velk
{

void IGameEvent::DescribeState(Fields& fields)
{
    if (fields.IsSumming())
        return;

    if (!LocalStateSwitch::Describes(fields))
    {
        // The times follow the local player's news, which peers need not share.
        EnumArray<GameEventType, float> zeros = {};
        return fields.Array("lastGameEventTimeCount", "lastGameEventTime", zeros);
    }
    fields.Array("lastGameEventTimeCount", "lastGameEventTime", lastGameEventTime);
}

} // namespace Velk

/*
 * Passes each connection value of a player to the archive by name.
 */
#include "game/player/simulation/PlayerClientInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

// One list serves both reading and writing, so a change here alters both directions together.
void PlayerClientInfo::Describe(Fields& fields)
{
    fields("isLagging", isLagging);
    fields("isMigrating", isMigrating);
    fields("averageTickUpdateTime", averageTickUpdateTime);
    fields("latency", latency);
    fields("lastKnownTick", lastKnownTick);
    fields("userActionCount", userActionCount);
}

} // namespace Velk

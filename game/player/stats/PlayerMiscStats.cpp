#include "game/player/stats/PlayerMiscStats.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/StatisticBounds.h"

namespace Velk
{

void PlayerMiscStats::Describe(Fields& fields)
{
    // A synchronisation snapshot leaves out the user's actions, the one value in which peers differ.
    float& userActions = values[PlayerMiscStat::UserActions];
    const float kept = userActions;
    const bool neutral = !LocalStateSwitch::Describes(fields);
    if (neutral)
        userActions = 0.0f;
    // Totals and counts, and figures sampled from the economy that can fall below none.
    fields.Array("miscStatCount", "miscStat", values, UpToMagnitude(statisticBounds.most));
    if (neutral)
        userActions = kept;
}

void PlayerMiscStats::Add(PlayerMiscStat stat, float amount)
{
    if (IsValid(stat))
        values[stat] += amount;
}

void PlayerMiscStats::Set(PlayerMiscStat stat, float value)
{
    if (IsValid(stat))
        values[stat] = value;
}

} // namespace Velk

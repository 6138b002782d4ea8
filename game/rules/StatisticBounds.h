#pragma once

#include "engine/foundation/records/ValueBounds.h"
#include "game/rules/GameClock.h"

namespace Velk
{

/// A running total of the play, such as the damage that a unit has dealt or the ships that a player has built: not
/// below none, and no more than 2^24 points, the most that anything holds, for each tick of the longest game. A
/// count stops at 2^24 itself, where one more is rounded away.
inline constexpr ValueBounds statisticBounds = NotNegativeUpTo(mostWholeAmount * GameClock::longestGameTicks);

} // namespace Velk

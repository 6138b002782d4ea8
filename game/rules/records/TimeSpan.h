#pragma once

#include "engine/foundation/records/ValueBounds.h"

namespace Velk
{

/// A wait or a duration that the data gives, in seconds: ten million at most, some 115 days and within the longest
/// game, so that a moment that falls due after it, from any time of a game, is one that a saved game may hold.
inline constexpr ValueBounds timeSpanBounds = NotNegativeUpTo(1.0e7);

} // namespace Velk

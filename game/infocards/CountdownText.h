#pragma once

#include "engine/foundation/text/FixedString.h"

namespace Velk
{

/// A time left as the screens' countdowns show it: whole minutes and seconds, "03:20", the hours dropped. The seconds
/// are floored, so that 59.5 s left still reads "00:59" and the text turns only as a whole second passes; a time
/// that is over, or not finite, reads "00:00".
FixedString<16> FormatMinutesAndSeconds(float seconds);

} // namespace Velk

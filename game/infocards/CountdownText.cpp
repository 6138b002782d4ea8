/*
 * Turns a countdown in seconds into zero-padded minutes and seconds text.
 */
#include "game/infocards/CountdownText.h"

#include "engine/foundation/text/NumberFormat.h"

#include <cmath>

namespace Velk
{

FixedString<16> FormatMinutesAndSeconds(float seconds)
{
    // NaN fails the comparison too, so it counts as zero.
    const TimeOfDay time = SplitTimeOfDay(seconds > 0.0f ? seconds : 0.0f);
    FixedString<16> text;
    text.Format("%02d:%02d", int(time.minutes), int(std::floor(time.seconds)));
    return text;
}

} // namespace Velk

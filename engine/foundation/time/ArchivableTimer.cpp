/*
 * Records a start in game time and measures from it, with the start and its validity described as
 * two named fields for archiving.
 */
#include "engine/foundation/time/ArchivableTimer.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/GameTime.h"

namespace Velk
{

ArchivableTimer ArchivableTimer::Started()
{
    return {.isValid = true, .startTime = GameTime::Get().GetSeconds()};
}

void ArchivableTimer::Describe(Fields& fields)
{
    fields("IsValid", isValid);
    fields("StartTime", startTime);
}

// Uses the same field names as the overload without bounds.
void ArchivableTimer::Describe(Fields& fields, const ValueBounds& startTimes)
{
    fields("IsValid", isValid);
    fields("StartTime", startTime, startTimes);
}

float ArchivableTimer::GetElapsedTime() const
{
    // Game time starts again with each game, so a start may lie ahead of it.
    return Max(GameTime::Get().GetSeconds() - startTime, 0.0f);
}

std::uint32_t CalculateCheckSumOfTimeSince(const ArchivableTimer& timer)
{
    return CalculateCheckSumOfFloat(timer.GetElapsedTime());
}

} // namespace Velk

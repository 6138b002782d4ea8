/*
 * Keeps the start in single precision and measures it against the clock's double, without
 * consulting the timer's validity.
 */
#include "game/rules/GameTimer.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/GameClock.h"

#include <algorithm>

namespace Velk
{

void GameTimer::Start()
{
    isValid = true;
    startTime = float(GameClock::Get().GetGameTime());
}

float GameTimer::GetElapsedTime() const
{
    // The start was rounded to a float, perhaps upwards, so just after it the difference can fall
    // slightly below zero.
    return std::max(0.0f, float(GameClock::Get().GetGameTime() - startTime));
}

void GameTimer::Describe(Fields& fields)
{
    fields("IsValid", isValid);
    fields("StartTime", startTime, GameClock::timeBounds);
}

} // namespace Velk

/*
 * Measures real time as the difference of two program times.
 */
#include "engine/foundation/time/Timer.h"

#include "engine/foundation/time/Clock.h"

#include <algorithm>

namespace Velk
{

Timer Timer::Started()
{
    Timer timer;
    timer.Start();
    return timer;
}

void Timer::Start()
{
    startTime = Clock::Get().GetProgramTime();
    isStarted = true;
}

float Timer::GetElapsedTime() const
{
    // Program time falls back to 0 when the tick count wraps.
    return std::max(0.0f, Clock::Get().GetProgramTime() - startTime);
}

} // namespace Velk

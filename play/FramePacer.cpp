/*
 * Moves a due time on by one frame per call and sleeps until then, so the work done within a frame
 * does not stretch its length.
 */
#include "play/FramePacer.h"

#include "engine/foundation/time/Clock.h"

namespace Velk
{
namespace
{

std::chrono::nanoseconds GetTime()
{
    return std::chrono::nanoseconds(Clock::Get().GetCounter());
}

} // namespace

FramePacer::FramePacer() : due(GetTime()) {}

void FramePacer::WaitForNextFrame()
{
    // With due at 100 ms, a call at 104 sleeps 6 ms until 110, while a call at 125 returns at once
    // and sets due to 125.
    due += frameTime;
    const std::chrono::nanoseconds now = GetTime();
    if (now < due)
        Clock::Get().Sleep(due - now);
    else
        due = now;
}

} // namespace Velk

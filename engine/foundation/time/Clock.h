#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "platform/os/Time.h"

#include <chrono>
#include <cstdint>

namespace Velk
{

using Os::LocalTime;

/// Where the clock gets its time: from the machine, unless a host or a test overrides it.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual std::chrono::nanoseconds GetMonotonicTime() const { return Os::GetMonotonicTime(); }
    virtual LocalTime GetLocalTime() const { return Os::GetLocalTime(); }
    virtual void Sleep(std::chrono::nanoseconds duration) const;
};

/// Real time, as opposed to the game time of the simulation. Nothing else in the program reads the machine's clocks.
class Clock : public GlobalSystem<Clock>
{
public:
    /// The source is borrowed; null stands for the machine.
    explicit Clock(const TimeSource* source = nullptr);

    /// Milliseconds since start-up. It wraps after 49.7 days, which the difference of two readings survives.
    std::uint32_t GetTickCount() const;

    /// Seconds since start-up, in steps of a millisecond.
    float GetProgramTime() const;

    /// The high-resolution counter. Only differences have a meaning.
    std::int64_t GetCounter() const { return source.GetMonotonicTime().count(); }

    LocalTime GetLocalSystemTime() const { return source.GetLocalTime(); }

    void Sleep(std::chrono::nanoseconds duration) const { source.Sleep(duration); }

private:
    TimeSource machine;
    const TimeSource& source;
    std::int64_t counterAtStart = 0;
};

constexpr std::int64_t CounterToMilliseconds(std::int64_t counter)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(counter)).count();
}

} // namespace Velk

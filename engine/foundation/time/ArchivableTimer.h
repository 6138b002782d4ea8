#pragma once

#include <cstdint>

namespace Velk
{

class Fields;
struct ValueBounds;

/// A stopwatch on game time, which travels in saved games.
struct ArchivableTimer
{
    static ArchivableTimer Started();

    void Describe(Fields& fields);

    /// As above, with the start time that is read held to the bounds.
    void Describe(Fields& fields, const ValueBounds& startTimes);

    void Start() { *this = Started(); }

    /// Seconds since the start. Never negative, and given whether or not the timer is valid.
    float GetElapsedTime() const;

    bool isValid = false;
    float startTime = 0.0f; ///< Game time.
};

/// The timer's elapsed time, as a float is summed.
std::uint32_t CalculateCheckSumOfTimeSince(const ArchivableTimer& timer);

} // namespace Velk

#pragma once

namespace Velk
{

class Fields;

/// A stopwatch that travels in saved games. It has no clock of its own: its user passes the game time, in seconds.
struct ArchivableTimer
{
    void Describe(Fields& fields);

    void Start(float now) { *this = {.isValid = true, .startTime = now}; }

    /// Never negative, and given whether or not the timer is valid.
    float GetElapsedTime(float now) const { return now > startTime ? now - startTime : 0.0f; }

    bool isValid = false;
    float startTime = 0.0f;
};

} // namespace Velk

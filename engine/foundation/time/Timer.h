#pragma once

namespace Velk
{

class Fields;

/// A stopwatch on real time. One that was never started counts from the start of the program.
class Timer
{
public:
    static Timer Started();

    void Start();
    void Stop() { isStarted = false; }
    bool IsStarted() const { return isStarted; }

    /// Seconds since the latest Start, even after Stop; never negative.
    float GetElapsedTime() const;

    /// Real time means nothing to another run, so a saved timer is an empty record.
    void Describe(Fields&) {}

private:
    bool isStarted = false;
    float startTime = 0.0f; ///< Program time.
};

} // namespace Velk

#pragma once

namespace Velk
{

class Fields;

/// A stopwatch on game time, saved with the game. One that was never started is not valid, and counts from 0.
class GameTimer
{
public:
    /// Valid, from the current game time.
    void Start();

    bool IsValid() const { return isValid; }
    float GetStartTime() const { return startTime; }

    /// Game seconds since the start; never negative.
    float GetElapsedTime() const;

    /// "IsValid" and "StartTime".
    void Describe(Fields& fields);

private:
    bool isValid = false;
    float startTime = 0.0f; ///< Game seconds.
};

} // namespace Velk

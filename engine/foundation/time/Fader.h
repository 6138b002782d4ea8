#pragma once

#include "engine/foundation/time/Timer.h"

namespace Velk
{

/// A value that moves between 0 and 1 in real time. It begins at 0, falling.
class Fader
{
public:
    enum class AtEnd
    {
        Stop,
        Reverse
    };

    /// Moves the value by `rate` for each second since the last update; true when there is a new value to show.
    bool Update(float rate, AtEnd atEnd = AtEnd::Stop);

    // The time that has passed since the last update does not count toward the new fade.
    void FadeIn() { Turn(true); }
    void FadeOut() { Turn(false); }

    bool IsRising() const { return isRising; }
    float GetValue() const { return value; }

    /// The next update tells of it, even when it moves nothing.
    void SetValue(float newValue);

private:
    void Turn(bool rises);

    bool isRising = false;
    bool isChanged = false;
    float value = 0.0f;
    Timer sinceUpdate;
};

} // namespace Velk

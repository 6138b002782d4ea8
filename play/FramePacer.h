#pragma once

#include <chrono>

namespace Velk
{

/// Spaces the frames evenly on the engine's clock; time lost to a slow frame is not made up.
class FramePacer
{
public:
    /// One tick per frame at speed 1 makes 100 ticks a second.
    static constexpr std::chrono::milliseconds frameTime{10};

    FramePacer();

    void WaitForNextFrame();

private:
    std::chrono::nanoseconds due;
};

} // namespace Velk

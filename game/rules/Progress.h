#pragma once

#include <algorithm>
#include <cmath>

namespace Velk
{

/// Whether work done pass by pass, its progress a single-precision sum of `step` a pass from 0 toward 1, has reached
/// its end. Each addition rounds, so the pass that the time gives can leave the sum a few units in the last place
/// short of 1 (forty steps of 0.025 sum to 0.9999996): what is left counts as done when it lies within what the
/// roundings of that many passes can amount to, and never within half a step, so that work ends on its own pass.
inline bool HasProgressReachedEnd(float progress, float step)
{
    if (progress >= 1.0f)
        return true;
    if (!(step > 0.0f))
        return false;
    // One unit in the last place of a sum just below 1, per pass of the whole.
    constexpr double roundingPerPass = 0x1p-24;
    const double passes = std::ceil(1.0 / double(step));
    const double tolerance = std::min(0.5 * double(step), passes * roundingPerPass);
    return 1.0 - double(progress) < tolerance;
}

} // namespace Velk

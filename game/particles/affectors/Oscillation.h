#pragma once

#include <cmath>

namespace Velk
{

/// Rises steadily from 0 to 1 in one period, falls back in the next, and so on. The period must not be 0.
inline float GetOscillation(float time, float period)
{
    const double roundTrips = time / (2.0 * period);
    const double periodsIntoTrip = 2.0 * (roundTrips - std::floor(roundTrips));
    return float(1.0 - std::abs(periodsIntoTrip - 1.0));
}

} // namespace Velk

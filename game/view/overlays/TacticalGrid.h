#pragma once

#include "engine/foundation/math/Scalar.h"

#include <cmath>

namespace Velk
{

/// One edge of a tactical grid, in the grid's plane: along the forward axis at `offset` to the right of the centre
/// (or along the right axis at `offset` ahead of it), from `from` to `to`. Galaxy units.
struct TacticalGridEdge
{
    bool isAlongForward = false;
    float offset = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
};

/// The edges of the grid of cells `spacing` apart that covers the outer radius, without those that lie wholly
/// inside the inner radius, and with the ends that lie inside it moved out to it. A spacing that is not above 0 and
/// an outer radius no larger than one spacing give none. The cells' near corners lie at i c - r - o for i from 0 to
/// n - 1, with n = ceil(r / spacing), the cell side c = 2 r / (n - 1) and o = c / 2 for an odd n.
template<class Sink>
void ForEachTacticalGridEdge(float outerRadius, float innerRadius, float spacing, Sink&& sink)
{
    if (outerRadius <= 0.0f || spacing <= 0.0f)
        return;
    const int count = int(std::ceil(double(outerRadius) / spacing));
    if (count <= 1)
        return;
    const double cell = 2.0 * outerRadius / (count - 1);
    const double first = -double(outerRadius) - (count % 2 == 1 ? cell / 2.0 : 0.0);
    const double innerSquared = double(innerRadius) * innerRadius;

    for (const bool isAlongForward : {true, false})
        for (int line = 0; line <= count; ++line)
        {
            const double offset = first + line * cell;
            const double crossing = GetChordLength(innerRadius, float(std::abs(offset))) * 0.5;
            for (int step = 0; step < count; ++step)
            {
                double from = first + step * cell;
                double to = from + cell;
                const bool isFromInside = offset * offset + from * from < innerSquared;
                const bool isToInside = offset * offset + to * to < innerSquared;
                if (isFromInside && isToInside)
                    continue;
                if (isFromInside)
                    from = from < 0.0 ? -crossing : crossing;
                if (isToInside)
                    to = to < 0.0 ? -crossing : crossing;
                sink(TacticalGridEdge{isAlongForward, float(offset), float(from), float(to)});
            }
        }
}

} // namespace Velk

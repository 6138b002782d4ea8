/*
 * Tests numbers against a pair of bounds and words those bounds for error messages, where an
 * infinite bound counts as no bound.
 */
#include "engine/foundation/records/ValueBounds.h"

#include "engine/foundation/text/DynamicString.h"

#include <cmath>

namespace Velk
{

bool ValueBounds::Contains(double value) const
{
    // Needed for open ranges: infinity would pass the last comparison where `most` is itself
    // infinite, as in `finite`.
    if (!std::isfinite(value))
        return false;
    if (isLeastExcluded ? value <= least : value < least)
        return false;
    return value <= most;
}

DynamicString ValueBounds::Describe() const
{
    const bool hasLeast = std::isfinite(least);
    const bool hasMost = std::isfinite(most);
    // Every digit of a bound, which may be a whole number as large as 2^24.
    if (hasLeast && hasMost)
        return Format(isLeastExcluded ? "above %.15g and %.15g or less" : "from %.15g to %.15g", least, most);
    if (hasLeast)
        return Format(isLeastExcluded ? "above %.15g" : "%.15g or more", least);
    if (hasMost)
        return Format("%.15g or less", most);
    return u"a finite number";
}

} // namespace Velk

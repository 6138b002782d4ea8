#include "engine/foundation/records/ValueBounds.h"

#include "engine/foundation/text/DynamicString.h"

#include <cmath>

namespace Velk
{

bool ValueBounds::Contains(double value) const
{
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
    if (hasLeast && hasMost)
        return Format("from %g to %g", least, most);
    if (hasLeast)
        return Format(isLeastExcluded ? "above %g" : "%g or more", least);
    if (hasMost)
        return Format("%g or less", most);
    return u"a finite number";
}

} // namespace Velk

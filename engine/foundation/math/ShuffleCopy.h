#pragma once

#include "engine/foundation/math/RandomStream.h"

#include <utility>

namespace Velk
{

/// The items of a DynamicVector or FixedVector in random order. One draw for each, the last one included.
template<class Items>
Items ShuffleCopy(Items remaining, RandomStream& stream)
{
    Items shuffled;
    while (!remaining.IsEmpty())
    {
        const int index = GetRandomIndex(remaining.GetCount(), stream);
        shuffled.PushBack(std::move(remaining[index]));
        remaining.RemoveAt(index);
    }
    return shuffled;
}

} // namespace Velk

#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// One record for each setting of a game option. The settings come from files and peers, so one that is out of range
/// counts as Normal.
template<CountedEnum Option, class Data>
struct OptionTable : EnumArray<Option, Data>
{
    const Data& operator[](Option option) const { return this->items[int(IsValid(option) ? option : Option::Normal)]; }
};

} // namespace Velk

#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Whether a periodic action repeats until its buff ends or a given number of times.
enum class ActionCountType
{
    Invalid = -1,
    Infinite,
    Finite,
    Count
};

constexpr EnumNames<ActionCountType> NamesOf(ActionCountType)
{
    return {"Infinite", "Finite"};
}

} // namespace Velk

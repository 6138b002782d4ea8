#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What using an ability costs.
enum class UseCostType
{
    Invalid = -1,
    AntiMatter,
    Passive,
    Resources,
    Count
};

constexpr EnumNames<UseCostType> NamesOf(UseCostType)
{
    return {"AntiMatter", "Passive", "Resources"};
}

} // namespace Velk

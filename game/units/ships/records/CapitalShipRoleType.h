#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a kind of capital ship is for besides fighting; Invalid for most.
enum class CapitalShipRoleType
{
    Invalid = -1,
    Colony,
    Count
};

constexpr EnumNames<CapitalShipRoleType> NamesOf(CapitalShipRoleType)
{
    return {"COLONY"};
}

} // namespace Velk

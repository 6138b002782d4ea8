#pragma once

#include "engine/foundation/records/Enum.h"

#include <string_view>

namespace Velk
{

/// Which of the entities around a holder a pip cloud gathers.
enum class PipCloudType
{
    Invalid = -1,
    Planets,
    Modules,
    FriendlyShips,
    EnemyShips,
    Count
};

constexpr EnumNames<PipCloudType> NamesOf(PipCloudType)
{
    return {"Planets", "Modules", "FriendlyShips", "EnemyShips"};
}

/// The type's name, "Invalid" for -1, and nothing for a value that has no name.
constexpr std::string_view GetPipCloudTypeName(PipCloudType type)
{
    if (type == PipCloudType::Invalid)
        return invalidEnumName;
    return IsValid(type) ? EnumName(type) : std::string_view();
}

} // namespace Velk

#pragma once

#include "engine/foundation/records/Enum.h"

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

} // namespace Velk

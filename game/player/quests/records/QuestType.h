#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a quest asks of its receiver.
enum class QuestType
{
    Invalid = -1,
    BombAnyPlanet,
    GiveResources,
    KillShips,
    KillCivilianStructures,
    KillTacticalStructures,
    Count
};

constexpr EnumNames<QuestType> NamesOf(QuestType)
{
    return {"BombAnyPlanet", "GiveResources", "KillShips", "KillCivilianStructures", "KillTacticalStructures"};
}

} // namespace Velk

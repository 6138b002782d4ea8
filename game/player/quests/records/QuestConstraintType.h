#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a quest can measure of a player to decide whether it may be the quest's receiver or target.
enum class QuestConstraintType
{
    Invalid = -1,
    TargetHappiness,
    TargetCreditIncome,
    TargetMetalIncome,
    TargetCrystalIncome,
    TargetTacticalSlots,
    TargetCivilianSlots,
    TargetShipSlots,
    TargetDist,
    Count
};

constexpr EnumNames<QuestConstraintType> NamesOf(QuestConstraintType)
{
    return {"TargetHappiness",     "TargetCreditIncome",  "TargetMetalIncome", "TargetCrystalIncome",
            "TargetTacticalSlots", "TargetCivilianSlots", "TargetShipSlots",   "TargetDist"};
}

} // namespace Velk

/*
 * Lists the conditions that can end a buff and gives the names by which records refer to them.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What ends a buff.
enum class FinishConditionType
{
    // Negative, so that the real conditions start at 0 and Count equals their number.
    Invalid = -1,
    AbilityUsed,
    AllOnDelayInstantActionsDone,
    AllPeriodicActionsDone,
    AntiMatterDepleted,
    TimeElapsed,
    DamageTaken,
    EnterHyperspace,
    ExitHyperspace,
    OutOfRange,
    NoTarget,
    FightersKilled,
    FirstSpawnerNoLongerHasBuff,
    LastSpawnerNoLongerHasBuff,
    OwnerChanged,
    ResearchNotMet,
    ShieldFailure,
    TargetIsConstructed,
    TargetNoLongerActivelyBeingConstructed,
    TargetConstructionCannotBeUpdated,
    TargetOwnerIsNeutral,
    TargetOwnerIsFriendly,
    TargetOwnerIsHostile,
    Count
};

constexpr EnumNames<FinishConditionType> NamesOf(FinishConditionType)
{
    // The position of a name is the value of its enumerator: TimeElapsed is 4 and its name is the
    // fifth. A condition inserted in the enum has to be inserted here at the same place, otherwise
    // the names after it would stand for the wrong conditions.
    return {
        "AbilityUsed",
        "AllOnDelayInstantActionsDone",
        "AllPeriodicActionsDone",
        "AntiMatterDepleted",
        "TimeElapsed",
        "DamageTaken",
        "EnterHyperspace",
        "ExitHyperspace",
        "OutOfRange",
        "NoTarget",
        "FightersKilled",
        "FirstSpawnerNoLongerHasBuff",
        "LastSpawnerNoLongerHasBuff",
        "OwnerChanged",
        "ResearchNotMet",
        "ShieldFailure",
        "TargetIsConstructed",
        "TargetNoLongerActivelyBeingConstructed",
        "TargetConstructionCannotBeUpdated",
        "TargetOwnerIsNeutral",
        "TargetOwnerIsFriendly",
        "TargetOwnerIsHostile",
    };
}

} // namespace Velk

/*
 * Names the further conditions that a target filter can demand and pairs each with its text form.
 * The pairing is by position, so the enumerators and the strings must keep the same order and
 * number; a value added to one list alone would shift or lose names.
 */
#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A further condition on a target.
enum class TargetConstraintType
{
    // Lies outside the real values, which run from 0 so that they can serve as positions in the
    // name list.
    Invalid = -1,
    NotSelf,
    LinkedSquad,
    LinkedCargoShip,
    CanBeCaptured,
    CanBeJumpBlocked,
    CanPhaseDodge,
    CanHaveFighters,
    CanHaveShields,
    CanSpreadWeaponDamage,
    HasAntiMatterPool,
    HasPhaseMissiles,
    HasPopulation,
    HasEnergyWeapons,
    HasHullDamage,
    HasShieldDamage,
    HasAntiMatterShortage,
    HasWeapons,
    IsCargoShip,
    IsColonizable,
    IsExplored,
    IsResourceExtractor,
    IsMovingToLocalOrbitBody,
    IsPsi,
    WithinCurrentSolarSystem,
    ModuleUnderConstruction,
    IsActivelyBeingConstructed,
    NotActivelyBeingConstructed,
    // Equals the number of real values, 27 here, and must stay last to do so.
    Count
};

// The unnamed parameter carries no value; its type alone selects this overload.
constexpr EnumNames<TargetConstraintType> NamesOf(TargetConstraintType)
{
    return {
        "NotSelf",
        "LinkedSquad",
        "LinkedCargoShip",
        "CanBeCaptured",
        "CanBeJumpBlocked",
        "CanPhaseDodge",
        "CanHaveFighters",
        "CanHaveShields",
        "CanSpreadWeaponDamage",
        "HasAntiMatterPool",
        "HasPhaseMissiles",
        "HasPopulation",
        "HasEnergyWeapons",
        "HasHullDamage",
        "HasShieldDamage",
        "HasAntiMatterShortage",
        "HasWeapons",
        "IsCargoShip",
        "IsColonizable",
        "IsExplored",
        "IsResourceExtractor",
        "IsMovingToLocalOrbitBody",
        "IsPsi",
        "WithinCurrentSolarSystem",
        "ModuleUnderConstruction",
        "IsActivelyBeingConstructed",
        "NotActivelyBeingConstructed",
    };
}

/// The text that describes the constraint on an info card; empty for Invalid.
StringView GetTargetConstraintStringId(TargetConstraintType type);

} // namespace Velk

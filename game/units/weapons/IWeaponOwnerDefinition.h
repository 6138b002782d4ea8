#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/units/combat/records/AttackType.h"
#include "game/units/weapons/IWeaponDefinition.h"
#include "game/units/weapons/records/WeaponBank.h"

namespace Velk
{

/// The weapons of a unit, and what they amount to together.
struct IWeaponOwnerDefinition : Record
{
    static constexpr int maxWeapons = 3;

    void Describe(Fields& fields) override;

    /// The range of the weapon that stands for the unit's; 0 when there is no such weapon.
    float GetBaseRange() const;

    float GetBankDamagePerSecond(WeaponBank bank) const;

    // Each gives the one with the most damage per second: the first of equals, and Invalid when none does any.
    WeaponBank GetStrongestBank() const;
    AttackType GetMainAttackType() const;

    FixedVector<IWeaponDefinition, maxWeapons> weapons;
    int weaponIndexForRange = 0;

    // Worked out from the weapons as they are read; not stored.
    bool mainBankIsNotFront = false;
    bool canAnyWeaponFireAtFighters = false;
    AttackType mainAttackType = AttackType::Invalid;

    /// Set once the guns of the owner's mesh are filed in the weapons' banks; not stored.
    mutable bool weaponPointsAssigned = false;
};

} // namespace Velk

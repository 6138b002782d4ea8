/*
 * Reads and writes the weapons of a unit and works out what they amount to together. Describe
 * takes the weapons first, then, unless it is writing, derives the main bank, the main attack type
 * and whether some weapon can fire at fighters. Both rankings go through one search that compares
 * damage per second.
 */
#include "game/units/weapons/IWeaponOwnerDefinition.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>
#include <numeric>

namespace Velk
{
namespace
{

template<class Enum>
Enum FindStrongest(std::invocable<Enum> auto getDamagePerSecond)
{
    Enum strongest = Enum::Invalid;
    float mostDamage = 0.0f;
    for (Enum candidate : EnumValues<Enum>())
    {
        const float damage = getDamagePerSecond(candidate);
        // Strictly more, starting from 0: damages of 5, 8, 8 and 2 pick the second candidate, and
        // all zeros leave Invalid.
        if (damage > mostDamage)
        {
            strongest = candidate;
            mostDamage = damage;
        }
    }
    return strongest;
}

float GetAttackTypeDamagePerSecond(const IWeaponOwnerDefinition& owner, AttackType attackType)
{
    float sum = 0.0f;
    for (const IWeaponDefinition& weapon : owner.weapons)
    {
        if (weapon.damageEnums.attackType != attackType)
            continue;
        // All banks count together: 10 in front and 20 to the left with a cooldown of 2 add 15.
        const double damage = std::accumulate(weapon.damagePerBank.begin(), weapon.damagePerBank.end(), 0.0);
        sum = float(sum + damage / weapon.cooldownTime);
    }
    return sum;
}

} // namespace

void IWeaponOwnerDefinition::Describe(Fields& fields)
{
    fields.List("NumWeapons", "Weapon", weapons);
    fields("m_weaponIndexForRange", weaponIndexForRange);
    // The values below are derived, so writing ends here; they need the weapons already read.
    if (fields.IsWriting())
        return;

    // Also true when no weapon deals damage, since the strongest bank is then Invalid.
    mainBankIsNotFront = GetStrongestBank() != WeaponBank::Front;
    canAnyWeaponFireAtFighters = std::ranges::any_of(weapons, &IWeaponDefinition::canFireAtFighters);
    mainAttackType = GetMainAttackType();
}

float IWeaponOwnerDefinition::GetBaseRange() const
{
    return weapons.IsValidIndex(weaponIndexForRange) ? weapons[weaponIndexForRange].range : 0.0f;
}

float IWeaponOwnerDefinition::GetBankDamagePerSecond(WeaponBank bank) const
{
    float sum = 0.0f;
    for (const IWeaponDefinition& weapon : weapons)
        sum = float(sum + double(weapon.damagePerBank[bank]) / weapon.cooldownTime);
    return sum;
}

WeaponBank IWeaponOwnerDefinition::GetStrongestBank() const
{
    return FindStrongest<WeaponBank>([&](WeaponBank bank) { return GetBankDamagePerSecond(bank); });
}

AttackType IWeaponOwnerDefinition::GetMainAttackType() const
{
    return FindStrongest<AttackType>([&](AttackType type) { return GetAttackTypeDamagePerSecond(*this, type); });
}

} // namespace Velk

/*
 * Lists the definition's fields for an archive and, unless they are being written, works out the
 * weapons of each weapon level. Describe hands the weapon fields to DescribeWeapons, which fills
 * weaponOwnerByLevel through MakeWeaponOwner. GetWeaponOwner only picks from that table, so the
 * fields must have been read before its answer reflects them.
 */
#include "game/entitytypes/ships/FrigateDef.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{

void FrigateDef::Describe(Fields& fields)
{
    fields.Inline(attacker);
    fields.Inline(fleetMember);
    fields.Inline(bombPlanet);
    fields.Inline(frigate);
    fields.Inline(damage);
    fields.Inline(hud);
    fields.Inline(userInterface);
    DescribeWeapons(fields);
    fields.Inline(rigidBody);
    fields.Inline(shield);
    fields.Inline(shipPhysics);
    fields.Inline(squadOwner);
    fields("maxNumCommandPoints", maxCommandPoints);
    fields.Inline(unitSound);
    fields("MeshName", meshName);
    fields("ExhaustParticleSystemName", exhaustEffect);
    fields("ExplosionName", explosions);
    fields("HyperspaceChargingSoundID", hyperspaceChargingSound);
    fields("HyperspaceTravelSoundID", hyperspaceTravelSound);
    fields("EngineSoundID", engineSound);
    fields.Inline(abilityContainer);
    fields("MaxAntiMatter", maxAntiMatter, amount);
    fields("AntiMatterRestoreRate", antiMatterRestoreRate);
    fields.Inline(cargoShip);
    fields.Inline(formationMember);
    fields.Inline(render);
}

const IWeaponOwnerDefinition& FrigateDef::GetWeaponOwner(int level) const
{
    // The reference points into the table, so reading the definition again changes what its
    // holders see.
    return weaponOwnerByLevel[std::clamp(level, 0, weaponLevelCount - 1)];
}

void FrigateDef::DescribeWeapons(Fields& fields)
{
    fields.Inline(unscaledWeaponOwner);
    fields("hasWeaponLevels", hasWeaponLevels);
    // The flag has to come before this test: it decides whether the multipliers are among the
    // fields at all.
    if (hasWeaponLevels)
    {
        fields("weaponDamageMult", weaponDamageMult);
        fields("weaponCooldownMult", weaponCooldownMult);
    }

    if (fields.IsWriting())
        return;
    for (int level = 0; level < weaponLevelCount; ++level)
        weaponOwnerByLevel[level] = MakeWeaponOwner(level);
}

IWeaponOwnerDefinition FrigateDef::MakeWeaponOwner(int level) const
{
    // Scales a copy, so unscaledWeaponOwner stays as read and a second read does not multiply
    // twice. With multipliers of 1.5 for damage and 0.5 for cooldown, a bank damage of 10 becomes
    // 15 and a cooldown of 4 becomes 2.
    IWeaponOwnerDefinition owner = unscaledWeaponOwner;
    if (!hasWeaponLevels)
        return owner;

    for (IWeaponDefinition& weapon : owner.weapons)
    {
        for (float& bankDamage : weapon.damagePerBank)
            bankDamage *= weaponDamageMult.GetValue(level);
        weapon.cooldownTime *= weaponCooldownMult.GetValue(level);
    }
    // The scaled damage decides the level's main attack type: a level that deals none has none.
    owner.mainAttackType = owner.GetMainAttackType();
    return owner;
}

} // namespace Velk

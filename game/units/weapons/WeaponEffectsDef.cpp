/*
 * Maps a shot's looks and sounds to named fields, the same way for reading and writing. The common
 * fields come first, then those of the one kind of shot that the weapon type selects.
 */
#include "game/units/weapons/WeaponEffectsDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

// The part writes into the same record as its owner, with no level of its own, so its names carry
// the prefix.
void WeaponEffectsDef::Beam::Describe(Fields& fields)
{
    fields("beamEffectSounds", sounds);
    fields("beamGlowTextureName", glowTexture);
    fields("beamCoreTextureName", coreTexture);
    fields("beamWidth", width);
    fields("beamGlowColor", glowColor);
    fields("beamCoreColor", coreColor);
    fields("beamTilingRate", tilingRate);
}

void WeaponEffectsDef::Missile::Describe(Fields& fields)
{
    fields("missileTravelEffectName", travelEffect);
    fields("missileStartTurningDistance", startTurningDistance);
    fields("missileSlowTurnRate", slowTurnRate);
    fields("missileMaxSlowTurnTime", maxSlowTurnTime);
}

void WeaponEffectsDef::Describe(Fields& fields)
{
    // Must stay ahead of the branch below, which on reading depends on the type just read.
    fields("weaponType", weaponType);
    fields("burstCount", burstCount);
    fields("burstDelay", burstDelay);
    fields("muzzleEffectName", muzzleEffect);
    fields("muzzleSoundMinRespawnTime", muzzleSoundMinRespawnTime);
    fields("muzzleSounds", muzzleSounds);
    fields("hitEffectName", hitEffect);
    fields("hitHullEffectSounds", hitHullSounds);
    fields("hitShieldsEffectSounds", hitShieldsSounds);

    // The parts not selected keep what they held, and an Invalid type adds no fields.
    if (weaponType == WeaponType::Beam)
        beam.Describe(fields);
    else if (weaponType == WeaponType::Missile)
        missile.Describe(fields);
    else if (weaponType == WeaponType::Projectile)
        fields("projectileTravelEffectName", projectileTravelEffect);
}

} // namespace Velk

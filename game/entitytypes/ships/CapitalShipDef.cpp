/*
 * Ties the fields of a flagship kind to their record names and turns its level tables into values
 * that a ship can use directly. The getters keep no state: they read the table at the given level,
 * then round or convert the result.
 */
#include "game/entitytypes/ships/CapitalShipDef.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/rules/records/PercentModifier.h"

namespace Velk
{

void CapitalShipDef::Describe(Fields& fields)
{
    fields.Inline(abilityContainer);
    fields.Inline(attacker);
    fields.Inline(fleetMember);
    fields.Inline(bombPlanet);
    fields.Inline(capitalShip);
    fields.Inline(damage);
    fields.Inline(hud);
    fields.Inline(userInterface);
    fields.Inline(weaponOwner);
    fields.Inline(rigidBody);
    fields.Inline(shield);
    fields.Inline(shipPhysics);
    fields.Inline(squadOwner);
    fields.Inline(unitSound);
    fields("MeshName", meshName);
    fields("ExhaustParticleSystemName", exhaustEffect);
    fields("ExplosionName", explosions);
    fields("CommandPoints", commandPoints);
    fields("weaponCooldownDecreasePerc", weaponCooldownDecrease);
    fields("weaponDamageIncreasePerc", weaponDamageIncrease);
    fields("HyperspaceChargingSoundID", hyperspaceChargingSound);
    fields("HyperspaceTravelSoundID", hyperspaceTravelSound);
    fields("EngineSoundID", engineSound);
    fields.Inline(formationMember);
    fields.Inline(render);
}

int CapitalShipDef::GetCommandPoints(int level) const
{
    // Rounds down, so a fraction buys nothing until the next whole number: 2.9 gives 2 and 3.0
    // gives 3.
    return FloorToInt(commandPoints.GetValue(level));
}

float CapitalShipDef::GetWeaponCooldownFactor(int level) const
{
    // The table holds the decrease as a positive fraction, so the sign is turned here: 0.2 goes in
    // as -0.2.
    return PercentModifierFactor(-weaponCooldownDecrease.GetValue(level));
}

float CapitalShipDef::GetWeaponDamageFactor(int level) const
{
    // An increase keeps its sign: 0.2 goes in as 0.2.
    return PercentModifierFactor(weaponDamageIncrease.GetValue(level));
}

} // namespace Velk

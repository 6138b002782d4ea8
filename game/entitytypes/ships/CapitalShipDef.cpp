#include "game/entitytypes/ships/CapitalShipDef.h"

#include "engine/foundation/records/Fields.h"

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

} // namespace Velk

/*
 * Drives the two lasting effects of a jump, charge and travel, from a pair of public flags, and
 * plays the arrival as a one-off. Both simulations are bound to the entity on construction, so
 * Update needs just the effects to run. The arrival uses neither the flags nor the simulations.
 */
#include "game/effects/HyperspaceEffects.h"

#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"

namespace Velk
{
namespace
{

const GalaxyPositionOffset centre(CoordinateSpace::Local, {});

GalaxyOrientation GetLocalIdentity()
{
    // The space is set explicitly, so that the identity is relative to the entity.
    GalaxyOrientation identity;
    identity.space = CoordinateSpace::Local;
    return identity;
}

} // namespace

HyperspaceEffects::HyperspaceEffects(Entity& entity)
{
    chargeUp.Setup(&entity, centre, GetLocalIdentity(), 1, 0, 0, 0);
    travel.Setup(&entity, centre, GetLocalIdentity(), 1, 0, 0, 0);
}

void HyperspaceEffects::SetChargeUpPlacement(Entity& entity, const GalaxyPositionOffset& offset,
                                             const GalaxyOrientation& orientation)
{
    // Replaces the central placement from the constructor before the flag lets Update start the
    // charge.
    chargeUp.Setup(&entity, offset, orientation, 1, 0, 0, 0);
    chargeUpActive = true;
}

void HyperspaceEffects::Update(const ParticleSimulationDefinitionRef& chargeUpEffect,
                               const ParticleSimulationDefinitionRef& travelEffect)
{
    if (chargeUpActive)
        chargeUp.StartNow(chargeUpEffect);
    if (travelActive)
        travel.StartNow(travelEffect);
}

void HyperspaceEffects::StopAll()
{
    // With the flags still up, the next Update would start both again.
    travelActive = false;
    chargeUpActive = false;
    chargeUp.Stop();
    travel.Stop();
}

void HyperspaceEffects::PlayArrivalEffect(Entity& entity, EntityEffects& effects)
{
    // An entity without an owning player has no race to take the effect from, so nothing plays.
    Entity* player = GetOwnerPlayer(&entity);
    if (!player)
        return;
    const PlayerHyperspaceData& race = player->GetIPlayer()->GetRace().data.hyperspaceData;
    effects.PlayPassingEffect(entity, race.exitEffectName, race.exitEffectSoundID);
}

} // namespace Velk

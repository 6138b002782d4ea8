#pragma once

#include "game/effects/EffectParticleSimulation.h"

namespace Velk
{

class Entity;
class EntityEffects;
class ParticleSimulationDefinitionRef;

/// The particles of a ship's hyperspace jump: the charge that gathers at its orbit body before it leaves and the
/// trace of its travel, each started while the drive asks for it, and the flash of its arrival. Only seen; the
/// requests are the drive's, and none of it is saved.
class HyperspaceEffects
{
public:
    explicit HyperspaceEffects(Entity& entity);
    HyperspaceEffects(const HyperspaceEffects&) = delete;
    HyperspaceEffects& operator=(const HyperspaceEffects&) = delete;

    /// The charge gathers at the place, relative to the entity that it is set on, and is asked for.
    void SetChargeUpPlacement(Entity& entity, const GalaxyPositionOffset& offset, const GalaxyOrientation& orientation);

    /// Once a frame: starts what is asked for, with the race's effects for a jump within or between stars.
    void Update(const ParticleSimulationDefinitionRef& chargeUp, const ParticleSimulationDefinitionRef& travel);

    /// The charge ends once its particles have died, when the drive no longer charges.
    void ReleaseFinishedCharge() { chargeUp.StopWhenEmpty(); }

    /// Neither is asked for any more, and both stop.
    void StopAll();

    /// The race's arrival flash and sound, once, at the entity.
    static void PlayArrivalEffect(Entity& entity, EntityEffects& effects);

    EffectParticleSimulation& GetChargeUp() { return chargeUp; }
    EffectParticleSimulation& GetTravel() { return travel; }

    bool chargeUpActive = false;
    bool travelActive = false;

private:
    EffectParticleSimulation chargeUp;
    EffectParticleSimulation travel;
};

/// The entry vehicle's particles on its way down through a planet's atmosphere.
class AtmosphereEntryEffect
{
public:
    virtual ~AtmosphereEntryEffect() = default;

    EffectParticleSimulation simulation;
    int state = 0;
};

} // namespace Velk

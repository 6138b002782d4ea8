#pragma once

#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"

namespace Velk
{

class Entity;
class ParticleSimulationDefinition;
class SoundID;

/// Where an attached effect sits and how it runs: its particles, the entity it follows and where on it, its sound,
/// and the switches of its particle simulation.
struct EffectPlacement
{
    ParticleSimulationDefinition* definition = nullptr; ///< Null for none: the effect then ends at its start.
    Entity* entity = nullptr;
    GalaxyPositionOffset offset;
    GalaxyOrientation orientation;
    const SoundID* sound = nullptr; ///< Null for none.
    int keepAlive = 0;              ///< 1 for an effect that lasts until its owner stops it.
    int overrideParticleColor = 0;
    int useShipPhysics = 0;
    int useDistanceToTarget = 0;
    bool ignoresVisibility = false;

    /// A kept-alive effect is always added, seen or not.
    static EffectPlacement Make(ParticleSimulationDefinition* definition, Entity& entity,
                                const GalaxyPositionOffset& offset, const GalaxyOrientation& orientation,
                                const SoundID* sound, int keepAlive)
    {
        EffectPlacement placement;
        placement.definition = definition;
        placement.entity = &entity;
        placement.offset = offset;
        placement.orientation = orientation;
        placement.sound = sound;
        placement.keepAlive = keepAlive;
        placement.ignoresVisibility = keepAlive == 1;
        return placement;
    }
};

} // namespace Velk

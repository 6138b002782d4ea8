#pragma once

#include "engine/foundation/records/Record.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// The effects that mark a player's orders in the galaxy.
struct EffectData : Record
{
    void Describe(Fields& fields) override;

    ParticleSimulationDefinitionRef pingEffect;
    ParticleSimulationDefinitionRef rallyPointEffect;
};

} // namespace Velk

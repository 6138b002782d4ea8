#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// What is seen and heard of a craft that an ability sends down to a planet's surface.
struct IEntryVehicleDefinition : Record
{
    void Describe(Fields& fields) override;

    SoundID launchSound;
    FixedString<256> atmosphereEntryEffectName;

    bool hasSurfaceImpactEffect = false; ///< The effect and its sound are stored either way.
    ParticleSimulationDefinitionRef surfaceImpactEffect;
    SoundID surfaceImpactSound;
};

} // namespace Velk

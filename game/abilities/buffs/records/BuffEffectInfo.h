#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundID.h"
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// The particle effect and the sound that an action plays on an entity.
struct BuffEffectInfo : Record
{
    void Describe(Fields& fields) override;

    BuffEffectAttachInfo effectAttachInfo;
    ParticleSimulationDefinitionRef smallEffectName;
    ParticleSimulationDefinitionRef largeEffectName; ///< For capital ships and planet modules.
    SoundID soundID;
};

} // namespace Velk

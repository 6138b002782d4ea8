#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundIDVector.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/EntityDefName.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// A shell that one planet's cannon fires at another planet: how it flies, what it does there and how it looks.
struct ICannonShellDefinition : Record
{
    /// There is no shake unless both its size and its strength are above 0.
    struct CameraShake
    {
        float maxSize = 0.0f;
        float strength = 0.0f;
        float duration = 0.0f; ///< Seconds.
    };

    void Describe(Fields& fields) override;

    // A speed is the distance of one flight step, however long the step takes.
    float startingSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float acceleration = 0.0f; ///< Speed gained per second.

    EntityDefName buffToApplyOnImpact;
    ParticleSimulationDefinitionRef impactEffect;
    SoundIDVector impactSounds;
    CameraShake impactCameraShake;

    FixedString<256> meshName;
    bool isMeshRendered = false;
    BrushRef mainViewIcon;
    BrushRef picture;
    FixedString<256> nameStringId;
    FixedString<256> descriptionStringId;
};

} // namespace Velk

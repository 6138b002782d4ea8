/*
 * Holds the capital ship constants as a record with one nested record per level, both zeroed until
 * their fields are read.
 */
#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundID.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// How capital ships gain levels, and how they hold back foreign culture.
struct CapitalShipData : Record
{
    // One entry of the level table; it is a record itself so that the outer description can hand
    // each level its fields.
    struct PerExperienceLevelData : Record
    {
        void Describe(Fields& fields) override;

        float experienceNeededForNextLevel = 0.0f;
        float experienceGainedForDestroying = 0.0f;
        float upgradePriceForNextLevel = 0.0f;
    };

    void Describe(Fields& fields) override;

    // The size is fixed, so an index must stay from 0 to 9.
    FixedArray<PerExperienceLevelData, 10> experienceLevelData;
    ParticleSimulationDefinitionRef levelUpEffectName;
    SoundID levelUpEffectSoundID;
    float purchaseNextLevelTime = 0.0f;
    float neutralPlanetCultureRepelRateMultiplier = 0.0f;
    float enemyPlanetCultureRepelRateMultiplier = 0.0f;
};

} // namespace Velk

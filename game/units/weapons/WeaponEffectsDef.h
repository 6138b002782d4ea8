#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/NameRef.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundIDVector.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/units/weapons/records/WeaponType.h"

namespace Velk
{

/// How a shot looks and sounds at the muzzle, on its way and where it hits.
struct WeaponEffectsDef : Record
{
    struct Beam
    {
        void Describe(Fields& fields);

        SoundIDVector sounds;
        NameRef glowTexture;
        NameRef coreTexture;
        float width = 0.0f;
        Color glowColor = {0.0f, 0.0f, 0.0f, 0.0f};
        Color coreColor = {0.0f, 0.0f, 0.0f, 0.0f};
        float tilingRate = 0.0f;
    };

    struct Missile
    {
        void Describe(Fields& fields);

        ParticleSimulationDefinitionRef travelEffect;
        float startTurningDistance = 0.0f;
        float slowTurnRate = 0.0f;
        float maxSlowTurnTime = 0.0f; ///< Seconds.
    };

    void Describe(Fields& fields) override;

    WeaponType weaponType = WeaponType::Invalid;
    int burstCount = 0;      ///< Shots that are shown for each one fired.
    float burstDelay = 0.0f; ///< Seconds between them.

    ParticleSimulationDefinitionRef muzzleEffect;
    float muzzleSoundMinRespawnTime = 0.0f; ///< Seconds.
    SoundIDVector muzzleSounds;

    ParticleSimulationDefinitionRef hitEffect;
    SoundIDVector hitHullSounds;
    SoundIDVector hitShieldsSounds;

    // Only the one that the weapon type selects is stored and used.
    Beam beam;
    Missile missile;
    ParticleSimulationDefinitionRef projectileTravelEffect;
};

} // namespace Velk

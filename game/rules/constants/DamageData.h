#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundID.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/units/combat/records/ArmorType.h"
#include "game/units/combat/records/AttackType.h"
#include "game/units/combat/records/ChanceToHitTargetType.h"

namespace Velk
{

/// One kind of lasting effect, such as a fire or a leak, that a damaged hull shows.
struct PersistentDamageEffectDefinition : Record
{
    void Describe(Fields& fields) override;

    ParticleSimulationDefinitionRef effectName;
    int maxNumEffects = 0;                ///< On one hull.
    float minHullDamagePercentage = 0.0f; ///< The share of its hull points below which a hull shows the effect.
};

/// The combat tables among the gameplay constants.
struct DamageData : Record
{
    struct FloatPerTargetType : EnumArray<ChanceToHitTargetType, float>, Record
    {
        void Describe(Fields& fields) override;
    };

    using FloatPerArmorType = EnumArray<ArmorType, float>;
    using SortedArmorTypes = FixedArray<ArmorType, enumCount<ArmorType>>;

    void Describe(Fields& fields) override;

    EnumArray<AttackType, FloatPerTargetType> chanceToHit;
    EnumArray<AttackType, FloatPerArmorType> damagePercentBonus;
    EnumArray<AttackType, SortedArmorTypes> sortedArmorTypes; ///< Derived on reading: the greatest bonus first.
    float hullPointPercentageIncreasePerArmorPoint = -1.0f;
    FixedVector<ParticleSimulationDefinitionRef, 3> criticalHitEffectNames;
    FixedVector<SoundID, 3> criticalHitEffectSoundIDs;
    FixedVector<PersistentDamageEffectDefinition, 6> persistentHullDamageEffects;
    float inCombatHullRegenerationPenalty = -1.0f;
    float inCombatFighterBuildRatePenalty = 0.0f;
    float considerBeingDamagedTime = -1.0f; ///< Seconds.
};

} // namespace Velk

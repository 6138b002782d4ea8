#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"
#include "game/abilities/buffs/records/BuffEffectInfo.h"
#include "game/abilities/buffs/records/BuffInstantActionType.h"
#include "game/abilities/buffs/records/InstantActionTriggerType.h"
#include "game/abilities/buffs/records/WeaponEffectImpactOffsetType.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/abilities/records/HyperspaceSpawnType.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/player/records/ResourceType.h"
#include "game/units/combat/records/DamageAffectType.h"
#include "game/units/combat/records/DamageType.h"
#include "game/units/weapons/WeaponEffectsDef.h"
#include "game/units/weapons/records/WeaponClassType.h"

namespace Velk
{

/// One thing that a buff or an ability does at one moment. The type and the trigger decide which members are stored
/// and used; the others keep their initial values.
struct BuffInstantAction : Record
{
    /// A figure that info cards show.
    enum class ValueKind
    {
        Damage,
        DamageRetaliationPerc,
        PopulationKilled,
        AntiMatterRestored,
        AntiMatterRemoved,
        AntiMatterStolen,
        AntiMatterRestoredPercFromDamage,
        HullPointsRestored,
        ShieldPointsRestored,
        BountyApplied,
        ResourceExtractorsSpawned
    };

    void Describe(Fields& fields) override;

    /// 0 when an action of this type has no such figure.
    float GetValueOfKind(int level, ValueKind kind) const;

    /// Whether a firing lets the action run: a chance drawn from the simulation stream, a delay since the buff's
    /// start, or a weapon class. Part of the buff runtime, not of the definitions.
    bool IsTriggerSatisfied(WeaponClassType weaponClass, int level, float elapsed) const;

    BuffInstantActionType type = BuffInstantActionType::Invalid;

    // When it runs.
    InstantActionTriggerType triggerType = InstantActionTriggerType::Invalid;
    float delayTime = 0.0f; ///< Seconds.
    DynamicVector<WeaponClassType> weaponClassesForWeaponPassive;
    BuffLevelFloatTable chance; ///< 0 to 1.

    // On whom.
    TargetFilter targetFilter;
    BuffLevelFloatTable range; ///< Also the radius of an area or a column.
    BuffLevelFloatTable maxTargetCount;

    // The buff that it applies or removes, and the ability's texts while a toggled buff is on.
    EntityDefName buffType;
    FixedString<256> toggleStateOnNameStringID;
    FixedString<256> toggleStateOnDescStringID;

    // What it creates.
    EntityDefName createdEntityType;
    BuffLevelFloatTable spawnCount;
    BuffLevelFloatTable numFighters;
    BuffLevelFloatTable expiryTime; ///< Seconds.
    bool matchOwnerDamageState = false;
    SoundID spawnSoundID;
    DynamicVector<SpawnShipsWithInternalFleetPoints> spawnShips; ///< One recipe for each level.
    float spawnShipsArrivalDelayTime = 0.0f;                     ///< Seconds.
    HyperspaceSpawnType spawnShipsHyperspaceSpawnType = HyperspaceSpawnType::Invalid;

    // The damage that it deals or reacts to.
    BuffLevelFloatTable damage;
    DamageAffectType damageAffectType = DamageAffectType::Invalid;
    DamageType damageType = DamageType::Invalid;
    bool isDamageShared = false;
    BuffLevelFloatTable damageRetaliationPerc;
    BuffLevelFloatTable antiMatterFromDamagePerc;

    // What it gives or takes.
    BuffLevelFloatTable population;
    BuffLevelFloatTable antiMatter;
    BuffLevelFloatTable hull;
    BuffLevelFloatTable shields;
    BuffLevelFloatTable resourceAmount;
    ResourceType resourceToSteal = ResourceType::Invalid;

    // How it travels, or moves an entity.
    float travelTime = 0.0f; ///< Seconds.
    float travelSpeed = 0.0f;
    float impulse = 0.0f;
    float force = 0.0f;
    float teleportDistance = 0.0f; ///< How far to jump, or how far from the target to stop.

    // How it looks and sounds.
    BuffEffectInfo effectInfo;
    int numEffects = 0;
    float effectDelay = 0.0f; ///< Seconds from one target or effect to the next.
    bool hasWeaponEffects = false;
    BuffEffectAttachInfo weaponEffectAttachInfo;
    WeaponEffectImpactOffsetType weaponEffectImpactOffsetType = WeaponEffectImpactOffsetType::Invalid;
    bool canWeaponEffectHitHull = false;
    bool canWeaponEffectHitShields = false;
    WeaponEffectsDef weaponEffectsDef;
};

} // namespace Velk

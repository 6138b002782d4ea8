#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/records/PointInfo.h"
#include "game/units/combat/records/DamageInfo.h"
#include "game/units/weapons/WeaponEffectsDef.h"
#include "game/units/weapons/records/WeaponBank.h"
#include "game/units/weapons/records/WeaponType.h"

namespace Velk
{

/// One weapon of a unit: all its guns of one kind, on every side of the hull. Values are before research and buffs.
struct IWeaponDefinition : Record
{
    static constexpr int maxPointsPerBank = 10;

    /// The guns of one bank, in the owner mesh's frame.
    using WeaponPoints = FixedVector<PointInfo, maxPointsPerBank>;

    void Describe(Fields& fields) override;

    WeaponType weaponType = WeaponType::Invalid;
    DamageInfoEnums damageEnums;
    EnumArray<WeaponBank, float> damagePerBank; ///< Of one salvo.
    float range = 0.0f;
    float cooldownTime = 0.0f; ///< Seconds between salvos.
    bool canFireAtFighters = false;
    bool hasSynchronizedTargeting = false; ///< Whether all shots of a salvo strike one point.
    float pointStaggerDelay = 0.0f;        ///< Seconds between the shots of a bank's guns.
    float travelSpeed = 0.0f;              ///< Units per second.
    float duration = 0.0f;                 ///< Seconds that a beam lasts.
    WeaponEffectsDef effects;

    /// The guns of each bank, nearest the owner's bow first. Every unit of a definition has the same mesh, so the first
    /// of them whose mesh is loaded files them here for all; they are not stored.
    mutable EnumArray<WeaponBank, WeaponPoints> weaponPoints;
};

} // namespace Velk

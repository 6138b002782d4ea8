#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/BuffOverTimeActionType.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/units/combat/records/DamageAffectType.h"
#include "game/units/combat/records/DamageType.h"

namespace Velk
{

struct OverTimeActionContext;

/// Something that a buff does on every pass while it lasts. The type decides which members are stored and used.
/// Rates are per second.
struct BuffOverTimeAction : Record
{
    /// A figure that info cards show.
    enum class ValueKind
    {
        CreditRate,
        DamageRate,
        DamageRateToPlanet,
        DamageRatePercToPlanet,
        PopulationKilledRatePerc,
        DamageRateToTarget,
        DrainAntiMatterRate,
        ResourceRate,
        RestoreAntiMatterRate,
        RestoreShieldsRate,
        RestoreHullRate
    };

    void Describe(Fields& fields) override;

    /// 0 when an action of this type has no such figure.
    float GetValueOfKind(int level, ValueKind kind) const;

    /// One pass of the action. Part of the buff runtime, not of the definitions.
    void Perform(const OverTimeActionContext& context) const;

    BuffOverTimeActionType type = BuffOverTimeActionType::Invalid;

    // Harm.
    BuffLevelFloatTable damageRate;
    DamageAffectType damageAffectType = DamageAffectType::Invalid;
    DamageType damageType = DamageType::Invalid;
    bool isDamageShared = false;
    BuffLevelFloatTable populationKillRate;
    BuffLevelFloatTable drainAntiMatterRate;

    // Repair and construction.
    BuffLevelFloatTable antiMatterRestoreRate;
    BuffLevelFloatTable shieldRestoreRate;
    BuffLevelFloatTable hullRestoreRate;
    BuffLevelFloatTable buildRate;
    BuffLevelFloatTable moduleCostFraction;

    // Income.
    BuffLevelFloatTable earnRate;
    BuffLevelFloatTable stolenPlanetProductionPerc;

    // Magnetizing.
    TargetFilter targetFilter;
    BuffLevelFloatTable range;
    BuffLevelFloatTable maxNumTargets;
    BuffLevelFloatTable damagePerImpact;
    float pullForceMagnitude = 0.0f;
};

} // namespace Velk

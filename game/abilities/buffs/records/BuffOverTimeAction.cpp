/*
 * Stores an over-time action as its type followed by the members which that type uses, and picks
 * out single figures of it for info cards. Both functions decide by the type: a member that the
 * type does not use is left out of the record, and a figure that does not fit the type is 0.
 */
#include "game/abilities/buffs/records/BuffOverTimeAction.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffOverTimeAction::Describe(Fields& fields)
{
    using enum BuffOverTimeActionType;

    // The type goes first because the switch depends on it: on reading, it must hold its new value
    // before a case is chosen.
    fields("buffOverTimeActionType", type);
    switch (type)
    {
    case DoDamage:
    case DoDamageToTarget:
        // Rates are held to finite alone, so their sign is not checked, while moduleCostFraction,
        // range, maxNumTargets and stolenPlanetProductionPerc are held to notNegative.
        damageRate.Describe("damageRate", fields, finite);
        fields("damageAffectType", damageAffectType);
        fields("damageType", damageType);
        fields("isDamageShared", isDamageShared);
        break;
    case DoDamageToPlanet:
    // Both types store their rate in damageRate; GetValueOfKind keeps them apart by giving each
    // its own kind.
    case DoPercOfMaxDamageToPlanet:
        damageRate.Describe("damageRate", fields, finite);
        populationKillRate.Describe("populationKillRate", fields, finite);
        break;
    case DoModuleConstruction:
        buildRate.Describe("buildRate", fields, finite);
        moduleCostFraction.Describe("moduleCostFraction", fields, notNegative);
        break;
    case DrainAntiMatter:
        drainAntiMatterRate.Describe("drainAntiMatterRate", fields, finite);
        break;
    case DrainAntiMatterAndDoDamage:
        drainAntiMatterRate.Describe("drainAntiMatterRate", fields, finite);
        damageRate.Describe("damageRate", fields, finite);
        // This type stores no damageAffectType or damageType, so both stay Invalid.
        fields("isDamageShared", isDamageShared);
        break;
    case EarnCredits:
    case EarnResources:
        earnRate.Describe("earnRate", fields, finite);
        break;
    case RestoreAntiMatter:
        antiMatterRestoreRate.Describe("antiMatterRestoreRate", fields, finite);
        break;
    case RestoreShields:
        shieldRestoreRate.Describe("shieldRestoreRate", fields, finite);
        break;
    case RestoreHull:
        hullRestoreRate.Describe("hullRestoreRate", fields, finite);
        break;
    case Magnetize:
        fields("targetFilter", targetFilter);
        range.Describe("range", fields, notNegative);
        maxNumTargets.Describe("maxNumTargets", fields, notNegative);
        damagePerImpact.Describe("damagePerImpact", fields, finite);
        fields("pullForceMagnitude", pullForceMagnitude, finite);
        break;
    case StealPlanetProduction:
        stolenPlanetProductionPerc.Describe("stolenPlanetProductionPerc", fields, notNegative);
        break;
    // Every type from DoDamage to StealPlanetProduction has a case, so only the type itself is
    // stored here.
    default:
        break;
    }
}

float BuffOverTimeAction::GetValueOfKind(int level, ValueKind kind) const
{
    using enum BuffOverTimeActionType;
    switch (kind)
    {
    case ValueKind::CreditRate:
        // earnRate is shared with EarnResources, so the type has to be tested: an EarnCredits
        // action that earns 2 at this level gives 2 for CreditRate and 0 for ResourceRate.
        return type == EarnCredits ? earnRate.GetValue(level) : 0.0f;
    case ValueKind::DamageRate:
        // A combined drain and damage action counts as plain damage here.
        return type == DoDamage || type == DrainAntiMatterAndDoDamage ? damageRate.GetValue(level) : 0.0f;
    case ValueKind::DamageRateToPlanet:
        return type == DoDamageToPlanet ? damageRate.GetValue(level) : 0.0f;
    case ValueKind::DamageRatePercToPlanet:
        return type == DoPercOfMaxDamageToPlanet ? damageRate.GetValue(level) : 0.0f;
    case ValueKind::PopulationKilledRatePerc:
        return type == DoPercOfMaxDamageToPlanet ? populationKillRate.GetValue(level) : 0.0f;
    case ValueKind::DamageRateToTarget:
        return type == DoDamageToTarget ? damageRate.GetValue(level) : 0.0f;
    case ValueKind::DrainAntiMatterRate:
        return type == DrainAntiMatter ? drainAntiMatterRate.GetValue(level) : 0.0f;
    case ValueKind::ResourceRate:
        return type == EarnResources ? earnRate.GetValue(level) : 0.0f;
    case ValueKind::RestoreAntiMatterRate:
        return type == RestoreAntiMatter ? antiMatterRestoreRate.GetValue(level) : 0.0f;
    case ValueKind::RestoreShieldsRate:
        return type == RestoreShields ? shieldRestoreRate.GetValue(level) : 0.0f;
    case ValueKind::RestoreHullRate:
        return type == RestoreHull ? hullRestoreRate.GetValue(level) : 0.0f;
    }
    return 0.0f;
}

} // namespace Velk

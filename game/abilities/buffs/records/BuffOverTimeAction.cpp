#include "game/abilities/buffs/records/BuffOverTimeAction.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffOverTimeAction::Describe(Fields& fields)
{
    using enum BuffOverTimeActionType;

    fields("buffOverTimeActionType", type);
    switch (type)
    {
    case DoDamage:
    case DoDamageToTarget:
        fields("damageRate", damageRate);
        fields("damageAffectType", damageAffectType);
        fields("damageType", damageType);
        fields("isDamageShared", isDamageShared);
        break;
    case DoDamageToPlanet:
    case DoPercOfMaxDamageToPlanet:
        fields("damageRate", damageRate);
        fields("populationKillRate", populationKillRate);
        break;
    case DoModuleConstruction:
        fields("buildRate", buildRate);
        fields("moduleCostFraction", moduleCostFraction);
        break;
    case DrainAntiMatter:
        fields("drainAntiMatterRate", drainAntiMatterRate);
        break;
    case DrainAntiMatterAndDoDamage:
        fields("drainAntiMatterRate", drainAntiMatterRate);
        fields("damageRate", damageRate);
        fields("isDamageShared", isDamageShared);
        break;
    case EarnCredits:
    case EarnResources:
        fields("earnRate", earnRate);
        break;
    case RestoreAntiMatter:
        fields("antiMatterRestoreRate", antiMatterRestoreRate);
        break;
    case RestoreShields:
        fields("shieldRestoreRate", shieldRestoreRate);
        break;
    case RestoreHull:
        fields("hullRestoreRate", hullRestoreRate);
        break;
    case Magnetize:
        fields("targetFilter", targetFilter);
        fields("range", range);
        fields("maxNumTargets", maxNumTargets);
        fields("damagePerImpact", damagePerImpact);
        fields("pullForceMagnitude", pullForceMagnitude);
        break;
    case StealPlanetProduction:
        fields("stolenPlanetProductionPerc", stolenPlanetProductionPerc);
        break;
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
        return type == EarnCredits ? earnRate.GetValue(level) : 0.0f;
    case ValueKind::DamageRate:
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

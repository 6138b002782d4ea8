/*
 * Applies the continuous actions of a buff for one pass of the simulation. Perform picks the work
 * by the action's type and mostly turns a rate per second into an amount for the pass with
 * OverPass, so the total over time does not hang on how long the passes are; the blows and the
 * pull of Magnetize are the exceptions. The context supplies the level, the pass's length and the
 * entities involved, and parts that are absent usually end the work quietly. Damage made by
 * DealDamage is credited to the first spawner, while bombing of planets is credited to the
 * carrier.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/OverTimeActionContext.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/abilities/targeting/TargetCollections.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IRigidBody.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// A rate per second over the pass.
float OverPass(const BuffLevelFloatTable& rate, const OverTimeActionContext& context)
{
    // A rate of 12 over a pass of 0.25 seconds gives 3. The product is made in double and narrowed
    // once.
    return float(double(rate.GetValue(context.level)) * context.dt);
}

/// Damage of the action's kind from the first spawner, dealt at once and never missing.
void DealDamage(Entity* victim, const OverTimeActionContext& context, DamageAffectType affect, DamageType type,
                float amount, bool isShared)
{
    // A null victim, or one without a damage part, takes nothing, so callers pass the carrier or
    // target untested.
    IDamage* damage = victim ? victim->GetIDamage() : nullptr;
    if (!damage)
        return;
    DamageHit hit;
    hit.dealer = context.firstSpawner;
    hit.info = MakeAbilityDamageInfo(affect, type, amount);
    hit.skipChanceToHit = true;
    hit.canShareDamage = isShared;
    damage->ApplyDamage(hit);
}

/// The stock of the carrier's owning player, which its statistics count as gained from a buff.
void Earn(const OverTimeActionContext& context, ResourceType resource, float amount)
{
    Entity* player = GetOwnerPlayer(context.owner);
    // Income for a carrier that no player owns is dropped.
    if (IPlayer* part = player ? player->GetIPlayer() : nullptr)
        part->GetEconomy().AddResource(resource, amount, ResourceChangeContext::GainedFromBuff);
}

/// The bombing of a share of the planet's maximum health and of its scaled maximum population each second.
void DamagePlanetByShare(const BuffOverTimeAction& action, const OverTimeActionContext& context)
{
    IPlanet* planet = context.target ? context.target->GetIPlanet() : nullptr;
    if (!planet)
        return;
    const double dt = context.dt;
    // Here `damageRate` is a share of the maximum, not points as in DoDamageToPlanet: a rate of
    // 0.02 on a planet of 5000 health over 0.5 seconds makes 50 damage. The maximum is used, so
    // the damage does not shrink as the planet weakens.
    const double health = double(action.damageRate.GetValue(context.level)) * planet->GetMaxHealth() * dt;
    const double population = double(action.populationKillRate.GetValue(context.level)) *
                              planet->GetUpgrade().GetPopulationValues().scaledMaxPopulation * dt;
    planet->ApplyBombingDamage(context.owner, float(health), float(population));
}

/// The first spawner's player takes a share of the carrier planet's population tax; the planet's own income loses it
/// through its buff.
void StealProduction(const BuffOverTimeAction& action, const OverTimeActionContext& context)
{
    IPlanet* planet = context.owner ? context.owner->GetIPlanet() : nullptr;
    IPlayer* thief = context.firstSpawnerPlayerOwner ? context.firstSpawnerPlayerOwner->GetIPlayer() : nullptr;
    const Galaxy* galaxy = context.owner ? context.owner->GetGalaxy() : nullptr;
    if (!planet || !galaxy)
        return;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    const float tax =
        planet->GetResources().GetTaxIncomeInfo(players, players.GetGameOptions().incomeSpeed).populationTax;
    // The tax is treated as income per second: a share of 0.25 of a tax of 8 over 0.5 seconds
    // steals 1 credit.
    const float stolen =
        float(double(action.stolenPlanetProductionPerc.GetValue(context.level)) * tax * double(context.dt));
    // A tax of zero or less books nothing, and a first spawner without a player gains nothing.
    if (stolen > 0.0f && thief)
        thief->GetEconomy().AddResource(ResourceType::Credits, stolen, ResourceChangeContext::GainedFromStealing);
}

/// A pool that runs dry weakens the damage in proportion.
void DrainAntiMatter(const BuffOverTimeAction& action, const OverTimeActionContext& context, bool withDamage)
{
    IAntiMatterPool* pool = GetAntiMatterPoolOf(context.owner);
    if (!pool)
        return;
    const float wanted = OverPass(action.drainAntiMatterRate, context);
    // Never takes more than the pool holds. The amount is fixed before the spending, since the
    // damage below depends on it.
    const float drained = std::min(wanted, pool->GetAntiMatter());
    pool->SpendAntiMatter(drained);
    if (!withDamage)
        return;
    // A pass that wants nothing still strikes, with nothing, as the other damage over time does.
    const float amount =
        wanted > 0.0f ? float(double(action.damageRate.GetValue(context.level)) * context.dt * drained / wanted) : 0.0f;
    // If 5 is wanted and the pool holds 2, a damage rate of 40 over 0.5 seconds deals 8 instead of
    // 20. The test for a positive `wanted` also prevents a division by zero. The hit is energy
    // damage to the hull, whatever kinds the action itself names.
    DealDamage(context.owner, context, DamageAffectType::OnlyHull, DamageType::Energy, amount, action.isDamageShared);
}

/// Nearer than this, a magnetized entity has no direction to be pulled in.
constexpr float minPullDistance = 0.01f;

/// A fighter that touches the magnetizing carrier dies there and counts against the buff's limit; whatever touches it
/// strikes it.
void StrikeMagnet(const BuffOverTimeAction& action, const OverTimeActionContext& context, Entity& struck)
{
    // Anything but a fighter skips this block: it is neither killed nor counted, though it still
    // damages the carrier below.
    if (struck.Answers(EntityInterface::IFighter))
    {
        if (IDamage* damage = struck.GetIDamage())
            damage->Kill();
        if (IRigidBody* body = struck.GetIRigidBody())
        {
            // Both velocities are cleared so that the dead fighter does not keep the motion the
            // pull gave it.
            body->SetLinearVelocity(Vector3());
            body->SetAngularVelocity(Vector3());
        }
        if (IBuff* buff = context.buffEntity ? context.buffEntity->GetIBuff() : nullptr)
            ++buff->fightersKilled;
    }
    // A full blow for each contact found in a pass, not scaled by the pass's length. Sharing is
    // off for it.
    DealDamage(context.owner, context, DamageAffectType::ShieldsAndHull, DamageType::Physical,
               action.damagePerImpact.GetValue(context.level), false);
}

/// Pulls entities toward the carrier with a force of constant size, whatever the pass's length.
void Magnetize(const BuffOverTimeAction& action, const OverTimeActionContext& context)
{
    Entity* owner = context.owner;
    const ISpatial* place = owner ? owner->GetISpatial() : nullptr;
    const IBuff* buff = context.buffEntity ? context.buffEntity->GetIBuff() : nullptr;
    if (!place)
        return;
    const int killed = buff ? buff->fightersKilled : 0;
    // Kills use up the places: with a maximum of 10 and 4 killed, 6 entities may be pulled. With
    // 12 killed the limit stays at 0 instead of turning negative.
    const int limit = std::max(0, ToInt(action.maxNumTargets.GetValue(context.level)) - killed);
    // The entities are gathered before any is struck, so a kill in the loop below lowers the limit
    // only from the next pass on.
    EntityList pulled;
    CollectTargetsInRadius(action.targetFilter, pulled, context.firstSpawner, context.firstSpawnerPlayerOwner, *owner,
                           action.range.GetValue(context.level), limit);
    for (Entity* entity : pulled)
    {
        const ISpatial* spatial = entity->GetISpatial();
        if (!spatial)
            continue;
        const Vector3 toEntity = GalaxyPosition::GetVectorTo(place->GetBasis().position, spatial->GetBasis().position);
        const float distance = toEntity.GetLength();
        IRigidBody* body = entity->GetIRigidBody();
        // The vector runs from the carrier to the entity, so the minus sign turns the force
        // inward, and dividing by the distance leaves just the direction. At a distance of 200 and
        // a magnitude of 50 the factor is -0.25, which gives a force of 50. The minimum distance
        // keeps the divisor away from zero.
        if (body && distance > minPullDistance)
            body->AddForce(toEntity * float(-double(action.pullForceMagnitude) / distance));
        // A negative distance means that the two overlap. The test stands apart from the pull, so
        // an entity too near to be pulled, or without a body, still strikes.
        if (GetDistanceBetweenEntities(true, *owner, *entity) < 0.0f)
            StrikeMagnet(action, context, *entity);
    }
}

/// The carrier builds its target module for `buildRate` seconds a second, its planet's owner paying as it goes the
/// share of the price that the action names.
void ConstructModule(const BuffOverTimeAction& action, const OverTimeActionContext& context)
{
    IPlanetModule* module = context.target ? context.target->GetIPlanetModule() : nullptr;
    // A module whose construction cannot go on costs nothing and gains nothing in this pass.
    if (!module || !module->CanConstructionProgress())
        return;
    Entity* planet = module->GetPlanet();
    IPlanet* planetPart = planet ? planet->GetIPlanet() : nullptr;
    const double costFraction = action.moduleCostFraction.GetValue(context.level);
    // Without a cost fraction or a planet part the payment is skipped and the building is free.
    if (costFraction > 0.0 && planetPart)
    {
        const PlanetModules& modules = planetPart->GetModules();
        const EntityDefName& name = context.target->GetDefinition().GetName();
        const float buildTime = modules.GetModuleBuildTime(name);
        const IBuffContainer* buffs = context.target->GetIBuffContainer();
        const auto* rate = buffs ? &buffs->GetFloatModifier(BuffEntityModifierType::UnderConstructionRate) : nullptr;
        const double speed = rate ? double((*rate)[0]) + (*rate)[1] : 0.0;
        // The share of the full price due for this pass. A speed of 2 over 0.5 seconds, a build
        // time of 100 and a cost fraction of 0.5 give 0.005, or 5 credits of a price of 1000. A
        // build time of zero gives no share instead of a division by zero.
        const double share = buildTime > 0.0f ? speed * (double(context.dt) / buildTime) * costFraction : 0.0;
        const Price full = modules.GetModulePrice(name);
        const Price part(float(full.credits * share), float(full.metal * share), float(full.crystal * share));
        // A planet that no player owns pays nothing, and its module is still built.
        if (Entity* player = GetOwnerPlayer(planet))
        {
            PlayerEconomy& economy = player->GetIPlayer()->GetEconomy();
            // Tested before paying, and it leaves before the progress below: a pass that cannot be
            // paid in full takes no money and builds nothing. As nothing is remembered, the next
            // pass simply tries again.
            if (!economy.CanAfford(part, false))
                return;
            economy.Pay(part, ResourceChangeContext::LostToModulePurchase);
        }
    }
    // In seconds of construction: a build rate of 2 over 0.5 seconds adds 1.
    module->AddConstructionProgress(OverPass(action.buildRate, context));
}

} // namespace

// The action record is const and shared state lives elsewhere, so what a pass changes is reached
// through the context.
void BuffOverTimeAction::Perform(const OverTimeActionContext& context) const
{
    // Used by the two restoring cases at the end; it is null for a carrier that is gone or cannot
    // be damaged.
    IDamage* carrierDamage = context.owner ? context.owner->GetIDamage() : nullptr;
    switch (type)
    {
    case BuffOverTimeActionType::DoDamage:
        DealDamage(context.owner, context, damageAffectType, damageType, OverPass(damageRate, context), isDamageShared);
        break;
    case BuffOverTimeActionType::DoDamageToTarget:
        DealDamage(context.target, context, damageAffectType, damageType, OverPass(damageRate, context),
                   isDamageShared);
        break;
    case BuffOverTimeActionType::DoDamageToPlanet:
        if (IPlanet* planet = context.target ? context.target->GetIPlanet() : nullptr)
            planet->ApplyBombingDamage(context.owner, OverPass(damageRate, context),
                                       OverPass(populationKillRate, context));
        break;
    case BuffOverTimeActionType::DoPercOfMaxDamageToPlanet:
        DamagePlanetByShare(*this, context);
        break;
    case BuffOverTimeActionType::StealPlanetProduction:
        StealProduction(*this, context);
        break;
    case BuffOverTimeActionType::DrainAntiMatter:
        DrainAntiMatter(*this, context, false);
        break;
    case BuffOverTimeActionType::DrainAntiMatterAndDoDamage:
        DrainAntiMatter(*this, context, true);
        break;
    case BuffOverTimeActionType::RestoreAntiMatter:
        if (IAntiMatterPool* pool = GetAntiMatterPoolOf(context.owner))
            pool->AddAntiMatter(OverPass(antiMatterRestoreRate, context));
        break;
    case BuffOverTimeActionType::Magnetize:
        Magnetize(*this, context);
        break;
    case BuffOverTimeActionType::DoModuleConstruction:
        ConstructModule(*this, context);
        break;
    case BuffOverTimeActionType::EarnCredits:
        Earn(context, ResourceType::Credits, OverPass(earnRate, context));
        break;
    case BuffOverTimeActionType::EarnResources:
        // Metal and crystal each get the full rate, not half of it: a rate of 3 over 0.5 seconds
        // earns 1.5 of both.
        Earn(context, ResourceType::Metal, OverPass(earnRate, context));
        Earn(context, ResourceType::Crystal, OverPass(earnRate, context));
        break;
    case BuffOverTimeActionType::RestoreShields:
        if (carrierDamage)
            carrierDamage->AddShieldPoints(OverPass(shieldRestoreRate, context));
        break;
    case BuffOverTimeActionType::RestoreHull:
        if (carrierDamage)
            carrierDamage->AddHullPoints(OverPass(hullRestoreRate, context));
        break;
    default:
        break;
    }
}

} // namespace Velk

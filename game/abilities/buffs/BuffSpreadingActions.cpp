/*
 * Hands the action's buff on from the carrier to other entities, and also spreads recorded damage,
 * forces attacks and clears targets. Most spreading actions collect targets through the action's
 * filter and then pass them to ApplyBuffOfAction, which gives the buff to an entity's container.
 * The first spawner and its player are handed on unchanged, while the last spawner is usually the
 * carrier, or the previous link in a chain. Delays carry the timing of travel, shots and chain
 * hops, and beams are played beside the buffs without changing them.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/targeting/TargetCollections.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/SpatialHelpers.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{
namespace
{

/// The action's filter, with the context's first spawner and player, as seen from the carrier, without a range test
/// and without refusals.
bool IsAccepted(const BuffInstantAction& action, const InstantActionContext& context, Entity* candidate,
                bool useVisibleState)
{
    return action.targetFilter.IsValidTarget(candidate, context.firstSpawner, context.firstSpawnerPlayerOwner,
                                             context.owner, useVisibleState, nullptr, TargetRangeInfo());
}

int GetMaxTargetCount(const BuffInstantAction& action, int level)
{
    return ToInt(action.maxTargetCount.GetValue(level));
}

/// What the action's filter collects within its range of the carrier.
void CollectInRadius(const BuffInstantAction& action, const InstantActionContext& context, EntityList& out)
{
    // The carrier is dereferenced here, so callers must have made sure that there is one.
    CollectTargetsInRadius(action.targetFilter, out, context.firstSpawner, context.firstSpawnerPlayerOwner,
                           *context.owner, action.range.GetValue(context.level),
                           GetMaxTargetCount(action, context.level));
}

} // namespace

void IBuff::ApplyBuffOfAction(const BuffInstantAction& action, const InstantActionContext& context, Entity& entity,
                              Entity* spawner, Entity* buffTarget, float buffRange, float delay)
{
    // An entity without a container is passed over silently. The range is no test here; it is
    // handed to the new buff for its own use.
    if (IBuffContainer* container = entity.GetIBuffContainer())
        container->ApplyBuff(action.buffType, context.firstSpawner, context.firstSpawnerPlayerOwner, spawner,
                             buffTarget, context.level, buffRange, delay);
}

void IBuff::PerformApplyBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The only spreading action that hands its target on to the new buff.
    if (context.owner)
        ApplyBuffOfAction(action, context, *context.owner, context.owner, context.target, 0.0f, 0.0f);
}

// Works as a toggle: one call takes the buff off, the next puts it on again. A missing carrier
// also falls to the second branch, where PerformApplyBuffToSelf turns it away.
void IBuff::PerformApplyOrRemoveBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context)
{
    IBuffContainer* container = context.owner ? context.owner->GetIBuffContainer() : nullptr;
    if (container && container->FindBuffOfType(action.buffType))
        container->RemoveBuffOfType(action.buffType);
    else
        PerformApplyBuffToSelf(action, context);
}

void IBuff::PerformApplyBuffToTarget(const BuffInstantAction& action, const InstantActionContext& context,
                                     Entity* buffTarget, float delay)
{
    // The target is dereferenced as soon as the filter accepts it, so this relies on the filter to
    // refuse a null one.
    if (IsAccepted(action, context, buffTarget, true))
        ApplyBuffOfAction(action, context, *buffTarget, context.owner, nullptr, action.range.GetValue(context.level),
                          delay);
}

void IBuff::PerformApplyBuffToTargetNoFilterNoRange(const BuffInstantAction& action,
                                                    const InstantActionContext& context, Entity* buffTarget,
                                                    Entity* spawner, float delay)
{
    // The caller answers for the target, which must not be null, and chooses the spawner. The
    // action's range still goes to the new buff.
    ApplyBuffOfAction(action, context, *buffTarget, spawner, nullptr, action.range.GetValue(context.level), delay);
}

void IBuff::PerformApplyBuffWithTravel(const BuffInstantAction& action, const InstantActionContext& context,
                                       BuffInstantActionState::BuffReferenceToEffect& reference, Entity* buffTarget,
                                       bool staggered)
{
    // A speed of 0 or less means no buff and no beam at all, and it keeps the division below from
    // a zero divisor.
    if (!context.owner || !buffTarget || action.travelSpeed <= 0.0f)
        return;
    // The buff is applied now with the travel time as its delay: a distance of 3000 at a speed of
    // 1500 makes it arrive after 2 seconds.
    const float travelTime =
        float(double(GetDistanceBetweenEntities(true, *context.owner, *buffTarget)) / double(action.travelSpeed));
    ApplyBuffOfAction(action, context, *buffTarget, context.owner, nullptr, 0.0f, travelTime);

    // Only seen: the stagger draws from the presentation stream.
    const float stagger = staggered && action.hasWeaponEffects
                              ? RandomStreams::Get().presentation.GetFloatInRange(0.0f, action.effectDelay)
                              : 0.0f;
    // The stagger shifts the beam alone. The buff keeps its pure travel time, so the presentation
    // draw cannot change when it arrives.
    PlayPersistantBeamEffect(context.owner, reference, context, buffTarget, action, false, stagger);
}

void IBuff::PerformApplyBuffToTargetOnWeaponFired(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The buff arrives when the shot strikes.
    if (IsAccepted(action, context, context.target, false))
        PerformApplyBuffToTargetNoFilterNoRange(action, context, context.target, context.owner, context.value);
}

void IBuff::ApplyToCollected(const BuffInstantAction& action, const InstantActionContext& context,
                             const EntityList& targets)
{
    // The targets all get the buff at once, with no delay and with the carrier as spawner. They
    // are not filtered again, since the collection has done so.
    for (Entity* entity : targets)
        if (entity)
            ApplyBuffOfAction(action, context, *entity, context.owner, nullptr, action.range.GetValue(context.level),
                              0.0f);
}

void IBuff::PerformApplyBuffToTargetsAtOrbitBody(const BuffInstantAction& action, const InstantActionContext& context)
{
    if (!context.owner)
        return;
    EntityList targets;
    // The action's own range does not bound this collection; it reaches the new buffs through
    // ApplyToCollected.
    CollectTargetsInRadius(action.targetFilter, targets, context.firstSpawner, context.firstSpawnerPlayerOwner,
                           *context.owner, -1.0f, GetMaxTargetCount(action, context.level));
    ApplyToCollected(action, context, targets);
}

void IBuff::PerformApplyBuffToTargetsInColumn(const BuffInstantAction& action, const InstantActionContext& context)
{
    if (!context.owner || !context.target)
        return;
    EntityList targets;
    // The column is set by both the carrier and the target, which is why neither may be missing.
    CollectTargetsInColumn(action.targetFilter, targets, context.firstSpawner, context.firstSpawnerPlayerOwner,
                           *context.owner, *context.target, action.range.GetValue(context.level),
                           GetMaxTargetCount(action, context.level));
    ApplyToCollected(action, context, targets);
}

void IBuff::PerformApplyBuffToTargetsInRadius(const BuffInstantAction& action, const InstantActionContext& context)
{
    if (!context.owner)
        return;
    EntityList targets;
    CollectInRadius(action, context, targets);
    ApplyToCollected(action, context, targets);
}

void IBuff::PerformApplyBuffToTargetsInRadiusWithTravel(const BuffInstantAction& action,
                                                        const InstantActionContext& context,
                                                        BuffInstantActionState::BuffReferenceToEffect& reference)
{
    if (!context.owner)
        return;
    EntityList targets;
    CollectInRadius(action, context, targets);
    // Each target gets its own delay from its distance to the carrier, so nearer ones are reached
    // first although the buffs are applied in one pass.
    for (Entity* entity : targets)
        PerformApplyBuffWithTravel(action, context, reference, entity, true);
}

void IBuff::PerformApplyBuffToTargetsInRadiusWithChainTravel(const BuffInstantAction& action,
                                                             const InstantActionContext& context,
                                                             BuffInstantActionState::BuffReferenceToEffect& reference)
{
    if (!context.owner)
        return;
    // The carrier heads the chain but counts against no limit of the collection.
    EntityList chain;
    CollectInRadius(action, context, chain);
    chain.PushFront(context.owner);

    // Each hop leaves a chain delay after the one before; an entry that repeats the one before it is no hop, but
    // still counts.
    const float buffRange = action.range.GetValue(context.level);
    int hop = 0;
    Entity* from = nullptr;
    for (Entity* to : chain)
    {
        // With a chain delay of 0.25, the chain carrier, A, B reaches A after 0 and B after 0.25
        // seconds. With carrier, A, A, B the second A is skipped but counted, so B is reached
        // after 0.5.
        if (hop > 0 && to != from)
        {
            const float delay = float(double(hop - 1) * action.effectDelay);
            // The spawner of each buff is the previous link and not the carrier, so the new buff
            // sees where the hop came from.
            if (to)
                ApplyBuffOfAction(action, context, *to, from, nullptr, buffRange, delay);
            PlayPersistantBeamEffect(from, reference, context, to, action, false, delay);
        }
        // This must come after the hop is handled, since the comparison and the beam both need the
        // previous entry.
        from = to;
        ++hop;
    }
}

void IBuff::PerformApplyBuffToTargetsLinked(const BuffInstantAction& action, const InstantActionContext& context)
{
    EntityList targets;
    // Links alone decide the reach: neither the action's range nor its target limit is given to
    // this collection.
    CollectLinkedTargets(action.targetFilter, targets, context.owner);
    ApplyToCollected(action, context, targets);
}

void IBuff::PerformApplyBuffToIncomingHyperspacers(const BuffInstantAction& action, const InstantActionContext& context)
{
    Entity* orbitBody = GetEntityOrbitBody(context.owner);
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    if (!body)
        return;
    // A copy: a buff that puts its carrier out of phase ends the carrier's jump.
    const EntityList arriving = body->GetIncomingHyperspacers();
    // Each arrival goes through the action's filter on its own, and those refused are left alone.
    for (Entity* entity : arriving)
        PerformApplyBuffToTarget(action, context, entity, 0.0f);
}

void IBuff::PerformPropagateWeaponDamage(const BuffInstantAction& action, const InstantActionContext& context)
{
    // Only a buff records damage; an ability has none to spread.
    const IBuff* buff = context.buffEntity ? context.buffEntity->GetIBuff() : nullptr;
    IBuffContainer* container = context.owner ? context.owner->GetIBuffContainer() : nullptr;
    if (!buff || !container)
        return;
    // The share comes from the modifiers on the carrier's container, while the damage to spread
    // comes from the buff that runs the action. Both are needed.
    const IBuffContainer::BuffFloatPerConstraint& share =
        container->GetFloatModifier(BuffEntityModifierType::PropagateWeaponDamagePerc);
    // The two constraint entries add up: 0.1 and 0.15 make a share of 0.25, so 200 recorded damage
    // gives 50. Each victim takes the full 50; it is not divided among them.
    const double perc = double(share[0]) + share[1];
    if (perc <= 0.0)
        return;
    const float amount = float(double(buff->damageRecorded) * perc);
    if (amount <= 0.0f)
        return;

    // The action's filter, range and target limit choose the victims, just as they do for
    // spreading a buff.
    EntityList victims;
    CollectInRadius(action, context, victims);
    DamageHit hit;
    hit.dealer = context.firstSpawner;
    hit.info = MakeAbilityDamageInfo(DamageAffectType::ShieldsAndHull, DamageType::Energy, amount);
    // The damage was already dealt once by weapons that hit, so the spread part does not roll for
    // a hit again.
    hit.skipChanceToHit = true;
    // Not recorded again by the buffs of those it reaches.
    hit.canDamagePropagate = false;
    hit.canShareDamage = true;
    for (Entity* victim : victims)
        if (IDamage* damage = victim ? victim->GetIDamage() : nullptr)
            damage->ApplyDamage(hit);
}

void IBuff::PerformForceAttackFirstSpawner(const InstantActionContext& context)
{
    Entity* owner = context.owner;
    if (!owner || !context.firstSpawner || !CanEntityAttack(*owner))
        return;
    const IAttacker* attacker = owner->GetIAttacker();
    // Being able to attack in general is not enough; the attacker must also allow this very
    // target.
    if (!attacker || attacker->CanAttackTarget(context.firstSpawner) != CanAttackTargetStatus::Allowed)
        return;
    const IBuffContainer* container = owner->GetIBuffContainer();
    IOrder* orders = owner->GetIOrder();
    // A carrier held by an interruptable buff is left undisturbed. The request is dropped and not
    // kept for later.
    if ((container && container->HasInterruptableBuff()) || !orders || IsEntityDead(*owner))
        return;
    orders->TryPushAutoAttackOrder(context.firstSpawner);
}

void IBuff::PerformSetTauntTargetToLastSpawner(const InstantActionContext& context)
{
    IAttacker* attacker = context.owner->GetIAttacker();
    if (!attacker)
        return;
    // A spawner that the attacker refuses leaves the old taunt in place.
    if (!context.lastSpawner || attacker->IsTargetValid(context.lastSpawner))
        attacker->SetTauntTarget(context.lastSpawner);
    // The fighters are told in either case, even when the taunt target was left as it was.
    attacker->PropagateAITargetToFighters();
}

void IBuff::PerformForceAttackersToRepickAttackTarget(const InstantActionContext& context)
{
    Entity* owner = context.owner;
    Entity* orbitBody = GetEntityOrbitBody(owner);
    const int player = GetOwnerPlayerIndex(owner);
    // An index of -1 means that the carrier has no player, and then there is no list of enemies to
    // look up.
    if (!orbitBody || player == -1)
        return;
    const IOrbitBody* body = orbitBody->GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(player) : nullptr;
    if (!info)
        return;
    // A copy: a cleared target may make an attacker leave the list.
    const EntityList enemies = info->attackableEnemyChildren;
    for (Entity* enemy : enemies)
    {
        IAttacker* attacker = enemy->GetIAttacker();
        // Enemies aiming at something else keep their targets; only those now attacking the
        // carrier are made to choose again.
        if (!attacker || attacker->GetCurrentTarget() != owner)
            continue;
        // Both the AI's and the user's target are cleared. With one left, the attacker could still
        // hold on to the carrier.
        attacker->ClearAITarget();
        attacker->SetUserTarget(nullptr);
    }
}

} // namespace Velk

/*
 * Carries out one instant action of a buff. PerformInstantAction switches on the action's type,
 * tests the entities and parts that the type needs, and either does the work on the spot or hands
 * it to the routine for that type along with the context. A failed test skips the work quietly.
 * Control then reaches a common last step, which shows the action's effect on the carrier for the
 * types that ShowsEffectOnCarrier lists, even if the work was skipped. The effect reference is
 * passed to the routines that make travelling, lasting or attached effects.
 */
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

// Accepts null, so a case can test the carrier and its part in one step.
IBuffContainer* GetBuffContainerOf(Entity* entity)
{
    return entity ? entity->GetIBuffContainer() : nullptr;
}

IDamage* GetDamageOf(Entity* entity)
{
    return entity ? entity->GetIDamage() : nullptr;
}

/// The types that show their effect on the carrier once they have acted, whatever they did.
bool ShowsEffectOnCarrier(BuffInstantActionType type)
{
    using enum BuffInstantActionType;
    // A new type shows nothing on the carrier until it is listed here. ColonizePlanet and
    // ApplyBuffToTargetWithEntryVehicles are left out, as they give their effect info to the entry
    // vehicles instead.
    switch (type)
    {
    case ApplyBuffToSelf:
    case ApplyOrRemoveBuffToSelf:
    case ApplyTargettedBuffToSelf:
    case ApplyTargettedBuffToSelfNoRange:
    case ApplyTargettedBuffToSelfNoFilterNoRange:
    case ApplyBuffToTarget:
    case ApplyBuffToTargetNoRange:
    case ApplyBuffToTargetNoFilterNoRange:
    case ApplyBuffToTargetsAtOrbitBody:
    case ApplyBuffToTargetsInColumn:
    case ApplyBuffToTargetsInRadius:
    case ApplyBuffToTargetsInRadiusWithTravel:
    case ApplyBuffToTargetsLinked:
    case ApplyBuffToLocalOrbitBody:
    case ApplyBuffToIncomingHyperspacers:
    case CreateIllusionFighters:
    case CreateCannonShell:
    case RestoreAntiMatter:
    case PlayAttachedEffect:
        return true;
    default:
        return false;
    }
}

/// The damage of the carrier's hit that the buff adds up, for an action that spreads it later. A periodic performance
/// carries no hit, and its amounts of -1 add nothing.
void AddRecordedDamage(const InstantActionContext& context)
{
    IBuff* buff = context.buffEntity ? context.buffEntity->GetIBuff() : nullptr;
    // One negative amount discards the whole hit: 30 on the hull with -1 on the shields records
    // nothing, not 29.
    if (!buff || context.hullDamage < 0.0f || context.shieldDamage < 0.0f)
        return;
    // The sum is made in double and narrowed once. With 100 recorded, a hit of 30 on the hull and
    // 20 on the shields leaves 150.
    buff->damageRecorded = float(double(buff->damageRecorded) + context.hullDamage + context.shieldDamage);
}

} // namespace

void IBuff::PerformInstantAction(const BuffInstantAction& action,
                                 BuffInstantActionState::BuffReferenceToEffect& reference,
                                 const InstantActionContext& context)
{
    using enum BuffInstantActionType;
    // The carrier may be null, so a case that dereferences it tests it first.
    Entity* owner = context.owner;
    switch (action.type)
    {
    // The four types share one routine, which gets the whole action and so can still read which of
    // them it is.
    case ApplyBuffToSelf:
    case ApplyTargettedBuffToSelf:
    case ApplyTargettedBuffToSelfNoRange:
    case ApplyTargettedBuffToSelfNoFilterNoRange:
        PerformApplyBuffToSelf(action, context);
        break;
    case ApplyOrRemoveBuffToSelf:
        PerformApplyOrRemoveBuffToSelf(action, context);
        break;
    case AddPopulationToPlanet:
        PerformAddPopulationToPlanet(action, context);
        break;
    case ColonizePlanet:
        // This leaves the switch before either call, so without a carrier no entry vehicles are
        // launched.
        if (!owner)
            break;
        PerformColonizePlanet(action, context);
        IBuff::LaunchEntryVehicles(action, context, action.effectInfo);
        break;
    case SpawnResourceExtractors:
        PerformSpawnResourceExtractors(action, context);
        break;
    case ApplyBuffToTarget:
    case ApplyBuffToTargetNoRange:
        // Without a target no buff is applied, yet both types are on the list for the last step,
        // so the carrier still shows the effect.
        if (context.target)
            PerformApplyBuffToTarget(action, context, context.target, 0.0f);
        break;
    case ApplyBuffToTargetWithEntryVehicles:
        if (context.target)
            PerformApplyBuffToTarget(action, context, context.target, 0.0f);
        // Stands outside the test, so the launch does not depend on a target.
        IBuff::LaunchEntryVehicles(action, context, action.effectInfo);
        break;
    case ApplyBuffToTargetOnWeaponFired:
        PerformApplyBuffToTargetOnWeaponFired(action, context);
        break;
    case ApplyBuffToTargetsAtOrbitBody:
        PerformApplyBuffToTargetsAtOrbitBody(action, context);
        break;
    case ApplyBuffToTargetsInColumn:
        PerformApplyBuffToTargetsInColumn(action, context);
        break;
    case ApplyBuffToTargetsInRadius:
        PerformApplyBuffToTargetsInRadius(action, context);
        break;
    case ApplyBuffToTargetsInRadiusWithTravel:
        PerformApplyBuffToTargetsInRadiusWithTravel(action, context, reference);
        break;
    case ApplyBuffToTargetsInRadiusWithChainTravel:
        PerformApplyBuffToTargetsInRadiusWithChainTravel(action, context, reference);
        break;
    case ApplyBuffToTargetsLinked:
        PerformApplyBuffToTargetsLinked(action, context);
        break;
    case ApplyBuffToLocalOrbitBody:
        // The buff goes to the body that the carrier orbits; the target in the context plays no
        // part.
        if (Entity* orbitBody = GetEntityOrbitBody(owner))
            PerformApplyBuffToTarget(action, context, orbitBody, 0.0f);
        break;
    case ApplyBuffToIncomingHyperspacers:
        PerformApplyBuffToIncomingHyperspacers(action, context);
        break;
    case ApplyBuffToTargetWithTravel:
    case ApplyBuffToTargetWithTravelNoFilterNoRange:
        // The target is passed on without a test here, so it can reach the routine as null.
        PerformApplyBuffWithTravel(action, context, reference, context.target, false);
        break;
    case ApplyBuffToTargetNoFilterNoRange:
        if (context.target)
            PerformApplyBuffToTargetNoFilterNoRange(action, context, context.target, owner, 0.0f);
        break;
    case ApplyBuffToLastSpawnerWithTravelNoFilterNoRange:
        // The same travel as for a target, but toward the last spawner.
        PerformApplyBuffWithTravel(action, context, reference, context.lastSpawner, false);
        break;
    case ApplyImpulseFromSpawner:
        PerformApplyImpulseFromSpawner(action, context);
        break;
    case ApplyForceFromSpawner:
        PerformApplyForceFromSpawner(action, context);
        break;
    case ChangePlayerIndexToFirstSpawner:
        if (owner && owner->GetIPlayerOwned())
            PerformChangePlayerIndexToFirstSpawner(context);
        break;
    case ConvertDamageToAntiMatter:
        if (GetAntiMatterPoolOf(owner))
            PerformConvertDamageToAntiMatter(action, context);
        break;
    case CreateClonedFrigate:
        // The clone is made by the same routine as CreateFrigate, only with the carrier's own
        // definition name in place of the type that the action names.
        if (owner)
            PerformCreateFrigate(action, context, owner->GetDefinition().GetName());
        break;
    case CreateFrigate:
    case CreateFrigateAtTarget:
        // The carrier is needed for CreateFrigateAtTarget as well, and the target is not tested
        // here.
        if (owner)
            PerformCreateFrigate(action, context, action.createdEntityType);
        break;
    case CreateCannonShell:
        // The shell needs a planet as its target and a player behind the first spawner. If one is
        // missing no shell is made, but the effect on the carrier is still shown.
        if (owner && context.target && context.target->GetIPlanet() && context.firstSpawnerPlayerOwner &&
            context.firstSpawnerPlayerOwner->GetIPlayer())
            PerformCreateCannonShell(action, context);
        break;
    case CreateSquad:
        if (owner && CanEntityHaveSquads(*owner))
            PerformCreateSquad(action, context);
        break;
    case CreateIllusionFighters:
        if (owner && CanEntityHaveSquads(*owner))
            PerformCreateIllusionFighters(action, context);
        break;
    case DoDamage:
        if (GetDamageOf(owner))
            PerformDoDamage(action, context);
        break;
    case DoDamageToPlanet:
        if (owner && owner->GetIPlanet())
            PerformDoDamageToPlanet(action, context);
        break;
    case DoInterrupt:
    case DoInterruptUltimate:
        if (IBuffContainer* container = GetBuffContainerOf(owner))
            container->InterruptBuffs(action.type == DoInterruptUltimate);
        break;
    case ForceAttackFirstSpawner:
        PerformForceAttackFirstSpawner(context);
        break;
    case ForceAttackersToRepickAttackTarget:
        PerformForceAttackersToRepickAttackTarget(context);
        break;
    case MakeDead:
        if (IDamage* damage = GetDamageOf(owner))
            damage->Kill();
        break;
    case PropagateWeaponDamageReceivedToTargetsInRadius:
        PerformPropagateWeaponDamage(action, context);
        break;
    case RecordDamage:
        // Only a performance that the context marks as coming from damage is recorded.
        if (context.damageFlag)
            AddRecordedDamage(context);
        break;
    case RemoveBuffOfType:
        if (GetBuffContainerOf(owner))
            PerformRemoveBuffOfType(action, context);
        break;
    case RemoveAntiMatter:
        if (GetAntiMatterPoolOf(owner))
            PerformRemoveAntiMatter(action, context);
        break;
    case MatchTargetVelocity:
        if (owner && owner->GetIRigidBody())
            PerformMatchTargetVelocity(context);
        break;
    case RestoreAntiMatter:
        // The amount depends on the level alone and is given once per performance, not per second.
        if (IAntiMatterPool* pool = GetAntiMatterPoolOf(owner))
            pool->AddAntiMatter(action.antiMatter.GetValue(context.level));
        break;
    case RestoreHullPoints:
        PerformRestoreHullPoints(action, context);
        break;
    case RestoreShieldPoints:
        PerformRestoreShieldPoints(action, context);
        break;
    case RetaliateBounty:
        PerformRetaliateBounty(action, context);
        break;
    case RetaliateDamage:
        PerformRetaliateDamage(action, context);
        break;
    case SetTauntTargetToLastSpawner:
        if (owner)
            PerformSetTauntTargetToLastSpawner(context);
        break;
    case StealAntiMatterForFirstSpawner:
        if (context.firstSpawner)
            PerformStealAntiMatterForFirstSpawner(action, context);
        break;
    case StealResources:
        // The test here is for the first spawner's player and not for the spawner itself, unlike
        // StealAntiMatterForFirstSpawner above.
        if (context.firstSpawnerPlayerOwner)
            PerformStealResources(action, context);
        break;
    case Explore:
        if (IOrder* orders = owner ? owner->GetIOrder() : nullptr)
            orders->PushExploreOrder();
        break;
    case PlayPersistantAttachedEffect:
        // The last argument is true for this lasting effect and false for the one shown at the end
        // of the function. The type is not on the list there, so the effect is not played twice.
        if (owner)
            IBuff::PlayAttachedEffect(action.effectInfo, reference, context, *owner, true);
        break;
    case PlayPersistantBeamEffect:
        // The carrier goes in as a pointer and is not tested here, unlike for the attached effect
        // above, which takes a reference.
        IBuff::PlayPersistantBeamEffect(owner, reference, context, context.target, action, true, 0.0f);
        break;
    case PlayDetachedEffectsInRadius:
        if (owner)
            IBuff::PlayDetachedEffectsInRadius(context, action);
        break;
    case ResurrectCapitalShip:
        PerformResurrectCapitalShip(context);
        break;
    case SpawnShipsAtPlanet:
        PerformSpawnShipsAtPlanet(action, context);
        break;
    case TeleportTowardsMoveTarget:
        if (owner && owner->GetIMove())
            PerformTeleportTowardsMoveTarget(action, context);
        break;
    case TeleportTowardsTarget:
        if (context.target)
            PerformTeleportTowardsTarget(action, context);
        break;
    // PlayAttachedEffect comes through here as well: it has no work of its own, and its effect is
    // shown by the step below.
    default:
        break;
    }
    // Runs after the switch for the listed types, on the carrier read at the start. The carrier is
    // tested because the call dereferences it.
    if (ShowsEffectOnCarrier(action.type) && owner)
        IBuff::PlayAttachedEffect(action.effectInfo, reference, context, *owner, false);
}

} // namespace Velk

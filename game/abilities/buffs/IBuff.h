#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffEntityBoolModifierType.h"
#include "game/abilities/buffs/records/BuffEntityModifierType.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/abilities/buffs/records/InstantActionTriggerType.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/units/combat/records/DamageInfo.h"
#include "game/units/weapons/records/WeaponClassType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// The running state of one application of a buff: who applied it to whom, at which level and from when, what its
/// actions have done so far, and the persistent effects that they started. The carrier's buff container starts it,
/// updates it on every buff pass, fires its triggers, asks whether it has finished and ends it.
class IBuff
{
public:
    IBuff(Entity& buffEntity, const IBuffDef& definition) : buffEntity(buffEntity), definition(&definition) {}
    virtual ~IBuff() { effectReference.StopEffects(); }

    /// Starts the buff on its carrier, `delay` seconds from now. Every counter and flag starts again.
    void Init(Entity* newOwner, Entity* newFirstSpawner, Entity* newFirstSpawnerPlayerOwner, Entity* newLastSpawner,
              Entity* newTarget, int newLevel, float newRange, float delay);

    /// One buff pass of `dt` seconds. `started` is set on the pass on which the buff starts.
    void Update(bool& started, float dt);

    /// Whether any finish condition of the definition is met. A buff without any never ends on its own.
    bool IsFinished();

    /// Runs the instant actions of the trigger: with the buff's target and no weapon or damage data, with a target,
    /// weapon class and value, or with everything that a damage event carries.
    void FireTrigger(InstantActionTriggerType trigger);
    void FireTriggerWithTarget(InstantActionTriggerType trigger, Entity* firingTarget, WeaponClassType weaponClass,
                               float value);
    void FireTriggerWithDamage(InstantActionTriggerType trigger, const TriggerEvent& event);

    /// Whether the action counts as done: it ran, or it needs a target and there is none. An action that is running
    /// is not entered again and does not count.
    bool TryPerformInstantAction(const BuffInstantAction& action, const TriggerEvent& event);

    /// Performs one instant action of a buff or an ability, by its type.
    static void PerformInstantAction(const BuffInstantAction& action,
                                     BuffInstantActionState::BuffReferenceToEffect& reference,
                                     const InstantActionContext& context);

    // What the buff contributes once it has started; nothing before.

    bool HasStarted() const;
    bool HasBoolModifier(BuffEntityBoolModifierType type) const;
    float GetEntityModifierValue(BuffEntityModifierType type) const;
    float GetOverTimeValueOfKind(BuffOverTimeAction::ValueKind kind) const;

    /// Game seconds since the start; negative before it.
    float GetElapsedTime() const;

    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

    Entity& GetBuffEntity() const { return buffEntity; }
    const IBuffDef& GetDefinition() const { return *definition; }
    BuffInstantActionState::BuffReferenceToEffect& GetEffectReference() { return effectReference; }

    int fightersKilled = 0; ///< By the buff's magnetizing.
    float damageRecorded = 0.0f;
    Entity* firstSpawner = nullptr; ///< Who started the chain of buffs.
    Entity* firstSpawnerPlayerOwner = nullptr;
    Entity* lastSpawner = nullptr; ///< Whose action applied this buff.
    Entity* owner = nullptr;       ///< The carrier.
    Entity* playerOwnerOnSpawn = nullptr;
    Entity* target = nullptr;
    int level = -1;
    float range = 0.0f;
    float startTime = 0.0f; ///< Game seconds.
    bool startedThisFrame = false;
    int lastUpdateTick = -1;
    bool hasEnteredHyperspace = false;
    bool hasExitedHyperspace = false;
    bool hasUsedAbility = false;
    float hullDamageTaken = 0.0f;
    float shieldDamageTaken = 0.0f;
    FixedArray<bool, IBuffDef::maxInstantActions> didInstantAction = {};
    FixedArray<int, IBuffDef::maxPeriodicActions> periodicActionCount = {};

private:
    // The instant actions, each called only by `PerformInstantAction`, which has made the check of its type.

    /// Applies the action's buff to the entity, from the context's first spawner and at its level; nothing for an
    /// entity that carries no buffs.
    static void ApplyBuffOfAction(const BuffInstantAction& action, const InstantActionContext& context, Entity& entity,
                                  Entity* spawner, Entity* buffTarget, float buffRange, float delay);

    // What the actions show.

    /// The effect of the action on the entity, placed at the carrier's attach point; persistent, it lasts until the
    /// reference stops it.
    static void PlayAttachedEffect(const BuffEffectInfo& effectInfo,
                                   BuffInstantActionState::BuffReferenceToEffect& reference,
                                   const InstantActionContext& context, Entity& entity, bool persistent);
    static void PlayDetachedEffectsInRadius(const InstantActionContext& context, const BuffInstantAction& action);

    /// The action's entry vehicles, as many as its count at the level, from the carrier's attach point down to points
    /// of the target planet that face the carrier; none for a target that is no planet.
    static void LaunchEntryVehicles(const BuffInstantAction& action, const InstantActionContext& context,
                                    const BuffEffectInfo& effectInfo);
    static void PlayPersistantBeamEffect(Entity* source, BuffInstantActionState::BuffReferenceToEffect& reference,
                                         const InstantActionContext& context, Entity* target,
                                         const BuffInstantAction& action, bool persistent, float startDelay);

    /// The action's buff on each collected entity, from the carrier, at once.
    static void ApplyToCollected(const BuffInstantAction& action, const InstantActionContext& context,
                                 const EntityList& targets);

    // Spreading buffs and steering attacks.
    static void PerformApplyBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformAddPopulationToPlanet(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformColonizePlanet(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformSpawnResourceExtractors(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyOrRemoveBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyBuffToTarget(const BuffInstantAction& action, const InstantActionContext& context,
                                         Entity* buffTarget, float delay);
    static void PerformApplyBuffToTargetNoFilterNoRange(const BuffInstantAction& action,
                                                        const InstantActionContext& context, Entity* buffTarget,
                                                        Entity* spawner, float delay);
    static void PerformApplyBuffWithTravel(const BuffInstantAction& action, const InstantActionContext& context,
                                           BuffInstantActionState::BuffReferenceToEffect& reference, Entity* buffTarget,
                                           bool staggered);
    static void PerformApplyBuffToTargetOnWeaponFired(const BuffInstantAction& action,
                                                      const InstantActionContext& context);
    static void PerformApplyBuffToTargetsAtOrbitBody(const BuffInstantAction& action,
                                                     const InstantActionContext& context);
    static void PerformApplyBuffToTargetsInColumn(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyBuffToTargetsInRadius(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyBuffToTargetsInRadiusWithTravel(const BuffInstantAction& action,
                                                            const InstantActionContext& context,
                                                            BuffInstantActionState::BuffReferenceToEffect& reference);
    static void
    PerformApplyBuffToTargetsInRadiusWithChainTravel(const BuffInstantAction& action,
                                                     const InstantActionContext& context,
                                                     BuffInstantActionState::BuffReferenceToEffect& reference);
    static void PerformApplyBuffToTargetsLinked(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyBuffToIncomingHyperspacers(const BuffInstantAction& action,
                                                       const InstantActionContext& context);
    static void PerformPropagateWeaponDamage(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformForceAttackFirstSpawner(const InstantActionContext& context);
    static void PerformForceAttackersToRepickAttackTarget(const InstantActionContext& context);
    static void PerformSetTauntTargetToLastSpawner(const InstantActionContext& context);

    // Moving, damaging and repairing.
    static void PerformApplyImpulseFromSpawner(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformApplyForceFromSpawner(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformMatchTargetVelocity(const InstantActionContext& context);
    static void PerformTeleportTowardsMoveTarget(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformTeleportTowardsTarget(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformDoDamage(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformDoDamageToPlanet(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformRetaliateDamage(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformRestoreHullPoints(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformRestoreShieldPoints(const BuffInstantAction& action, const InstantActionContext& context);

    // Creating units.
    static void PerformCreateFrigate(const BuffInstantAction& action, const InstantActionContext& context,
                                     const EntityDefName& frigateType);
    static void PerformCreateSquad(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformCreateIllusionFighters(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformSpawnShipsAtPlanet(const BuffInstantAction& action, const InstantActionContext& context);

    /// A shell of the action's type from the carrier's spawn point, or its centre, at the target planet, for the
    /// player of the first spawner.
    static void PerformCreateCannonShell(const BuffInstantAction& action, const InstantActionContext& context);

    // Antimatter.
    static void PerformConvertDamageToAntiMatter(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformRemoveAntiMatter(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformStealAntiMatterForFirstSpawner(const BuffInstantAction& action,
                                                      const InstantActionContext& context);

    // Players, owners and buffs.
    static void PerformStealResources(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformRetaliateBounty(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformChangePlayerIndexToFirstSpawner(const InstantActionContext& context);
    static void PerformRemoveBuffOfType(const BuffInstantAction& action, const InstantActionContext& context);
    static void PerformResurrectCapitalShip(const InstantActionContext& context);

    /// The definition's instant actions, then its periodic ones, as far as the state has room for them.
    static constexpr int actionSlotCount = IBuffDef::maxInstantActions + IBuffDef::maxPeriodicActions;

    int GetActionSlot(const BuffInstantAction& action) const;
    bool UpdatePeriodicAction(const BuffPeriodicAction& action, int count);
    void PerformOverTimeActions(float dt);

    Entity& buffEntity;
    const IBuffDef* definition;
    BuffInstantActionState::BuffReferenceToEffect effectReference;
    std::uint8_t runningActions = 0; ///< One bit per action slot, while it is being performed.
};

/// The factor of a percentage modifier m: 1 + m when m is not negative, 1 / (1 - m) when it is.
float GetModifierFactor(float m);

} // namespace Velk

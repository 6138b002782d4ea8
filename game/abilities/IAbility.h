#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/abilities/CanUseAbilityStatus.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/abilities/buffs/records/BuffEntityModifierType.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class AbilityNotices;
class Entity;
class Fields;
struct IBuffDef;
struct BuffInstantAction;
struct BuffLevelFloatTable;
struct IAbilityDefinition;
struct InstantActionContext;
struct TargetFilter;

/// What auto-cast decided for an ability: a target found (1 to 5), or the reason why not.
enum class AutoCastResult
{
    Nothing = 0,
    Self = 1,
    Ship = 3,
    Planet = 4,
    CannonOrArea = 5,
    OrbitBodyFailsFilter = 6,
    OutOfRangeOrNoCandidate = 7,
    NothingInArea = 9,
    OwnerNotDamagedEnough = 10,
    TargetAlreadyBuffed = 11,
    WouldDisturbOrder = 12,
    NotWhileInCombat = 13,
    OnlyInCombat = 14,
    HasOrder = 15,
    NotTakingDamage = 16,
    NotBombing = 17,
    NoFiringSolution = 18,
    NotOrbitingEnemyPlanet = 19,
    TooFewShieldDamagedTargets = 20,
    TooFewHullDamagedTargets = 21,
    TooFewIncomingHyperspacers = 22,
    NotMovingFar = 23,
    NoCandidateMeetsCondition = 24,
};

/// A result from 1 to 5: something to cast at.
bool IsAutoCastTargetFound(AutoCastResult result);

/// A switch of auto-cast that the local player has asked for.
struct PendingAutoCastChange
{
    bool enabled = false;
};

/// The running state of one ability of a ship, planet, module or star: its owner and last target, its level, its
/// auto-cast switch and its cooldown. It answers whether it can be used now and on whom, performs its action when
/// used, charges the owner and restarts its cooldown.
class IAbility
{
public:
    /// The auto-cast switch starts as the definition's default.
    IAbility(Entity& abilityEntity, const IAbilityDefinition& definition);
    IAbility(const IAbility&) = delete;
    IAbility& operator=(const IAbility&) = delete;
    virtual ~IAbility();

    const IAbilityDefinition& GetDefinition() const { return *definition; }
    const BuffInstantAction& GetAction() const;
    Entity& GetAbilityEntity() const { return abilityEntity; }

    Entity* GetOwner() const { return owner; }
    void SetOwner(Entity* newOwner) { owner = newOwner; }

    /// The target of the current or last use, which orders and auto-cast store before a use.
    Entity* GetTarget() const { return target; }
    void SetTarget(Entity* newTarget) { target = newTarget; }

    // Level.

    /// -1 when the ability is not available. With `includePendingChanges`, the local player's requested raises count.
    int GetLevel(bool includePendingChanges) const;

    /// One level more of an ability whose level is its own.
    void RaiseLevel() { ++level; }

    // Use.

    /// The first reason why the ability cannot be used now, or CanUse. With notices, the reason is told.
    CanUseAbilityStatus GetCanUseStatus(bool ignoreCostsAndCooldown, AbilityNotices* notices,
                                        bool includePendingChanges) const;

    /// Performs the action on the stored target and charges its cost. The caller has tested the status.
    void Use();

    /// One ability pass: a passive ability acts, any other cools down.
    void Update(float elapsedSeconds);

    float GetAntiMatterCost(bool includePendingChanges) const;

    /// The share of the cooldown regained per second.
    float GetCooldownRecoveryRate(bool includePendingChanges) const;
    void UpdateCooldown(float elapsedSeconds);

    /// In [0, 1], interpolated between ability passes for display.
    float GetCooldownRemainingPerc() const;
    float GetCooldownRecoveryPerc() const { return cooldownRecoveryPerc; }

    // Targets.

    /// The action's range at the current level; 0 when the level is negative.
    float GetRange() const;
    bool IsRangedTargetAction() const;

    /// Whether the candidate is one that the ability may be used on now; with `checkCurrentPosition`, from where the
    /// owner stands. With notices, the first refusal is told.
    bool IsValidTarget(Entity* candidate, bool useVisibleState, AbilityNotices* notices, bool checkCurrentPosition,
                       bool skipIfBuffAlreadyOnTarget) const;

    /// Whether the candidate carries the ability's buff as the buff's exclusivity for computer players counts it.
    bool IsBuffAlreadyOnTarget(Entity* candidate) const;

    /// A buff that the ability applies to its owner, and takes off again, is on.
    bool IsToggledOn() const;

    // Auto-cast.

    bool IsAutoCastEnabled(bool includePendingChanges) const;
    void SetAutoCastEnabled(bool enabled) { isAutoCastEnabled = enabled; }

    /// Whether to cast the ability now, and at what: `foundTarget` receives it (null for an area or nothing).
    AutoCastResult FindAutoCastTarget(Entity*& foundTarget, bool allowBuffedTarget) const;

    AutoCastResult FindAutoCastSingleTarget(Entity*& foundTarget) const;
    Entity* FindAutoCastShipTarget(AutoCastResult& result) const;
    Entity* FindAutoCastPlanetTarget(AutoCastResult& result) const;
    Entity* FindAutoCastExploreTarget() const;
    Entity* GetAutoCastPlanetToFireCannonAt() const;
    AutoCastResult FindAutoCastAreaTarget() const;

    /// The result unchanged, or the refusal of the definition's use time.
    AutoCastResult CheckAutoCastUseTime(AutoCastResult result) const;

    bool IsAutoCastCompatibleWithOrders(Entity* candidate) const;
    bool CanCastWithoutMoving(Entity* candidate) const;

    // Requests of the local player that have been sent and not yet run; only the display reads them.

    DynamicVector<int>& GetPendingLevelChanges() { return pendingLevelChanges; }
    DynamicVector<PendingAutoCastChange>& GetPendingAutoCastChanges() { return pendingAutoCastChanges; }

    /// The owner, the target, the level, the switch and the cooldown, all summed as saved.
    void DescribeState(Fields& fields);

    /// For the galaxy, when an entity leaves: the ability no longer targets it.
    void ForgetTarget(const Entity& entity);

private:
    CanUseAbilityStatus GetCostStatus(AbilityNotices* notices, bool includePendingChanges) const;
    void Charge();
    InstantActionContext MakeActionContext(Entity* actionTarget) const;
    int GetResearchLevel() const;
    bool ArePrerequisitesMet() const;
    bool HasCooldown(int atLevel) const;
    bool CanOwnerMove() const;
    bool PassesFilter(Entity& candidate, bool useVisibleState) const;
    bool MeetsTargetCondition(Entity& candidate) const;
    bool IsNonCombatShip(Entity& candidate) const;
    bool PassesManyDamagedTargets(bool shields) const;
    bool PassesManyIncomingHyperspacers() const;
    Entity* PickRandomCandidate(const EntityList& candidates) const;
    bool IsOwnerBombing() const;
    bool CanAnyWeaponHitAttackTarget() const;
    bool IsOwnerMovingFar() const;
    Entity* GetOwnerPlayer() const;
    int GetOwnerPlayerIndex() const;
    bool ArePendingChangesShown() const;
    float GetOwnerModifierScalar(BuffEntityModifierType type) const;
    bool IsOwnerComputerControlled() const;
    const IBuffDef* ResolveBuffDef(bool withOwnerPlayer) const;

    Entity& abilityEntity;
    const IAbilityDefinition* definition;
    Entity* owner = nullptr;
    Entity* target = nullptr;
    int level = -1;
    DynamicVector<int> pendingLevelChanges;
    bool isAutoCastEnabled = false;
    DynamicVector<PendingAutoCastChange> pendingAutoCastChanges;
    float cooldownRecoveryPerc = 1.0f; ///< 0 when just used, 1 when ready.
    int lastCooldownRecoveryTick = 0;
    BuffInstantActionState::BuffReferenceToEffect effectReference;
};

/// The first target filter that a file gave, in the action or in the buffs it applies.
void FindActionTargetFilter(const BuffInstantAction& action, bool& found, TargetFilter& outFilter, int depth);

/// The range table of the first ranged or area action reachable from the action through the buffs it applies.
void FindActionTargetRange(const BuffInstantAction& action, bool& found, BuffLevelFloatTable& outRange, int depth);

} // namespace Velk

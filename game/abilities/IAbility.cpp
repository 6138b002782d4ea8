/*
 * Decides whether an ability can be used and on whom, carries out its action, charges for it and
 * tracks its cooldown. The level underlies most of this: costs, range, cooldown time and the
 * action's context are all taken at the level that `GetLevel` derives from the ability itself or
 * from research. Using an ability sets the recovered share to 0, and `Update` raises it back to 1,
 * while passive abilities apply their action on each update instead. Many queries can include
 * pending changes for display; the action, the charge and the updates work without them.
 */
#include "game/abilities/IAbility.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/AbilityNotices.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IShipPhysics.h"

#include <algorithm>
#include <optional>

namespace Velk
{
namespace
{

/// The clock's ticks in a second of game time.
constexpr double ticksPerSecond = 100.0;

/// Passes the economy's shortage message on to the ability's notices, which tell whoever asked for the ability.
class EconomyNoticesFor final : public EconomyNotices
{
public:
    explicit EconomyNoticesFor(AbilityNotices* notices) : notices(notices) {}

    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text) override
    {
        if (notices)
            notices->RaiseGameEvent(type, text);
    }

private:
    // Borrowed, and null when the caller wants no messages.
    AbilityNotices* notices;
};

// Null for an unset type, for a name that resolves to no entity and for an entity that is no buff.
// The definition is reached through the resolved prototype, so the caller does not own it.
const IBuffDef* FindBuffDef(const EntityDefName& buffType, int playerIndex)
{
    if (!buffType.IsSet())
        return nullptr;
    Entity* prototype = EntitySystem::Get().ResolveDefName(buffType, playerIndex);
    const IBuff* buff = prototype ? prototype->GetIBuff() : nullptr;
    return buff ? &buff->GetDefinition() : nullptr;
}

// Accepts null, and gives null for an entity that is no child, so callers must tell "no body" from
// "the same body".
Entity* GetOrbitBodyOf(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetOrbitBody() : nullptr;
}

/// The effective level of the player's research subject; none when the player has no such subject.
std::optional<int> FindResearchLevel(Entity& player, const EntityDefName& subject)
{
    const IPlayer* playerPart = player.GetIPlayer();
    Entity* subjectEntity = playerPart ? playerPart->GetResearch().FindResearchSubject(subject) : nullptr;
    const IResearchSubject* research = subjectEntity ? subjectEntity->GetIResearchSubject() : nullptr;
    // A subject at level 0 and a missing subject are different answers, and `GetResearchLevel`
    // relies on that.
    return research ? std::optional<int>(research->GetEffectiveLevel()) : std::nullopt;
}

/// A cannon casts on its own for a computer player, whatever its definition says.
bool IsCannonModule(Entity* entity)
{
    const IPlanetModule* module = entity ? entity->GetIPlanetModule() : nullptr;
    return module && module->GetDefinition().roleType == PlanetModuleRoleType::Cannon;
}

} // namespace

// The definition is kept by address, so it must outlive the ability.
IAbility::IAbility(Entity& abilityEntity, const IAbilityDefinition& definition)
    : abilityEntity(abilityEntity), definition(&definition), isAutoCastEnabled(definition.isAutoCastOnByDefault)
{}

IAbility::~IAbility()
{
    // Effects that the last action left running end with the ability.
    effectReference.StopEffects();
}

const BuffInstantAction& IAbility::GetAction() const
{
    return definition->action;
}

Entity* IAbility::GetOwnerPlayer() const
{
    // The qualification is needed: inside the class, the member's name hides the free function.
    return owner ? Velk::GetOwnerPlayer(owner) : nullptr;
}

int IAbility::GetOwnerPlayerIndex() const
{
    // -1 stands for no owner, and `IsOwnerComputerControlled` tests for it.
    return owner ? Velk::GetOwnerPlayerIndex(owner) : -1;
}

bool IAbility::ArePendingChangesShown() const
{
    return !DebugSwitches::Get().forceShowSimulationValues;
}

float IAbility::GetOwnerModifierScalar(BuffEntityModifierType type) const
{
    return GetBuffModifierScalar(owner, type);
}

// Level.

int IAbility::GetLevel(bool includePendingChanges) const
{
    // A result below 0 means that the ability is not available, which `GetCanUseStatus` reports as
    // `InvalidLevel`.
    switch (definition->levelSourceType)
    {
    case LevelSourceType::Intrinsic:
    {
        // With level 0 and two pending changes of +1 the shown level is 2 and the actual one 0.
        // Only this source knows pending changes; for the others the argument has no effect.
        int total = level;
        if (includePendingChanges && ArePendingChangesShown())
            for (int change : pendingLevelChanges)
                total += change;
        return total;
    }
    case LevelSourceType::FixedLevel0:
        return 0;
    case LevelSourceType::ResearchWithBase:
    case LevelSourceType::ResearchWithoutBase:
        return GetResearchLevel();
    default:
        return -1;
    }
}

int IAbility::GetResearchLevel() const
{
    Entity* player = GetOwnerPlayer();
    // Without a player there is no research to ask, and the ability stands at level 0 rather than
    // being unavailable.
    if (!player)
        return 0;

    // Two subjects share the work here: the base subject unlocks the ability at level 0, and the
    // improving subject, if one is named, supplies the level as it is. Base 1 and improvement 2
    // give level 2.
    if (definition->levelSourceType == LevelSourceType::ResearchWithBase)
    {
        const std::optional<int> base = FindResearchLevel(*player, definition->baseSourceResearchSubject);
        // A base subject that is missing or not yet researched leaves the ability unavailable,
        // whatever the improvement says.
        if (!base || *base <= 0)
            return -1;
        if (!definition->improveSourceResearchSubject.IsSet())
            return 0;
        return FindResearchLevel(*player, definition->improveSourceResearchSubject).value_or(-1);
    }

    // The ability comes with the subject's first level.
    const std::optional<int> improve = FindResearchLevel(*player, definition->improveSourceResearchSubject);
    // One subject both unlocks and improves, so levels shift by one: research level 3 gives
    // ability level 2, and research level 0 gives -1.
    return improve ? *improve - 1 : -1;
}

bool IAbility::ArePrerequisitesMet() const
{
    Entity* player = GetOwnerPlayer();
    const IPlayer* playerPart = player ? player->GetIPlayer() : nullptr;
    // An owner without a player has no prerequisites to meet.
    return !playerPart || playerPart->GetResearch().ArePrerequisitesMet(definition->researchPrerequisites, false);
}

// Use.

CanUseAbilityStatus IAbility::GetCanUseStatus(bool ignoreCostsAndCooldown, AbilityNotices* notices,
                                              bool includePendingChanges) const
{
    // The checks run in a fixed order and the first that fails is the answer, so moving one
    // changes which reason the player is told.
    const IPlanetModule* ownerModule = owner ? owner->GetIPlanetModule() : nullptr;
    if (ownerModule && !ownerModule->IsConstructionFinished())
        return CanUseAbilityStatus::OwnerNotBuilt;
    // `Update` passes true for `ignoreCostsAndCooldown`, which is how a passive ability gets past
    // this line to apply its action.
    if (!ignoreCostsAndCooldown && definition->useCostType == UseCostType::Passive)
        return CanUseAbilityStatus::IsPassive;
    if (GetLevel(includePendingChanges) < 0)
        return CanUseAbilityStatus::InvalidLevel;

    // Exploring is never disabled.
    IBuffContainer* ownerBuffs = owner ? owner->GetIBuffContainer() : nullptr;
    if (ownerBuffs && ownerBuffs->AreAbilitiesDisabled() && GetAction().type != BuffInstantActionType::Explore)
    {
        PostAbilityRefusal(notices, GameEventType::UseAbilityDisabledByDebuff,
                           u"IDS_GAMEMESSAGE_USEABILITYDISABLEDBYDEBUFF");
        return CanUseAbilityStatus::DisabledByBuffs;
    }

    if (!ignoreCostsAndCooldown)
    {
        // Ready means a recovered share of exactly 1, which `UpdateCooldown` reaches by clamping.
        if (cooldownRecoveryPerc < 1.0f)
        {
            PostAbilityRefusal(notices, GameEventType::UseAbilityCooldownNotExpired,
                               u"IDS_GAMEMESSAGE_USEABILITYCOOLDOWNNOTEXPIRED");
            return CanUseAbilityStatus::CooldownNotExpired;
        }
        // The cost check raises its own notices, so none is posted here.
        if (const CanUseAbilityStatus status = GetCostStatus(notices, includePendingChanges);
            status != CanUseAbilityStatus::CanUse)
            return status;
    }

    if (!ArePrerequisitesMet())
        return CanUseAbilityStatus::ResearchPrerequisitesNotMet;
    return CanUseAbilityStatus::CanUse;
}

CanUseAbilityStatus IAbility::GetCostStatus(AbilityNotices* notices, bool includePendingChanges) const
{
    switch (definition->useCostType)
    {
    case UseCostType::AntiMatter:
    {
        // Antimatter equal to the cost is enough.
        const IAntiMatterPool* pool = owner ? owner->GetIAntiMatterPool() : nullptr;
        // An owner without a pool has 0 available, so only a cost of 0 or less can pass.
        const float available = pool ? pool->GetAntiMatter() : 0.0f;
        if (GetAntiMatterCost(includePendingChanges) <= available)
            return CanUseAbilityStatus::CanUse;
        PostAbilityRefusal(notices, GameEventType::UseAbilityNoAntimatter, u"IDS_GAMEMESSAGE_USEABILITYNOANTIMATTER");
        return CanUseAbilityStatus::NotEnoughAntiMatter;
    }
    case UseCostType::Resources:
    {
        Entity* player = GetOwnerPlayer();
        const IPlayer* playerPart = player ? player->GetIPlayer() : nullptr;
        // Lives only for this call, as a bridge between the economy's notices and the ability's.
        // Without notices the economy is given null instead.
        EconomyNoticesFor economyNotices(notices);
        if (playerPart && playerPart->GetEconomy().CanAfford(definition->resourceCost, includePendingChanges,
                                                             notices ? &economyNotices : nullptr))
            return CanUseAbilityStatus::CanUse;
        return CanUseAbilityStatus::NotEnoughResources;
    }
    default:
        return CanUseAbilityStatus::CanUse;
    }
}

// Checks no status or target itself, so the caller has to ask `GetCanUseStatus` and
// `IsValidTarget` beforehand. The action comes before the charge, and the owner's buffs hear of
// the use after both.
void IAbility::Use()
{
    BuffInstantActionState::BuffReferenceToEffect& reference = effectReference;
    IBuff::PerformInstantAction(GetAction(), reference, MakeActionContext(target));
    Charge();
    if (IBuffContainer* ownerBuffs = owner ? owner->GetIBuffContainer() : nullptr)
        ownerBuffs->OnAbilityUsed();

    // The next cooldown update stamps its tick.
    cooldownRecoveryPerc = 0.0f;
}

// Takes the same cost that `GetCostStatus` checks, but for the actual level, without pending
// changes. Passive and free abilities fall through to the default and pay nothing.
void IAbility::Charge()
{
    switch (definition->useCostType)
    {
    case UseCostType::AntiMatter:
        if (IAntiMatterPool* pool = owner ? owner->GetIAntiMatterPool() : nullptr)
            pool->SpendAntiMatter(GetAntiMatterCost(false));
        break;
    case UseCostType::Resources:
        if (Entity* player = GetOwnerPlayer())
            if (IPlayer* playerPart = player->GetIPlayer())
                playerPart->GetEconomy().Pay(definition->resourceCost);
        break;
    default:
        break;
    }
}

InstantActionContext IAbility::MakeActionContext(Entity* actionTarget) const
{
    // The ability's owner stands as both the first and the last spawner, because the chain of
    // effects starts here. The level is the actual one, so a pending upgrade does not strengthen
    // the action yet.
    InstantActionContext context;
    context.owner = owner;
    context.firstSpawner = owner;
    context.lastSpawner = owner;
    context.firstSpawnerPlayerOwner = GetOwnerPlayer();
    context.target = actionTarget;
    context.level = GetLevel(false);
    context.value = 0.0f;
    context.damageFlag = true;
    context.damageInfo = MakeEmptyDamageInfo();
    return context;
}

void IAbility::Update(float elapsedSeconds)
{
    // A passive ability never reaches the cooldown, and its action gets a null target. The others
    // only recover here and act through `Use`.
    if (definition->useCostType != UseCostType::Passive)
    {
        UpdateCooldown(elapsedSeconds);
        return;
    }

    // On every pass: the buffs' reapply rules decide what a repeated application does.
    if (GetCanUseStatus(true, nullptr, false) == CanUseAbilityStatus::CanUse)
        IBuff::PerformInstantAction(GetAction(), effectReference, MakeActionContext(nullptr));
}

float IAbility::GetAntiMatterCost(bool includePendingChanges) const
{
    const float cost = definition->antiMatterCost.GetValue(GetLevel(includePendingChanges));
    // Ultimate abilities pay the plain cost, as do owners that cannot hold buffs. For the rest a
    // modifier of 0.8 turns a cost of 50 into 40.
    if (definition->isUltimateAbility || !owner || !owner->GetIBuffContainer())
        return cost;
    return float(double(cost) * GetOwnerModifierScalar(BuffEntityModifierType::AntimatterCostOfNonUltimates));
}

float IAbility::GetCooldownRecoveryRate(bool includePendingChanges) const
{
    const int currentLevel = GetLevel(includePendingChanges);
    // An ability that is not available does not recover.
    if (currentLevel < 0)
        return 0.0f;

    // A cooldown of 0 recovers at once.
    if (!HasCooldown(currentLevel))
        return maxFloat;
    // The rate is the share recovered per second. A modifier of 1.5 over a cooldown of 30 seconds
    // gives 0.05, so the ability is ready after 20 seconds.
    return float(double(GetOwnerModifierScalar(BuffEntityModifierType::AbilityCooldownRate)) /
                 definition->cooldownTime.GetValue(currentLevel));
}

void IAbility::UpdateCooldown(float elapsedSeconds)
{
    // Computed in double because the rate may be `maxFloat`, whose product with the elapsed time
    // could overflow a float. The minimum then brings it down to 1.
    const double recovered = double(cooldownRecoveryPerc) + double(GetCooldownRecoveryRate(false)) * elapsedSeconds;
    cooldownRecoveryPerc = float(std::min(1.0, recovered));
    // `GetCooldownRemainingPerc` counts on from this tick, so the share and the tick must be
    // updated together.
    lastCooldownRecoveryTick = GameClock::Get().GetTick();
    if (DebugSwitches::Get().instantAbilityCooldowns)
        cooldownRecoveryPerc = 1.0f;
}

bool IAbility::HasCooldown(int atLevel) const
{
    return definition->cooldownTime.GetValue(atLevel) > 0.0f;
}

float IAbility::GetCooldownRemainingPerc() const
{
    // Without a cooldown nothing remains, however recently the ability was used.
    const int currentLevel = GetLevel(true);
    if (currentLevel < 0 || !HasCooldown(currentLevel))
        return 0.0f;
    // Continues the recovery from the last update to the current tick without storing it. From a
    // share of 0.5 at a rate of 0.05, 200 ticks are 2 seconds and give 0.6, so 0.4 remains.
    const double seconds = double(GameClock::Get().GetTick() - lastCooldownRecoveryTick) / ticksPerSecond;
    const double recovered = double(cooldownRecoveryPerc) + double(GetCooldownRecoveryRate(true)) * seconds;
    return recovered >= 1.0 ? 0.0f : float(1.0 - recovered);
}

// Targets.

float IAbility::GetRange() const
{
    return GetAction().range.GetValue(GetLevel(false));
}

bool IAbility::IsRangedTargetAction() const
{
    return IsRangedTargetActionType(GetAction().type);
}

const IBuffDef* IAbility::ResolveBuffDef(bool withOwnerPlayer) const
{
    // The player's index goes into the lookup of the name, with -1 when no player is wanted or
    // there is none.
    return FindBuffDef(GetAction().buffType, withOwnerPlayer ? GetOwnerPlayerIndex() : -1);
}

bool IAbility::IsValidTarget(Entity* candidate, bool useVisibleState, AbilityNotices* notices,
                             bool checkCurrentPosition, bool skipIfBuffAlreadyOnTarget) const
{
    if (checkCurrentPosition)
    {
        // Both must orbit the same body. A missing candidate, a missing owner or no body at all
        // fails here.
        Entity* orbitBody = GetOrbitBodyOf(candidate);
        if (!orbitBody || orbitBody != GetOrbitBodyOf(owner))
            return false;
    }
    // Done before the filter, so a target dropped for its buff raises no notice.
    if (skipIfBuffAlreadyOnTarget && IsBuffAlreadyOnTarget(candidate))
        return false;

    // An owner that can move may travel within range; one that cannot is held to the distance, and without an owner
    // nothing is in range.
    TargetRangeInfo rangeInfo;
    if (IsRangedTargetAction())
    {
        rangeInfo.range = GetRange();
        rangeInfo.mode = CanOwnerMove() ? TargetRangeMode::Path : TargetRangeMode::Distance;
        const IAttacker* attacker = owner ? owner->GetIAttacker() : nullptr;
        // In path mode the owner might still travel to the target. When only its current position
        // counts, the attacker's own range test has to rule out a target that is too far now.
        if (rangeInfo.mode == TargetRangeMode::Path && checkCurrentPosition && attacker && candidate &&
            !attacker->IsTargetWithinRange(rangeInfo.range, *candidate))
            return false;
    }
    return GetAction().targetFilter.IsValidTarget(candidate, owner, GetOwnerPlayer(), owner, useVisibleState, notices,
                                                  rangeInfo);
}

bool IAbility::CanOwnerMove() const
{
    // Having a move part is not enough, as `CanEntityMove` must agree too.
    return owner && owner->GetIMove() && CanEntityMove(*owner);
}

bool IAbility::IsBuffAlreadyOnTarget(Entity* candidate) const
{
    if (!candidate || !GetAction().buffType.IsSet())
        return false;
    // The buff's definition decides whether a second copy is pointless. If it cannot be resolved,
    // the target does not count as taken.
    const IBuffDef* buffDef = ResolveBuffDef(true);
    const IBuffContainer* buffs = candidate->GetIBuffContainer();
    if (!buffDef || !buffs)
        return false;

    switch (buffDef->buffExclusivityForAIType)
    {
    // Anyone's buff of this type blocks the target here, while in the next case only one from the
    // owner's player does.
    case BuffExclusivityForAIType::ExclusiveForAllPlayers:
        return buffs->FindBuffOfType(GetAction().buffType) != nullptr;
    case BuffExclusivityForAIType::ExclusivePerPlayer:
        return buffs->FindBuffOfTypeFromPlayer(GetAction().buffType, GetOwnerPlayer()) != nullptr;
    default:
        return false;
    }
}

bool IAbility::IsToggledOn() const
{
    const BuffInstantAction& action = GetAction();
    // No toggle is stored: the ability is on exactly while its owner carries the buff that the
    // action applies or removes.
    if (action.type != BuffInstantActionType::ApplyOrRemoveBuffToSelf || !owner || !action.buffType.IsSet())
        return false;
    const IBuffContainer* buffs = owner->GetIBuffContainer();
    return buffs && buffs->FindBuffOfType(action.buffType);
}

bool IAbility::IsAutoCastEnabled(bool includePendingChanges) const
{
    // The definition and the debug switch come before everything else, so not even a cannon casts
    // on its own against them.
    if (!definition->isAutoCastAvailable || DebugSwitches::Get().autoCastDisabled)
        return false;
    // For a computer player the stored setting and the pending changes are passed over.
    if (IsOwnerComputerControlled())
        return definition->isAutoCastOnByDefault || IsCannonModule(owner);
    // The newest pending change wins: on followed by off shows as off.
    if (includePendingChanges && !pendingAutoCastChanges.IsEmpty() && ArePendingChangesShown())
        return pendingAutoCastChanges.Back().enabled;
    return isAutoCastEnabled;
}

bool IAbility::IsOwnerComputerControlled() const
{
    const CombatPlayers* players = owner ? FindCombatPlayers(*owner) : nullptr;
    // The index is checked before it is handed on, because -1 names no player.
    const int playerIndex = GetOwnerPlayerIndex();
    return players && playerIndex != -1 && players->IsUnitAIControlActive(playerIndex);
}

// State.

void IAbility::DescribeState(Fields& fields)
{
    DescribeEntityRef(fields, "owner", owner, EntityKinds::abilityContainer);
    DescribeEntityRef(fields, "target", target, EntityKinds::spatial);
    // Not learned, or one of the definition's levels, of which an ability learned from the start has at least one.
    fields("level", level, {.least = -1.0, .most = double(Max(definition->maxNumLevels - 1, 0))});
    fields("isAutoCastEnabled", isAutoCastEnabled);
    fields("cooldownRecoveryPerc", cooldownRecoveryPerc, proportion);
    // Belongs with the share above, since the remaining cooldown is worked out from both.
    fields("lastCooldownRecoveryTick", lastCooldownRecoveryTick);
}

void IAbility::ForgetTarget(const Entity& entity)
{
    // Only a match is cleared, so an ability aimed at another entity keeps its target.
    if (target == &entity)
        target = nullptr;
}

} // namespace Velk

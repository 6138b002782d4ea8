/*
 * Runs one applied buff from its start time on: each pass fires the delay trigger, then the
 * periodic actions that are due, then the over-time actions. Triggers fired from elsewhere and the
 * periodic actions meet in TryPerformInstantAction, which decides whether an action may run and
 * keeps it from re-entering itself. Init has to come before the first pass, since it sets the
 * start time against which all timing is measured. Modifier queries sum over the definition at the
 * buff's level, and one description of the state also yields its checksum.
 */
#include "game/abilities/buffs/IBuff.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/Label.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/OverTimeActionContext.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/StatisticBounds.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The level of what spawned a buff, an ability's or a research subject's, of which the data gives at most four;
/// a level beyond a table of values takes its last, so only this far beyond is a level no longer one.
constexpr ValueBounds levelBounds = {.least = -1.0, .most = 100.0};

float GetGameTime()
{
    return float(GameClock::Get().GetGameTime());
}

/// Actions of these triggers run on every firing; the others once, until a firing of another trigger clears them.
bool IsRepeatingTrigger(InstantActionTriggerType trigger)
{
    return trigger == InstantActionTriggerType::OnWeaponFired || trigger == InstantActionTriggerType::OnDamageTaken;
}

} // namespace

DamageInfo MakeEmptyDamageInfo()
{
    DamageInfo info;
    info.amount = -1.0f;
    return info;
}

IAntiMatterPool* GetAntiMatterPoolOf(Entity* entity)
{
    // A null entity and one without a pool both give null, so callers need just the one check.
    return entity && HasAntiMatterPool(*entity) ? entity->GetIAntiMatterPool() : nullptr;
}

DamageInfo MakeAbilityDamageInfo(DamageAffectType affect, DamageType type, float amount)
{
    DamageInfo info;
    info.enums.attackType = AttackType::CapitalAbility;
    info.enums.affectType = affect;
    info.enums.applyType = DamageApplyType::BackLoaded;
    info.enums.damageType = type;
    info.enums.weaponClass = WeaponClassType::CapitalAbility;
    info.amount = amount;
    return info;
}

void IBuff::Init(Entity* newOwner, Entity* newFirstSpawner, Entity* newFirstSpawnerPlayerOwner, Entity* newLastSpawner,
                 Entity* newTarget, int newLevel, float newRange, float delay)
{
    // The bits in runningActions are not reset here, so an action that restarts its own buff is
    // still barred from entering itself again.
    fightersKilled = 0;
    damageRecorded = 0.0f;
    hasEnteredHyperspace = false;
    hasExitedHyperspace = false;
    hasUsedAbility = false;
    hullDamageTaken = 0.0f;
    shieldDamageTaken = 0.0f;
    didInstantAction = {};
    periodicActionCount = {};
    // No tick has been seen yet; a leftover value equal to the current tick would make the next
    // Update return early.
    lastUpdateTick = -1;

    owner = newOwner;
    firstSpawner = newFirstSpawner;
    firstSpawnerPlayerOwner = newFirstSpawnerPlayerOwner;
    lastSpawner = newLastSpawner;
    target = newTarget;
    level = newLevel;
    range = newRange;
    // Taken once here, so a later change of the carrier's owner does not alter it.
    playerOwnerOnSpawn = GetOwnerPlayer(newOwner);
    // With a delay of 3 at game time 100 the start is 103, and elapsed time runs from -3 up to 0
    // before anything happens.
    startTime = GetGameTime() + delay;
    startedThisFrame = false;
}

float IBuff::GetElapsedTime() const
{
    return GetGameTime() - startTime;
}

bool IBuff::HasStarted() const
{
    return GetElapsedTime() >= 0.0f;
}

void IBuff::Update(bool& started, float dt)
{
    if (!HasStarted())
        return;

    const int tick = GameClock::Get().GetTick();
    // A second call within the same tick does nothing, and its dt is dropped, so actions are not
    // applied twice.
    if (lastUpdateTick == tick)
        return;
    // Stored before any action runs, so an action that leads back into Update on this tick returns
    // at once.
    lastUpdateTick = tick;

    // Despite its name the flag stays true after the first pass, until Init clears it; that is why
    // `started` is set once per application. `started` is never set to false here, so the caller
    // passes it in as false.
    if (!startedThisFrame)
    {
        startedThisFrame = true;
        started = true;
    }

    // Fired on every pass, because an action whose condition is not yet satisfied is left undone
    // and tried again on the next one.
    FireTrigger(InstantActionTriggerType::OnDelay);

    // The counters have a fixed size, so entries of the definition beyond it are ignored rather
    // than read out of bounds.
    const int periodicCount = std::min(definition->periodicActions.GetCount(), IBuffDef::maxPeriodicActions);
    for (int i = 0; i < periodicCount; ++i)
        if (UpdatePeriodicAction(definition->periodicActions[i], periodicActionCount[i]))
            ++periodicActionCount[i];

    // The starting pass counts as zero seconds, since its dt covers time from before the buff
    // began.
    PerformOverTimeActions(started ? 0.0f : dt);
}

bool IBuff::UpdatePeriodicAction(const BuffPeriodicAction& action, int count)
{
    if (action.actionCountType != ActionCountType::Infinite && count >= ToInt(action.actionCount.GetValue(level)))
        return false;

    // Due times are measured from the start, so late passes do not add up to drift. With an
    // interval of 2, counts 0, 1 and 2 are due at 0, 2 and 4 seconds. One pass performs an action
    // at most once, so after a long gap it catches up one per pass.
    if (GetElapsedTime() < float(count) * action.actionIntervalTime.GetValue(level))
        return false;

    // The result is ignored: an attempt that did not perform the action still uses up one of its
    // counts.
    TryPerformInstantAction(action.instantAction, {.target = target, .damageFlag = true});
    return true;
}

void IBuff::PerformOverTimeActions(float dt)
{
    const OverTimeActionContext context{
        owner, firstSpawner, firstSpawnerPlayerOwner, lastSpawner, target, &buffEntity, level, dt};
    for (const BuffOverTimeAction& action : definition->overTimeActions)
        action.Perform(context);
}

bool IBuff::IsFinished()
{
    return std::ranges::any_of(definition->finishConditions,
                               [&](const BuffFinishCondition& condition) { return condition.IsMet(buffEntity); });
}

void IBuff::FireTrigger(InstantActionTriggerType trigger)
{
    FireTriggerWithDamage(trigger, {.target = target});
}

void IBuff::FireTriggerWithTarget(InstantActionTriggerType trigger, Entity* firingTarget, WeaponClassType weaponClass,
                                  float value)
{
    FireTriggerWithDamage(trigger, {.target = firingTarget, .weaponClass = weaponClass, .value = value});
}

void IBuff::FireTriggerWithDamage(InstantActionTriggerType trigger, const TriggerEvent& event)
{
    const int count = std::min(definition->instantActions.GetCount(), IBuffDef::maxInstantActions);
    for (int i = 0; i < count; ++i)
    {
        const BuffInstantAction& action = definition->instantActions[i];
        // A non-repeating action that is done stays done until Init, whichever trigger fires. A
        // repeating one passes this test even when its flag is set.
        if (didInstantAction[i] && !IsRepeatingTrigger(action.triggerType))
            continue;
        // The trigger is compared first, so an action of another trigger is not attempted and its
        // flag becomes false. A failed attempt also leaves false, which keeps the action open for
        // the next firing.
        didInstantAction[i] = action.triggerType == trigger && TryPerformInstantAction(action, event);
    }
}

// Finds the action by address, not by content, so it must be the definition's own element; a copy
// gives -1. Periodic actions are numbered after the full instant range: index 1 becomes
// maxInstantActions + 1, however few instant actions exist.
int IBuff::GetActionSlot(const BuffInstantAction& action) const
{
    for (int i = 0; i < std::min(definition->instantActions.GetCount(), IBuffDef::maxInstantActions); ++i)
        if (&definition->instantActions[i] == &action)
            return i;
    for (int i = 0; i < std::min(definition->periodicActions.GetCount(), IBuffDef::maxPeriodicActions); ++i)
        if (&definition->periodicActions[i].instantAction == &action)
            return IBuffDef::maxInstantActions + i;
    return -1;
}

bool IBuff::TryPerformInstantAction(const BuffInstantAction& action, const TriggerEvent& event)
{
    // Reported as done, so a non-repeating action fired without a target is spent and will not run
    // if a target turns up later.
    if (GetBuffInstantActionTargetType(action.type) == BuffInstantActionTargetType::SingleTarget && !event.target)
        return true;

    const int slot = GetActionSlot(action);
    // Slot 3 gives binary 1000. An action without a slot gets no bit and runs unguarded. The mask
    // holds slots 0 to 7, so the two maxima together must not exceed eight.
    const std::uint8_t bit = slot < 0 ? 0 : std::uint8_t(1u << slot);
    if (runningActions & bit)
        return false;

    if (!action.IsTriggerSatisfied(event.weaponClass, level, GetElapsedTime()))
        return false;

    const InstantActionContext context{event,       &buffEntity, owner, firstSpawner, firstSpawnerPlayerOwner,
                                       lastSpawner, level};
    // The bit is set before performing and cleared after, so if the action causes a trigger to
    // fire on this same buff, the nested attempt is refused instead of recursing. Other actions
    // may still run inside it.
    runningActions |= bit;
    PerformInstantAction(action, effectReference, context);
    runningActions &= std::uint8_t(~bit);
    return true;
}

bool IBuff::HasBoolModifier(BuffEntityBoolModifierType type) const
{
    return HasStarted() && definition->entityBoolModifiers.Contains(type);
}

float IBuff::GetEntityModifierValue(BuffEntityModifierType type) const
{
    if (!HasStarted())
        return 0.0f;
    // Several modifiers of one type add up without a limit: 0.1 and 0.25 give 0.35.
    float sum = 0.0f;
    for (const BuffEntityModifier& modifier : definition->entityModifiers)
        if (modifier.buffEntityModifierType == type)
            sum += modifier.value.GetValue(level);
    return sum;
}

float IBuff::GetOverTimeValueOfKind(BuffOverTimeAction::ValueKind kind) const
{
    if (!HasStarted())
        return 0.0f;
    float sum = 0.0f;
    for (const BuffOverTimeAction& action : definition->overTimeActions)
        sum += action.GetValueOfKind(level, kind);
    return sum;
}

// GetCheckSum runs through this same list, so a field added here enters the checksum too. The
// running-action bits and the effect reference are not part of it.
void IBuff::DescribeState(Fields& fields)
{
    fields("firstSpawner", ArchivableEntityPtr(firstSpawner, EntityKinds::any));
    fields("firstSpawnerPlayerOwner", ArchivableEntityPtr(firstSpawnerPlayerOwner, EntityKinds::player));
    fields("lastSpawner", ArchivableEntityPtr(lastSpawner, EntityKinds::any));
    fields("owner", ArchivableEntityPtr(owner, EntityKinds::buffContainer));
    fields("playerOwnerOnSpawn", ArchivableEntityPtr(playerOwnerOnSpawn, EntityKinds::player));
    fields("target", ArchivableEntityPtr(target, EntityKinds::spatial));
    fields("level", level, levelBounds);
    fields("range", range, galaxyDistance);
    fields("startTime", startTime, GameClock::timeBounds);
    fields("startedThisFrame", startedThisFrame);
    fields("lastUpdateTick", lastUpdateTick);
    fields("hasEnteredHyperspace", hasEnteredHyperspace);
    fields("hasExitedHyperspace", hasExitedHyperspace);
    fields("hasUsedAbility", hasUsedAbility);
    fields("hullDamageTaken", hullDamageTaken, statisticBounds);
    fields("shieldDamageTaken", shieldDamageTaken, statisticBounds);
    fields("fightersKilled", fightersKilled);
    fields("damageRecorded", damageRecorded, statisticBounds);
    fields.Indexed("didInstantAction:%d", didInstantAction);
    fields.Indexed("periodicActionCount:%d", periodicActionCount);
}

std::uint32_t IBuff::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

float GetModifierFactor(float m)
{
    // Both branches give 1 at zero, and the divisor is always above 1, so a negative modifier
    // never brings the factor to zero or below: 0.5 gives 1.5, -0.5 gives about 0.67 and -1 gives
    // 0.5. Opposite modifiers are reciprocal, so applying both factors cancels out.
    return m >= 0.0f ? 1.0f + m : 1.0f / (1.0f - m);
}

} // namespace Velk

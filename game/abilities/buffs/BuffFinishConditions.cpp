/*
 * Answers, at the moment it is asked, whether one finish condition of a buff holds. IsMet takes
 * the buff part from the buff's entity, picks the rule by the condition's type and reads the
 * flags, counters and entity references that the buff has gathered so far; amounts that vary come
 * from tables indexed by the buff's level. Nothing is stored between calls, so a condition can
 * hold on one call and fail on the next. A missing carrier, target or part has no common answer:
 * some rules take it as met and others as unmet.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/abilities/buffs/records/BuffFinishCondition.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// A pool holding no more than this counts as empty.
constexpr float depletedAntiMatter = 5.0f;

// An action with another trigger is passed over, so a buff without any OnDelay action meets this
// at once.
bool AreAllOnDelayActionsDone(const IBuff& buff)
{
    const auto& actions = buff.GetDefinition().instantActions;
    for (int i = 0; i < std::min(actions.GetCount(), IBuffDef::maxInstantActions); ++i)
        if (actions[i].triggerType == InstantActionTriggerType::OnDelay && !buff.didInstantAction[i])
            return false;
    return true;
}

bool AreAllPeriodicActionsDone(const IBuff& buff)
{
    const auto& actions = buff.GetDefinition().periodicActions;
    // The counter is compared with the count for the buff's level: at 3 wanted, 2 performances
    // leave the buff running and the third completes that action. A wanted count of 0 is complete
    // from the start.
    for (int i = 0; i < std::min(actions.GetCount(), IBuffDef::maxPeriodicActions); ++i)
        if (buff.periodicActionCount[i] < ToInt(actions[i].actionCount.GetValue(buff.level)))
            return false;
    return true;
}

// `counts` tells a type that names neither hull nor shields from a real total of zero, so the
// caller can refuse the former whatever its threshold.
float GetDamageTaken(const IBuff& buff, DamageAffectType type, bool& counts)
{
    counts = true;
    switch (type)
    {
    case DamageAffectType::OnlyHull:
        return buff.hullDamageTaken;
    case DamageAffectType::OnlyShields:
        return buff.shieldDamageTaken;
    case DamageAffectType::ShieldsAndHull:
        return buff.hullDamageTaken + buff.shieldDamageTaken;
    default:
        counts = false;
        return 0.0f;
    }
}

/// Out of range when either end is gone or has no place.
bool IsOutOfRange(const IBuff& buff)
{
    if (!buff.lastSpawner || !buff.owner)
        return true;
    if (!buff.lastSpawner->GetISpatial() || !buff.owner->GetISpatial())
        return false;
    // The limit itself is outside: with a range of 500, a distance of 500 already ends the buff.
    return GetDistanceBetweenEntities(true, *buff.lastSpawner, *buff.owner) >= buff.range;
}

/// A spawner without a buff container carries no buff, so its buff counts as gone.
bool HasLostBuff(Entity* spawner, const EntityDefName& buffType)
{
    IBuffContainer* container = spawner ? spawner->GetIBuffContainer() : nullptr;
    return !container || !container->FindBuffOfType(buffType);
}

/// Whether the target is the carrier's player's own, or of a player at peace with it, as that player sees it; a
/// carrier whose ownership names no player is at peace with what no player owns.
bool IsTargetAtPeaceWithCarrier(const IBuff& buff)
{
    // Both callers test the target for null before they come here.
    if (Entity* player = GetOwnerPlayer(buff.owner))
        return player->GetIPlayer()->GetAlliance().IsAtPeaceWithEntity(buff.target);
    // For example, a carrier with index -1 matches a target with index -1 but not one with index
    // 3.
    return GetOwnerPlayerIndex(buff.owner) == GetOwnerPlayerIndex(buff.target);
}

bool HasPlayerOwnership(Entity* entity)
{
    return entity && entity->Answers(EntityInterface::IPlayerOwned);
}

/// By the research that the first spawner's player has done, queued research aside; never without that player.
bool IsResearchUnmet(const IBuff& buff, const ResearchPrerequisites& prerequisites)
{
    const IPlayer* player = buff.firstSpawnerPlayerOwner ? buff.firstSpawnerPlayerOwner->GetIPlayer() : nullptr;
    return player && !player->GetResearch().ArePrerequisitesMet(prerequisites, false);
}

} // namespace

bool BuffFinishCondition::IsMet(Entity& buffEntity) const
{
    // The entity must have a buff part, as it is dereferenced without a test.
    const IBuff& buff = *buffEntity.GetIBuff();
    const int level = buff.level;
    using enum FinishConditionType;
    switch (finishConditionType)
    {
    case AbilityUsed:
        return buff.hasUsedAbility;
    case AllOnDelayInstantActionsDone:
        return AreAllOnDelayActionsDone(buff);
    case AllPeriodicActionsDone:
        return AreAllPeriodicActionsDone(buff);
    case AntiMatterDepleted:
    {
        const IAntiMatterPool* pool = GetAntiMatterPoolOf(buff.owner);
        // Inclusive, so a pool at exactly 5 is depleted; a carrier without a pool never meets
        // this.
        return pool && pool->GetAntiMatter() <= depletedAntiMatter;
    }
    case ResearchNotMet:
        return IsResearchUnmet(buff, researchPrerequisites);
    case TimeElapsed:
        return buff.GetElapsedTime() >= time.GetValue(level);
    case DamageTaken:
    {
        bool counts = false;
        const float taken = GetDamageTaken(buff, typeOfDamageNeeded, counts);
        // Strictly more is needed: with a threshold of 200, 120 on the hull and 80 on the shields
        // do not finish the buff.
        return counts && taken > damageNeeded.GetValue(level);
    }
    case EnterHyperspace:
        return buff.hasEnteredHyperspace;
    case ExitHyperspace:
        return buff.hasExitedHyperspace;
    case OutOfRange:
        return IsOutOfRange(buff);
    case NoTarget:
        return !buff.target;
    case FightersKilled:
        // The table's value is rounded down, so 3.7 asks for 3 kills, and anything from 0 up to 1
        // is met with none.
        return float(buff.fightersKilled) >= std::floor(fightersKilled.GetValue(level));
    case FirstSpawnerNoLongerHasBuff:
        return HasLostBuff(buff.firstSpawner, buffTypeToQuery);
    case LastSpawnerNoLongerHasBuff:
        return HasLostBuff(buff.lastSpawner, buffTypeToQuery);
    case OwnerChanged:
        return HasPlayerOwnership(buff.owner) && GetOwnerPlayer(buff.owner) != buff.playerOwnerOnSpawn;
    case TargetIsConstructed:
    {
        const IPlanetModule* module = buff.target ? buff.target->GetIPlanetModule() : nullptr;
        // A target that is gone or is no module counts as built, which keeps the buff from waiting
        // for it.
        return !module || module->IsConstructionFinished();
    }
    case TargetNoLongerActivelyBeingConstructed:
    {
        if (!buff.target || !buff.target->Answers(EntityInterface::IPlanetModule))
            return true;
        const IBuffContainer* container = buff.target->GetIBuffContainer();
        return !container || !container->GetBoolModifier(BuffEntityBoolModifierType::ActivelyBeingConstructed);
    }
    case TargetConstructionCannotBeUpdated:
    {
        const IPlanetModule* module = buff.target ? buff.target->GetIPlanetModule() : nullptr;
        // Unlike the two conditions above, this one needs a module that is still there; a lost
        // target leaves it unmet.
        return module && !module->CanConstructionProgress();
    }
    case ShieldFailure:
    {
        const IDamage* damage = buff.owner ? buff.owner->GetIDamage() : nullptr;
        return damage && damage->GetShieldPercent() < 0.05f;
    }
    case TargetOwnerIsNeutral:
        return GetOwnerPlayerIndex(buff.target) < 0;
    case TargetOwnerIsFriendly:
        return HasPlayerOwnership(buff.owner) && buff.target && IsTargetAtPeaceWithCarrier(buff);
    case TargetOwnerIsHostile:
        // With a carrier that can belong to a player, this is the exact opposite of
        // TargetOwnerIsFriendly, and a missing target falls on this side. With any other carrier
        // both are false.
        return HasPlayerOwnership(buff.owner) && (!buff.target || !IsTargetAtPeaceWithCarrier(buff));
    default:
        return false;
    }
}

} // namespace Velk

/*
 * Decides whether auto-cast should use an ability now and on what, and reports either the kind of
 * target or the reason for refusing. FindAutoCastTarget drives it: the type of the action selects
 * a search, and whatever that finds must then pass the checks on hull loss, existing buff, use
 * time and current orders, in that order. The searches read the owner, the current level and the
 * target filter of the action, and leave the state of the ability unchanged, though picks among
 * planets draw from the shared simulation random stream. Two recursive searches at the end find a
 * target filter or range that may sit inside the buffs an action applies.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/IBuffDef.h"
#include "game/abilities/targeting/TargetCollections.h"
#include "game/abilities/targeting/TargetPredicates.h"
#include "game/ai/player/MissionManagement.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/SyncLog.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

// What auto-cast would cast an ability at now. Every refusal is a result; nothing is told to the player.

namespace Velk
{
namespace
{

/// What the rules of many damaged targets need the targets to miss together.
constexpr float manyTargetsDamageBudget = 1050.0f;

/// How many detected ships on their way in make many.
constexpr int manyIncomingHyperspacers = 2;

/// Galaxy units to a movement's destination that make a long move.
constexpr float farMoveDistance = 15000.0f;

/// Actions reached through the buffs that they apply, at most this deep.
constexpr int maxActionSearchDepth = 3;

// Accepts null and gives null back, also for an entity without an IChild part, so callers can pass
// the owner untested and test the result alone.
Entity* GetOrbitBodyOf(Entity* entity)
{
    const IChild* child = entity ? entity->GetIChild() : nullptr;
    return child ? child->GetOrbitBody() : nullptr;
}

// Null when the name is not set, does not resolve, or resolves to something without an IBuff part.
// Callers treat these cases alike, as an action that applies no buff.
const IBuffDef* FindBuffDefWithoutPlayer(const EntityDefName& buffType)
{
    if (!buffType.IsSet())
        return nullptr;
    Entity* prototype = EntitySystem::Get().ResolveDefName(buffType);
    const IBuff* buff = prototype ? prototype->GetIBuff() : nullptr;
    return buff ? &buff->GetDefinition() : nullptr;
}

/// Calls `visit` on each action that the action's buff performs, instant ones first, while the depth allows.
template<class Visit>
void ForEachActionOfBuff(const BuffInstantAction& action, int depth, Visit visit)
{
    // Ends the recursion even if buffs apply each other in a circle. With a limit of 3, the
    // starting action at depth 0 leads to actions at depths 1 and 2; a visit from depth 2 stops
    // here because 2 + 1 reaches the limit.
    if (depth + 1 >= maxActionSearchDepth)
        return;
    const IBuffDef* buffDef = FindBuffDefWithoutPlayer(action.buffType);
    if (!buffDef)
        return;
    // The visitor cannot stop these loops. A search that already has its answer must ignore the
    // remaining calls itself, as both searches below do through `found`.
    for (const BuffInstantAction& inner : buffDef->instantActions)
        visit(inner, depth + 1);
    for (const BuffPeriodicAction& periodic : buffDef->periodicActions)
        visit(periodic.instantAction, depth + 1);
}

OrderType GetFrontOrderOf(Entity& entity)
{
    const IOrder* order = entity.GetIOrder();
    return order ? order->GetCurrentOrderType() : OrderType::None;
}

// Automatic attack and bomb orders count as orders here, so the use time OnlyWithNoOrder refuses
// during them although IsAutoCastCompatibleWithOrders lets them pass.
bool HasOrder(Entity& entity)
{
    const IOrder* order = entity.GetIOrder();
    return order && !order->GetOrderSegments().IsEmpty() && order->GetCurrentOrderType() != OrderType::None;
}

bool IsCannon(Entity* entity)
{
    const IPlanetModule* module = entity ? entity->GetIPlanetModule() : nullptr;
    return module && module->GetDefinition().roleType == PlanetModuleRoleType::Cannon;
}

/// Roles differ between two frigates, types between two modules; any other pair always differs.
bool IsOfDifferentRole(Entity& owner, Entity& candidate)
{
    const IFrigate* ownFrigate = owner.GetIFrigate();
    const IFrigate* otherFrigate = candidate.GetIFrigate();
    if (ownFrigate && otherFrigate)
        return ownFrigate->GetRoleType() != otherFrigate->GetRoleType();
    const IPlanetModule* ownModule = owner.GetIPlanetModule();
    const IPlanetModule* otherModule = candidate.GetIPlanetModule();
    if (ownModule && otherModule)
        return ownModule->GetDefinition().roleType != otherModule->GetDefinition().roleType;
    return true;
}

} // namespace

bool IsAutoCastTargetFound(AutoCastResult result)
{
    // Relies on the numbering of the enum: a new refusal must get a value outside 1 to 5, or
    // callers would take it for a target.
    return int(result) >= int(AutoCastResult::Self) && int(result) <= int(AutoCastResult::CannonOrArea);
}

// Callers must go by the result and not by the pointer: a refusal after the search, such as
// TargetAlreadyBuffed, leaves `foundTarget` set to the entity that was refused.
AutoCastResult IAbility::FindAutoCastTarget(Entity*& foundTarget, bool allowBuffedTarget) const
{
    foundTarget = nullptr;
    AutoCastResult result = AutoCastResult::Nothing;
    // The search runs before the other checks, so abilities that pick a random planet use up a
    // draw even when a later check refuses the cast.
    switch (GetBuffInstantActionTargetType(GetAction().type))
    {
    case BuffInstantActionTargetType::SingleTarget:
        result = FindAutoCastSingleTarget(foundTarget);
        break;
    case BuffInstantActionTargetType::AreaTarget:
        result = FindAutoCastAreaTarget();
        break;
    default:
        // Actions that aim at neither one target nor an area are cast on the owner, which then
        // goes through the same checks as any found target.
        foundTarget = owner;
        result = AutoCastResult::Self;
        break;
    }
    if (!IsAutoCastTargetFound(result))
        return result;

    // A loss equal to the threshold is enough.
    const IDamage* damage = owner ? owner->GetIDamage() : nullptr;
    // An owner without an IDamage part counts as undamaged, so a threshold above 0 refuses it.
    // With a hull share of 0.75 the loss is 0.25: a threshold of 0.25 lets the cast go on, one of
    // 0.5 refuses it.
    const float lost = damage ? float(1.0 - damage->GetHullPercent()) : 0.0f;
    if (lost < definition->onlyAutoCastWhenDamageTakenExceedsPerc)
        return AutoCastResult::OwnerNotDamagedEnough;

    if (!allowBuffedTarget && IsBuffAlreadyOnTarget(foundTarget))
        return AutoCastResult::TargetAlreadyBuffed;

    // Hands back the same result when the time suits, so the kind of target found survives this
    // check.
    result = CheckAutoCastUseTime(result);
    if (!IsAutoCastTargetFound(result))
        return result;
    return IsAutoCastCompatibleWithOrders(foundTarget) ? result : AutoCastResult::WouldDisturbOrder;
}

// The cases are tried in a fixed order: a ranged action never reaches the explore or cannon rules,
// and an ability flagged to explore does not fire as a cannon.
AutoCastResult IAbility::FindAutoCastSingleTarget(Entity*& foundTarget) const
{
    AutoCastResult result = AutoCastResult::Nothing;
    if (IsRangedTargetAction())
    {
        // Planets take precedence: a filter that lists both planets and ships leads to the planet
        // search alone, with no second try among ships.
        const auto& objects = GetAction().targetFilter.objects;
        const bool aimsAtPlanets =
            std::find(objects.begin(), objects.end(), TargetFilterObjectType::Planet) != objects.end();
        foundTarget = aimsAtPlanets ? FindAutoCastPlanetTarget(result) : FindAutoCastShipTarget(result);
        return result;
    }
    if (definition->pickRandomPlanetToExploreForAutoCastTarget)
    {
        foundTarget = FindAutoCastExploreTarget();
        return foundTarget ? AutoCastResult::Planet : AutoCastResult::Nothing;
    }
    if (IsCannon(owner))
    {
        foundTarget = GetAutoCastPlanetToFireCannonAt();
        return foundTarget ? AutoCastResult::CannonOrArea : AutoCastResult::Nothing;
    }
    return AutoCastResult::Nothing;
}

// Passes a default TargetRangeInfo, so the searches for ranged actions compare distances
// themselves. `useVisibleState` differs by caller: true for planets, false for the attack target.
bool IAbility::PassesFilter(Entity& candidate, bool useVisibleState) const
{
    return GetAction().targetFilter.IsValidTarget(&candidate, owner, GetOwnerPlayer(), owner, useVisibleState, nullptr,
                                                  TargetRangeInfo());
}

// Considers a single planet, the body that the owner orbits; no other planet is tried when that
// one is refused.
Entity* IAbility::FindAutoCastPlanetTarget(AutoCastResult& result) const
{
    // A null owner also ends here, since GetOrbitBodyOf accepts null. That is why the code below
    // may use `owner` without a test.
    Entity* orbitBody = GetOrbitBodyOf(owner);
    if (!orbitBody)
    {
        result = AutoCastResult::Nothing;
        return nullptr;
    }
    if (!PassesFilter(*orbitBody, true))
    {
        result = AutoCastResult::OrbitBodyFailsFilter;
        return nullptr;
    }
    // The range is measured through the attacker part; an owner without one skips this test.
    const IAttacker* attacker = owner->GetIAttacker();
    if (attacker && !attacker->IsTargetWithinRange(GetRange(), *orbitBody))
    {
        result = AutoCastResult::OutOfRangeOrNoCandidate;
        return nullptr;
    }
    result = AutoCastResult::Planet;
    return orbitBody;
}

// Prefers the current attack target, otherwise takes the nearest candidate that survives the
// filters. The filters run in separate steps so that the result can tell which one removed the
// last candidate.
Entity* IAbility::FindAutoCastShipTarget(AutoCastResult& result) const
{
    const float range = GetRange();
    const IAttacker* attacker = owner ? owner->GetIAttacker() : nullptr;

    // The attack target comes first, whatever the target condition and the rule on non-combat ships say.
    if (Entity* attackTarget = attacker ? attacker->GetCurrentTarget() : nullptr)
        if (PassesFilter(*attackTarget, false) && attacker->IsTargetWithinRange(range, *attackTarget))
        {
            result = AutoCastResult::Ship;
            return attackTarget;
        }

    // Stays empty for a null owner, which then leaves through the first empty check, before the
    // sort uses `*owner`.
    EntityList candidates;
    if (owner && attacker)
    {
        // Attackers gather candidates around their orbit body and then drop those beyond the range
        // by the attacker's own measure. Owners without an attacker part, handled below, collect
        // directly by radius.
        CollectTargetsAtOrbitBody(GetAction().targetFilter, candidates, *owner, GetOwnerPlayer());
        candidates.RemoveIf([&](Entity* candidate) { return !attacker->IsTargetWithinRange(range, *candidate); });
    }
    else if (owner)
        CollectTargetsInRadius(GetAction().targetFilter, candidates, owner, GetOwnerPlayer(), *owner, range, -1);
    if (candidates.IsEmpty())
    {
        result = AutoCastResult::OutOfRangeOrNoCandidate;
        return nullptr;
    }

    candidates.RemoveIf([&](Entity* candidate) {
        return !MeetsTargetCondition(*candidate) ||
               (definition->ignoreNonCombatShipsForAutoCastTarget && IsNonCombatShip(*candidate));
    });
    if (candidates.IsEmpty())
    {
        result = AutoCastResult::NoCandidateMeetsCondition;
        return nullptr;
    }

    // Removing buffed candidates before the sort lets a farther ship without the buff win over a
    // nearer one that carries it.
    candidates.RemoveIf([&](Entity* candidate) { return IsBuffAlreadyOnTarget(candidate); });
    if (candidates.IsEmpty())
    {
        result = AutoCastResult::TargetAlreadyBuffed;
        return nullptr;
    }

    // Stable: of equal distances the one collected first wins.
    candidates.Sort([&](Entity* a, Entity* b) {
        return GetDistanceBetweenEntities(*owner, *a) < GetDistanceBetweenEntities(*owner, *b);
    });
    result = AutoCastResult::Ship;
    return candidates.Front();
}

// Amounts are read at the level without pending requests, because those have not run yet and serve
// the display alone.
bool IAbility::MeetsTargetCondition(Entity& candidate) const
{
    const int currentLevel = GetLevel(false);
    switch (definition->aiUseTargetCondition)
    {
    case AIUseTargetCondition::HullDamageExceedsAmount:
        // Damage equal to the amount is enough. A candidate without an IDamage part fails,
        // whatever the amount.
        return candidate.GetIDamage() &&
               GetHullDamage(candidate) >=
                   definition->onlyAutoCastWhenTargetHullDamageExceedsAmount.GetValue(currentLevel);
    case AIUseTargetCondition::ShieldDamageExceedsAmount:
        return candidate.GetIDamage() &&
               GetShieldDamage(candidate) >=
                   definition->onlyAutoCastWhenTargetShieldDamageExceedsAmount.GetValue(currentLevel);
    case AIUseTargetCondition::IsNotAbilityDisabled:
    {
        // A candidate without a buff container fails the condition, although nothing could have
        // disabled it through buffs. The weapon case below works the same way.
        IBuffContainer* buffs = candidate.GetIBuffContainer();
        return buffs && !buffs->AreAbilitiesDisabled();
    }
    case AIUseTargetCondition::IsNotWeaponDisabled:
    {
        IBuffContainer* buffs = candidate.GetIBuffContainer();
        return buffs && !buffs->AreWeaponsDisabled();
    }
    case AIUseTargetCondition::IsDifferentRoleType:
        return !owner || IsOfDifferentRole(*owner, candidate);
    default:
        return true;
    }
}

bool IAbility::IsNonCombatShip(Entity& candidate) const
{
    return IsEntityCargoShip(&candidate) || IsEntityFrigateOfRole(&candidate, FrigateRoleType::ModuleConstructor);
}

// The draw comes from the simulation stream, so the number and order of calls affect later
// simulation draws. An empty list returns before drawing and leaves the stream untouched.
Entity* IAbility::PickRandomCandidate(const EntityList& candidates) const
{
    const int count = candidates.GetCount();
    if (count == 0)
        return nullptr;
    const float draw = RandomStreams::Get().simulation.GetFloat();
    // The clamp keeps the index inside the list at the top of the range: with 4 candidates a draw
    // of 1.0 would give index 4, which becomes 3.
    const int index = std::min(count - 1, ToInt(float(double(draw) * count)));
    return *candidates.GetIteratorAtIndex(index);
}

Entity* IAbility::FindAutoCastExploreTarget() const
{
    if (!owner || !GetOwnerPlayer())
        return nullptr;

    // The bodies that the computer players would explore; when every one is seen or visited, any that they know.
    EntityList candidates;
    CollectExploreTargets(*owner, candidates, false, false);
    if (candidates.IsEmpty())
        CollectExploreTargets(*owner, candidates, false, true);
    // One draw per call: a pick that fails the filter yields null, and no other body is tried.
    Entity* candidate = PickRandomCandidate(candidates);
    return candidate && PassesFilter(*candidate, true) ? candidate : nullptr;
}

// The filter is applied to the picked planet, not to the list, so null can come back even though
// other candidates would have passed.
Entity* IAbility::GetAutoCastPlanetToFireCannonAt() const
{
    Entity* player = GetOwnerPlayer();
    Galaxy* galaxy = owner ? owner->GetGalaxy() : nullptr;
    if (!player || !galaxy)
        return nullptr;

    // The planets that the player's attack missions aim at; without any, every explored enemy planet.
    EntityList candidates;
    if (const PlayerAI* playerAI = FindPlayerAI(player))
        for (Entity* mission : playerAI->GetMissionManagement().GetMissions())
            if (const IMission* part = mission->GetIMission();
                part && GetMissionType(mission) == MissionType::AttackPlanet && part->GetTarget())
                candidates.PushBack(part->GetTarget());
    // The list is tested once, before the loop, so planets added inside it do not end the fallback
    // early. Mission targets, by contrast, enter the list without the explored and enemy tests.
    const int playerIndex = GetOwnerPlayerIndex();
    if (candidates.IsEmpty())
        for (Entity* planet : galaxy->GetEntities(EntityType::Planet))
        {
            const IOrbitBody* body = planet->GetIOrbitBody();
            const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(playerIndex) : nullptr;
            if (info && info->isExplored && galaxy->GetCombatPlayers().IsEnemyEntity(playerIndex, *planet))
                candidates.PushBack(planet);
        }

    Entity* candidate = PickRandomCandidate(candidates);
    if (candidate && !PassesFilter(*candidate, true))
        candidate = nullptr;
    // Logs the count along with the outcome after the filter: a count of 3 with NULL means that
    // the pick was refused, a count of 0 that there was nothing to pick from.
    SyncLog::Printf("GetAutoCastPlanetToFireCannonAt: PlCnt=%d Tar=%s\n", candidates.GetCount(),
                    candidate ? candidate->GetDebugName().View() : StringView(u"NULL"));
    return candidate;
}

// One entity in range that passes the filter is enough. The entities themselves are dropped,
// because the action works on the area and `foundTarget` stays null.
AutoCastResult IAbility::FindAutoCastAreaTarget() const
{
    if (!owner)
        return AutoCastResult::NothingInArea;
    EntityList inRange;
    CollectTargetsInRadius(GetAction().targetFilter, inRange, owner, GetOwnerPlayer(), *owner, GetRange(), -1);
    return inRange.IsEmpty() ? AutoCastResult::NothingInArea : AutoCastResult::CannonOrArea;
}

AutoCastResult IAbility::CheckAutoCastUseTime(AutoCastResult result) const
{
    // This test also covers the helpers called from the switch: the checks for bombing, firing,
    // moving and many targets use `owner` without testing it.
    if (!owner)
        return result;
    const IDamage* damage = owner->GetIDamage();
    // Combat is judged from two signs, damage taken or shots fired recently. Either one is enough
    // for the two combat cases, while OnlyWhenTakingDamage ignores firing.
    const bool damagedRecently = damage && damage->WasRecentlyDamaged();
    const IWeaponOwner* weapons = owner->GetIWeaponOwner();
    const bool firedRecently = weapons && weapons->HasFiredRecently();

    switch (definition->aiUseTime)
    {
    case AIUseTime::NotInCombat:
        return firedRecently || damagedRecently ? AutoCastResult::NotWhileInCombat : result;
    case AIUseTime::OnlyInCombat:
        return firedRecently || damagedRecently ? result : AutoCastResult::OnlyInCombat;
    case AIUseTime::OnlyWithNoOrder:
        return HasOrder(*owner) ? AutoCastResult::HasOrder : result;
    case AIUseTime::OnlyWhenTakingDamage:
        return damagedRecently ? result : AutoCastResult::NotTakingDamage;
    case AIUseTime::OnlyWhenBombing:
        return IsOwnerBombing() ? result : AutoCastResult::NotBombing;
    case AIUseTime::OnlyWhenAttackTargetIsInFiringSolution:
        // Recent firing already counts as a solution, so the weapons are asked about the attack
        // target only when they have been silent.
        return firedRecently || CanAnyWeaponHitAttackTarget() ? result : AutoCastResult::NoFiringSolution;
    case AIUseTime::OnlyWhenOrbitingEnemyPlanet:
    {
        Entity* orbitBody = GetOrbitBodyOf(owner);
        Galaxy* galaxy = owner->GetGalaxy();
        const bool isEnemy =
            orbitBody && galaxy && galaxy->GetCombatPlayers().IsEnemyEntity(GetOwnerPlayerIndex(), *orbitBody);
        return isEnemy ? result : AutoCastResult::NotOrbitingEnemyPlanet;
    }
    case AIUseTime::OnlyWhenManyTargetsHaveShieldDamage:
        return PassesManyDamagedTargets(true) ? result : AutoCastResult::TooFewShieldDamagedTargets;
    case AIUseTime::OnlyWhenManyTargetsHaveHullDamage:
        return PassesManyDamagedTargets(false) ? result : AutoCastResult::TooFewHullDamagedTargets;
    case AIUseTime::OnlyWhenManyTargetsHyperspacingTowardsMyGravityWell:
        return PassesManyIncomingHyperspacers() ? result : AutoCastResult::TooFewIncomingHyperspacers;
    case AIUseTime::OnlyWhenMovingFar:
        return IsOwnerMovingFar() ? result : AutoCastResult::NotMovingFar;
    default:
        return result;
    }
}

// Adds up the missing shields or hull of the targets around the orbit body until the budget is
// used up. It is a sum and not a head count, so one target that misses enough passes by itself.
bool IAbility::PassesManyDamagedTargets(bool shields) const
{
    TargetFilter filter;
    bool found = false;
    // The action may merely apply a buff whose inner actions hold the real filter, hence the
    // search instead of reading the filter of the action directly.
    FindActionTargetFilter(GetAction(), found, filter, 0);
    if (!found)
        return false;

    EntityList collected;
    CollectTargetsAtOrbitBody(filter, collected, *owner, GetOwnerPlayer());
    double budget = manyTargetsDamageBudget;
    for (Entity* entity : collected)
    {
        if (!entity->GetIDamage())
            continue;
        // With losses of 400, 400 and 250 the budget of 1050 falls to 650, 250 and 0, and the
        // third target makes the check pass.
        budget -= shields ? GetShieldDamage(*entity) : GetHullDamage(*entity);
        if (budget <= 0.0)
            return true;
    }
    return false;
}

bool IAbility::PassesManyIncomingHyperspacers() const
{
    TargetFilter filter;
    bool found = false;
    FindActionTargetFilter(GetAction(), found, filter, 0);
    Entity* orbitBodyEntity = GetOrbitBodyOf(owner);
    const IOrbitBody* orbitBody = orbitBodyEntity ? orbitBodyEntity->GetIOrbitBody() : nullptr;
    Entity* player = GetOwnerPlayer();
    Galaxy* galaxy = owner->GetGalaxy();
    if (!found || !orbitBody || !player || !galaxy)
        return false;

    int needed = manyIncomingHyperspacers;
    // `needed` drops only for a ship that passes the filter and is detected, since the decrement
    // stands last in the condition. The first such ship takes it from 2 to 1, the second to 0,
    // which ends the loop.
    for (Entity* ship : orbitBody->GetIncomingHyperspacers())
        if (filter.IsValidTarget(ship, owner, player, owner, false, nullptr, TargetRangeInfo()) &&
            galaxy->GetCombatPlayers().IsEntityDetected(GetOwnerPlayerIndex(), *ship) && --needed == 0)
            return true;
    return false;
}

bool IAbility::IsOwnerBombing() const
{
    const IBombPlanet* bomber = owner->GetIBombPlanet();
    // A bombing target alone is not enough: once the cycle progress reaches 1, the owner no longer
    // counts as bombing.
    return bomber && bomber->GetBombingTarget() && bomber->GetBombingCycleProgress() < 1.0f;
}

bool IAbility::CanAnyWeaponHitAttackTarget() const
{
    const IAttacker* attacker = owner->GetIAttacker();
    const IWeaponOwner* weapons = owner->GetIWeaponOwner();
    return attacker && weapons && weapons->CanAnyWeaponHitTarget(attacker->GetCurrentTarget());
}

// Measures what is left of the front segment in a straight line from the present position, so a
// move of 20000 stops counting as far once less than 15000 remains. Later segments are not added.
bool IAbility::IsOwnerMovingFar() const
{
    IMove* move = owner->GetIMove();
    const IMove::MoveSegment* segment = move ? move->GetFrontSegment() : nullptr;
    const ISpatial* spatial = owner->GetISpatial();
    if (!segment || !spatial)
        return false;
    const GalaxyPosition destination = segment->GetDestinationPosition();
    return GalaxyPosition::GetVectorTo(spatial->GetBasis().position, destination).GetLength() >= farMoveDistance;
}

// Without orders, or with automatic ones, the ability may interrupt freely. An owner that has no
// IOrder part goes straight to the test for casting in place.
bool IAbility::IsAutoCastCompatibleWithOrders(Entity* candidate) const
{
    const IOrder* order = owner ? owner->GetIOrder() : nullptr;
    if (order)
    {
        const OrderType front = order->GetOrderSegments().IsEmpty() ? OrderType::None : GetFrontOrderOf(*owner);
        if (front == OrderType::None || front == OrderType::AttackAuto || front == OrderType::BombAuto)
            return true;
        // Helping the ordered attack or bombing never disturbs it; anything else must not make the owner move.
        const IAttacker* attacker = owner->GetIAttacker();
        if (front == OrderType::Attack && attacker && attacker->GetCurrentTarget() == candidate)
            return true;
        const IBombPlanet* bomber = owner->GetIBombPlanet();
        if (front == OrderType::Bomb && bomber && bomber->GetBombingTarget() == candidate)
            return true;
    }
    // Reached for other orders, such as a plain move, and for an attack or bombing order whose
    // target is not the candidate.
    return CanCastWithoutMoving(candidate);
}

bool IAbility::CanCastWithoutMoving(Entity* candidate) const
{
    // A channelled buff or the need to face the target rules out casting in place, even when the
    // candidate is within range.
    const IBuffDef* buffDef = FindBuffDefWithoutPlayer(GetAction().buffType);
    if ((buffDef && buffDef->isChannelling) || definition->needsToFaceTarget)
        return false;
    // A distance equal to the range is accepted. Without a candidate, as for an area cast, or for
    // an action that is not ranged, there is no distance to test and the cast is allowed.
    if (IsRangedTargetAction() && candidate && owner)
        return GetRange() >= GetDistanceBetweenEntities(*owner, *candidate);
    return true;
}

// Depth-first search, started with `found` false and depth 0. `outFilter` is written only on
// success, so callers must test `found` before using it.
void FindActionTargetFilter(const BuffInstantAction& action, bool& found, TargetFilter& outFilter, int depth)
{
    // Makes the remaining visits do nothing after a match, so the first filter met is not
    // overwritten by a sibling action.
    if (found)
        return;
    if (action.targetFilter.isRead)
    {
        found = true;
        outFilter = action.targetFilter;
        return;
    }
    ForEachActionOfBuff(action, depth, [&](const BuffInstantAction& inner, int innerDepth) {
        FindActionTargetFilter(inner, found, outFilter, innerDepth);
    });
}

// Works like FindActionTargetFilter but matches on the action type. An outer action that matches
// hides any ranged action inside its buff, so the outer range is the one returned.
void FindActionTargetRange(const BuffInstantAction& action, bool& found, BuffLevelFloatTable& outRange, int depth)
{
    if (found)
        return;
    const BuffInstantActionType type = action.type;
    if (IsRangedTargetActionType(type) || type == BuffInstantActionType::ApplyBuffToTargetsInRadius ||
        type == BuffInstantActionType::ApplyBuffToTargetsInRadiusWithTravel ||
        type == BuffInstantActionType::ApplyBuffToTargetsInRadiusWithChainTravel)
    {
        found = true;
        // Copies the whole table and not one value, which leaves the choice of level to the
        // caller.
        outRange = action.range;
        return;
    }
    ForEachActionOfBuff(action, depth, [&](const BuffInstantAction& inner, int innerDepth) {
        FindActionTargetRange(inner, found, outRange, innerDepth);
    });
}

} // namespace Velk

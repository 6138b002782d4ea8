/*
 * Turns each attack-type objective into missions. PlanMissions gathers the candidate targets,
 * sorts them, ranks each one, and then creates a mission, raises the one already aimed there, or
 * leaves it alone. Since a target's present mission yields only to a higher rank, the constants
 * here decide which objective wins a planet that several of them want. ClearOrbitForColonize
 * depends on colonise missions that already exist, so those have to be updated first.
 */
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/MissionReassignment.h"

// Which attack-type missions a computer player wants, and in which order it looks at their targets.

namespace Velk
{
namespace
{

using enum MissionAttackType;

/// The ranks of the objectives; the first of a pair at the player's focus star, the second elsewhere.
constexpr float attackAtFocusPriority = 11.0f;
constexpr float attackPriority = 10.0f;
constexpr float defendPriority = 15.0f;
constexpr float clearOwnOrbitPriority = 14.0f;
constexpr float clearForColonizeAtFocusPriority = 13.0f;
constexpr float clearForColonizePriority = 12.0f;
constexpr float allyRequestPriority = 16.0f;
constexpr float noPriority = -1.0f;
// The ranks must span exactly the range that a mission's priority allows; a new lowest or highest
// rank needs the bounds in IMission changed with it.
static_assert(noPriority == IMission::priorityBounds.least && allyRequestPriority == IMission::priorityBounds.most);

// False for a null star, so a player without a focus star gets the lower rank of each pair.
bool LiesAtStar(Entity* target, const Entity* star)
{
    const IChild* child = target ? target->GetIChild() : nullptr;
    return star && child && child->GetStar() == star;
}

/// An attack mission stands for its target.
Entity* GetComparedPlanet(Entity* entity)
{
    if (IMission* mission = entity ? entity->GetIMission() : nullptr; mission && entity->GetIMissionAttackPlanet())
        return mission->GetTarget();
    return entity;
}

// A planet that the player has no knowledge of counts as 0, so it sorts ahead of those where
// enemies were seen.
double GetEnemyDps(Entity& planet, int playerIndex)
{
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&planet, playerIndex);
    double total = 0.0;
    if (knowledge)
        for (float dps : knowledge->lastDetectedFleetInfoOfEnemyEntities.dps)
            total += dps;
    return total;
}

// Without knowledge of the planet this is 0, which puts it last among the planets to defend.
float GetLastSeenMaxPopulation(Entity& planet, int playerIndex)
{
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&planet, playerIndex);
    return knowledge ? knowledge->lastDetectedMaxPopulation : 0.0f;
}

/// Whether the planet's home path stands at a stage that makes it a home planet.
bool IsAtHomeStage(Entity& planet)
{
    const IPlanet* part = planet.GetIPlanet();
    return part && part->GetUpgrade().GetPath(PlanetUpgradePathType::Home).GetCurrentStageDef().isHomePlanet;
}

bool IsOwnedByRaider(Entity& entity)
{
    Galaxy* galaxy = entity.GetGalaxy();
    return galaxy && galaxy->GetPlayerSystem().IsRaidingPlayer(GetOwnerPlayer(&entity));
}

} // namespace

float GetMissionPriority(PlayerAI::MissionKind kind, const PlayerAI& player, Entity* target)
{
    const bool atFocus = LiesAtStar(target, player.GetFocusStar());
    switch (kind)
    {
    case AttackPlanet:
        return atFocus ? attackAtFocusPriority : attackPriority;
    case DefendPlanet:
        return defendPriority;
    case ClearOrbit:
        // An owned planet ranks 14 at the focus star or away from it; the focus matters only for
        // the orbits of other bodies.
        if (target && GetOwnerPlayer(target) == &player.GetPlayerEntity())
            return clearOwnOrbitPriority;
        return atFocus ? attackAtFocusPriority : attackPriority;
    case ClearOrbitForColonize:
        return atFocus ? clearForColonizeAtFocusPriority : clearForColonizePriority;
    case AllyRequestAttackPlanet:
    case AllyRequestDefendPlanet:
        return allyRequestPriority;
    default:
        return noPriority;
    }
}

bool CompareMissionTargets(int ownerIndex, PlayerAI::MissionKind kind, Entity* x, Entity* y)
{
    Entity* first = GetComparedPlanet(x);
    Entity* second = GetComparedPlanet(y);
    // False means no preference, so such pairs keep the order that they came in. A raider's planet
    // as x never goes before another.
    if (!first || !second || first == second || IsOwnedByRaider(*first))
        return false;
    switch (kind)
    {
    case AttackPlanet:
    case ClearOrbit:
    case ClearOrbitForColonize:
        // The weakest defence goes first: a planet with 20 enemy damage per second seen comes
        // before one with 50.
        return GetEnemyDps(*first, ownerIndex) < GetEnemyDps(*second, ownerIndex);
    case DefendPlanet:
        // The home stage outweighs population. Of two planets at a home stage, each goes before
        // the other, which is one reason why this is no strict order.
        if (IsAtHomeStage(*first))
            return true;
        if (IsAtHomeStage(*second))
            return false;
        return GetLastSeenMaxPopulation(*first, ownerIndex) > GetLastSeenMaxPopulation(*second, ownerIndex);
    default:
        return false;
    }
}

void PlayerAI::PlanMissions(MissionKind kind)
{
    EntityList candidates;
    CollectMissionTargets(candidates, kind);
    // Nothing is left to create, but CollectMissionTargets has by now ended the AttackPlanet or
    // ClearOrbit missions whose targets dropped out.
    if (candidates.IsEmpty())
        return;
    SortTargetsForPlanning(candidates, GetIndex(), kind);
    for (Entity* target : candidates)
    {
        const float priority = GetMissionPriority(kind, *this, target);
        Entity* existing = missionManagement.FindMission(target, MissionType::AttackPlanet);
        // An equal rank keeps the present mission: an attack at rank 10 is not replaced by a
        // ClearOrbit of rank 10, but is by a ClearOrbitForColonize of rank 12. Nor does a rank
        // fall: a mission made at 11 stays there when the focus star moves away.
        if (existing && !(existing->GetIMission()->GetPriority() < priority))
            continue;
        // A mission of the same kind only rises in rank, as where its star has become the focus: made anew, it would
        // drop the roster that it gathered, and a launched one its attack, just as its ships reach the star that they
        // make the focus.
        IMissionAttackPlanet* attack = existing ? existing->GetIMissionAttackPlanet() : nullptr;
        if (attack && attack->GetAttackType() == kind)
        {
            existing->GetIMission()->SetPriority(priority);
            if (kind == ClearOrbitForColonize)
                attack->SetColonizeTarget(target);
            continue;
        }
        // Only here does the kind change, so a new mission is needed. The old one was looked up
        // before this call, so the removal below cannot hit the new one, although both aim at the
        // target for a moment.
        missionManagement.CreateAttackMission(target, kind == ClearOrbitForColonize ? target : nullptr, GetIndex(),
                                              kind);
        if (existing)
            missionManagement.RemoveMission(*existing);
    }
}

// Keeps the order of the candidates and appends to the list. The player must be in a galaxy, whose
// path cache is used unchecked.
void PlayerAI::CollectValidTargets(EntityList& out, const EntityList& candidates, MissionKind kind) const
{
    // Judging a target changes nothing that a path search reads, so the searches for its reach share one batch.
    const OrbitBodyFindPathCache::Batch batch(GetGalaxy()->GetPathCache());
    for (Entity* candidate : candidates)
        if (IsAttackMissionTargetValid(candidate, player, kind))
            out.PushBack(candidate);
}

void PlayerAI::CollectMissionTargets(EntityList& out, MissionKind kind)
{
    const int index = GetIndex();
    const CombatPlayers& relations = GetGalaxy()->GetCombatPlayers();
    EntityList candidates;
    switch (kind)
    {
    case AttackPlanet:
    {
        EntityList pirates;
        // Pirates are searched for apart because each search stops at the nearest ring that holds
        // a match. In a joint search, a pirate planet one jump away would hide another player's
        // planet three jumps away.
        CollectNearestPlanets(candidates, IsPlanetAttackableExcludePirates(index, relations), true);
        CollectNearestPlanets(pirates, IsPlanetAttackableOnlyPirates(index, relations), true);
        candidates.Append(pirates);
        CollectValidTargets(out, candidates, kind);
        // Done even when no valid target is left, in which case every attack mission of this kind
        // ends.
        missionManagement.EndAttackMissionsNotTargeting(kind, out);
        break;
    }
    case ClearOrbit:
        CollectNearestPlanets(candidates, IsPlanetClearable(index, relations), true);
        // The player's own planets are added by hand, as the search looks only at the neighbours
        // around them.
        candidates.Append(GetPlayer().GetOwnedPlanets());
        CollectValidTargets(out, candidates, kind);
        missionManagement.EndAttackMissionsNotTargeting(kind, out);
        break;
    case ClearOrbitForColonize:
    {
        EntityList colonizers;
        missionManagement.CollectMissionsOfType(colonizers, MissionType::Colonize);
        // The candidates are exactly the targets of the present colonise missions. No mission is
        // ended here for a target that has dropped out, unlike in the two cases above.
        for (Entity* mission : colonizers)
            candidates.PushBack(mission->GetIMission()->GetTarget());
        CollectValidTargets(out, candidates, kind);
        break;
    }
    case DefendPlanet:
        CollectValidTargets(out, GetPlayer().GetOwnedPlanets(), kind);
        break;
    default:
        break;
    }
}

} // namespace Velk

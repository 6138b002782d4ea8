/*
 * Steers one colony ship to a target planet and has it use its colonise ability there. Each update
 * first tests whether the planet may still be colonised, then fills an empty roster with the
 * nearest suitable ship, checks the bodies along the route, and finally either keeps the ship out
 * of danger or gives the colonise order. The route check works together with the player's mission
 * management: it requests attack missions that clear the way, or ends this mission when a hostile
 * owner was seen on it. The roster holds the chosen ship between updates, and its first entry is
 * the one that gets orders.
 */
#include "game/ai/missions/Mission_Colonize.h"

#include "engine/foundation/files/File.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlanetFilters.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/missions/MissionReassignment.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/IFrigate.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// An ally this much stronger than the player at a planet had better settle it itself.
constexpr float allyOutclassFactor = 1.25f;

// Judges by what the player last detected, not by what is there now. A body without a record
// counts as free of enemies.
bool HasSeenEnemyDps(Entity& orbitBody, int playerIndex)
{
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&orbitBody, playerIndex);
    return knowledge && knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps();
}

/// The colonize ability that the ship carries and has learnt; the empty name for none.
EntityDefName FindLearntColonizeAbility(Entity& ship)
{
    const EntityDefName name = EntitySystem::Get().GetColonizeAbilities().FindColonizeAbilityName(ship);
    const IAbilityContainer* abilities = ship.GetIAbilityContainer();
    if (!name.IsSet() || !abilities)
        return {};
    // Level -1 marks an ability that the ship carries but has not learnt, so the name alone is not
    // enough.
    const IAbility* ability = abilities->FindAbilityPart(abilities->FindAbilityIndex(name));
    return ability && ability->GetLevel(false) != -1 ? name : EntityDefName();
}

bool IsColonyCapitalShip(Entity& ship)
{
    const ICapitalShip* capital = ship.GetICapitalShip();
    return capital && capital->GetCapitalShipDefinition().roleType == CapitalShipRoleType::Colony;
}

/// The orbit body that the order's target is at.
Entity* GetTargetOrbitBody(const IOrder::OrderSegment* order)
{
    return order ? GetEntityOrbitBody(order->target) : nullptr;
}

} // namespace

Mission_Colonize::Mission_Colonize(const Mission_ColonizeDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

bool Mission_Colonize::CanColonize(Entity* planet, int playerIndex)
{
    if (!planet || !IsPlanetColonizeable(playerIndex).Test(*planet))
        return false;
    Galaxy* galaxy = planet->GetGalaxy();
    const PlayerAI* ai = galaxy ? FindPlayerAI(galaxy->GetPlayerSystem().FindPlayer(playerIndex)) : nullptr;
    // The comparison with allies below binds only a player under AI control; for others the planet
    // filter alone decides.
    if (!ai || !ai->IsPlayerAIControlActive())
        return true;
    const PlayerOrbitBodyInfo& knowledge = *FindPlayerOrbitBodyInfo(planet, playerIndex);
    const FleetInfo& allied = knowledge.lastDetectedFleetInfoOfAlliedEntities;
    // The weaker side is the one asked for the ratio, so this refuses when armed allies outclass
    // the player's own ships there. With the factor of 1.25, a ratio of 1.3 gives the planet up
    // and one of 1.2 does not.
    return !(allied.HasAnyDps() &&
             knowledge.lastDetectedFleetInfoOfOwnedEntities.IsKillTimeRatioAbove(allied, allyOutclassFactor));
}

Entity* Mission_Colonize::GetShip() const
{
    return GetRoster().IsEmpty() ? nullptr : GetRoster().Front();
}

Entity* Mission_Colonize::GetOwnerPlayerEntity()
{
    Galaxy* galaxy = AsEntity().GetGalaxy();
    return galaxy ? galaxy->GetPlayerSystem().FindPlayer(GetPlayerOwnerIndex()) : nullptr;
}

void Mission_Colonize::UpdateMission(float)
{
    if (!CanColonize(GetTarget(), GetPlayerOwnerIndex()))
    {
        End();
        return;
    }
    if (GetRoster().IsEmpty())
        FindColonyShip();
    Entity* ship = GetShip();
    if (!ship)
        return;
    // The route check can end the mission, so IsDone is tested before the ship gets another order.
    CheckRoute(*ship);
    if (IsDone())
        return;
    if (IsRouteDangerous(ship))
        AvoidDanger(*ship);
    else
        OrderColonize(*ship);
}

void Mission_Colonize::OnMissionEnd()
{
    // The orders must be cleared while the roster is still filled: GetShip reads it, and after
    // ClearRoster the ship would fly on with its old orders.
    if (Entity* ship = GetShip())
        if (IOrder* order = ship->GetIOrder())
            order->ClearOrdersAndLeaveFormation();
    ClearRoster();
}

// Hands the path on in reverse, so that A, B, C becomes C, B, A. When no path is found the route
// stays as the caller passed it, which is empty in both callers.
void Mission_Colonize::CollectRoute(Entity& ship, EntityList& route)
{
    Galaxy* galaxy = AsEntity().GetGalaxy();
    if (!galaxy || !GetTarget())
        return;
    PathQuery query;
    query.ship = &ship;
    query.goal = GetTarget();
    query.SetRestrictedByPlayer();
    EntityList path;
    if (galaxy->GetPathCache().FindPath(&path, query) != PathResult::Found)
        return;
    for (Entity* body : path)
        route.PushFront(body);
}

// A planet without a path yields an empty route and so is not dangerous. The candidate tests
// therefore ask for a path separately.
bool Mission_Colonize::IsRouteDangerous(Entity* ship)
{
    if (!ship || !GetTarget())
        return false;
    EntityList route;
    CollectRoute(*ship, route);
    for (Entity* body : route)
        if (!body->GetIStar() && HasSeenEnemyDps(*body, GetPlayerOwnerIndex()))
            return true;
    return false;
}

void Mission_Colonize::FindColonyShip()
{
    Entity* player = GetOwnerPlayerEntity();
    if (!player || !GetTarget())
        return;
    const IPlayer& owner = *player->GetIPlayer();
    EntityList candidates;
    for (Entity* frigate : owner.GetOwnedFrigates())
        if (IsColonyFrigateCandidate(*frigate))
            candidates.PushBack(frigate);
    for (Entity* ship : owner.GetOwnedCapitalShips())
        if (IsColonyCapitalShipCandidate(*ship))
            candidates.PushBack(ship);

    Entity* nearest = nullptr;
    float shortest = 0.0f;
    for (Entity* candidate : candidates)
    {
        const float distance = GetDistanceBetweenEntities(false, *candidate, *GetTarget());
        // The strict comparison keeps the earlier candidate on a tie: a frigate and a capital ship
        // both at 500 give the frigate, because frigates are listed first.
        if (!nearest || distance < shortest)
        {
            nearest = candidate;
            shortest = distance;
        }
    }
    if (nearest)
        AssignShipToMission(*nearest, *this);
}

bool Mission_Colonize::IsColonyFrigateCandidate(Entity& frigate)
{
    if (!IsEntityFrigateOfRole(&frigate, FrigateRoleType::Colony))
        return false;
    if (!CanReassignShipToMission(frigate, AsEntity(), false, false))
    {
        // A colony ship of another colonise mission comes over when its way there is dangerous and this one is not.
        const IMissionRosterMember* member = frigate.GetIMissionRosterMember();
        Entity* current = member ? member->GetMission() : nullptr;
        IMissionColonize* other =
            GetMissionType(current) == MissionType::Colonize ? current->GetIMissionColonize() : nullptr;
        // The ship changes missions only if this route is safe and the other is dangerous. Both
        // missions cannot meet that condition at once, so they do not pass the ship back and forth
        // over the same knowledge.
        if (!other || IsRouteDangerous(&frigate) || !other->IsRouteDangerous(&frigate))
            return false;
    }
    return CanRequestPathToTarget(frigate);
}

// Unlike a frigate, a capital ship is not taken over from another colonise mission here, and it
// must find the route safe before it joins.
bool Mission_Colonize::IsColonyCapitalShipCandidate(Entity& ship)
{
    return IsColonyCapitalShip(ship) && CanReassignShipToMission(ship, AsEntity(), false, false) &&
           FindLearntColonizeAbility(ship).IsSet() && !IsRouteDangerous(&ship) && CanRequestPathToTarget(ship);
}

bool Mission_Colonize::CanRequestPathToTarget(Entity& ship) const
{
    IMove* move = ship.GetIMove();
    return move && move->RequestPath(GetTarget(), false, true) == MoveRequestStatus::Allowed;
}

void Mission_Colonize::CheckRoute(Entity& ship)
{
    if (!GetTarget())
        return;
    EntityList route;
    CollectRoute(ship, route);
    // Clearing missions requested for bodies earlier in the list remain even when a later body
    // ends this mission.
    for (Entity* body : route)
        if (ClearOrBlock(*body))
        {
            End();
            return;
        }
    // The body the ship is at may get a clearing mission too, but a hostile owner there does not
    // end this mission, as the result is ignored.
    const IChild* child = ship.GetIChild();
    Entity* here = child ? child->GetEffectiveOrbitBody() : nullptr;
    if (here && here != GetTarget())
        ClearOrBlock(*here);
}

// Returns true only when the body's last seen owner is not at peace with the player. An owner at
// peace lets the ship pass, and no clearing is requested against an owned body.
bool Mission_Colonize::ClearOrBlock(Entity& body)
{
    Entity* player = GetOwnerPlayerEntity();
    if (body.GetIStar() || !player ||
        !IsAttackMissionTargetValid(&body, *player, MissionAttackType::ClearOrbitForColonize))
        return false;
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&body, GetPlayerOwnerIndex());
    const int seenOwner = knowledge ? knowledge->lastDetectedPlayerOwnerIndex : -1;
    if (seenOwner != -1)
        return !player->GetIPlayer()->GetAlliance().IsAtPeaceWith(seenOwner);

    PlayerAI& ai = player->GetIPlayer()->GetAI();
    MissionManagement& missions = ai.GetMissionManagement();
    Entity* attack = missions.FindMission(&body, MissionType::AttackPlanet);
    IMissionAttackPlanet* objective = attack ? attack->GetIMissionAttackPlanet() : nullptr;
    if (!objective)
    {
        missions.AddAttackMission(&body, GetTarget(), MissionAttackType::ClearOrbitForColonize);
        return false;
    }
    // A clearing keeps the rank that it was raised to where the player's ships gathered: were it lowered as they move
    // on, the planning would replace it whenever they come back by a new mission, which gathers and stages its roster
    // anew, so that a clearing on the way to a contested planet would seldom get there.
    IMission& mission = *attack->GetIMission();
    const float priority = GetMissionPriority(MissionAttackType::ClearOrbitForColonize, ai, &body);
    const bool isClearing = objective->GetAttackType() == MissionAttackType::ClearOrbitForColonize;
    // An existing clearing at 8 with a fresh priority of 5 stays at 8. A mission of another attack
    // type drops to 5, since its old rank belonged to another purpose, and is then turned into a
    // clearing.
    mission.SetPriority(isClearing ? std::max(mission.GetPriority(), priority) : priority);
    objective->SetAttackType(MissionAttackType::ClearOrbitForColonize);
    objective->SetColonizeTarget(GetTarget());
    return false;
}

void Mission_Colonize::AvoidDanger(Entity& ship)
{
    const IChild* child = ship.GetIChild();
    Entity* here = child ? child->GetOrbitBody() : nullptr;
    IOrder* order = ship.GetIOrder();
    if (here && order)
    {
        if (HasSeenEnemyDps(*here, GetPlayerOwnerIndex()))
        {
            // Retreats only if the last targeted order ends at this dangerous body. A ship already
            // bound elsewhere keeps its orders and leaves.
            if (GetTargetOrbitBody(order->GetLastTargetedOrder()) == here)
                order->Retreat();
        }
        else if (Entity* elsewhere = GetTargetOrbitBody(order->GetFirstTargetedOrder()); elsewhere && elsewhere != here)
            order->ClearOrdersAndLeaveFormation();
    }
    // A capital ship is released, and the next update looks for a ship again; a colony frigate
    // stays in the roster and waits.
    if (ship.GetICapitalShip())
        ClearRoster();
}

void Mission_Colonize::OrderColonize(Entity& ship)
{
    IOrder* order = ship.GetIOrder();
    const EntityDefName ability = EntitySystem::Get().GetColonizeAbilities().FindColonizeAbilityName(ship);
    // This runs on each update with a clear route, so an order already under way must be left
    // alone; otherwise it would be replaced and begun anew every time.
    if (!order || !ability.IsSet() || order->GetCurrentAbilityDefName() == ability)
        return;
    order->PushUseTargetAbilityOrder(ability, GetTarget(), false, IOrder::replaceAndLeaveFormation);
}

void Mission_Colonize::WriteSyncDump(File& file)
{
    // The cast prints checksums above 2147483647 as negative numbers: 4294967295 appears as -1.
    file.Printf("Mission_Colonize:%d\n", int(GetCheckSum()));
}

} // namespace Velk

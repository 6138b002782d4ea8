// How the attack mission gathers its roster, where its ships wait, and how they move off.

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/missions/MissionRosterOrders.h"
#include "game/ai/missions/Mission_AttackPlanet.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/IChild.h"
#include "game/entity/IPing.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/records/TauntKind.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/missions/MissionReassignment.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/ships/ShipNotices.h"

namespace Velk
{
namespace
{

using enum MissionAttackType;

/// The roster is complete once it outclasses the enemy by this margin and destroys the rest there in this time.
constexpr float completeFactor = 1.5f;
constexpr float completeClearTime = 300.0f; ///< Game seconds.

/// The damage per second at the target above which an ally is asked to defend it, and to attack it.
constexpr float defenseHelpDps = 5000.0f;
constexpr float attackHelpDps = 10000.0f;

/// The ratios of the time the enemy needs to destroy the own ships to the time they need for the enemy, at or below
/// which a body is safe, and contested.
constexpr float safeRatio = 0.1f;
constexpr float contestedRatio = 4.0f;

/// A scout goes ahead when the group holds this ratio against the enemy at the target, and what it saw there is older
/// than the age; above the second ratio a small frigate may go in its place.
constexpr float scoutRatio = 0.5f;
constexpr float smallScoutRatio = 0.75f;
constexpr float scoutKnowledgeAge = 180.0f; ///< Game seconds.
constexpr int smallScoutSlotCount = 5;

/// Twice the radius of the defence that the gathering ships wait behind.
constexpr float gatherOffsetRadii = 2.0f;

bool IsMember(Entity& ship, const Entity& mission)
{
    const IMissionRosterMember* member = ship.GetIMissionRosterMember();
    return member && member->GetMission() == &mission;
}

float DistanceBetweenPositions(Entity& a, Entity& b)
{
    return GalaxyPosition::GetVectorToAbsolute(a.GetISpatial()->GetBasis().position,
                                               b.GetISpatial()->GetBasis().position)
        .GetLength();
}

bool IsLastMoveToward(Entity& ship, Entity* target)
{
    const IMove* move = ship.GetIMove();
    const IOrder* order = ship.GetIOrder();
    const IOrder::OrderSegment* targeted = order ? order->GetLastTargetedOrder() : nullptr;
    return (move && move->GetLastSegmentTarget() == target) || (targeted && targeted->target == target);
}

bool IsSmallFrigate(Entity& ship)
{
    const IFrigate* frigate = ship.GetIFrigate();
    return frigate && frigate->GetFrigateDefinition().slotCount <= smallScoutSlotCount;
}

/// The first of the planet's working weapon defences nearest to the target.
Entity* FindDefenceNearest(Entity& planet, Entity& target)
{
    Entity* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Entity* module : planet.GetIPlanet()->GetModules().GetAllModules())
    {
        const IPlanetModule& part = *module->GetIPlanetModule();
        if (part.GetDefinition().roleType != PlanetModuleRoleType::WeaponDefense || !part.IsWorking())
            continue;
        const float distance = DistanceBetweenPositions(*module, target);
        if (!nearest || distance < nearestDistance)
        {
            nearest = module;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

// The roster.

void Mission_AttackPlanet::UpdateMemberNeed(Entity& ship, bool targetIsEnemy, bool wantScout)
{
    IMissionRosterMember* member = ship.GetIMissionRosterMember();
    if (!member)
        return;
    if (IsEntityBombingFrigate(&ship))
        member->SetNotNeededInCurrentRoster(!targetIsEnemy);
    else if (IsEntityFrigateOfRole(&ship, FrigateRoleType::Scout))
        member->SetNotNeededInCurrentRoster(!wantScout);
    else
        member->SetNotNeededInCurrentRoster(IsRosterComplete());
}

void Mission_AttackPlanet::AddToStrength(Entity& ship, FleetInfo& strength, const FleetInfo& enemy)
{
    strength.AddEntity(ship, true);
    if (!IsAttackCapableShip(ship, false, false) || IsRosterComplete())
        return;
    const float clearTime = FleetInfo::GetTimeToKill(enemy.otherHitPoints, strength);
    if (enemy.IsKillTimeRatioAbove(strength, completeFactor) && !(clearTime > completeClearTime))
        SetRosterComplete(true);
}

void Mission_AttackPlanet::AssignAttackFleet(bool recruit)
{
    IPlayer* player = FindPlayer();
    Entity* target = GetTarget();
    if (!player || !target)
        return;
    SetRosterComplete(false);
    const bool targetIsEnemy = IsTargetEnemy();
    const bool wantScout = recruit && NeedsScouting() && !FindScoutInRoster();

    EntityList candidates = player->detectedOrbitBodies;
    SortEntitiesByDistance(candidates, *target);
    const FleetInfo enemy = GetEnemyStrengthAt(target);
    FleetInfo strength;
    const auto count = [&](Entity& ship) {
        UpdateMemberNeed(ship, targetIsEnemy, wantScout);
        if (recruit)
            AddToStrength(ship, strength, enemy);
    };

    for (Entity* body : candidates)
        if (const PlayerOrbitBodyInfo* knowledge = FindKnowledge(body))
            for (Entity* ship : knowledge->ownedCapitalShipsAndFrigates)
                if (IsMember(*ship, *this))
                    count(*ship);
    for (Entity* ship : GetRoster())
        if (!GetShipOrbitBody(*ship))
            count(*ship);
    for (Entity* body : candidates)
    {
        const PlayerOrbitBodyInfo* knowledge = FindKnowledge(body);
        if (!knowledge)
            continue;
        // Recruiting gives no order and moves no ship, so the body's list stays as it is while it is walked.
        for (Entity* ship : knowledge->ownedCapitalShipsAndFrigates)
        {
            IMove* move = ship->GetIMove();
            if (!IsAttackCapableShip(*ship, targetIsEnemy, wantScout) ||
                !CanReassignShipToMission(*ship, *this, targetIsEnemy, wantScout) || !move ||
                move->RequestPath(target, false, false) != MoveRequestStatus::Allowed)
                continue;
            AssignShipToMission(*ship, *this);
            count(*ship);
        }
    }

    if (!recruit && !GetRoster().IsEmpty())
        SetRosterComplete(true);
    if (!IsRosterComplete())
        AskForHelpIfOutmatched(enemy);
}

void Mission_AttackPlanet::AskForHelpIfOutmatched(const FleetInfo& enemy)
{
    const float dps = enemy.GetTotalDps();
    if (GetAttackType() == DefendPlanet && dps > defenseHelpDps)
        AskAllyForHelp(TauntKind::AllyDefenseRequest);
    else if (GetAttackType() == AttackPlanet && dps > attackHelpDps)
        AskAllyForHelp(TauntKind::AllyAttackRequest);
}

void Mission_AttackPlanet::AskAllyForHelp(TauntKind tauntKind)
{
    Galaxy* galaxy = GetGalaxy();
    Entity* target = GetTarget();
    const int viewer = galaxy ? galaxy->GetViewer().GetPlayerIndex() : GalaxyViewer::none;
    if (!target || viewer == GalaxyViewer::none || viewer >= normalPlayerCount || viewer == GetPlayerOwnerIndex())
        return;
    Entity* localPlayer = galaxy->GetPlayerSystem().FindPlayer(viewer);
    IPlayer* player = FindPlayer();
    if (!localPlayer || !player ||
        !localPlayer->GetIPlayer()->GetAlliance().HasMutualAlliance(GetPlayerOwnerIndex(), AllianceType::PeaceTreaty,
                                                                    false) ||
        !player->IsEntityDetected(*target))
        return;
    // The ping goes with the taunt, so it comes no more often than the taunt's own interval allows.
    if (!SendTauntFromPlayer(*galaxy, GetPlayerOwnerIndex(), tauntKind, GetEntityName(*target)))
        return;
    if (IPing* ping = target->GetIPing())
        ping->Ping(&player->GetEntity(), true);
}

// Staging.

Mission_AttackPlanet::Danger Mission_AttackPlanet::GetDangerLevel(Entity& body) const
{
    if (&body == GetTarget() || body.GetEntityType() == EntityType::Star)
        return Danger::None;
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(&body);
    if (!knowledge || !knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
        return Danger::Safe;
    const float ratio = knowledge->lastDetectedFleetInfoOfOwnedEntities.GetKillTimeRatio(
        knowledge->lastDetectedFleetInfoOfEnemyEntities);
    if (!(ratio > safeRatio))
        return Danger::Safe;
    return ratio > contestedRatio ? Danger::Dangerous : Danger::Contested;
}

Entity* Mission_AttackPlanet::ChooseStagingPoint(const EntityList& path) const
{
    Entity* last = nullptr;
    for (Entity* body : path)
    {
        const Danger danger = GetDangerLevel(*body);
        if (danger == Danger::None || danger == Danger::Dangerous)
            break;
        last = body;
    }
    return last;
}

Entity* Mission_AttackPlanet::FindStagingPointFrom(Entity& body) const
{
    IPlayer& player = *FindPlayer();
    PathQuery query;
    query.start = &body;
    query.goal = GetTargetOrbitBody();
    query.player = &player.GetEntity();
    query.SetRestrictedByPlayer();
    EntityList path;
    GetGalaxy()->GetPathCache().FindPath(&path, query);
    path.PushFront(&body);
    if (Entity* staging = ChooseStagingPoint(path))
        return staging;

    for (const bool avoidHostile : {false, true})
        for (const bool includeThreatened : {false, true})
        {
            EntityList fromTarget;
            Entity* planet =
                player.GetAI().FindNearestOwnedPlanet(*GetTarget(), &fromTarget, avoidHostile, includeThreatened);
            if (!planet)
                continue;
            // The search runs from the target: walked from the planet, the path leads toward it.
            fromTarget.Reverse();
            if (fromTarget.IsEmpty() || fromTarget.Front() != planet)
                fromTarget.PushFront(planet);
            if (Entity* staging = ChooseStagingPoint(fromTarget))
                return staging;
        }
    return &body;
}

int Mission_AttackPlanet::PlanStagingPoints(EntityList& stagingPoints, FleetInfo* strength, bool sendShips)
{
    EntityList bodies;
    for (Entity* ship : GetRoster())
        if (Entity* body = GetShipOrbitBody(*ship))
            bodies.PushBackUnique(body);

    int stagedCount = 0;
    Entity* target = GetTarget();
    for (Entity* body : bodies)
    {
        Entity* staging = FindStagingPointFrom(*body);
        stagingPoints.PushBackUnique(staging);
        const PlayerOrbitBodyInfo* knowledge = FindKnowledge(body);
        if (!knowledge)
            continue;
        const EntityList ships = knowledge->ownedCapitalShipsAndFrigates;
        for (Entity* ship : ships)
        {
            if (!IsMember(*ship, *this))
                continue;
            const bool isStaged = body == staging;
            if (isStaged)
                ++stagedCount;
            if (sendShips)
                SendShipTo(*ship, *staging, false);
            // The launch weighs what has gathered against the target: counting only the ships already at the target
            // would leave a roster staged short of a defended planet with no strength at all, so that it could
            // never launch before its roster is complete, not even once no more ships can come.
            if ((isStaged || staging == target) && strength)
                strength->AddEntity(*ship, true);
        }
    }
    return stagedCount;
}

bool Mission_AttackPlanet::AreStagingPointsSafe(const EntityList& stagingPoints) const
{
    for (Entity* point : stagingPoints)
    {
        const Danger danger = GetDangerLevel(*point);
        if (point != GetTarget() && (danger == Danger::Contested || danger == Danger::Dangerous))
            return false;
    }
    return true;
}

bool Mission_AttackPlanet::CanLaunchFromStagingPoints(const EntityList& stagingPoints) const
{
    if (!AreStagingPointsSafe(stagingPoints))
        return false;
    Entity* target = GetTarget();
    bool anyArrived = false;
    bool anyOnItsWay = false;
    for (Entity* ship : GetRoster())
    {
        if (GetShipOrbitBody(*ship) == target)
        {
            anyArrived = true;
            continue;
        }
        // A ship sent on to the target is on its way also while it crosses the bodies between: a staging point lies
        // short of a star or of the target, so that most routes from one pass through a star's gravity well, and a
        // launch that counted only the ships bound for the target or a staging point would be called off, and the
        // roster sent back, whenever its first ship arrived before the others had left the last star.
        Entity* heading = GetShipEffectiveOrbitBody(*ship);
        if (heading == target || stagingPoints.Contains(heading) || IsLastMoveToward(*ship, target))
            anyOnItsWay = true;
    }
    return !anyArrived || anyOnItsWay;
}

// Gathering.

void Mission_AttackPlanet::GatherAtStagingPoints(const EntityList& stagingPoints)
{
    for (Entity* point : stagingPoints)
    {
        EntityList group;
        for (Entity* ship : GetRoster())
            if (GetShipOrbitBody(*ship) == point)
                group.PushBack(ship);
        if (group.IsEmpty())
            continue;
        if (Entity* scout = SendScout(group))
            group.Remove(scout);
        UpdateStagingPoint(*point, group);
    }
}

Entity* Mission_AttackPlanet::SendScout(const EntityList& group) const
{
    Entity* target = GetTarget();
    for (Entity* ship : group)
        if (IsLastMoveToward(*ship, target))
            return ship;

    const FleetInfo& enemy = GetEnemyStrengthAt(target);
    FleetInfo strength;
    strength.AddEntitiesOfList(group);
    const float ratio = enemy.GetKillTimeRatio(strength);
    if (!(ratio > scoutRatio))
        return nullptr;
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(target);
    if (!knowledge || !(knowledge->GetTimeSinceDetected() > scoutKnowledgeAge) ||
        IsPlanetVisitedByPlayerShips(GetPlayerOwnerIndex(), *target, nullptr))
        return nullptr;

    for (Entity* ship : group)
    {
        const bool scout = IsEntityFrigateOfRole(ship, FrigateRoleType::Scout);
        if (!scout && !(ratio > smallScoutRatio && IsSmallFrigate(*ship)))
            continue;
        IOrder* order = ship->GetIOrder();
        IMove* move = ship->GetIMove();
        if (!order || !move)
            continue;
        order->PushMoveToleranceOrder(target, move->GetArrivalRadius(target), IOrder::replaceAndLeaveFormation);
        return ship;
    }
    return nullptr;
}

void Mission_AttackPlanet::UpdateStagingPoint(Entity& point, const EntityList& group)
{
    if (group.IsEmpty())
        return;
    const bool wasOneFleet = AreShipsOfOneFleet(group);
    if (!wasOneFleet)
        CreateFleetAtOrbitBody(point, group);

    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(&point);
    if (knowledge && knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps())
    {
        const Danger danger = GetDangerLevel(point);
        const bool threatened = danger == Danger::Contested || danger == Danger::Dangerous;
        if (threatened)
        {
            EntityList bombers;
            EntityList others;
            SplitBombers(bombers, others, GetRoster(), &point);
            FleetInfo besiegers = knowledge->lastDetectedFleetInfoOfOwnedEntities;
            besiegers.Accumulate(knowledge->lastDetectedFleetInfoOfAlliedEntities);
            EntityList sent = bombers;
            if (SiegeCanTakeOutPlanet(besiegers, &sent))
                SendRosterTo(sent, *GetTarget(), false);
            else
                for (Entity* bomber : bombers)
                    if (IOrder* order = bomber->GetIOrder())
                        order->Retreat();
        }
        HoldMovingShipsAt(point, group, threatened);
        return;
    }
    if ((knowledge && !knowledge->attackableEnemyChildren.IsEmpty()) || wasOneFleet)
        return;
    OrderGathering(point, group);
}

void Mission_AttackPlanet::HoldMovingShipsAt(Entity& point, const EntityList& group, bool skipBombers)
{
    for (Entity* ship : group)
    {
        const IMove* move = ship->GetIMove();
        IOrder* order = ship->GetIOrder();
        Entity* heading = move ? move->GetLastSegmentTarget() : nullptr;
        if (!order || !heading || GetEntityOrbitBody(heading) == &point ||
            (skipBombers && IsEntityBombingFrigate(ship)))
            continue;
        order->ClearOrdersAndLeaveFormation();
        if (point.GetEntityType() == EntityType::Star)
            SetRosterAutoAttackRange(group, &point, AutoAttackRange::LocalArea, true);
    }
}

void Mission_AttackPlanet::OrderGathering(Entity& point, const EntityList& group)
{
    Entity* first = group.Front();
    const IFormationMember* member = first->GetIFormationMember();
    Entity* formationLeader = member && member->GetFormation() ? member->GetFormationLeader() : nullptr;
    Entity* leader = formationLeader ? formationLeader : first;
    IOrder* leaderOrders = leader->GetIOrder();
    if (!leaderOrders || !leader->GetIMove())
        return;

    Entity* target = GetTarget();
    Entity* defence = point.GetIPlanet() ? FindDefenceNearest(point, *target) : nullptr;
    if (!defence)
        leaderOrders->PushExitGravityWellOrder(&point, target);
    else
    {
        const Vector3 inward = GalaxyPosition::GetVectorToAbsolute(defence->GetISpatial()->GetBasis().position,
                                                                   point.GetISpatial()->GetBasis().position)
                                   .GetNormalized();
        const float distance = float(double(gatherOffsetRadii) * defence->GetISpatial()->GetRadius());
        leaderOrders->PushMoveArbitraryOrder(defence, inward * distance, IOrder::replace);
    }
    for (Entity* ship : group)
        if (ship != leader)
            if (IOrder* order = ship->GetIOrder())
                order->PushMoveArbitraryOrder(leader, Vector3(), IOrder::replace);
}

} // namespace Velk

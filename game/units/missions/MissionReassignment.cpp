#include "game/units/missions/MissionReassignment.h"

#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/ShipEntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionDefinition.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{
namespace
{

using enum MissionAttackType;

/// By the definition's kind, as the reassignment rules ask it.
const IMissionAttackPlanet* AsAttackMissionByType(Entity* mission)
{
    return GetMissionType(mission) == MissionType::AttackPlanet ? mission->GetIMissionAttackPlanet() : nullptr;
}

bool IsOwnedByRaider(Entity* entity)
{
    Galaxy* galaxy = entity ? entity->GetGalaxy() : nullptr;
    return galaxy && galaxy->GetPlayerSystem().IsRaidingPlayer(GetOwnerPlayer(entity));
}

/// Over the planet's module list, which keeps a dying module until it is gone.
bool OwnsAModuleOf(Entity& planet, int playerIndex)
{
    for (Entity* module : planet.GetIPlanet()->GetModules().GetAllModules())
        if (GetOwnerPlayerIndex(module) == playerIndex)
            return true;
    return false;
}

bool IsValidForObjective(Entity& planet, Entity& player, MissionAttackType objective)
{
    IPlayer& part = *player.GetIPlayer();
    PlayerAI& ai = part.GetAI();
    const bool enemy = part.GetAlliance().IsEnemyEntity(planet);
    const bool atPeace = part.GetAlliance().IsAtPeaceWithEntity(&planet);
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&planet, part.GetIndex());
    const bool knownEnemies = knowledge && !knowledge->attackableEnemyChildren.IsEmpty();
    Entity* allyMission = ai.GetDiplomacy().GetAllyRequests().GetMission();
    const bool allyRequestTarget = allyMission && allyMission->GetIMission()->GetTarget() == &planet;

    switch (objective)
    {
    case AttackPlanet:
        return enemy || knownEnemies || !atPeace;
    case DefendPlanet:
        if (enemy || !planet.GetIPlanet())
            return false;
        return atPeace ? knownEnemies : OwnsAModuleOf(planet, part.GetIndex());
    case ClearOrbit:
        return knownEnemies;
    case ClearOrbitForColonize:
        if (enemy)
            return false;
        return atPeace ? knownEnemies
                       : ai.GetMissionManagement().FindMission(&planet, MissionType::Colonize) != nullptr;
    case AllyRequestAttackPlanet:
        return enemy ? allyRequestTarget : knownEnemies && !atPeace;
    case AllyRequestDefendPlanet:
        return !enemy && allyRequestTarget;
    default:
        return false;
    }
}

bool CanBomb(Entity& ship)
{
    const EntityDef& definition = ship.GetDefinition();
    const EntityType type = definition.GetEntityType();
    if (type != EntityType::CapitalShip && type != EntityType::Frigate)
        return false;
    return static_cast<const ShipEntityDef&>(definition).bombPlanet.canBomb;
}

/// The first reason that the rules give to move the ship from `current` to `next`.
bool HasReasonToMove(Entity& ship, Entity& current, Entity& next, bool allowBombers, bool allowScouts)
{
    IMission& currentMission = *current.GetIMission();
    IMission& nextMission = *next.GetIMission();
    const IMissionAttackPlanet* currentAttack = &current != &next ? AsAttackMissionByType(&current) : nullptr;

    if (currentAttack && !IsAllyRequest(currentAttack->GetAttackType()) &&
        IsOwnedByRaider(currentMission.GetTarget()) && !IsOwnedByRaider(nextMission.GetTarget()))
        return true;
    if (allowBombers && CanBomb(ship) && ship.GetIFrigate() && currentAttack &&
        currentAttack->GetAttackType() != AttackPlanet && currentAttack->GetAttackType() != AllyRequestAttackPlanet)
        return true;
    if (allowScouts && IsEntityFrigateOfRole(&ship, FrigateRoleType::Scout) && currentAttack &&
        !currentAttack->NeedsScouting())
        return true;
    if (IsShipEngagedAtMissionTarget(ship, next))
        return true;
    // A launched roster was judged strong enough as a whole, and its ships are on their way: none of them is spare,
    // and of the missions that rank before, only one of higher priority takes one (the reasons above still hold:
    // raiders, bombers, scouts and a fight at the new target). Were the ships beyond what the last reassessment counted
    // complete given away, or taken by a mission that merely ranks before by its weaker target, every launch would
    // arrive stripped, outclassed, and fly home.
    const bool launched = currentAttack && currentAttack->IsLaunched();
    const IMissionRosterMember& member = *ship.GetIMissionRosterMember();
    const bool spare = !launched && currentMission.IsRosterComplete() && member.IsNotNeededInCurrentRoster();
    // The ranking is no strict order: a mission of lower priority against a weaker target ranks before the higher
    // one too. Were that a reason, two missions that lack ships would take the same ships from each other at every
    // reassessment, and the ships, sent back and forth, would reach neither target.
    const bool ranksBefore =
        IsMissionBefore(next, current) && (launched ? currentMission.GetPriority() < nextMission.GetPriority()
                                                    : !(nextMission.GetPriority() < currentMission.GetPriority()));
    if (ranksBefore && (!nextMission.IsRosterComplete() || spare))
        return true;
    return !nextMission.IsRosterComplete() && spare;
}

/// Whether a reason to move the ship is overruled.
bool IsMoveRefused(Entity& ship, Entity& current, Entity& next)
{
    if (IsAttackOnRaiders(next))
        return true;
    const IMissionAttackPlanet* nextAttack = next.GetIMissionAttackPlanet();
    const IMissionAttackPlanet* currentAttack = &current != &next ? AsAttackMissionByType(&current) : nullptr;
    if (nextAttack && IsAllyRequest(nextAttack->GetAttackType()) && currentAttack &&
        (currentAttack->GetAttackType() == DefendPlanet || currentAttack->GetAttackType() == AllyRequestDefendPlanet))
        return true;
    return IsShipEngagedAtMissionTarget(ship, current);
}

} // namespace

bool IsAttackMissionTargetValid(Entity* planet, Entity& player, MissionAttackType objective)
{
    if (!planet || !player.GetIPlayer() || !IsValidForObjective(*planet, player, objective))
        return false;
    return player.GetIPlayer()->GetAI().CanReachPlanet(planet);
}

bool CanReassignShipToMission(Entity& ship, Entity& mission, bool allowBombers, bool allowScouts)
{
    if (IsEntityDead(ship) || !mission.GetIMission())
        return false;
    const IMissionRosterMember* member = ship.GetIMissionRosterMember();
    Entity* current = member ? member->GetMission() : nullptr;
    if (!current || !current->GetIMission())
        return true;
    return HasReasonToMove(ship, *current, mission, allowBombers, allowScouts) &&
           !IsMoveRefused(ship, *current, mission);
}

bool IsAttackOnRaiders(Entity& mission)
{
    const IMissionAttackPlanet* attack = AsAttackMissionByType(&mission);
    return attack && !IsAllyRequest(attack->GetAttackType()) && IsOwnedByRaider(mission.GetIMission()->GetTarget());
}

bool IsShipEngagedAtMissionTarget(Entity& ship, Entity& mission)
{
    const IMissionRosterMember* member = ship.GetIMissionRosterMember();
    Entity* current = member ? member->GetMission() : nullptr;
    if (!current || !current->GetIMissionAttackPlanet() || !mission.GetIMissionAttackPlanet())
        return false;
    Entity* target = mission.GetIMission()->GetTarget();
    if (!target || GetEntityOrbitBodySeenBy(&ship, ship, true) != target)
        return false;
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(target, GetOwnerPlayerIndex(&ship));
    return knowledge && knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps();
}

} // namespace Velk

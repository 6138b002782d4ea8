/*
 * Turns an ally's request to attack or defend a planet into an attack mission of the computer's.
 * HandlePing is the way in: a cancel ends the mission in hand, while other requests first pass
 * ShouldAcceptRequest, which both decides and sends the answer. The mission pointer is the only
 * state kept; an accepted request replaces it and OnEntityRemoved clears it.
 */
#include "game/ai/diplomacy/AllyRequestManager.h"

#include "engine/foundation/records/Fields.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/units/missions/IMission.h"

namespace Velk
{
namespace
{

/// How much happier than with the owner of a planet a computer must be with the requester to attack it.
constexpr double leastHappinessLeadToAttack = 0.25;

} // namespace

IPlayer& AllyRequestManager::GetPlayer() const
{
    return *player.GetIPlayer();
}

Entity* AllyRequestManager::GetMission() const
{
    return FindMission() ? mission : nullptr;
}

IMission* AllyRequestManager::FindMission() const
{
    return mission ? mission->GetIMission() : nullptr;
}

void AllyRequestManager::HandlePing(int requesterIndex, AllyRequestType type, Entity* target)
{
    IMission* current = FindMission();
    if (type == AllyRequestType::Cancel)
    {
        if (current && current->GetSourcePlayerIndex() == requesterIndex)
            current->End();
        return;
    }
    // The judgement comes before the current mission is ended, so a refused request leaves that
    // mission running.
    if (!ShouldAcceptRequest(requesterIndex, type, target))
        return;

    if (current)
    {
        const Galaxy* galaxy = player.GetGalaxy();
        const int source = current->GetSourcePlayerIndex();
        // The taunt goes out only when the local player's request gives way to another player's,
        // not when the local player replaces its own.
        if (source != requesterIndex && galaxy && source == galaxy->GetPlayerSystem().GetActivePlayerIndex())
            GetPlayer().GetAI().GetDiplomacy().SendTaunt(TauntKind::AllyRequestOverridden);
        current->End();
    }
    const MissionAttackType kind = type == AllyRequestType::AttackPlanet ? MissionAttackType::AllyRequestAttackPlanet
                                                                         : MissionAttackType::AllyRequestDefendPlanet;
    mission = GetPlayer().GetAI().GetMissionManagement().CreateAttackMission(target, nullptr, requesterIndex, kind);
}

bool AllyRequestManager::ShouldAcceptRequest(int requesterIndex, AllyRequestType type, Entity* target)
{
    const PlayerDiplomacyAI& diplomacy = GetPlayer().GetAI().GetDiplomacy();
    const double happiness = diplomacy.GetHappiness(requesterIndex);
    if (happiness < GetAllyRequestHappinessThreshold(type))
    {
        Answer(requesterIndex, TauntKind::AllyRequestRejectionNotHappyEnough);
        return false;
    }
    // A tie lets the new request through: against a current requester at 0.6, one at 0.5 is
    // refused and one at 0.6 goes on. A requester ties with itself, so it can replace its own
    // request.
    if (const IMission* current = FindMission();
        current && current->GetTarget() && happiness < diplomacy.GetHappiness(current->GetSourcePlayerIndex()))
    {
        Answer(requesterIndex, TauntKind::AllyRequestRejectionHasBetterOffer);
        return false;
    }

    // An owner of -1 stands for no owner, and skips the tests of relations for both kinds of
    // request.
    const int owner = GetOwnerPlayerIndex(target);
    const bool atPeaceWithOwner = owner != -1 && GetPlayer().GetAlliance().IsAtPeaceWith(owner);
    if (type == AllyRequestType::AttackPlanet && owner != -1)
    {
        if (atPeaceWithOwner)
        {
            Answer(requesterIndex, TauntKind::AllyRequestRejectionAttackingFriend);
            return false;
        }
        // With happiness 0.8 toward the requester and 0.5 toward the owner the lead is 0.3, which
        // is enough; an owner at 0.6 leaves 0.2, which is refused.
        if (happiness - diplomacy.GetHappiness(owner) < leastHappinessLeadToAttack)
        {
            Answer(requesterIndex, TauntKind::AllyRequestRejectionNotHappyEnough);
            return false;
        }
    }
    if (type == AllyRequestType::DefendPlanet && owner != -1 && !atPeaceWithOwner)
    {
        Answer(requesterIndex, TauntKind::AllyRequestRejectionDefendingEnemy);
        return false;
    }
    if (!GetPlayer().GetAI().CanReachPlanet(target))
    {
        Answer(requesterIndex, TauntKind::AllyRequestRejectionNoPath);
        return false;
    }
    Answer(requesterIndex, TauntKind::AllyRequestAccept);
    return true;
}

void AllyRequestManager::Answer(int requesterIndex, TauntKind kind)
{
    const Galaxy* galaxy = player.GetGalaxy();
    if (galaxy && requesterIndex == galaxy->GetPlayerSystem().GetActivePlayerIndex())
        GetPlayer().GetAI().GetDiplomacy().SendTaunt(kind);
}

void AllyRequestManager::OnEntityRemoved(Entity& entity)
{
    // FindMission calls through this pointer, so it must not outlive the entity.
    if (&entity == mission)
        mission = nullptr;
}

void AllyRequestManager::Describe(Fields& fields)
{
    fields("mission", ArchivableEntityPtr(mission, EntityKinds::mission));
}

} // namespace Velk

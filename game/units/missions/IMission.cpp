/*
 * Keeps a mission's roster in step with the links its ships hold, and handles its target, saved
 * state, debug lines and rank. Adding and removing change the list first, then the ship's link and
 * attack range, and call OnRosterChanged last, so an override sees the finished change. Adding
 * does not look for an earlier mission; AssignShipToMission does, and takes the ship out of it
 * first.
 */
#include "game/units/missions/IMission.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IName.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionDefinition.h"
#include "game/units/missions/IMissionRaid.h"
#include "game/units/missions/IMissionRosterMember.h"

namespace Velk
{
namespace
{

void SetGravityWellRange(Entity& ship)
{
    if (IAttacker* attacker = ship.GetIAttacker())
        attacker->SetAutoAttackRange(AutoAttackRange::GravityWell);
}

// Gives text for a null target and for one without a name part too, so GetDebugText can print the
// result unchecked.
FixedString<256> GetTargetName(Entity* target)
{
    if (!target)
        return FixedString<256>(u"None");
    const IName* name = target->GetIName();
    return name ? FixedString<256>(name->GetName()) : FixedString<256>(u"non-IName");
}

} // namespace

IMission::IMission(Entity& owner, const IMissionDefinition& definition) : Routine(owner), definition(definition) {}

void IMission::SetTarget(Entity* newTarget)
{
    // Setting the same target again returns here, so ForgetMissionTargets runs only on a real
    // change.
    if (newTarget == target)
        return;
    target = newTarget;
    if (Galaxy* galaxy = GetOwner().GetGalaxy())
        ForgetMissionTargets(*galaxy);
}

void IMission::AddToRoster(Entity& ship)
{
    roster.PushBack(&ship);
    // False marks the ship as needed: it does not count as spare for reassignment until
    // SetNotNeededInCurrentRoster says so.
    if (IMissionRosterMember* member = ship.GetIMissionRosterMember())
        member->SetMissionLink(&GetOwner(), false);
    SetGravityWellRange(ship);
    OnRosterChanged();
}

void IMission::RemoveFromRoster(Entity& ship)
{
    roster.Remove(&ship);
    if (IMissionRosterMember* member = ship.GetIMissionRosterMember())
        member->SetMissionLink(nullptr, true);
    SetGravityWellRange(ship);
    OnRosterChanged();
}

void IMission::ClearRoster()
{
    // Each removal shortens the list, so the front is fetched anew instead of iterating.
    // OnRosterChanged runs once per ship.
    while (!roster.IsEmpty())
        RemoveFromRoster(*roster.Front());
}

void IMission::GetDebugText(DebugTextRender& text) const
{
    Entity& mission = GetOwner();
    text.Print("Ships: %d Target: %s ID: %d Type: %s Src: %d Priority: %f", roster.GetCount(), GetTargetName(target),
               mission.GetID(), mission.GetDefinition().GetName().GetName(), sourcePlayerIndex, priority);
    if (const IMissionAttackPlanet* attack = mission.GetIMissionAttackPlanet())
        text.Print("     Obj: %s State: %s IsDoneAssemblyReason: %s IsRosterComplete %s",
                   EnumName(attack->GetAttackType()), attack->GetStateName(), attack->GetLaunchReasonName(),
                   attack->IsRosterCompleteFlagSet() ? "TRUE" : "FALSE");
    if (const IMissionRaid* raid = mission.GetIMissionRaid())
        text.Print("     Raid State: %s", raid->GetRaidStateName());
    if (!mission.GetIMissionAttackPlanet())
        text.Print("     Roster Size: %d", roster.GetCount());
}

void IMission::DescribeMissionState(Fields& fields)
{
    Routine::DescribeState(fields);
    fields("playerOwnerIndex", playerOwnerIndex);
    // Must directly follow its own field; one field later, the place noted would be that of
    // sourcePlayerIndex.
    if (fields.IsReading())
        playerOwnerPlace = UIDMap::ReadPlace::Here();
    fields("sourcePlayerIndex", sourcePlayerIndex);
    if (fields.IsReading())
        sourcePlayerPlace = UIDMap::ReadPlace::Here();
    fields("priority", priority, priorityBounds);
    fields("target", ArchivableEntityPtr(target, EntityKinds::spatial));
    fields("roster", ArchivableEntityPtrList(roster, EntityKinds::rosterMember));
}

void AssignShipToMission(Entity& ship, IMission& mission)
{
    IMissionRosterMember* member = ship.GetIMissionRosterMember();
    Entity* current = member ? member->GetMission() : nullptr;
    // Leaving comes before joining, because RemoveFromRoster clears the ship's link and would
    // otherwise wipe the new one. A ship assigned to the mission it is already in moves to the end
    // of the roster.
    if (IMission* currentMission = current ? current->GetIMission() : nullptr)
        currentMission->RemoveFromRoster(ship);
    mission.AddToRoster(ship);
}

bool IsMissionBefore(Entity& a, Entity& b)
{
    // Both entities must have a mission part; the pointers are used unchecked.
    const IMission& first = *a.GetIMission();
    const IMission& second = *b.GetIMission();
    // A NaN priority compares as neither, and falls through to the next steps.
    if (second.GetPriority() < first.GetPriority())
        return true;
    // Also reached when `a` has the lower priority: with `a` at 2 and not done, and `b` at 5 and
    // done, `a` ranks before `b`. If both are done, neither does.
    if (first.IsDone())
        return false;
    if (second.IsDone())
        return true;
    const IMissionAttackPlanet* firstAttack = a.GetIMissionAttackPlanet();
    const IMissionAttackPlanet* secondAttack = b.GetIMissionAttackPlanet();
    if (!firstAttack || !secondAttack || firstAttack->GetAttackType() != secondAttack->GetAttackType())
        return false;
    // Only the owner of `a` is passed, so both targets are compared for that one player.
    return CompareMissionTargets(first.GetPlayerOwnerIndex(), firstAttack->GetAttackType(), &a, &b);
}

MissionType GetMissionType(const Entity* mission)
{
    // The cast is there to call GetIMission; the mission is only read.
    const IMission* part = mission ? const_cast<Entity*>(mission)->GetIMission() : nullptr;
    return part ? part->GetMissionDefinition().missionType : MissionType::Invalid;
}

} // namespace Velk

/*
 * Owns the list of a player's missions and takes them from creation to removal. The create methods
 * go through CreateMissionEntity, which lists the new mission, and then begin it; Update sorts the
 * list, steps each mission and removes those that are done. When an entity leaves the galaxy,
 * OnEntityRemoved clears the links that missions and ships hold to it. A lazily built set of all
 * targets spares most of these calls a walk through the list, and must be forgotten when missions
 * come or go.
 */
#include "game/ai/player/MissionManagement.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/IMissionDefinition.h"
#include "game/units/missions/IMissionRaid.h"
#include "game/units/missions/IMissionRosterMember.h"

namespace Velk
{
namespace
{

/// The debug page shows no more.
constexpr int debugTextMissionCount = 21;

// Unchecked, because CreateMissionEntity lists only entities that have a mission part.
IMission& GetMission(Entity& mission)
{
    return *mission.GetIMission();
}

/// The ships of a mission that leaves the galaxy keep no link to it.
void ReleaseRosterLinks(Entity& mission)
{
    for (Entity* ship : GetMission(mission).GetRoster())
    {
        // A ship that already names another mission keeps that link.
        IMissionRosterMember* member = ship->GetIMissionRosterMember();
        if (member && member->GetMission() == &mission)
            member->SetMissionLink(nullptr, true);
    }
}

} // namespace

int MissionManagement::GetOwnerIndex() const
{
    return player.GetIPlayer()->GetIndex();
}

// Returns the mission listed but not begun, so that callers can set more on it first. Null when
// the player has no galaxy or the definition yields no mission.
Entity* MissionManagement::CreateMissionEntity(const EntityDefName& definition, Entity* target, int sourcePlayerIndex,
                                               float priority)
{
    Galaxy* galaxy = player.GetGalaxy();
    Entity* entity = galaxy ? galaxy->CreateEntity(definition) : nullptr;
    IMission* mission = entity ? entity->GetIMission() : nullptr;
    if (!mission)
    {
        // An entity without a mission part is taken out of the galaxy again, or it would stay
        // there with no list to own it.
        if (entity)
            galaxy->RemoveEntity(*entity);
        return nullptr;
    }
    // Appended regardless of priority; the next Update sorts it into place.
    missions.PushBack(entity);
    ForgetTargets();
    mission->SetPlayerOwnerIndex(GetOwnerIndex());
    mission->SetSourcePlayerIndex(sourcePlayerIndex);
    mission->SetTarget(target);
    mission->SetPriority(priority);
    return entity;
}

Entity* MissionManagement::CreateBegunMission(ConstDefName definition, Entity* target, float priority)
{
    const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(definition);
    Entity* mission = CreateMissionEntity(name, target, GetOwnerIndex(), priority);
    if (mission)
        GetMission(*mission).Begin();
    return mission;
}

Entity* MissionManagement::CreateAttackMission(Entity* targetPlanet, Entity* colonizeTarget, int sourcePlayerIndex,
                                               MissionAttackType kind)
{
    const float priority = GetMissionPriority(kind, player.GetIPlayer()->GetAI(), targetPlanet);
    const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionAttackPlanet);
    Entity* mission = CreateMissionEntity(name, targetPlanet, sourcePlayerIndex, priority);
    if (!mission)
        return nullptr;
    // The attack type and colonise target are set before Begin, so that they are in place when the
    // mission starts. This is why the method does not use CreateBegunMission.
    if (IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet())
    {
        attack->SetAttackType(kind);
        attack->SetColonizeTarget(colonizeTarget);
    }
    GetMission(*mission).Begin();
    return mission;
}

Entity* MissionManagement::AddAttackMission(Entity* target, Entity* colonizeTarget, MissionAttackType kind)
{
    return CreateAttackMission(target, colonizeTarget, GetOwnerIndex(), kind);
}

Entity* MissionManagement::CreateExploreMission()
{
    return CreateBegunMission(ConstDefName::MissionExplore, nullptr, explorePriority);
}

Entity* MissionManagement::CreateColonizeMission(Entity* targetPlanet)
{
    return CreateBegunMission(ConstDefName::MissionColonize, targetPlanet, colonizePriority);
}

Entity* MissionManagement::CreateRaidMission(Entity* targetPlanet, Entity* returnPlanet)
{
    Entity* mission = CreateBegunMission(ConstDefName::MissionRaid, targetPlanet, raidPriority);
    // Begin has already run here, so it cannot make use of the return planet.
    if (IMissionRaid* raid = mission ? mission->GetIMissionRaid() : nullptr)
        raid->SetReturnPlanet(returnPlanet);
    return mission;
}

// Returns the position after the removed mission, which lets Update go on with its walk.
EntityList::Iterator MissionManagement::RemoveMission(EntityList::Iterator position)
{
    Entity& entity = **position;
    IMission& mission = GetMission(entity);
    // End comes first, while the mission still has its target, owner and priority; the resets
    // below would take them from it.
    mission.End();
    mission.SetPriority(-1.0f);
    mission.SetTarget(nullptr);
    mission.SetPlayerOwnerIndex(-1);
    mission.SetSourcePlayerIndex(-1);
    position = missions.Erase(position);
    ForgetTargets();
    // Comes last, since the entity may not be used once the galaxy has removed it. The mission has
    // left the list by then, so OnEntityRemoved finds nothing more to take out.
    if (Galaxy* galaxy = entity.GetGalaxy())
        galaxy->RemoveEntity(entity);
    return position;
}

void MissionManagement::RemoveMission(Entity& mission)
{
    for (auto position = missions.begin(); position != missions.end(); ++position)
        if (*position == &mission)
        {
            // The erased position can no longer be advanced, so the loop must end here. A mission
            // that is not in the list is ignored.
            RemoveMission(position);
            return;
        }
}

void MissionManagement::RemoveAllMissions()
{
    // Fetches the first position anew each round, because the removal invalidates the old one.
    while (!missions.IsEmpty())
        RemoveMission(missions.begin());
}

// Returns the first match in list order. A null target finds missions without one, such as explore
// missions.
Entity* MissionManagement::FindMission(const Entity* target, MissionType type) const
{
    for (Entity* mission : missions)
        if (GetMissionType(mission) == type && GetMission(*mission).GetTarget() == target)
            return mission;
    return nullptr;
}

// Appends in list order, on which the choice of a frigate factory's planet relies to find the
// foremost attack.
void MissionManagement::CollectMissionsOfType(EntityList& out, MissionType type) const
{
    for (Entity* mission : missions)
        if (GetMissionType(mission) == type)
            out.PushBack(mission);
}

void MissionManagement::CollectAttackMissionsOfKind(EntityList& out, MissionAttackType kind) const
{
    for (Entity* mission : missions)
    {
        const IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet();
        if (GetMissionType(mission) == MissionType::AttackPlanet && attack && attack->GetAttackType() == kind)
            out.PushBack(mission);
    }
}

// Only ends the missions; they stay listed until Update finds them done and removes them. The
// separate list keeps the walk apart from whatever End does to the missions. A mission without a
// target is ended too, unless the list holds null.
void MissionManagement::EndAttackMissionsNotTargeting(MissionAttackType kind, const EntityList& targets)
{
    EntityList ofKind;
    CollectAttackMissionsOfKind(ofKind, kind);
    for (Entity* mission : ofKind)
        if (!targets.Contains(GetMission(*mission).GetTarget()))
            GetMission(*mission).End();
}

void MissionManagement::OnEntityRemoved(Entity& entity)
{
    if (entity.GetIMission())
    {
        missions.Remove(&entity);
        ForgetTargets();
        ReleaseRosterLinks(entity);
    }
    // A ship is in the roster of the mission that it names, and only a planet is a colonise target or a return planet.
    const IMissionRosterMember* member = entity.GetIMissionRosterMember();
    // Contains compares pointers only, so a link to a mission that this player does not list is
    // left alone.
    if (Entity* mission = member ? member->GetMission() : nullptr; mission && missions.Contains(mission))
        GetMission(*mission).RemoveFromRoster(entity);
    if (entity.GetEntityType() == EntityType::Planet)
        for (Entity* mission : missions)
        {
            if (IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet();
                attack && attack->GetColonizeTarget() == &entity)
                attack->SetColonizeTarget(nullptr);
            if (IMissionRaid* raid = mission->GetIMissionRaid(); raid && raid->GetReturnPlanet() == &entity)
                raid->SetReturnPlanet(nullptr);
        }
    OnTargetRemoved(entity);
}

// Repeats the conditions of OnEntityRemoved. When it is false, OnTargetRemoved alone is enough for
// the entity, so a new branch there needs its condition here as well.
bool MissionManagement::MayHoldBesidesTargets(Entity& entity)
{
    const IMissionRosterMember* member = entity.GetIMissionRosterMember();
    return entity.GetIMission() || (member && member->GetMission()) || entity.GetEntityType() == EntityType::Planet;
}

// Clears rosters, targets and planets but neither ends nor removes a mission.
void MissionManagement::LetGoOfAllEntities()
{
    for (Entity* mission : missions)
    {
        IMission& part = GetMission(*mission);
        part.ClearRoster();
        part.SetTarget(nullptr);
        if (IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet())
            attack->SetColonizeTarget(nullptr);
        if (IMissionRaid* raid = mission->GetIMissionRaid())
            raid->SetReturnPlanet(nullptr);
    }
}

void MissionManagement::OnTargetRemoved(Entity& entity)
{
    // Most entities are no mission's target and stop at this lookup. The set may still hold a
    // target that has since been cleared, which costs one needless walk.
    if (!GetTargets().Contains(&entity))
        return;
    for (Entity* mission : missions)
        if (GetMission(*mission).GetTarget() == &entity)
            GetMission(*mission).SetTarget(nullptr);
}

// Rebuilds the set on the first call after it was forgotten. Several missions with one target
// share an entry, and missions without a target add none.
const PointerSet& MissionManagement::GetTargets()
{
    if (areTargetsKnown)
        return targets;
    targets.Clear();
    for (Entity* mission : missions)
        if (Entity* target = GetMission(*mission).GetTarget())
            targets.Insert(target);
    areTargetsKnown = true;
    return targets;
}

void MissionManagement::Update()
{
    // Sorted once per pass, so a priority that changes during the walk takes effect at the next
    // one.
    SortMissionsByPriority(missions);
    // Missions that a step creates are appended, and walked in this pass too.
    for (auto position = missions.begin(); position != missions.end();)
    {
        IMission& mission = GetMission(**position);
        // A mission that was ended before this pass is not stepped again. The second test catches
        // one that finishes in its own step, so both are removed in the same pass.
        if (!mission.IsDone())
            mission.Update(0.0f);
        if (mission.IsDone())
            position = RemoveMission(position);
        else
            ++position;
    }
}

void MissionManagement::DrawDebugText(DebugTextRender& text) const
{
    int shown = 0;
    for (Entity* mission : missions)
    {
        // The counter is compared before it rises: missions 0 to 20 are drawn and the next one
        // stops the loop.
        if (shown++ == debugTextMissionCount)
            break;
        GetMission(*mission).GetDebugText(text);
    }
}

void MissionManagement::Describe(Fields& fields)
{
    // Only the mission list is described; the target set can be derived from it.
    fields.Nested("Missions", [&] { fields("numEntities", ArchivableEntityPtrList(missions, EntityKinds::mission)); });
}

} // namespace Velk

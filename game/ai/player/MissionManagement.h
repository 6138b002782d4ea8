#pragma once

#include "engine/foundation/containers/PointerSet.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/units/missions/records/MissionAttackType.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class EntityDefName;
class IMission;
enum class ConstDefName;
enum class MissionType;

/// One player's missions, in the order of the last sort: it creates the mission entities, ranks and updates them, and
/// removes them. A mission that ends itself is removed by the next update.
class MissionManagement final : public Record
{
public:
    /// The rank of explore and colonise missions, and of raids.
    static constexpr float explorePriority = 15.0f;
    static constexpr float colonizePriority = 15.0f;
    static constexpr float raidPriority = 5.0f;

    explicit MissionManagement(Entity& player) : player(player) {}
    MissionManagement(const MissionManagement&) = delete;
    MissionManagement& operator=(const MissionManagement&) = delete;

    const EntityList& GetMissions() const { return missions; }

    /// A mission entity of the definition, appended to the missions with its owner, source, target and priority; it
    /// is not begun. Null when the galaxy makes none.
    Entity* CreateMissionEntity(const EntityDefName& definition, Entity* target, int sourcePlayerIndex, float priority);

    /// A begun attack mission of the kind, ranked by its kind and target.
    Entity* CreateAttackMission(Entity* targetPlanet, Entity* colonizeTarget, int sourcePlayerIndex,
                                MissionAttackType kind);

    /// An attack mission for the player itself.
    Entity* AddAttackMission(Entity* target, Entity* colonizeTarget, MissionAttackType kind);

    Entity* CreateExploreMission();
    Entity* CreateColonizeMission(Entity* targetPlanet);
    Entity* CreateRaidMission(Entity* targetPlanet, Entity* returnPlanet);

    /// Ends the mission, clears what ties it to players and targets, drops it and queues it for removal from the
    /// galaxy. Returns the position after it.
    EntityList::Iterator RemoveMission(EntityList::Iterator position);
    void RemoveMission(Entity& mission);
    void RemoveAllMissions();

    /// The first mission of the type aimed at the target; null for none.
    Entity* FindMission(const Entity* target, MissionType type) const;
    void CollectMissionsOfType(EntityList& out, MissionType type) const;
    void CollectAttackMissionsOfKind(EntityList& out, MissionAttackType kind) const;

    /// Ends each attack mission of the kind whose target is none of the list; the next update removes them.
    void EndAttackMissionsNotTargeting(MissionAttackType kind, const EntityList& targets);

    /// The entity leaves the galaxy: no roster keeps it and no mission aims at it. A mission entity that leaves
    /// without RemoveMission is dropped, and the ships of its roster forget it.
    void OnEntityRemoved(Entity& entity);

    /// Whether the missions of some player may hold the entity otherwise than as a target: a mission, a ship of a
    /// roster or a planet. Of any other, OnTargetRemoved does all that OnEntityRemoved does.
    static bool MayHoldBesidesTargets(Entity& entity);
    /// The whole galaxy ends: every roster is emptied and no mission aims at anything, so that the entities that
    /// leave next need not be looked for. The missions themselves stay until they are removed.
    void LetGoOfAllEntities();
    void OnTargetRemoved(Entity& entity);

    /// A mission's target has changed, this player's or another's: the targets are gathered again when next asked.
    void ForgetTargets() { areTargetsKnown = false; }

    /// Ranks the missions, then runs each that is not done; those done before or after their step are removed.
    void Update();

    /// The lines of the first 21 missions.
    void DrawDebugText(DebugTextRender& text) const;

    /// "Missions", holding the missions' identifiers under "numEntities".
    void Describe(Fields& fields) override;

    std::uint32_t GetCheckSum() const { return CalculateCheckSumOfEntityList(missions); }

private:
    int GetOwnerIndex() const;
    Entity* CreateBegunMission(ConstDefName definition, Entity* target, float priority);

    /// What the missions aim at, gathered again after the list or a target changes: most entities that leave are
    /// none of them, and need no walk of the missions.
    const PointerSet& GetTargets();

    Entity& player;
    EntityList missions;
    PointerSet targets;
    bool areTargetsKnown = false;
};

} // namespace Velk

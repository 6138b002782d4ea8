#pragma once

#include "engine/foundation/records/ValueBounds.h"
#include "game/ai/routines/Routine.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"
#include "game/units/missions/records/MissionType.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;
struct IMissionDefinition;

/// What every mission of a computer player shares: the ships of its roster, in the order they joined, its rank, its
/// target, and the players it works for and came from. A new mission counts as done until it is begun; each kind of
/// mission supplies its step, its start and the release of its ships.
class IMission : public Routine
{
public:
    IMission(Entity& owner, const IMissionDefinition& definition);
    ~IMission() override = default;

    /// The priorities that the computer players give their missions: from none, -1, to an ally's request, 16.
    static constexpr ValueBounds priorityBounds = {.least = -1.0, .most = 16.0};

    const IMissionDefinition& GetMissionDefinition() const { return definition; }

    int GetPlayerOwnerIndex() const { return playerOwnerIndex; }
    void SetPlayerOwnerIndex(int index) { playerOwnerIndex = index; }
    int GetSourcePlayerIndex() const { return sourcePlayerIndex; }
    void SetSourcePlayerIndex(int index) { sourcePlayerIndex = index; }
    float GetPriority() const { return priority; }
    void SetPriority(float newPriority) { priority = newPriority; }
    Entity* GetTarget() const { return target; }
    /// Every computer player of the galaxy hears of a change, as it looks its missions' targets up.
    void SetTarget(Entity* newTarget);
    const EntityList& GetRoster() const { return roster; }

    // The roster. Joining and leaving alike give the ship its gravity-well auto-attack range.

    /// Appends the ship; adding it twice lists it twice.
    void AddToRoster(Entity& ship);

    /// Removes the first entry of the ship; a ship that is not listed still loses its link.
    void RemoveFromRoster(Entity& ship);
    void ClearRoster();

    /// Whether the mission has the ships it wants: by default, any.
    virtual bool IsRosterComplete() const { return !roster.IsEmpty(); }

    void Update(float dt) override { UpdateMission(dt); }

    /// The developer's lines of the mission, for the computer players' page.
    void GetDebugText(DebugTextRender& text) const;

    /// Where the last read found "playerOwnerIndex" and "sourcePlayerIndex".
    UIDMap::ReadPlace GetPlayerOwnerPlace() const { return playerOwnerPlace; }
    UIDMap::ReadPlace GetSourcePlayerPlace() const { return sourcePlayerPlace; }

    /// "isDone", "playerOwnerIndex", "sourcePlayerIndex", "priority", "target" and "roster", all summed. A read leaves
    /// the ships' links alone: the ships read their own.
    void DescribeMissionState(Fields& fields);

protected:
    virtual void UpdateMission(float dt) = 0;
    virtual void OnMissionBegin() = 0;
    virtual void OnMissionEnd() = 0;

    /// After every change of the roster. No kind of mission does anything here.
    virtual void OnRosterChanged() {}

private:
    void OnBegin() final { OnMissionBegin(); }
    void OnEnd() final { OnMissionEnd(); }

    const IMissionDefinition& definition;
    int playerOwnerIndex = -1;
    int sourcePlayerIndex = -1;
    UIDMap::ReadPlace playerOwnerPlace;
    UIDMap::ReadPlace sourcePlayerPlace;
    float priority = -1.0f;
    Entity* target = nullptr;
    EntityList roster;
};

/// Moves the ship out of the mission that holds it, if any, and into `mission`'s roster.
void AssignShipToMission(Entity& ship, IMission& mission);

/// The computer player's ranking of two mission entities: the higher priority first, then one that is not done, then,
/// for two attack missions of one objective, the better target. It is no strict order (a done mission of higher
/// priority and an undone one of lower both answer true), so sort with the stable merge sort.
bool IsMissionBefore(Entity& a, Entity& b);

/// The mission kind of a mission entity's definition; Invalid for what is no mission.
MissionType GetMissionType(const Entity* mission);

} // namespace Velk

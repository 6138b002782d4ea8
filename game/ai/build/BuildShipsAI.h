#pragma once

#include "game/ai/build/BuildAIUpdater.h"
#include "game/entity/EntityList.h"
#include "game/planets/CanRequestShipStatus.h"
#include "game/player/FleetInfo.h"
#include "game/units/ships/records/FrigateRoleType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class IMission;

/// The planner of ships: which capital ships and frigates the computer player orders, and at which of its factories.
/// The priority list holds what the player needs first (its first capital ship, scouts, colony and siege frigates,
/// and the fleet that a waiting attack mission lacks); the extra list what it builds with money to spare. Entries are
/// ship prototypes, and may repeat.
class BuildShipsAI final : public BuildAIUpdater
{
public:
    /// Which of the two lists a question is about.
    enum class BuildList
    {
        Priority,
        Extra
    };

    explicit BuildShipsAI(Entity& player) : BuildAIUpdater(player) {}

    /// Rebuilds the priority list; a new first entry clears the flag.
    void Refresh() override;
    bool WantsTurn() const override { return WantsTurnForPriorityList(priorityBuildList); }

    /// The ship that the player means to build next: the first of the priority list, else of the extra list; null
    /// when both are empty.
    const Entity* FindNextPlannedShip() const
    {
        const EntityList& list = priorityBuildList.IsEmpty() ? extraBuildList : priorityBuildList;
        return list.IsEmpty() ? nullptr : list.Front();
    }

    /// Orders the priority list, or else the extra list; false while only money is lacking.
    bool Update() override;

    /// With nothing of priority, the extra list is made anew.
    void Begin() override;

    void DrawDebugText(DebugTextRender& text, const Color& color) const override
    {
        DrawBuildListsDebugText(text, color, priorityBuildList, extraBuildList);
    }

    /// The first research that the list's first ship lacks; null for an empty list and for a ship that lacks none.
    Entity* FindMissingResearch(BuildList list) const;

    /// Whether the list's first ship needs more supply than is free; false for an empty list.
    bool IsShortOfSupply(BuildList list) const;

    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }
    const EntityList& GetExtraBuildList() const { return extraBuildList; }

    /// "stateSkipped", then both lists by definition name. Names that no definition has are dropped on reading.
    void Describe(Fields& fields) override;

    /// The identifiers of both lists' entries, and the flag.
    std::uint32_t GetCheckSum() const;

    // The steps of planning, each a rule of its own.

    bool ShouldBuildCapitalShip() const;
    int CountMissingScouts(bool forPriority) const;
    int CountMissingColonyFrigates(bool forPriority) const;
    int CountMissingSiegeFrigates(bool forPriority) const;
    int CountMissingSupportFrigates() const;

    /// Whether the player has the research the prototype needs, or will have it within its reach of tiers.
    bool IsBuildable(Entity& prototype) const;

    /// The ships that the first attack mission short of its roster needs to win at its target.
    void FillFleetForMission(IMission& mission, EntityList& out);

    /// A frigate of the race's that fights in an attack fleet and counters what is known at the target, drawn by
    /// weight; null when the race has none that the player can build.
    Entity* PickFleetFrigate(const FleetInfo& enemies);

private:
    const EntityList& GetList(BuildList list) const;

    void RefillExtraBuildList();
    void AddFrigatesOfRole(EntityList& list, int count, FrigateRoleType role);
    void AddFleetShips(EntityList& list);

    /// Those wanted less those owned and those queued.
    int CountMissingFrigatesOfRole(int wanted, FrigateRoleType role) const;

    Entity* PickFrigateOfRole(FrigateRoleType role) const;
    Entity* PickCapitalShip() const;

    /// The race's frigates that fight in an attack fleet and that the player can build, in the race's order.
    void CollectFleetCandidates(EntityList& out) const;

    /// How often the candidate stands in the counter list of the enemies.
    static int GetCounterCount(const Entity& candidate, const FleetInfo& enemies);
    static Entity* PickFromCandidates(const EntityList& candidates, const FleetInfo& enemies);

    /// Whether a candidate that can be drawn would bring the time to destroy the hit points down.
    static bool CanAnyCandidateShorten(const EntityList& candidates, const FleetInfo& enemies,
                                       const FleetInfo::HitPoints& hitPoints, const FleetInfo& fleet);

    /// True when the turn passes on, false while only money is lacking.
    bool ProcessBuildList(EntityList& list);
    Entity* PickBuildPlanet(bool isCapitalShip) const;
    CanRequestShipStatus RequestShip(Entity& planet, Entity& prototype);

    EntityList priorityBuildList;
    EntityList extraBuildList;
};

} // namespace Velk

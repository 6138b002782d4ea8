#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/ai/build/BuildAIUpdater.h"
#include "game/entity/EntityList.h"
#include "game/planets/records/PlanetUpgradePathType.h"

#include <cstdint>

namespace Velk
{

/// The computer player's planner of planet upgrades: the upgrade paths that it climbs first because the player needs
/// them, and those it climbs in a random order, weighed by its style, when none of the first is due. For each path it
/// picks the planet that buys the next stage, and queues it there.
class BuildPlanetUpgradesAI final : public BuildAIUpdater
{
public:
    /// At most one entry per path type.
    using PathTypeList = FixedVector<PlanetUpgradePathType, 6>;

    explicit BuildPlanetUpgradesAI(Entity& player) : BuildAIUpdater(player) {}

    const PathTypeList& GetPriorityList() const { return priorityList; }
    const PathTypeList& GetOptionalList() const { return optionalList; }

    /// The priority list anew; the flag is cleared when its first item changes, an empty list counting as
    /// Population.
    void Refresh() override;

    /// Something has priority, and the last update did not pass the turn on with it.
    bool WantsTurn() const override { return !priorityList.IsEmpty() && !stateSkipped; }

    /// One step with the turn: true when the planner passes it on.
    bool Update() override;

    /// The turn begins: with nothing of priority, the optional list is chosen anew.
    void Begin() override;

    /// The path types of the priority list in the colour, those of the optional list at half its brightness.
    void DrawDebugText(DebugTextRender& text, const Color& color) const override;

    /// "stateSkipped", then each list as "NumPlanetUpgradePathTypes" and its "PlanetUpgradePathType" names.
    void Describe(Fields& fields) override;

    /// The flag, and the path types of both lists by number.
    std::uint32_t GetCheckSum() const;

    /// The count, then each path type by name. A read drops the entries that name no path type.
    static void DescribePathTypeList(Fields& fields, PathTypeList& list);

private:
    void RebuildList(PathTypeList& list, bool isPriority);
    int GetAttempts(PlanetUpgradePathType type, bool isPriority) const;
    bool TryBuyFromList(PathTypeList& list, bool isPriority);

    /// The planet that buys the next stage of the path; null for none.
    Entity* SelectPlanet(PlanetUpgradePathType type, bool isPriority) const;
    void CollectCandidates(EntityList& out, PlanetUpgradePathType type) const;
    Entity* FindCheapestCandidate(const EntityList& candidates, PlanetUpgradePathType type) const;
    Entity* PickFrontierCandidate(const EntityList& candidates) const;
    Entity* PickRecentlyBombedCandidate(const EntityList& candidates) const;
    Entity* FindLastCandidateWithTaxDebt(const EntityList& candidates) const;

    /// The planet that a module planner names for the slots its first module lacks, or the fallback.
    Entity* SelectForModuleSlots(const EntityList& candidates, PlanetUpgradePathType type, bool isPriority) const;

    bool KnowsOfBombingFrigate() const;

    PathTypeList priorityList;
    PathTypeList optionalList;
};

} // namespace Velk

#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/ai/build/BuildAIUpdater.h"
#include "game/planets/records/PlanetUpgradePathType.h"

#include <cstdint>

namespace Velk
{

/// The computer player's planner of planet upgrades: the upgrade paths that it climbs first, and those it climbs in a
/// random order when none of the first is due.
class BuildPlanetUpgradesAI final : public BuildAIUpdater
{
public:
    explicit BuildPlanetUpgradesAI(Entity& player) : BuildAIUpdater(player) {}

    // The planner plans nothing yet: it never asks for the turn and passes it on at once.
    void Refresh() override {}
    bool WantsTurn() const override { return false; }
    bool Update() override { return true; }
    void Begin() override {}
    void DrawDebugText(DebugTextRender&, const Color&) const override {}

    /// At most one entry per path type.
    using PathTypeList = FixedVector<PlanetUpgradePathType, 6>;

    const PathTypeList& GetPriorityList() const { return priorityList; }
    const PathTypeList& GetOptionalList() const { return optionalList; }

    /// "stateSkipped", then each list as "NumPlanetUpgradePathTypes" and its "PlanetUpgradePathType" names.
    void Describe(Fields& fields) override;

    /// The flag, and the path types of both lists by number.
    std::uint32_t GetCheckSum() const;

    /// The count, then each path type by name. A read drops the entries that name no path type.
    static void DescribePathTypeList(Fields& fields, PathTypeList& list);

private:
    PathTypeList priorityList;
    PathTypeList optionalList;
};

} // namespace Velk

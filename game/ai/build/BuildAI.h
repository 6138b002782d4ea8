#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/build/BuildBountyAI.h"
#include "game/ai/build/BuildPlanetModulesAI.h"
#include "game/ai/build/BuildPlanetUpgradesAI.h"
#include "game/ai/build/BuildResearchAI.h"
#include "game/ai/build/BuildShipsAI.h"
#include "game/ai/records/BuildSpendingKind.h"

#include <cstdint>

namespace Velk
{

/// How a computer player spends: its planners of ships, research, modules (one for each build type), planet upgrades
/// and bounties, and what each kind of purchase has cost so far. It has no spending pass of its own yet.
class BuildAI final : public Record
{
public:
    static constexpr int modulePlannerCount = 3;

    BuildAI();

    /// The spending pass of the planners, from the computer player's update.
    void Update() {}

    float GetSpending(BuildSpendingKind kind) const { return spending[kind]; }
    BuildShipsAI& GetShipsPlanner() { return buildShipsAI; }
    BuildResearchAI& GetResearchPlanner() { return buildResearchAI; }
    BuildPlanetModulesAI& GetModulePlanner(int index) { return modulePlanners[index]; }
    BuildPlanetUpgradesAI& GetPlanetUpgradesPlanner() { return buildPlanetUpgradesAI; }
    BuildBountyAI& GetBountyPlanner() { return buildBountyAI; }
    float GetLastTimeUpdated() const { return lastTimeUpdated; }

    /// Written among the player's own labels: "iType" with the nine "spending", "buildShipsAI", "buildResearchAI",
    /// "BuildPlanetModulesAIArray" with the three "type", "buildPlanetUpgradesAI", "buildBountyAI" and
    /// "lastTimeUpdated".
    void Describe(Fields& fields) override;

    std::uint32_t GetCheckSum() const;

private:
    EnumArray<BuildSpendingKind, float> spending = {};
    BuildShipsAI buildShipsAI;
    BuildResearchAI buildResearchAI;
    FixedArray<BuildPlanetModulesAI, modulePlannerCount> modulePlanners;
    BuildPlanetUpgradesAI buildPlanetUpgradesAI;
    BuildBountyAI buildBountyAI;
    float lastTimeUpdated = 0.0f; ///< Game time.
};

} // namespace Velk

/*
 * Fills the list of scenario names for one location. Scan loads each scenario file found directly
 * in the folder, drops those that are not browsable or do not fit the location's player range,
 * sorts the rest and keeps their names. The full scenarios live just for the length of the scan.
 */
#include "game/galaxy/scenarios/GalaxyScenarioList.h"

#include "engine/foundation/files/FileSystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Velk
{
namespace
{

// The ranges of the built-in locations do not overlap: 1 to 3 players, 4 to 7, and 8 up to
// normalPlayerCount. A map without players is in none of them, while other locations take any
// count.
bool IsListedAt(GalaxyScenarioFileLocation location, int playerCount)
{
    constexpr int maxPlayersOfSmall = 3;
    constexpr int maxPlayersOfMedium = 7;

    switch (location)
    {
    case GalaxyScenarioFileLocation::BuiltInSmall:
        return playerCount > 0 && playerCount <= maxPlayersOfSmall;
    case GalaxyScenarioFileLocation::BuiltInMedium:
        return playerCount > maxPlayersOfSmall && playerCount <= maxPlayersOfMedium;
    case GalaxyScenarioFileLocation::BuiltInLarge:
        return playerCount > maxPlayersOfMedium && playerCount <= normalPlayerCount;
    default:
        return true;
    }
}

DynamicVector<GalaxyScenario> LoadListedScenarios(GalaxyScenarioFileLocation location)
{
    const std::optional<DynamicString> folder = GetGalaxyScenarioFolder(location);
    if (!folder)
        return {};

    DynamicVector<GalaxyScenario> scenarios;
    for (const FileSystem::FileInfo& file : FileSystem::FindFiles(*folder, galaxyScenarioExtension))
    {
        // A name alone does not lead to a file in a sub-folder.
        if (file.path != JoinPath(*folder, file.GetName()))
            continue;

        GalaxyScenario scenario;
        scenario.Load(file.GetNameWithoutExtension(), location);
        if (scenario.isBrowsable && IsListedAt(location, scenario.GetPlayerCount()))
            scenarios.PushBack(std::move(scenario));
    }
    return scenarios;
}

// The name is held as a view into the scenario, so a key must not outlive the scenario it was made
// from.
auto GetSortKey(const GalaxyScenario& scenario)
{
    return std::tuple(scenario.GetPlayerCount(), scenario.GetStoredPlanetCount(), scenario.name.View());
}

} // namespace

void GalaxyScenarioList::Scan(GalaxyScenarioFileLocation location)
{
    DynamicVector<GalaxyScenario> scenarios = LoadListedScenarios(location);
    // Sorting happens on whole scenarios because the names kept below no longer carry the player
    // and planet counts.
    std::ranges::sort(scenarios, GalaxyScenarioLess);

    Clear();
    for (const GalaxyScenario& scenario : scenarios)
        PushBack(scenario.name);
}

bool GalaxyScenarioLess(const GalaxyScenario& a, const GalaxyScenario& b)
{
    return GetSortKey(a) < GetSortKey(b);
}

} // namespace Velk

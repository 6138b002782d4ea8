#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/rules/records/GameOptions.h"

namespace Velk
{

/// How a game starts: from a scenario file or a random scenario, from a saved game or as a tutorial, with the
/// session's options and the rules for players who have lost. The galaxy keeps the setup of its game, and the start
/// command carries it to every peer.
struct GalaxySetup : Record
{
    /// The three numbers that a file lacks read as -1; every other value that it lacks stays.
    void Describe(Fields& fields) override;

    /// A tutorial of the type (0 to 3) on its own built-in scenario, without pirates, the players in their slots'
    /// order. A type outside them names no scenario.
    static GalaxySetup SetupForTutorial(int type);

    bool isPreview = false; ///< The galaxy only shows a map, and nobody wins it.
    bool useRandomScenario = false;
    GalaxyScenario randomScenario; ///< The parameters of a random map.
    FixedString<256> scenarioFileName;
    GalaxyScenarioFileLocation scenarioFileLocation = GalaxyScenarioFileLocation::Invalid;
    FixedString<256> savedGameFileName; ///< A saved game to load instead of a new galaxy.
    int savedGameType = -1;             ///< The kind of that saved game; -1 for a new game.
    int tutorialType = -1;              ///< -1 for a game that is no tutorial.
    GameOptions gameOptions;
    bool arePlayerIndicesRandomized = true;
    bool isFullVisibilityEnabledWhenLost = true;
    bool isChatEnabledWhenLost = false;

    // Copied with the setup, and not stored.
    bool isOrbitBodyPlacementOffset = true;
    bool isComputerModulePlacement = false;
    bool allowMoveHeight = false;   ///< Moves and rally points may aim above or below an orbit body's plane.
    bool allowModuleHeight = false; ///< Modules may be placed above or below their planet's plane.

private:
    void DescribeRandomScenario(Fields& fields);
};

} // namespace Velk

#include "game/galaxy/scenarios/GalaxySetup.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxySetup::Describe(Fields& fields)
{
    if (fields.IsReading())
    {
        scenarioFileLocation = GalaxyScenarioFileLocation::Invalid;
        savedGameType = -1;
        tutorialType = -1;
    }
    fields("isPreview", isPreview);
    fields("useRandomScenario", useRandomScenario);
    fields("randomScenario", randomScenario);
    fields("scenarioFileName", scenarioFileName);
    fields.Number("scenarioFileLocation", scenarioFileLocation);
    fields("savedGameFileName", savedGameFileName);
    fields("savedGameType", savedGameType);
    fields("tutorialType", tutorialType);
    fields("gameOptions", gameOptions);
    fields("arePlayerIndicesRandomized", arePlayerIndicesRandomized);
    fields("isFullVisibilityEnabledWhenLost", isFullVisibilityEnabledWhenLost);
    fields("isChatEnabledWhenLost", isChatEnabledWhenLost);
}

} // namespace Velk

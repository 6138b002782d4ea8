/*
 * Makes the setup of a tutorial and describes a setup's stored fields for reading and writing.
 * Describe first clears what a file may lack, then goes through the fields in order. The random
 * scenario gets a step of its own, because how strictly it is read depends on a flag read just
 * before it.
 */
#include "game/galaxy/scenarios/GalaxySetup.h"

#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/Fields.h"

#include <iterator>

namespace Velk
{

GalaxySetup GalaxySetup::SetupForTutorial(int type)
{
    // By tutorial type: basic gameplay, resourcing, advanced resourcing, advanced interface.
    static constexpr const char16_t* scenarioNames[] = {u"Tutorial-BasicGameplay", u"Tutorial-Resourcing",
                                                        u"Tutorial-AdvancedResourcing", u"Tutorial-AdvancedInterface"};
    GalaxySetup setup;
    setup.tutorialType = type;
    setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    setup.arePlayerIndicesRandomized = false;
    setup.gameOptions.arePiratesActive = false;
    // A type outside the table leaves the file name as it was constructed, though tutorialType
    // still holds the number.
    if (type >= 0 && type < int(std::size(scenarioNames)))
        setup.scenarioFileName = scenarioNames[type];
    return setup;
}

/// A setup of a scenario file carries a random scenario that is never played, as one made without a definition: its
/// numbers need only be numbers.
void GalaxySetup::DescribeRandomScenario(Fields& fields)
{
    if (!fields.IsReading() || useRandomScenario)
        return fields("randomScenario", randomScenario);
    Archive& archive = fields.GetArchive();
    // The earlier state is put back afterwards, so a caller that had already waived the bounds for
    // the whole archive keeps them waived.
    const bool wereBoundsWaived = archive.AreBoundsWaived();
    archive.SetBoundsWaived(true);
    fields("randomScenario", randomScenario);
    archive.SetBoundsWaived(wereBoundsWaived);
}

void GalaxySetup::Describe(Fields& fields)
{
    // Reading into a setup that was used before would otherwise keep its old numbers wherever the
    // file has none.
    if (fields.IsReading())
    {
        scenarioFileLocation = GalaxyScenarioFileLocation::Invalid;
        savedGameType = -1;
        tutorialType = -1;
    }
    fields("isPreview", isPreview);
    // Must come before the random scenario: on reading, DescribeRandomScenario looks at this flag
    // to decide whether bounds apply.
    fields("useRandomScenario", useRandomScenario);
    DescribeRandomScenario(fields);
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

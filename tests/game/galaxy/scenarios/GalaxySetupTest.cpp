/*
 * Checks what a galaxy setup holds after reading a text from which four lines were cut: three
 * numbers fall back to their none values, while the chat flag keeps what it had.
 */
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

using GalaxySetupTest = EngineTest;

TEST_F(GalaxySetupTest, TheThreeNumbersThatAFileLacksReadAsNoneAndTheRestStay)
{
    GalaxySetup written;
    written.scenarioFileName = u"Crossing";
    written.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    written.savedGameType = 1;
    written.tutorialType = 3;
    std::string text = WriteToText(written);
    for (const char* line :
         {"scenarioFileLocation 0\n", "savedGameType 1\n", "tutorialType 3\n", "isChatEnabledWhenLost FALSE\n"})
        text = Replace(text, line, "");

    GalaxySetup setup;
    // These differ both from the written values and from the expected ones. For savedGameType that
    // is 2 here, 1 in the text and -1 after the read, so neither a skipped field nor a line left
    // in the text can pass.
    setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
    setup.savedGameType = 2;
    setup.tutorialType = 2;
    setup.isChatEnabledWhenLost = true;
    ReadFromText(text, setup);
    const std::vector<std::string> errors = TakeErrors();
    // One error for each line removed.
    EXPECT_THAT(errors, SizeIs(4));
    EXPECT_THAT(errors, Each(HasSubstr("missing Label")));

    EXPECT_EQ(setup.scenarioFileLocation, GalaxyScenarioFileLocation::Invalid);
    EXPECT_EQ(setup.savedGameType, -1);
    EXPECT_EQ(setup.tutorialType, -1);
    EXPECT_TRUE(setup.isChatEnabledWhenLost) << "kept";
    EXPECT_EQ(setup.scenarioFileName, written.scenarioFileName) << "read";
}

} // namespace
} // namespace Velk

/*
 * Runs the galaxy setup window on real game data and checks which scenario it selects, how a
 * scenario is handed over to a game, and which options go with it. The tests write the last picked
 * name into the settings, refresh the list, and read the outcome back through the window and the
 * settings. The settings are therefore the state that ties the steps together, and a setting has
 * to be written before the refresh that reads it.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/setup/GalaxySetupWindow.h"
#include "tests/game/screens/setup/LobbyWindowsTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The window over the screen, on the game's data, with its options dialog above it.
class GalaxySetupWindowTest : public LobbyWindowsTest
{
protected:
    GalaxySetupWindowTest()
    {
        GetRoot().AddChildren(window, window.GetGameOptionsDialog());
        window.SetPlaceFromDefinition(false);
        window.SetArea({0, 0, 700, 560});
    }

    // The window is a member, so it is destroyed before the base class and its root. The root has
    // to let go of it and its dialog first.
    ~GalaxySetupWindowTest() override { GetRoot().RemoveAllChildren(); }

    // Keeps the order of the rows, so the front is row 0 and index 1 is the row that a click on
    // row 1 hits.
    std::vector<std::string> GetNames()
    {
        std::vector<std::string> names;
        for (const TextListItem& item : window.GetScenarioList().GetItems())
            names.push_back(ToUtf8(item.text));
        return names;
    }

    // Gives an empty string when nothing is selected, so a comparison with a name fails without
    // touching a null item.
    std::string GetSelected()
    {
        const TextListItem* item = window.GetScenarioList().GetFirstSelectedItem();
        return item ? ToUtf8(item->text) : std::string();
    }

    static std::string LastPicked() { return ToUtf8(Settings::Get().GetString(SettingKey::LastSelectedScenarioName)); }

    GalaxySetupWindow window;
};

TEST_F(GalaxySetupWindowTest, SelectsTheScenarioLastPickedByHandAndElseTheFirst)
{
    Settings::Get().SetString(SettingKey::LastSelectedScenarioName, u"Crucible");
    window.RefreshScenarioList();
    ASSERT_THAT(GetNames(), testing::Contains("Crucible"));
    EXPECT_EQ(GetSelected(), "Crucible");
    EXPECT_EQ(window.GetInfoWindow().GetContent(), GalaxyInfoWindow::Content::Scenario);

    // A name of no map here selects the first, and the window's own choice is remembered by nobody.
    Settings::Get().SetString(SettingKey::LastSelectedScenarioName, u"Nowhere");
    window.RefreshScenarioList();
    EXPECT_EQ(GetSelected(), GetNames().front());
    // The refresh selected the first row, yet the setting still holds the unknown name: only a
    // pick by hand writes it.
    EXPECT_EQ(LastPicked(), "Nowhere");

    RunFrame();
    // Row 1 differs from the row 0 that the refresh chose, so the new setting can only come from
    // the click.
    ClickRow(window.GetScenarioList(), 1);
    EXPECT_EQ(LastPicked(), GetNames()[1]);
}

TEST_F(GalaxySetupWindowTest, ABuiltInScenarioIsNamedAndAUserOneIsCarriedWhole)
{
    Settings::Get().SetString(SettingKey::LastSelectedScenarioName, u"Crucible");
    window.RefreshScenarioList();
    GalaxySetup setup = window.GetGalaxySetup();
    EXPECT_FALSE(setup.useRandomScenario);
    EXPECT_EQ(setup.scenarioFileName, u"Crucible");
    // A built-in scenario travels as a name and a location, without its content.
    EXPECT_EQ(setup.scenarioFileLocation, GalaxyScenarioFileLocation::BuiltInSmall);
    EXPECT_EQ(setup.gameOptions, window.GetGameOptionsDialog().GetOptions());

    // Back from the first location is the user's own, which has no file yet.
    RunFrame();
    Click(window.GetLocationButton(), MouseButton::Right);
    EXPECT_EQ(window.GetLocation(), GalaxyScenarioFileLocation::UserGenerated);
    EXPECT_TRUE(GetNames().empty());
    EXPECT_FALSE(window.HasSelectedScenario());
    EXPECT_EQ(window.GetInfoWindow().GetContent(), GalaxyInfoWindow::Content::None);

    GalaxyScenario mine;
    mine.isBrowsable = true;
    mine.useRandomGenerator = true;
    // An unusual value that marks this scenario, so the last check can tell that its content was
    // carried over.
    mine.metersPerGalaxyUnit = 1234.0f;
    // The file has to exist before the refresh that lists it. The setting still says Crucible,
    // which is not in this location, so the first and only entry gets selected.
    ASSERT_TRUE(mine.Save(u"Mine"));
    window.RefreshScenarioList();
    ASSERT_TRUE(window.HasSelectedScenario());
    setup = window.GetGalaxySetup();
    EXPECT_TRUE(setup.useRandomScenario);
    // The scenario itself is in the setup, so there is no file name to look up.
    EXPECT_TRUE(setup.scenarioFileName.IsEmpty());
    EXPECT_EQ(setup.randomScenario.metersPerGalaxyUnit, 1234.0f);
}

TEST_F(GalaxySetupWindowTest, PlaysTheOptionsLastAcceptedAndNeverCancelledOnes)
{
    window.RefreshScenarioList();
    RunFrame();
    GameOptionsDialogWindow& dialog = window.GetGameOptionsDialog();
    Click(window.GetOptionsButton());
    ASSERT_TRUE(dialog.IsVisible());
    const GameOptions accepted = dialog.GetOptions();
    Click(dialog.GetBuildSpeedButton());
    // Without a real change here, the check after the cancel would pass for nothing.
    ASSERT_NE(dialog.GetOptions(), accepted);
    Click(dialog.GetCancelButton());
    EXPECT_EQ(window.GetGalaxySetup().gameOptions, accepted);

    Click(window.GetOptionsButton());
    Click(dialog.GetBuildSpeedButton());
    // Taken before the accept, so the setup is compared with what the buttons showed and not with
    // what the accept left behind.
    const GameOptions changed = dialog.GetOptions();
    Click(dialog.GetAcceptButton());
    EXPECT_EQ(window.GetGalaxySetup().gameOptions, changed);
}

} // namespace
} // namespace Velk

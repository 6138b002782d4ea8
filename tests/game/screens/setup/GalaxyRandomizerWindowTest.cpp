/*
 * Drives the window that edits random galaxy scenarios through its whole cycle of creating,
 * loading, editing, saving, previewing, renaming and deleting files. Most tests write a scenario
 * into the user's folder and call RefreshFileList, which selects and loads a file. Edits then go
 * to the copy the window holds, and saving or previewing writes that copy back, so the tests
 * compare the copy with the file read from disk. Setups sent out for preview are caught in a
 * vector of the fixture.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerWindow.h"
#include "tests/game/screens/setup/PanelScreen.h"
#include "tests/support/InterfaceTest.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using Randomizer = GalaxyScenarioRandomizer;
using testing::ElementsAre;

/// The game's own data, there before the window and its dialogs read their definitions.
class GameDataTest : public InterfaceTest
{
protected:
    // As a base class this is constructed before the members of the fixture derived from it, among
    // them the window. The data must be copied first, because the strings and brushes are loaded
    // from it.
    GameDataTest()
    {
        CopyData("data");
        StringSystem::Get().Reload();
        BrushSystem::Get().LoadBrushSets();
    }
};

/// The window over the whole screen, on the game's own data, with the user's galaxies in a folder of their own.
class GalaxyRandomizerWindowTest : public GameDataTest
{
protected:
    GalaxyRandomizerWindowTest()
    {
        // The type dialog lists the types in the order they are added here, so Terran is row 0,
        // Desert row 1 and Ice row 2. The window is already constructed at this point, so it has
        // to read the types from the definition later.
        AddType(GalaxyScenarioDef::Get().starTypes, u"YellowStar", u"IDS_STARTYPE_YELLOW");
        AddType(GalaxyScenarioDef::Get().starTypes, u"BlueStar", u"IDS_STARTYPE_BLUE");
        AddType(GalaxyScenarioDef::Get().planetTypes, u"Terran", u"IDS_PLANETTYPE_TERRAN");
        AddType(GalaxyScenarioDef::Get().planetTypes, u"Desert", u"IDS_PLANETTYPE_DESERT");
        AddType(GalaxyScenarioDef::Get().planetTypes, u"Ice", u"IDS_PLANETTYPE_ICE");
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(window);
        // Placement from the definition is switched off so that the window takes the area given
        // next.
        window.SetPlaceFromDefinition(false);
        window.SetArea(screen.GetArea());
    }

    // The design name is what a scenario stores and the string identifier leads to what the user
    // sees: BlueStar in the file is Blue Star in the list.
    static void AddType(DynamicVector<GalaxyScenarioDef::MultipleOrbitBodyTypeInfo>& types, StringView designName,
                        StringView designStringId)
    {
        GalaxyScenarioDef::MultipleOrbitBodyTypeInfo& type = types.EmplaceBack();
        type.designName = designName;
        type.designStringId = designStringId;
    }

    /// A random scenario of one star whose one ring holds one group of `minCount` to `maxCount` terran planets.
    static GalaxyScenario OneStar(int maxPlayerCount, int minCount, int maxCount)
    {
        GalaxyScenario scenario;
        scenario.isBrowsable = true;
        scenario.useRandomGenerator = true;
        scenario.metersPerGalaxyUnit = 5000.0f;
        Randomizer::StarParams& star = scenario.randomizerParams.stars.EmplaceBack();
        star.type = u"YellowStar";
        star.radius = 200.0f;
        // The test that shows and reselects a scenario compares these fractions exactly, so a
        // change here needs the same change there.
        star.connectionStarRadiusRange = 0.9f;
        star.connectionChance = 0.7f;
        star.maxPlayerCount = maxPlayerCount;
        Randomizer::StarRingParams& ring = star.rings.EmplaceBack();
        ring.starRadiusRange.minPercentage = 0.3f;
        ring.starRadiusRange.maxPercentage = 0.45f;
        ring.militiaColonizationPerc = 0.3f;
        Randomizer::PlanetGroup& group = ring.planetGroups.EmplaceBack();
        group.minCount = minCount;
        group.maxCount = maxCount;
        group.planetTypes.PushBack(u"Terran");
        return scenario;
    }

    // A failed ASSERT leaves only the function it stands in, so the calling test goes on after it.
    static void WriteScenario(StringView name, const GalaxyScenario& scenario) { ASSERT_TRUE(scenario.Save(name)); }

    static GalaxyScenario ReadScenario(StringView name)
    {
        GalaxyScenario scenario;
        // ASSERT cannot be used in a function that returns a value. A failed load is therefore
        // only recorded, and the caller gets the scenario as it stands.
        EXPECT_TRUE(scenario.Load(name, GalaxyScenarioFileLocation::UserGenerated));
        return scenario;
    }

    // Asks the disk and not the window's list, so a test can tell a deleted file from one that is
    // merely no longer listed.
    static bool Exists(StringView name)
    {
        return GalaxyScenarioFileExists(name, GalaxyScenarioFileLocation::UserGenerated);
    }

    std::vector<std::string> GetFileNames()
    {
        std::vector<std::string> names;
        for (const TextListItem& item : window.GetFileList().GetItems())
            names.push_back(ToUtf8(item.text));
        return names;
    }

    std::string GetSelectedFile() const { return ToUtf8(window.GetSelectedFileName()); }

    FocusWindow screen{u"Screen"};
    // Declared before the window, whose callback appends to it, so that it exists for as long as
    // the window does.
    std::vector<GalaxySetup> previews;
    GalaxyRandomizerWindow window{[this](const GalaxySetup& setup) { previews.push_back(setup); }};
};

TEST_F(GalaxyRandomizerWindowTest, ItsButtonsStandOnGlass)
{
    RunFrame();
    const std::vector<std::string> drawn = GetDrawnBrushes();
    // Each brush is reported with its state in brackets, so the counts show that exactly one small
    // button can be pressed and exactly one cannot.
    EXPECT_EQ(std::ranges::count(drawn, "FrontEndSmallButton(Normal)"), 1) << "create";
    EXPECT_EQ(std::ranges::count(drawn, "FrontEndSmallButton(Disabled)"), 1) << "delete, with no file selected";
}

TEST_F(GalaxyRandomizerWindowTest, CreatesNewFilesBesideTheSelectedOneAndCopiesUnderAFreeName)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    ASSERT_EQ(GetSelectedFile(), "Alpha");

    // Each new file takes the first free number counting from 0. Creating leaves the selection
    // alone, so Alpha stays selected after both calls.
    window.CreateScenario();
    window.CreateScenario();
    EXPECT_THAT(GetFileNames(), testing::UnorderedElementsAre("Alpha", "New-0", "New-1"));
    EXPECT_EQ(GetSelectedFile(), "Alpha");
    EXPECT_TRUE(ReadScenario(u"New-0").isBrowsable);
    EXPECT_TRUE(ReadScenario(u"New-0").useRandomGenerator);

    window.GetFileList().SelectItemByText(u"New-0");
    // Unlike creating, copying selects and loads the new file.
    window.CopyScenario();
    EXPECT_EQ(GetSelectedFile(), "New-0-Copy-0");
    EXPECT_EQ(window.GetLoadedFileName(), u"New-0-Copy-0");

    // The selection has moved to the copy, so New-0 must be selected again or the copy itself
    // would be copied. With Copy-0 taken, the next free number is 1.
    window.GetFileList().SelectItemByText(u"New-0");
    window.CopyScenario();
    EXPECT_EQ(GetSelectedFile(), "New-0-Copy-1");
}

TEST_F(GalaxyRandomizerWindowTest, ANewFileThatCannotBeWrittenLeavesNoOtherFileBehind)
{
    // A folder stands where the first new name's file would: the name is free, yet no file can take it.
    const std::optional<DynamicString> blocked =
        MakeGalaxyScenarioFilePath(u"New-0", GalaxyScenarioFileLocation::UserGenerated);
    ASSERT_TRUE(blocked);
    std::filesystem::create_directories(ToUtf8(*blocked));
    window.CreateScenario();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("New-0.galaxy")));
    // A failed creation must not fall back to a file with an empty name, and the folder in the way
    // must not be listed as a scenario.
    EXPECT_FALSE(Exists(u""));
    EXPECT_THAT(GetFileNames(), testing::IsEmpty());
}

TEST_F(GalaxyRandomizerWindowTest, ACreatedFileIsAUserScenarioThatMakesAGalaxy)
{
    window.CreateScenario();
    // A list of its own scans the folder, so the file is found by what is on disk and not by what
    // the window remembers.
    GalaxyScenarioList listed;
    listed.Scan(GalaxyScenarioFileLocation::UserGenerated);
    ASSERT_EQ(listed.GetCount(), 1);
    EXPECT_EQ(listed[0].View(), u"New-0");

    GalaxyScenario scenario;
    ASSERT_TRUE(scenario.Load(u"New-0", GalaxyScenarioFileLocation::UserGenerated));
    // A fixed seed gives the same galaxy on every run.
    RandomStream stream(1);
    // The scenario provides the parameters and also receives the result: its own star list is
    // empty until Generate fills it with one star for each star of the parameters.
    ASSERT_TRUE(GalaxyScenarioRandomizer(stream, scenario.randomizerParams).Generate(scenario, 2));
    EXPECT_EQ(scenario.stars.GetCount(), scenario.randomizerParams.stars.GetCount());
    EXPECT_GT(scenario.GetPlayerCount(), 0);
}

TEST_F(GalaxyRandomizerWindowTest, CountsThePlayersAndTheirPlanetsOfTheStars)
{
    GalaxyScenario scenario = OneStar(2, 1, 3);
    // Extra groups given to each player would add to the planet counts, so they are removed to
    // keep the sum below simple.
    scenario.randomizerParams.playerParams.extraPlanetGroups.Clear();
    WriteScenario(u"Alpha", scenario);
    window.RefreshFileList();
    RunFrame();

    EXPECT_EQ(window.GetPlayerCount(), 2);
    // Each of the two players adds one planet to the ring's group of 1 to 3, which gives 1 + 2 = 3
    // at least and 3 + 2 = 5 at most.
    EXPECT_EQ(window.GetMinPlanetCount(), 3);
    EXPECT_EQ(window.GetMaxPlanetCount(), 5);
    const std::vector<std::string> texts = GetDrawnTexts();
    EXPECT_THAT(texts, testing::Contains("3 - 5"));
    EXPECT_THAT(texts, testing::Contains("2"));
}

TEST_F(GalaxyRandomizerWindowTest, ShowingAndReselectingChangesNoValue)
{
    const GalaxyScenario written = OneStar(2, 1, 3);
    WriteScenario(u"Alpha", written);
    window.RefreshFileList();
    // Selecting fills the entries and bars from the scenario, and a control that is filled may
    // report a change and write its value back. Each kind of selection is repeated here to show
    // that such a round trip leaves the scenario as it was.
    window.GetStarList().SelectOnly(0);
    window.GetRingList().SelectOnly(0);
    window.GetPlanetList().SelectOnly(0);
    window.GetFileList().SelectItemByText(u"Alpha");
    window.RefreshFileList();

    // 0.7 and 0.3 are a hair below their hundredths in binary, and must not show, and so store, one less.
    const Randomizer::StarParams& star = window.GetEditedScenario().randomizerParams.stars[0];
    // These comparisons allow no tolerance, so a value that comes back from a control off by its
    // last bit fails.
    EXPECT_EQ(star.connectionChance, 0.7f);
    EXPECT_EQ(star.connectionStarRadiusRange, 0.9f);
    EXPECT_EQ(star.radius, 200.0f);
    EXPECT_EQ(star.rings[0].starRadiusRange.minPercentage, 0.3f);
    EXPECT_EQ(star.rings[0].starRadiusRange.maxPercentage, 0.45f);
    EXPECT_EQ(star.rings[0].militiaColonizationPerc, 0.3f);
    EXPECT_EQ(window.GetEditedScenario().metersPerGalaxyUnit, 5000.0f);
}

TEST_F(GalaxyRandomizerWindowTest, SavingOrdersEachGroupsCountsAndAStarTakesAtMostTenPlayers)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    // The refresh has already selected the first star, ring and group, so the entries edit them
    // without another selection. The entry holds a single digit, which one Backspace removes.
    Click(window.GetPlanetMinCountEntry().GetTextEntry());
    TypeKey(Key::Backspace);
    TypeText(u"7");
    Click(window.GetStarPlayerCountEntry().GetTextEntry());
    TypeKey(Key::Backspace);
    TypeText(u"25");
    // The limit applies while typing, before anything is saved: 25 becomes 10 in the entry itself.
    EXPECT_EQ(window.GetStarPlayerCountEntry().GetText(), u"10");

    // The group now has a minimum of 7 and a maximum of 3. Saving puts the two in order, so the
    // file holds 3 and 7.
    window.SaveScenario();
    const Randomizer::StarParams saved = ReadScenario(u"Alpha").randomizerParams.stars[0];
    EXPECT_EQ(saved.maxPlayerCount, 10);
    EXPECT_EQ(saved.rings[0].planetGroups[0].minCount, 3);
    EXPECT_EQ(saved.rings[0].planetGroups[0].maxCount, 7);
}

TEST_F(GalaxyRandomizerWindowTest, TheRingsRangeBarsPullEachOtherAlong)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    // The reference points into the window's own copy, so it follows each move of the bars without
    // being fetched again.
    const Randomizer::RadiusRange& range =
        window.GetEditedScenario().randomizerParams.stars[0].rings[0].starRadiusRange;

    // Position 60 stands for 0.6, which is above the maximum of 0.45, so the maximum and its bar
    // are raised to match.
    window.GetRingMinRangeBar().GetScrollBar().SetPosition(60);
    EXPECT_EQ(range.minPercentage, 0.6f);
    EXPECT_EQ(range.maxPercentage, 0.6f);
    EXPECT_EQ(window.GetRingMaxRangeBar().GetPosition(), 60);

    // The maximum cannot go below 0.1, so position 0 ends there and pulls the minimum down from
    // 0.6 with it.
    window.GetRingMaxRangeBar().GetScrollBar().SetPosition(0);
    EXPECT_EQ(range.maxPercentage, 0.1f);
    EXPECT_EQ(range.minPercentage, 0.1f);
}

TEST_F(GalaxyRandomizerWindowTest, RenamesOnlyToAFreeNameInTheFolder)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    WriteScenario(u"Beta", OneStar(1, 1, 1));
    window.RefreshFileList();
    window.GetFileList().SelectItemByText(u"Alpha");
    window.OpenRenameDialog();
    GalaxyRandomizerWindow::RenameFileDialogWindow& dialog = window.GetRenameDialog();
    EXPECT_EQ(dialog.GetTextEntry().GetText(), u"Alpha");

    // An empty name, the file's own name, a name already taken and names that lead out of the
    // folder are all refused before anything is touched on disk.
    for (StringView refused : {u"", u"Alpha", u"Beta", u"../x", u"..\\x", u"C:x"})
    {
        dialog.GetTextEntry().SetText(refused);
        EXPECT_FALSE(dialog.CanAccept()) << ToUtf8(refused);
    }
    dialog.GetTextEntry().SetText(u"Gamma");
    ASSERT_TRUE(dialog.CanAccept());
    dialog.Accept();

    EXPECT_FALSE(Exists(u"Alpha"));
    // Alpha was written with 2 players and Beta with 1, so the count shows that Gamma holds
    // Alpha's content.
    EXPECT_EQ(ReadScenario(u"Gamma").randomizerParams.stars[0].maxPlayerCount, 2);
    EXPECT_EQ(GetSelectedFile(), "Gamma");

    // A new name whose file cannot be written keeps the old file.
    const std::optional<DynamicString> blocked =
        MakeGalaxyScenarioFilePath(u"Delta", GalaxyScenarioFileLocation::UserGenerated);
    ASSERT_TRUE(blocked);
    // A folder in the file's place blocks the writing, while the dialog still takes the name as
    // free.
    std::filesystem::create_directories(ToUtf8(*blocked));
    window.OpenRenameDialog();
    dialog.GetTextEntry().SetText(u"Delta");
    ASSERT_TRUE(dialog.CanAccept());
    dialog.Accept();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Delta.galaxy")));
    EXPECT_TRUE(Exists(u"Gamma"));
}

TEST_F(GalaxyRandomizerWindowTest, APlanetRowEditsItsOwnGroupPastAGroupWithoutAType)
{
    GalaxyScenario scenario = OneStar(2, 1, 3);
    DynamicVector<Randomizer::PlanetGroup>& groups = scenario.randomizerParams.stars[0].rings[0].planetGroups;
    // A group without a type gets no row, so the list has one row for two groups and row 0 belongs
    // to group 1.
    groups[0].planetTypes.Clear();
    Randomizer::PlanetGroup& desert = groups.EmplaceBack();
    desert.minCount = 2;
    desert.maxCount = 4;
    desert.planetTypes.PushBack(u"Desert");
    WriteScenario(u"Alpha", scenario);
    window.RefreshFileList();
    ASSERT_EQ(window.GetPlanetList().GetItemCount(), 1);
    EXPECT_EQ(window.GetPlanetMinCountEntry().GetText(), u"2");

    Click(window.GetPlanetMaxCountEntry().GetTextEntry());
    TypeKey(Key::Backspace);
    TypeText(u"6");
    const DynamicVector<Randomizer::PlanetGroup>& edited =
        window.GetEditedScenario().randomizerParams.stars[0].rings[0].planetGroups;
    // Using the row's number as the group's index would have changed group 0, which must keep its
    // maximum of 3.
    EXPECT_EQ(edited[1].maxCount, 6);
    EXPECT_EQ(edited[0].maxCount, 3);
}

TEST_F(GalaxyRandomizerWindowTest, DeletingTheLastFileLeavesNothingToSaveOrPreview)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    window.DeleteScenario();

    EXPECT_FALSE(Exists(u"Alpha"));
    EXPECT_THAT(GetFileNames(), testing::IsEmpty());
    EXPECT_EQ(window.GetLoadedFileName(), u"");
    // Alpha was written with this flag set, so false shows that its scenario is gone from the
    // window and not merely its name.
    EXPECT_FALSE(window.GetEditedScenario().useRandomGenerator);
    // The window must also get through a frame with no file loaded.
    RunFrame();

    // A file made again under the old name is loaded anew when it is selected.
    WriteScenario(u"Alpha", OneStar(3, 1, 3));
    window.RefreshFileList();
    // The new file has 3 players where the old one had 2, so a copy kept from before the deletion
    // would be noticed.
    EXPECT_EQ(window.GetEditedScenario().randomizerParams.stars[0].maxPlayerCount, 3);
}

TEST_F(GalaxyRandomizerWindowTest, PreviewsTheEditedScenarioAfterSavingIt)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    // The change is made only in the window's copy, so finding BlueStar in the file below proves
    // that previewing saved it.
    window.SetEntityType(RandomizerEntityKind::Star, u"BlueStar");
    window.PreviewScenario();

    ASSERT_EQ(previews.size(), 1u);
    // The setup carries the edited scenario itself, so whoever receives the preview does not have
    // to load the file.
    EXPECT_TRUE(previews[0].isPreview);
    EXPECT_TRUE(previews[0].useRandomScenario);
    EXPECT_EQ(previews[0].randomScenario.randomizerParams.stars[0].type, u"BlueStar");
    EXPECT_EQ(ReadScenario(u"Alpha").randomizerParams.stars[0].type, u"BlueStar");
    EXPECT_THAT(ToUtf8(window.GetStarList().GetItem(0).text), "Blue Star");
}

TEST_F(GalaxyRandomizerWindowTest, TheTypeDialogOffersTheDefinitionsTypesAndSetsTheChosenOne)
{
    WriteScenario(u"Alpha", OneStar(2, 1, 3));
    window.RefreshFileList();
    // The button decides which kind the dialog offers: three planet types here, where the stars
    // have only two. The group's present type, Terran, is already selected when it opens.
    Click(window.GetPlanetTypeButton());
    GalaxyRandomizerWindow::SelectEntityTypeDialogWindow& dialog = window.GetTypeDialog();
    ScreenTextList& types = dialog.GetTypeList();
    ASSERT_EQ(types.GetItemCount(), 3);
    EXPECT_EQ(types.GetFirstSelected(), 0);
    EXPECT_EQ(types.GetItem(1).text, u"Desert");

    // Selecting a row only marks the type. Accept writes it into the group and renews the text of
    // the planet's row.
    types.SelectOnly(1);
    dialog.Accept();
    EXPECT_EQ(window.GetEditedScenario().randomizerParams.stars[0].rings[0].planetGroups[0].planetTypes[0].View(),
              u"Desert");
    EXPECT_EQ(window.GetPlanetList().GetItem(0).text, u"Desert");
}

TEST_F(GalaxyRandomizerWindowTest, DrawsItsFilesAndTheSelectedFilesStarsRingsAndPlanets)
{
    devices.StartGraphics({1280, 720});
    PanelScreen panel{GetRoot()};
    panel.Hold(window, 16);
    WriteScenario(u"Twin Suns", OneStar(2, 1, 3));
    WriteScenario(u"Long Night", OneStar(4, 2, 6));
    window.RefreshFileList();
    // The selection is made by name, so the test does not depend on which of the two files the
    // refresh picks first.
    window.GetFileList().SelectItemByText(u"Twin Suns");
    RunFrame();

    // Stars and planets are listed by the shown names of their types and the ring by a number
    // counted from 0. Other texts of the window may be drawn as well, so only these are required.
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Twin Suns", "Long Night", "Yellow Star", "Ring 0", "Terran"}));
}

} // namespace
} // namespace Velk

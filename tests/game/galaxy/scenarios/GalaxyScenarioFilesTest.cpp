/*
 * Checks how scenario files are saved, loaded, listed and deleted in the game's own Galaxy folder
 * and in the one under the user's folder. Built-in maps are written straight to disk by a helper,
 * while user maps go through GalaxyScenario::Save. The list is then scanned by location, where the
 * three built-in locations share one folder and differ in the player counts they list. The
 * remaining tests cover names and locations that must not lead to a file.
 */
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScenarios.h"

#include <filesystem>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using enum GalaxyScenarioFileLocation;

/// The scale of the data's maps.
constexpr float metersPerGalaxyUnit = 5000.0f;

class GalaxyScenarioFilesTest : public EngineTest
{
protected:
    GalaxyScenarioFilesTest() { std::filesystem::create_directories("Galaxy/Old"); }

    static GalaxyScenario MakeMap(int playerCount, int planetCount)
    {
        GalaxyScenarioPlayer player;
        player.isNormalPlayer = true;

        GalaxyScenario scenario;
        scenario.isBrowsable = true;
        scenario.metersPerGalaxyUnit = metersPerGalaxyUnit;
        scenario.players.Resize(playerCount, player);
        scenario.stars.EmplaceBack().planets.Resize(planetCount);
        return scenario;
    }

    // A failed ASSERT_TRUE ends only this helper, not the test that called it.
    static void AddBuiltIn(StringView name, const GalaxyScenario& scenario)
    {
        ASSERT_TRUE(SaveRecord(Format("Galaxy/%s.galaxy", name), ArchiveType::Binary, scenario));
    }

    static std::vector<std::string> List(GalaxyScenarioFileLocation location)
    {
        GalaxyScenarioList list;
        // An entry from before the scan must be gone afterwards, so each expected list also shows
        // that Scan replaces what the list held.
        list.PushBack(u"Stale");
        list.Scan(location);

        std::vector<std::string> names;
        for (const StringView name : list)
            names.push_back(ToUtf8(name));
        return names;
    }
};

TEST_F(GalaxyScenarioFilesTest, AScenarioIsSavedListedLoadedAndDeleted)
{
    GalaxyScenario saved = MakeMap(2, 3);
    saved.browseName = u"My Map";
    // The dot is part of the name: the extension has to be added after ".v2" and must not replace
    // it.
    ASSERT_TRUE(saved.Save(u"Mine.v2"));
    EXPECT_THAT(ReadWholeFile(GetUserFolder() / "Galaxy/Mine.v2.galaxy"), StartsWith("\uFEFFTXT\nversionNumber 2\n"));
    EXPECT_THAT(List(UserGenerated), ElementsAre("Mine.v2"));
    EXPECT_THAT(List(BuiltInSmall), IsEmpty());
    EXPECT_EQ(GetGalaxyScenarioDisplayName(u"Mine.v2", UserGenerated), u"My Map");

    GalaxyScenario loaded;
    ASSERT_TRUE(loaded.Load(u"Mine.v2", UserGenerated));
    EXPECT_EQ(loaded.name, u"Mine.v2");
    EXPECT_EQ(WriteToText(loaded), WriteToText(saved));

    DeleteGalaxyScenarioFile(u"Mine.v2");
    // Deleting a file that is already gone does nothing.
    DeleteGalaxyScenarioFile(u"Mine.v2");
    EXPECT_THAT(List(UserGenerated), IsEmpty());
    EXPECT_FALSE(GetGalaxyScenarioDisplayName(u"Mine.v2", UserGenerated));
    // A load that finds no file leaves the scenario's name as it was.
    EXPECT_FALSE(loaded.Load(u"Other", UserGenerated));
    EXPECT_EQ(loaded.name, u"Mine.v2");
}

TEST_F(GalaxyScenarioFilesTest, TheCheckSumIsOfTheValuesRead)
{
    AddBuiltIn(u"Empty", GalaxyScenario());
    GalaxyScenario scenario;
    // A map without players is in none of the size lists, but Load still finds it under a built-in
    // location. The missing scale is reported without making the load fail.
    ASSERT_TRUE(scenario.Load(u"Empty", BuiltInLarge));
    EXPECT_EQ(scenario.fileCheckSum, 4u); // The version, and two flags that are set.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("metersPerGalaxyUnit is 0, which the game cannot take")));
}

TEST_F(GalaxyScenarioFilesTest, BuiltInMapsAreListedBySize)
{
    // The counts sit on the edges of the sizes: 1 to 3 is small, 4 to 7 medium, 8 and up large,
    // and a map for nobody is not listed. For8 comes before For11 because the number of players
    // decides, not the text.
    for (const int playerCount : {0, 1, 3, 4, 7, 8, 11})
        AddBuiltIn(Format("For%d", playerCount), MakeMap(playerCount, 1));
    AddBuiltIn(u"Old/For1", MakeMap(1, 1));

    // Two players would make this a small map, so only the flag keeps it out of the list.
    GalaxyScenario hidden = MakeMap(2, 1);
    hidden.isBrowsable = false;
    AddBuiltIn(u"Hidden", hidden);
    WriteWholeFile("Galaxy/Outdated.galaxy", "TXT\nversionNumber 1\nisBrowsable TRUE\n");

    EXPECT_THAT(List(BuiltInSmall), ElementsAre("For1", "For3"));
    EXPECT_THAT(List(BuiltInMedium), ElementsAre("For4", "For7"));
    EXPECT_THAT(List(BuiltInLarge), ElementsAre("For8", "For11"));
}

TEST_F(GalaxyScenarioFilesTest, MapsAreSortedByPlayersThenStoredPlanetsThenName)
{
    // Its 50 planets are still to be generated and none is stored, so it comes before the other
    // maps for four players.
    GalaxyScenario random = MakeRandomScenario(2, 50);
    random.isBrowsable = true;
    random.metersPerGalaxyUnit = metersPerGalaxyUnit;
    AddBuiltIn(u"Random", random);
    AddBuiltIn(u"Busy", MakeMap(5, 1));
    AddBuiltIn(u"Crowded", MakeMap(4, 30));
    AddBuiltIn(u"alpha", MakeMap(4, 20));
    // Capitals sort before small letters, which puts Zeta ahead of alpha when players and planets
    // are equal.
    AddBuiltIn(u"Zeta", MakeMap(4, 20));

    EXPECT_THAT(List(BuiltInMedium), ElementsAre("Random", "Zeta", "alpha", "Crowded", "Busy"));
}

TEST_F(GalaxyScenarioFilesTest, ANameThatLeavesItsFolderIsAMissingFile)
{
    const std::filesystem::path outside = GetUserFolder() / "Outside.galaxy";
    const std::string contents = "TXT\nversionNumber 1\n";
    WriteWholeFile(outside, contents);

    const std::u16string absolute = (GetUserFolder() / "Outside").u16string();
    // The extension is added to the name, so each of these would reach Outside.galaxy if it were
    // simply joined to the folder. The contents are compared after every round, as neither the
    // save nor the deletion may touch that file.
    for (const StringView name : std::array<StringView, 3>{u"../Outside", u"..\\Outside", absolute})
    {
        GalaxyScenario scenario;
        EXPECT_FALSE(GalaxyScenarioFileExists(name, UserGenerated));
        EXPECT_FALSE(scenario.Load(name, UserGenerated).wasOpened);
        EXPECT_FALSE(scenario.Save(name));
        DeleteGalaxyScenarioFile(name);
        EXPECT_EQ(ReadWholeFile(outside), contents);
    }
}

TEST_F(GalaxyScenarioFilesTest, AnUnknownLocationHasNoFiles)
{
    // The same name exists in both folders, so falling back to either one would be noticed.
    AddBuiltIn(u"Map", MakeMap(2, 1));
    ASSERT_TRUE(MakeMap(2, 1).Save(u"Map"));
    EXPECT_TRUE(GalaxyScenarioFileExists(u"Map", BuiltInSmall));

    for (const GalaxyScenarioFileLocation location : {Invalid, Count, GalaxyScenarioFileLocation(maxInt)})
    {
        EXPECT_FALSE(GalaxyScenario().Load(u"Map", location));
        EXPECT_THAT(List(location), IsEmpty());
    }
}

TEST_F(GalaxyScenarioFilesTest, ASaveThatCannotCreateItsFileFails)
{
    // A folder already has the file's name, so the file cannot be created; it does not count as an
    // existing scenario either.
    std::filesystem::create_directories(GetUserFolder() / "Galaxy/Taken.galaxy");
    EXPECT_FALSE(GalaxyScenarioFileExists(u"Taken", UserGenerated));
    EXPECT_FALSE(GalaxyScenario().Save(u"Taken"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Taken.galaxy")));
}

} // namespace
} // namespace Velk

/*
 * Checks how a galaxy scenario is read, written, counted and copied, and how its names and
 * positions are worked out. The reading tests edit the text of a default scenario or load files
 * from the source tree, then inspect the fields that result. Other tests set fields directly and
 * check what the getters derive from them. Where errors are expected, they are taken after the
 * call that raises them and matched in order, so a change in reading order can fail a test even
 * when the fields come out right.
 */
#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/math/RandomStream.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioNamePicker.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScenarios.h"
#include "tests/support/StringTables.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class GalaxyScenarioTest : public EngineTest
{
protected:
    static GalaxyScenarioPlayer MakePlayer(StringView designName, bool isNormal)
    {
        GalaxyScenarioPlayer player;
        player.nameInfo.designName = designName;
        player.isNormalPlayer = isNormal;
        return player;
    }

    /// The text of a scenario that has nothing, with one line replaced.
    static std::string MakeTextWith(const std::string& oldLine, const std::string& newLines)
    {
        // The text comes from a default scenario, so oldLine has to be a line that such a scenario
        // writes, with its line break. newLines may hold several lines, as when a count is
        // followed by its elements.
        GalaxyScenario base;
        base.metersPerGalaxyUnit = 5000.0f;
        return Replace(WriteToText(base), oldLine, newLines);
    }

    // The framework builds a new fixture for each test, so this starts from its defaults every
    // time.
    GalaxyScenario scenario;
};

TEST_F(GalaxyScenarioTest, FixedAndRandomFilesSurviveEveryEncoding)
{
    for (const char* file :
         {"data/Galaxy/Crossing", "tests/data/scenarios/ThreeStars", "tests/data/scenarios/ThreeStarsSeed42"})
    {
        SCOPED_TRACE(file);
        const std::filesystem::path path = GetSourcePath(std::string(file) + ".galaxy");
        GalaxyScenario loaded;
        ASSERT_TRUE(LoadRecord(ToFilePath(path), loaded));

        // The data goes through three forms in turn: a binary archive, a bit stream, and text
        // again. Comparing the last text with the source file shows a loss in any of them, without
        // a list of fields to keep up to date.
        BitStreamArchive message;
        CopyThrough(ArchiveType::Binary, loaded).Write(message);
        // The stream was just written to, so reading has to go back to its start.
        message.Rewind();
        GalaxyScenario received;
        received.Read(message);

        EXPECT_TRUE(received.isValid);
        ASSERT_TRUE(SaveRecord(u"Copy", ArchiveType::Text, received));
        EXPECT_EQ(ReadWholeFile("Copy"), ReadWholeFile(path));
    }
}

TEST_F(GalaxyScenarioTest, EveryShippedMapRecommendsOnlyTeamsThatItsPlayersFill)
{
    // Teams times team size, for example 3 * 2 = 6 for ThreeTeamsOfTwo. A type that is not listed
    // gives 0, which the loop below takes as no demand on the player count, so a new team type
    // needs a case here to be checked.
    constexpr auto teamPlayers = [](GalaxyScenarioGameType type) {
        switch (type)
        {
        case GalaxyScenarioGameType::TwoTeamsOfTwo:
            return 4;
        case GalaxyScenarioGameType::TwoTeamsOfThree:
            return 6;
        case GalaxyScenarioGameType::TwoTeamsOfFour:
            return 8;
        case GalaxyScenarioGameType::TwoTeamsOfFive:
            return 10;
        case GalaxyScenarioGameType::ThreeTeamsOfTwo:
            return 6;
        case GalaxyScenarioGameType::ThreeTeamsOfThree:
            return 9;
        case GalaxyScenarioGameType::FourTeamsOfTwo:
            return 8;
        case GalaxyScenarioGameType::FiveTeamsOfTwo:
            return 10;
        default:
            return 0;
        }
    };

    for (const auto& entry : std::filesystem::directory_iterator(GetSourcePath("data/Galaxy")))
    {
        SCOPED_TRACE(entry.path().filename().string());
        GalaxyScenario map;
        ASSERT_TRUE(LoadRecord(ToFilePath(entry.path()), map));
        for (const GalaxyScenarioGameType type : map.recommendedGameTypes)
        {
            const int needed = teamPlayers(type);
            if (needed == 0)
                continue;
            // A random map may offer more places than the teams need, whereas a fixed map has to
            // match exactly: 8 players fit TwoTeamsOfThree only on a random map.
            if (map.useRandomGenerator)
                EXPECT_GE(map.GetPlayerCount(), needed) << EnumName(type);
            else
                EXPECT_EQ(map.GetPlayerCount(), needed) << EnumName(type);
        }
    }
}

TEST_F(GalaxyScenarioTest, NothingOfAnotherVersionIsRead)
{
    for (const char* text : {"versionNumber 1\nisBrowsable TRUE\n", "versionNumber 3\nisBrowsable TRUE\n"})
    {
        // Set to true first, so that the false expected below must come from the read itself. The
        // browsable flag in the text must not get through either.
        scenario.isValid = true;
        ReadFromText(text, scenario);
        EXPECT_FALSE(scenario.isValid);
        EXPECT_FALSE(scenario.isBrowsable);
    }
}

TEST_F(GalaxyScenarioTest, UnknownGameTypesStayAndSurplusOnesAreDropped)
{
    // The count of 12 matches the lines that follow, one unknown type and eleven known ones, so
    // the limit of 10 is the only thing wrong with it.
    std::string lines = "recommendedGameTypeCount 12\nrecommendedGameType \"ffa\"\n";
    for (int i = 0; i < 11; ++i)
        lines += "recommendedGameType \"TwoTeamsOfFive\"\n";

    // The read succeeds in spite of both errors. The unknown type keeps the first place, so nine
    // of the eleven known ones fit behind it and two are dropped.
    EXPECT_TRUE(ReadFromText(MakeTextWith("recommendedGameTypeCount 0\n", lines), scenario));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("12 requested but only 10 allowed"), HasSubstr("'ffa'")));
    ASSERT_EQ(scenario.recommendedGameTypes.GetCount(), 10);
    EXPECT_EQ(GalaxyScenarioGameTypeToStringId(scenario.recommendedGameTypes.Front()), u"");
    EXPECT_EQ(GalaxyScenarioGameTypeToStringId(scenario.recommendedGameTypes.Back()),
              u"IDS_GalaxyScenarioGameType_TwoTeamsOfFive");
}

TEST_F(GalaxyScenarioTest, AnItemGroupKeepsTheDefaultsOfTheLinesThatItLacks)
{
    GalaxyScenarioPlanetItemsGroup group;
    // The lines for type and owner are left out. Each costs one error and leaves its default, and
    // colonizeChance is still read as 0.5.
    ReadFromText("condition\n\tparam \"\"\ncolonizeChance 0.5\nitems 0\n", group);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: type\n"), HasSubstr("Label: owner\n")));
    EXPECT_EQ(group.condition.type, GalaxyScenarioItemSpawnConditionType::Always);
    EXPECT_EQ(group.owner, u"NoOwner");
    EXPECT_EQ(group.colonizeChance, 0.5f);
}

TEST_F(GalaxyScenarioTest, ACountThatTheInputCannotHoldFailsTheRead)
{
    // Unlike a surplus of game types, which is cut down to the limit, this count makes the whole
    // read fail, and no star is left in the list.
    EXPECT_FALSE(ReadFromText(MakeTextWith("starCount 0\n", "starCount 2000000000\n"), scenario));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'starCount' is 2000000000")));
    EXPECT_TRUE(scenario.stars.IsEmpty());
}

TEST_F(GalaxyScenarioTest, BrowseTextsAreLookedUpOnlyWhenTheyAreIdentifiers)
{
    LoadStringTable({{"IDS_MAP", "Crossroads"}});
    scenario.name = u"File";
    EXPECT_EQ(scenario.GetBrowseNameText(), u"File");
    EXPECT_EQ(scenario.GetBrowseDescriptionText(), u"");

    // The prefix is matched by case: IDS_MAP is looked up and gives Crossroads, while ids_MAP is
    // shown as it stands. Once browseName is set, it takes the place of the file name.
    scenario.browseName = u"IDS_MAP";
    scenario.browseDescription = u"ids_MAP";
    EXPECT_EQ(scenario.GetBrowseNameText(), u"Crossroads");
    EXPECT_EQ(scenario.GetBrowseDescriptionText(), u"ids_MAP");
}

TEST_F(GalaxyScenarioTest, OnlyTenNormalPlayersCount)
{
    // Odd numbers are normal players, which makes twelve of each kind. The tenth normal one is
    // P19, so P21 and P23 are over the limit, and they do not turn up among the others either,
    // whose last is P22.
    for (int i = 0; i < 24; ++i)
        scenario.players.PushBack(MakePlayer(Format("P%d", i), IsOdd(i)));

    EXPECT_EQ(scenario.GetPlayerCount(), 10);
    EXPECT_EQ(scenario.GetNormalPlayers().Back().nameInfo.designName, u"P19");
    EXPECT_EQ(scenario.GetOtherPlayers().GetCount(), 12);
    EXPECT_EQ(scenario.GetOtherPlayers().Back().nameInfo.designName, u"P22");
}

TEST_F(GalaxyScenarioTest, ARandomScenarioIsCountedByItsParameters)
{
    scenario = MakeRandomScenario(3, 7);
    // A reference into the scenario, so the changes below act on it directly, and the getters have
    // to count afresh at each call.
    auto& stars = scenario.randomizerParams.stars;
    stars[0].maxPlayerCount = -5;
    EXPECT_EQ(scenario.GetPlayerCount(), 4);
    EXPECT_EQ(scenario.GetPlanetCount(), 21);

    // With one entry at the largest int, adding the other stars would overflow. The totals have to
    // stop at maxInt instead of wrapping round to a negative number.
    stars[0].maxPlayerCount = maxInt;
    stars[0].rings[0].planetGroups[0].maxCount = maxInt;
    EXPECT_EQ(scenario.GetPlayerCount(), maxInt);
    EXPECT_EQ(scenario.GetPlanetCount(), maxInt);
}

TEST_F(GalaxyScenarioTest, AnAutoPlayerWhoseNameIsTakenIsLeftOut)
{
    scenario.name = u"Map";
    scenario.players = {MakePlayer(u"Pirates", true)};
    // Names are compared by case, so only the first of the two collides with the player already
    // there. It is reported with the map's name, and the other is appended at index 1.
    scenario.AddAutoPlayers(GalaxyScenarioPlayerVector{MakePlayer(u"Pirates", false), MakePlayer(u"pirates", false)});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File: Map\nPlayerName: Pirates\n")));
    ASSERT_EQ(scenario.players.GetCount(), 2);
    EXPECT_EQ(scenario.players[1].nameInfo.designName, u"pirates");
}

TEST_F(GalaxyScenarioTest, CopyingRandomSettingsLeavesBrowseDataAndStartingPositions)
{
    GalaxyScenario source;
    ASSERT_TRUE(LoadRecord(ToFilePath(GetSourcePath("tests/data/scenarios/ThreeStars.galaxy")), source));
    source.isFirstCapitalShipIsFlagship = false;
    source.randomizeStartingPositions = false;
    scenario.CopyRandomScenarioSettings(source);

    // The source now takes the two values that the copy should have left alone in the target.
    // Comparing the whole texts then proves both that these two stayed and that everything else
    // written was copied, the flagship flag included.
    source.isBrowsable = false;
    source.randomizeStartingPositions = true;
    EXPECT_EQ(WriteToText(scenario), WriteToText(source));
}

TEST_F(GalaxyScenarioTest, TheCentreOfTheMapIsTheOriginAndUpIsForward)
{
    scenario.galaxyWidth = 10.0f;
    scenario.galaxyHeight = 6.0f;
    scenario.metersPerGalaxyUnit = 100.0f;

    const GalaxyPosition corner = scenario.ToGalaxyPosition({0, 0});
    EXPECT_EQ(corner.sectorIndexX, -1);
    // The centre is at (5, 3), so the corner is 5 units left and 3 up: x = (0 - 5) * 100 = -500
    // and z = (3 - 0) * 100 = 300. Map y grows downwards, hence the change of sign.
    EXPECT_EQ(GalaxyPosition::GetVectorTo({}, corner), Vector3({-500, 0, 300}));
    EXPECT_EQ(scenario.ToGalaxyPosition({5, 3}), GalaxyPosition());
}

TEST_F(GalaxyScenarioTest, TheNamePickerGoesRoundItsPoolAndKeepsGivenNames)
{
    LoadStringTable({{"IDS_STARNAME_0", "A"}, {"IDS_STARNAME_1", "B"}, {"IDS_STARNAME_2", "C"}, {"IDS_HOME", "Home"}});
    RandomStream stream(5); // Picks 0, 2 and 2 of three, which swaps the last two names.
    GalaxyScenarioNamePicker picker(stream);
    const GalaxyScenarioNameInfo unnamed;
    GalaxyScenarioNameInfo named;
    named.inGameName = u"IDS_HOME";

    // A given name is looked up and uses nothing from the pool, as the first unnamed star below
    // still gets A. The fourth unnamed star starts the pool again.
    EXPECT_EQ(picker.PickStarName(named), u"Home");
    for (const StringView name : {u"A", u"C", u"B", u"A"})
        EXPECT_EQ(picker.PickStarName(unnamed), name);
    EXPECT_EQ(picker.PickPlanetName(unnamed), u"");
}

} // namespace
} // namespace Velk

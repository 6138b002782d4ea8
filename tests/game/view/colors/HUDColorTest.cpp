/*
 * Checks the table of HUD colours: saving and loading it as a text file, and the getters that pick
 * or blend a colour. The tests work on the shared instance and fill only the entries they need.
 * The player getters also take the player system, where slot colours and the local player are set
 * first, since both decide which entry is used.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/services/Settings.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// The alpha of 0.5, like the 0 of black, tells a getter that replaces the alpha from one that
// keeps or scales it.
constexpr Color red = {1.0f, 0.0f, 0.0f, 0.5f};
constexpr Color green = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color blue = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color black = {0.0f, 0.0f, 0.0f, 0.0f};

class HUDColorTest : public PlayersTest
{
protected:
    HUDColorTest() { AddPlayers(); }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }

    HUDColor& colors = HUDColor::Get();
};

TEST_F(HUDColorTest, TheFileHoldsEachOfTheColoursUnderItsKeyInTheTablesOrder)
{
    colors.maxHull = green;
    colors.marketSellPriceColor = blue;
    ASSERT_TRUE(SaveRecord(FilePath(u"Window/colors.color"), ArchiveType::Text, colors));

    std::istringstream text(ReadWholeFile("Window/colors.color"));
    std::vector<std::string> keys;
    for (std::string line; std::getline(text, line);)
        keys.push_back(line.substr(0, line.find(' ')));
    // The first line is the archive's header, so colours start at index 1; the ten player slots
    // take 10 to 19.
    ASSERT_EQ(keys.size(), 1u + HUDColor::colorCount);
    EXPECT_EQ(keys[1], "positive");
    EXPECT_EQ(keys[10], "playerColor:0");
    EXPECT_EQ(keys[20], "playerColor:NPC");
    EXPECT_EQ(keys[21], "chatTextContext:GameSystemMessage");
    EXPECT_EQ(keys[45], "chatTextContext:IgnoreNameRemoved");
    EXPECT_EQ(keys.back(), "marketSellPriceColor");

    // Overwritten so that only the load can bring back the saved values.
    colors.maxHull = red;
    colors.marketSellPriceColor = red;
    colors.Load();
    EXPECT_EQ(colors.maxHull, green);
    EXPECT_EQ(colors.marketSellPriceColor, blue);
    // Not set in this test: the check relies on the shared instance starting out with this entry
    // black.
    EXPECT_EQ(colors.positive, black);
}

TEST_F(HUDColorTest, AColourThatTheFileLacksKeepsItsValue)
{
    colors.positive = red;
    WriteWholeFile("Window/colors.color", "TXT\nnegative ff00ff00\n");
    colors.Load();
    EXPECT_EQ(colors.negative, green);
    EXPECT_EQ(colors.positive, red);
    TakeErrors(); // The text archive reports each missing key.
}

TEST_F(HUDColorTest, TheGamesFileHoldsEveryColourAsTheGameWritesIt)
{
    // Read before anything is saved, then compared as text: loading and saving must not change a
    // single character, nor the order of the keys.
    const std::string gameFile = ReadWholeFile("Window/colors.color");
    colors.Load();
    ASSERT_TRUE(SaveRecord(FilePath(u"Copy.color"), ArchiveType::Text, colors));
    EXPECT_EQ(ReadWholeFile("Copy.color"), gameFile);
    EXPECT_EQ(colors.GetNormalColor(1.0f).alpha, 1.0f);
}

TEST_F(HUDColorTest, WithoutTheFileEveryGetterGivesBlackAndOnlyTheRelationColoursCarryTheAlpha)
{
    std::filesystem::remove("Window/colors.color");
    colors.Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find file 'colors.color'")));

    EXPECT_EQ(colors.GetNormalColor(1.0f), black);
    EXPECT_EQ(colors.GetHullColor(0.3f, 1.0f), black);
    EXPECT_EQ(colors.GetPlayerColor(GetPlayers(), 2, 1.0f), black);
    // The relation colour needs a local player to compare with. Its alpha is replaced by 0.75,
    // while the calls above leave black's alpha at 0.
    GetPlayers().SetActivePlayerIndex(0);
    EXPECT_EQ(colors.GetPlayerRelationColor(GetPlayers(), 3, 1.0f, 0.75f), black.WithAlpha(0.75f));
}

TEST_F(HUDColorTest, PlayersTakeTheColourOfTheirSlotAndOthersTheFactionsColour)
{
    colors.playerColors[4] = green;
    colors.npcColor = blue;
    colors.unknownColor = red;
    // Player 1 gets colour 4, so the entry is chosen by the slot's colour index, not by the
    // player's index.
    GetPlayers().SetSlotColor(1, 4);

    EXPECT_EQ(colors.GetPlayerColor(GetPlayers(), 1, 0.5f), green.WithAlpha(0.5f));
    EXPECT_EQ(colors.GetPlayerColor(GetPlayers(), -1, 1.0f), blue);
    EXPECT_EQ(colors.GetPlayerColor(GetPlayers(), 12, 1.0f), blue);
    // For -1 this getter gives the unknown colour, where GetPlayerColor gives the NPC one.
    EXPECT_EQ(colors.GetPlayerDisplayColor(GetPlayers(), -1, 1.0f), red);
}

TEST_F(HUDColorTest, AColourIndexOutsideTheTenGivesTheUnknownColour)
{
    colors.unknownColor = red;
    for (int colorIndex : {-1, 10, 1000})
    {
        GetGalaxy().GetPlayerSystem().SetSlotColor(2, colorIndex);
        EXPECT_EQ(colors.GetPlayerColor(GetPlayers(), 2, 1.0f), red) << colorIndex;
    }
}

TEST_F(HUDColorTest, TeamColoursFollowHowThePlayerStandsToTheLocalPlayer)
{
    colors.maxAllianceActivePlayer = red;
    colors.minAllianceNeutral = black;
    colors.maxAllianceNeutral = Color(0.0f, 0.0f, 1.0f, 1.0f);
    colors.maxAllianceEnemy = green;
    colors.unknownColor = blue;
    Settings::Get().SetBool(SettingKey::ShowTeamColors, true);

    EXPECT_EQ(colors.GetPlayerDisplayColor(GetPlayers(), 0, 0.25f), blue.WithAlpha(0.25f)) << "no local player";
    GetPlayers().SetActivePlayerIndex(0);
    // The alpha is replaced: scaling red's 0.5 by 0.25 would give 0.125.
    EXPECT_EQ(colors.GetPlayerDisplayColor(GetPlayers(), 0, 0.25f), red.WithAlpha(0.25f));
    EXPECT_EQ(colors.GetPlayerDisplayColor(GetPlayers(), 5, 1.0f), green);
    // Half way from black with alpha 0 to opaque blue is (0, 0, 0.5, 0.5); the last argument then
    // sets the alpha to 1.
    EXPECT_EQ(colors.GetPlayerRelationColor(GetPlayers(), -1, 0.5f, 1.0f), Color(0.0f, 0.0f, 0.5f, 1.0f));
}

TEST_F(HUDColorTest, GradientsBlendBetweenTheirEnds)
{
    colors.minHull = black;
    colors.middleHull = green;
    colors.maxHull = blue;
    colors.loadBarProgressColors = {black, green, blue};
    colors.subValue = red;

    EXPECT_EQ(colors.GetHullColor(0.5f, 1.0f), green);
    EXPECT_EQ(colors.GetSignColor(0.0f, 1.0f), red);

    // Three colours make two halves: 0.25 is half way through the first, so black and green mix
    // evenly, alpha included. Progress outside 0 to 1 takes the nearer end.
    const struct
    {
        float progress;
        Color expected;
    } loadBar[] = {
        {0.0f, black},  {0.25f, Color(0.0f, 0.5f, 0.0f, 0.5f)}, {0.5f, green}, {1.0f, blue}, {3.0f, blue},
        {-1.0f, black},
    };
    for (const auto& [progress, expected] : loadBar)
        EXPECT_EQ(colors.GetLoadBarProgressColor(progress, 1.0f), expected) << progress;
}

} // namespace
} // namespace Velk

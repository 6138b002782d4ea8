/*
 * Checks what the information window shows for a scenario, for a saved game and for a setup that
 * names both. The tests build scenarios in memory, use one of the game's own or write the header
 * of a saved game to disk, then hand it to the window. Drawn texts are those of a frame, so a
 * frame has to run after the content is set and before the texts are read.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/session/SavedGames.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::Not;

/// The window over the screen, on the game's data, showing the saved files of the user's folder.
class GalaxyInfoWindowTest : public GameDataInterfaceTest
{
protected:
    GalaxyInfoWindowTest()
    {
        GetRoot().AddChild(window);
        window.SetPlaceFromDefinition(false);
        window.SetArea({0, 0, 400, 500});
    }

    // The window is a member of this fixture and is destroyed before the base that provides the
    // root, so it must leave the root first.
    ~GalaxyInfoWindowTest() override { GetRoot().RemoveChild(window); }

    /// A saved game's header, of this version or another, written on the local day and minute given.
    static void WriteSave(StringView name, float gameTime, int version, std::tm written)
    {
        GameSaveInfo info;
        info.playerCount = 3;
        info.gameTime = gameTime;
        const DynamicString path = GetSavedGamePath(SavedGameKind::SaveSinglePlayer, name);
        const std::filesystem::path nativePath(ToUtf8(path));
        // The folder for saved games may not exist yet; if it does, this call changes nothing.
        std::filesystem::create_directories(nativePath.parent_path());
        ASSERT_TRUE(SaveFields(path, ArchiveType::Text, [&](Fields& fields) {
            fields.Nested("gameSaveInfo", [&] {
                // The version comes from the parameter and not from GameSaveInfo, so a test can
                // write a file that the window must refuse to read further.
                fields("versionNumber", version);
                fields("browsePictureName", info.browsePictureName);
                fields("playerCount", info.playerCount);
                fields("gameTime", info.gameTime);
                fields("gameOptions", info.gameOptions);
            });
        }));
        // With -1, mktime works out whether daylight saving applies on that day. The 0 left by
        // Moment would shift a summer time by an hour in many zones.
        written.tm_isdst = -1;
        const auto time = std::chrono::system_clock::from_time_t(std::mktime(&written));
        // This must come after the save, because writing the file sets its time to now.
        std::filesystem::last_write_time(nativePath, std::chrono::file_clock::from_sys(time));
    }

    static std::tm Moment(int year, int month, int day, int hour, int minute)
    {
        std::tm moment = {};
        // A tm counts years from 1900 and months from 0, so March 2024 is stored as year 124 and
        // month 2.
        moment.tm_year = year - 1900;
        moment.tm_mon = month - 1;
        moment.tm_mday = day;
        moment.tm_hour = hour;
        moment.tm_min = minute;
        return moment;
    }

    GalaxyInfoWindow window{true};
};

TEST_F(GalaxyInfoWindowTest, ShowsAScenariosCountsAndItsGameTypesJoined)
{
    window.SetScenarioByName(u"Crucible", GalaxyScenarioFileLocation::BuiltInSmall);
    ASSERT_EQ(window.GetContent(), GalaxyInfoWindow::Content::Scenario);
    EXPECT_TRUE(window.IsContentValid());
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), Contains("The Crucible"));
    EXPECT_THAT(GetDrawnTexts(), Contains("3")) << "its players";

    GalaxyScenario scenario;
    scenario.isValid = true;
    scenario.name = u"Types";
    // The two names must appear in one text, in the order they are added here. The expected text
    // is built from the string table, so the test does not depend on the wording of the data.
    scenario.recommendedGameTypes.PushBack(GalaxyScenarioGameType::Solo);
    scenario.recommendedGameTypes.PushBack(GalaxyScenarioGameType::FFA);
    window.SetScenario(scenario);
    RunFrame();
    const std::string joined = ToUtf8(StringSystem::Get().GetString(u"IDS_GalaxyScenarioGameType_Solo")) + ", " +
                               ToUtf8(StringSystem::Get().GetString(u"IDS_GalaxyScenarioGameType_FFA"));
    EXPECT_THAT(GetDrawnTexts(), Contains(joined));
}

TEST_F(GalaxyInfoWindowTest, ShowsASavedGamesTimeWithoutItsDaysAndWhenItWasWritten)
{
    // 86400 + 3661 seconds are one day, one hour, one minute and one second; the day is dropped,
    // which leaves 1:01:01. The 59.5 seconds are cut to 59, not rounded up to a minute.
    const struct
    {
        float gameTime;
        const char* shown;
    } cases[] = {{86400.0f + 3661.0f, "1:01:01"}, {59.5f, "0:00:59"}};
    for (const auto& test : cases)
    {
        // Both rounds write the same name, so the window must read the file again even when the
        // name it is given has not changed.
        WriteSave(u"Game", test.gameTime, GameSaveInfo::versionNumber, Moment(2024, 3, 5, 7, 4));
        window.SetSavedFile(u"Game", SavedGameKind::SaveSinglePlayer);
        ASSERT_TRUE(window.IsContentValid());
        RunFrame();
        EXPECT_THAT(GetDrawnTexts(), Contains(test.shown)) << test.gameTime;
    }
    // Hours, days and months are padded to two digits and the day comes before the month, so the
    // 5th of March reads 05/03.
    EXPECT_EQ(window.GetSaveTimeText(), u"07:04");
    EXPECT_EQ(window.GetSaveDateText(), u"05/03/2024");
    EXPECT_THAT(GetDrawnTexts(), Contains("05/03/2024"));
    EXPECT_THAT(GetDrawnTexts(), Contains("Game"));
}

TEST_F(GalaxyInfoWindowTest, AFileOfAnotherVersionShowsItsNameAndTheMessageInsteadOfItsCounts)
{
    WriteSave(u"Old", 100.0f, GameSaveInfo::versionNumber - 1, Moment(2023, 1, 2, 3, 4));
    window.SetSavedFile(u"Old", SavedGameKind::SaveSinglePlayer);
    EXPECT_FALSE(window.IsContentValid());
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), Contains("Old"));
    // The message wraps over lines of its area.
    EXPECT_THAT(GetDrawnTexts(), Contains(testing::StartsWith("This file was written")));
    // The 100 seconds in the header would read 0:01:40, so this text would give away that the
    // counts are still shown.
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("0:01:40")));
}

TEST_F(GalaxyInfoWindowTest, ASetupThatNamesASavedGameShowsTheSavedGame)
{
    WriteSave(u"Game", 10.0f, GameSaveInfo::versionNumber, Moment(2024, 3, 5, 7, 4));
    GalaxySetup setup;
    setup.scenarioFileName = u"Crucible";
    setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    setup.savedGameFileName = u"Game";
    setup.savedGameType = int(SavedGameKind::SaveSinglePlayer);
    // The setup names a scenario and a saved game at once, and the saved game wins.
    window.SetFromGameSetup(setup);
    EXPECT_EQ(window.GetContent(), GalaxyInfoWindow::Content::SavedFile);

    // A kind of -1 means no saved game, even though its file name is still set.
    setup.savedGameType = -1;
    window.SetFromGameSetup(setup);
    EXPECT_EQ(window.GetContent(), GalaxyInfoWindow::Content::Scenario);
}

TEST_F(GalaxyInfoWindowTest, LoadsAPictureOnlyFromTheTextureFolder)
{
    GalaxyScenario scenario;
    scenario.isValid = true;
    scenario.browsePictureName = u"FrontEndLogos";
    window.SetScenario(scenario);
    EXPECT_TRUE(window.HasPicture());

    // Any path part or drive refuses the name, as does an empty one, even where the last part
    // names a picture that exists. A picture was loaded just before, so the window must also drop
    // the old one when it refuses the new name.
    for (const char16_t* name :
         {u"../Textures/FrontEndLogos", u"Sub\\FrontEndLogos", u"Sub/FrontEndLogos", u"C:FrontEndLogos", u""})
    {
        scenario.browsePictureName = name;
        window.SetScenario(scenario);
        EXPECT_FALSE(window.HasPicture()) << ToUtf8(name);
    }
    window.Clear();
    EXPECT_EQ(window.GetContent(), GalaxyInfoWindow::Content::None);
    EXPECT_FALSE(window.IsContentValid());
}

} // namespace
} // namespace Velk

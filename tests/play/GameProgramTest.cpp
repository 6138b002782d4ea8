// The real game program, run by a shell on a saved game made here.

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "tests/play/Desktop.h"
#include "tests/play/GameProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestFiles.h"
#include "tests/support/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// What a shell makes of the exit code -1.
constexpr int failureStatus = 255;

struct Outcome
{
    int status = 0;
    std::string output;
    std::string errors;
};

class GameProgram : public EngineTest
{
protected:
    GameProgram() { CopyData("data"); }

    /// Runs the program on the working folder's data and the test's user folder, as fast as it can, from the folder
    /// given (the working folder unless given).
    Outcome Run(const std::string& arguments, const std::filesystem::path& from = {}) const
    {
        const TemporaryFolder streams;
        const std::string folder = (from.empty() ? workingFolder.GetPath() : from).string();
        const std::string script = "cd '" + folder + "'; '" + GetGameProgramPath().string() + "' --data '" +
                                   workingFolder.GetPath().string() + "' --user-folder '" +
                                   userDataFolder.GetPath().string() + "' --fast " + arguments + " >'" +
                                   (streams / "output").string() + "' 2>'" + (streams / "errors").string() +
                                   "'; echo $? >'" + (streams / "status").string() + "'";
        EXPECT_EQ(std::system(script.c_str()), 0);
        return {std::stoi(ReadWholeFile(streams / "status")), ReadWholeFile(streams / "output"),
                ReadWholeFile(streams / "errors")};
    }

    /// Runs the program on a small random galaxy, worked by the script.
    Outcome RunScript(std::string_view script) const
    {
        WriteWholeFile(workingFolder.GetPath() / "user.script", script);
        return Run("--random Small --seed 2 --script user.script");
    }

    /// A new game, saved under the name at its first tick with the presentation's parts, as the program saves it;
    /// with `isSecondPlayerBare`, the second player has given up its planets.
    void MakeSavedGame(const std::u16string& name, bool isSecondPlayerBare = false)
    {
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        PresentationSaves presentation;
        Game game(nullptr, nullptr, &presentation);
        ASSERT_TRUE(game.Initialize());
        GameStart start{.seed = 3};
        start.galaxySetup.scenarioFileName = u"Crossing";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
        start.playerSetup.slots[1].status = PlayerSetupSlotStatus::AI;
        start.playerSetup.slots[1].teamIndex = 1;
        ASSERT_TRUE(game.StartGame(start));
        if (isSecondPlayerBare)
        {
            IPlayer& second = *game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer();
            while (!second.GetOwnedPlanets().IsEmpty())
                second.GetOwnedPlanets().Front()->GetIPlayerOwned()->SetPlayerIndex(-1);
        }
        ASSERT_TRUE(game.GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, name, false));
        game.EndGame(false);
        game.Shutdown();
    }

    /// Where the first player's ships of war are in the kept game, by identifier; a recording is first played to its
    /// end.
    std::map<int, GalaxyPosition> FindFirstPlayersWarships(SavedGameKind kind, const std::u16string& name)
    {
        PresentationSaves presentation;
        Game game(nullptr, nullptr, &presentation);
        EXPECT_TRUE(game.Initialize());
        EXPECT_TRUE(game.StartGame({.savedGameKind = kind, .savedGameName = DynamicString(name)}));
        while (IsRecordingKind(kind) && !game.GetRecorder().HasPlaybackRunOut())
            game.SimulateTick();
        std::map<int, GalaxyPosition> ships;
        for (Entity* entity : game.GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (owned && owned->GetPlayerIndex() == 0 && IsCombatShip(*entity))
                ships.emplace(entity->GetID(), entity->GetISpatial()->GetBasis().position);
        }
        game.EndGame(false);
        game.Shutdown();
        return ships;
    }

    std::filesystem::path GetSavedFile(const std::string& folder, const std::string& name) const
    {
        return GetUserFolder() / folder / name;
    }
};

/// "checksum N" of the last line of progress.
std::string GetLastCheckSum(const std::string& output)
{
    const std::size_t at = output.rfind("checksum ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

/// A program asked for a window where there is no display says so in one line, and plays nothing.
void ExpectNoDisplayToOpenAWindowOn(const Outcome& outcome)
{
    EXPECT_EQ(outcome.status, failureStatus);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors,
                AllOf(StartsWith("kelvort-game: --window: No display to open a window on: "), EndsWith("\n")));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
}

TEST_F(GameProgram, PlaysASavedGameRecordsItAndPlaysTheRecordingBack)
{
    MakeSavedGame(u"Start");
    const Outcome played = Run("--load Start --until-tick 300 --checksum-detail 3 --save-at 100=Middle --record Run");
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_EQ(played.errors, "");
    EXPECT_THAT(played.output, StartsWith("tick 0, 0.00 s of game time, 2 players left, checksum "));
    // Each file is whole some ticks after the game that it holds: its line names the game's tick, before the end of
    // the game.
    EXPECT_THAT(played.output,
                ContainsRegex("\ntick [0-9]+ \\([0-9.]+ s\\): Game saved: Middle, the game of tick 100\n"));
    EXPECT_THAT(played.output, ContainsRegex("\ntick 300, 3.00 s of game time, 2 players left, checksum [^\n]*\n"
                                             "tick 300 \\(3.00 s\\): Recording written: Run, up to tick 300\n"
                                             "player +name "));
    EXPECT_THAT(played.output, ContainsRegex("\nNo side has won\n300 ticks in [0-9.]+ s: [0-9]+ ticks per second\n$"));
    EXPECT_LT(played.output.find(": Game saved: Middle"), played.output.find("\nplayer "));
    EXPECT_TRUE(std::filesystem::exists(GetSavedFile("Save-SinglePlayer", "Middle.save")));
    EXPECT_TRUE(std::filesystem::exists(GetSavedFile("Record-SinglePlayer", "Run.record")));

    const Outcome replayed = Run("--playback Run --checksum-detail 3");
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_EQ(replayed.errors, "");
    EXPECT_THAT(replayed.output, StartsWith("Playing back a recorded game of 3 seconds.\ntick 0, "));
    EXPECT_THAT(replayed.output, AllOf(HasSubstr(": The recorded game has ended.\n"),
                                       ContainsRegex("\n300 ticks in [0-9.]+ s: [0-9]+ ticks per second\n$")));
}

TEST_F(GameProgram, PlaysANewGameOfARandomOrAFixedScenarioTheSameFromTheSameSeed)
{
    const std::string game = "--until-tick 1000 --checksum-detail 3 --player 0=human --player 3=computer:hard:economic";
    const Outcome first = Run("--random Medium --seed 7 " + game);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors, "");
    EXPECT_THAT(first.output, AllOf(StartsWith("tick 0, 0.00 s of game time, 2 players left, checksum "),
                                    HasSubstr("\ntick 1000, 10.00 s of game time, 2 players left, checksum "),
                                    ContainsRegex("\n1000 ticks in [0-9.]+ s: [0-9]+ ticks per second\n$")));
    EXPECT_EQ(first.output.find("\ntick 1000, "), first.output.rfind("\ntick 1000, "))
        << "a game that ends on a progress tick says so once";

    EXPECT_EQ(GetLastCheckSum(Run("--random Medium --seed 7 " + game).output), GetLastCheckSum(first.output));
    EXPECT_NE(GetLastCheckSum(Run("--random Medium --seed 8 " + game).output), GetLastCheckSum(first.output));

    const Outcome fixed = Run("--galaxy Crucible.galaxy --until-tick 200 --player 0=computer --player 1=human");
    EXPECT_EQ(fixed.status, 0) << fixed.errors;
    EXPECT_EQ(fixed.errors, "");
}

TEST_F(GameProgram, WithoutAWindowComputersPlayTheSlotsThatAHumanAndAComputerPlayUnlessOthersAreNamed)
{
    const std::string game = "--headless --random Small --seed 3 --until-tick 1000 --checksum-detail 3 ";
    const std::string unnamed = GetLastCheckSum(Run(game).output);
    ASSERT_THAT(unnamed, StartsWith("checksum "));
    ASSERT_NE(unnamed, "checksum 0");
    EXPECT_EQ(unnamed, GetLastCheckSum(Run(game + "--player 0=computer --player 1=computer").output));
    EXPECT_NE(unnamed, GetLastCheckSum(Run(game + "--player 0=human --player 1=computer").output));
}

TEST_F(GameProgram, PlaysTheSlotsOnTheTeamsItIsGiven)
{
    // Players who all share a team are bound by peace and have won at the first check of the game; as two teams,
    // neither has.
    const std::string game = "--random Medium --player 0=computer --player 1=computer --player 2=computer "
                             "--until-victory --until-tick 1000 ";
    const Outcome allied = Run(game + "--team 1=0 --team 2=0");
    EXPECT_EQ(allied.status, 0) << allied.errors;
    EXPECT_EQ(allied.errors, "");
    EXPECT_THAT(allied.output, ContainsRegex("\n(Player [0-9], [^\n]+, has won\n){3}[0-9]+ ticks? in "));

    const Outcome twoTeams = Run(game + "--team 1=0 --locked-teams");
    EXPECT_EQ(twoTeams.status, 0) << twoTeams.errors;
    EXPECT_THAT(twoTeams.output, AllOf(HasSubstr("\nNo side has won\n"), Not(HasSubstr(", has won\n"))));
}

TEST_F(GameProgram, TellsADefeatAndAVictoryAtTheirTickAndEndsWithATableOfThePlayers)
{
    MakeSavedGame(u"Bare", true);
    const Outcome played = Run("--load Bare --until-victory --until-tick 1000");
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_EQ(played.errors, "");

    std::smatch defeat;
    ASSERT_TRUE(std::regex_search(played.output, defeat,
                                  std::regex("\ntick ([0-9]+) \\(([0-9.]+) s\\): ([^\n]+) has been defeated\\.\n")))
        << played.output;
    const std::string tick = defeat[1];
    EXPECT_EQ(std::stoi(tick) % 100, 0) << "the victory check runs every hundredth tick";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", std::stoi(tick) / 100.0);
    EXPECT_EQ(defeat[2].str(), seconds);
    EXPECT_THAT(played.output, HasSubstr("\ntick " + tick + " (" + defeat[2].str() + " s): "))
        << "and the winner's line at the same check";
    EXPECT_THAT(played.output, HasSubstr(" has won the game.\n"));

    // The table: a heading, then each seated player; the loser's row holds the tick of its defeat and no planet.
    EXPECT_THAT(played.output, ContainsRegex("\nplayer +name +team +race +played by +defeated +planets +built +lost "
                                             "+research +credits earned +metal earned +crystal earned\n0 "));
    EXPECT_TRUE(std::regex_search(played.output, std::regex("\n1 +[^\n]+ +1 +PlayerTech +medium +" + tick + " +0 ")))
        << played.output;
    EXPECT_THAT(played.output, ContainsRegex("\nPlayer 0, [^\n]*, has won\n[0-9]+ ticks? in "));
}

/// The output's lines that tell what happened at a tick, "tick 1200 (12.00 s): ...", in order.
std::vector<std::string> SplitToldLines(const std::string& output)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < output.size();)
    {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        if (std::regex_search(line, std::regex("^tick [0-9]+ \\(")))
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

/// The lines of `lines` that `others` lacks, in order, each as often as it is more frequent.
std::vector<std::string> LinesMissingFrom(const std::vector<std::string>& lines, std::vector<std::string> others)
{
    std::vector<std::string> missing;
    for (const std::string& line : lines)
    {
        const auto found = std::ranges::find(others, line);
        if (found == others.end())
            missing.push_back(line);
        else
            others.erase(found);
    }
    return missing;
}

// With --events all the program tells the game events of every player, each after its player's name; those of the
// watching player are what it tells without the option, and the game plays the same.
TEST_F(GameProgram, TellsTheGameEventsOfEveryPlayerEachAfterItsName)
{
    const std::string game =
        "--random Small --seed 5 --player 0=computer --player 1=computer --focus 0 --checksum-detail 1 "
        "--until-tick 30000";
    const Outcome local = Run(game);
    const Outcome all = Run(game + " --events all");
    ASSERT_EQ(local.status, 0) << local.errors;
    ASSERT_EQ(all.status, 0) << all.errors;
    ASSERT_NE(GetLastCheckSum(local.output), "");
    EXPECT_EQ(GetLastCheckSum(all.output), GetLastCheckSum(local.output));

    std::smatch row;
    // The table's row of slot 0: its number, then its name in sixteen columns.
    ASSERT_TRUE(std::regex_search(all.output, row, std::regex("\n0 {7}(.{16})  "))) << all.output;
    std::string watching = row[1];
    watching.erase(watching.find_last_not_of(' ') + 1);
    const std::regex named("(tick [0-9]+ \\([0-9.]+ s\\)): ([^:]+): (.*)");
    std::vector<std::string> watchingLines;
    std::vector<std::string> names;
    for (const std::string& line : LinesMissingFrom(SplitToldLines(all.output), SplitToldLines(local.output)))
    {
        std::smatch told;
        ASSERT_TRUE(std::regex_match(line, told, named)) << line;
        if (std::ranges::find(names, told[2].str()) == names.end())
            names.push_back(told[2]);
        if (told[2] == watching)
            watchingLines.push_back(told[1].str() + ": " + told[3].str());
    }
    EXPECT_EQ(names.size(), 2U) << all.output;
    EXPECT_THAT(watchingLines, Not(IsEmpty()));
    EXPECT_EQ(watchingLines, LinesMissingFrom(SplitToldLines(local.output), SplitToldLines(all.output)));
}

TEST_F(GameProgram, ListsTheKeptGamesAndPlaysBackAnAutomaticRecordingByItsName)
{
    // The game that makes the save is recorded too. Games of one minute share the name of their recordings, but none
    // takes the place of another's.
    MakeSavedGame(u"Start");
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 120").status, 0);
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 140").status, 0);

    const Outcome listed = Run("--list");
    EXPECT_EQ(listed.status, 0) << listed.errors;
    EXPECT_THAT(listed.output, ContainsRegex("Saves \\(--load NAME\\) in [^\n]*Save-SinglePlayer/?: 1\n\tStart\n"));
    EXPECT_THAT(listed.output, HasSubstr("Recordings (--playback NAME) in "));
    std::smatch automatic;
    ASSERT_TRUE(std::regex_search(
        listed.output, automatic,
        std::regex("Automatic recordings \\(--playback NAME\\) in [^\n]+: 3\n\t(AutoRecord-[0-9-]+)\n")))
        << listed.output;

    const Outcome replayed = Run("--playback " + automatic[1].str());
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_THAT(replayed.output, AllOf(HasSubstr(": The recorded game has ended.\n"), HasSubstr("\n140 ticks in ")));
    EXPECT_THAT(Run("--list --random Small").errors, HasSubstr("--list plays no game"));
}

TEST_F(GameProgram, PlaysTheSlotsOfAGalaxyFileOnItsTeamsUnlessGivenOthers)
{
    // The file's second and third players share a team, so the slots 1 and 2 are allies who win at once.
    const std::string game = "--galaxy Crucible.galaxy --player 1=computer --player 2=computer --until-victory "
                             "--until-tick 1000 ";
    const Outcome fileTeams = Run(game);
    EXPECT_EQ(fileTeams.status, 0) << fileTeams.errors;
    EXPECT_THAT(fileTeams.output, ContainsRegex("\n(Player [12], [^\n]+, has won\n){2}[0-9]+ ticks? in "));

    const Outcome givenTeams = Run(game + "--team 2=2");
    EXPECT_EQ(givenTeams.status, 0) << givenTeams.errors;
    EXPECT_THAT(givenTeams.output, AllOf(HasSubstr("\nNo side has won\n"), Not(HasSubstr(", has won\n"))));
}

TEST_F(GameProgram, DrawsThePicturesOfTheTicksItIsAskedFor)
{
    // From a folder that holds no data: the device reads its effects from the data folder of the options.
    const TemporaryFolder elsewhere;
    const Outcome outcome = Run("--galaxy Crossing.galaxy --until-tick 12 --size 320x200 --focus 0 "
                                "--screenshot-at 11=Home.png --screenshot-at 10=Home.bmp",
                                elsewhere.GetPath());
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");

    const std::string png = ReadWholeFile(elsewhere / "Home.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xC8", 8)) << "320 by 200";

    // The bitmap's pixels follow its 54 bytes of headers, three bytes each and no padding at this width.
    const std::string bitmap = ReadWholeFile(elsewhere / "Home.bmp");
    ASSERT_EQ(bitmap.size(), 54u + 320u * 200u * 3u);
    const std::size_t lit = std::count_if(bitmap.begin() + 54, bitmap.end(), [](char c) { return c != 0; });
    EXPECT_GT(lit, 1000u) << "the view shows something of the galaxy";
}

// The data are those of the data folder alone: the program walks no folder of the one that it was started from, where
// a file that the data lack is not taken from.
TEST_F(GameProgram, FindsItsDataInTheDataFolderAloneNeverInTheWorkingFolder)
{
    const TemporaryFolder elsewhere;
    std::filesystem::create_directories(elsewhere / "Art");
    std::filesystem::rename(workingFolder / "Mesh" / "PlanetDesert.mesh", elsewhere / "Art" / "PlanetDesert.mesh");
    const Outcome outcome = Run("--galaxy Crossing.galaxy --until-tick 10", elsewhere.GetPath());
    EXPECT_THAT(outcome.errors, HasSubstr("kelvort-game: Could not find Mesh: PlanetDesert\n"));
}

TEST_F(GameProgram, APictureThatCannotBeTakenIsReportedAndFails)
{
    const Outcome outcome =
        Run("--galaxy Crossing.galaxy --until-tick 12 --size 320x200 --focus-on 99999 --screenshot-at 11=Gone.png");
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors,
                HasSubstr("Failed to take the picture 'Gone.png': there is no entity 99999 in space.\n"));
    EXPECT_FALSE(std::filesystem::exists(workingFolder / "Gone.png"));

    const Outcome late = Run("--galaxy Crossing.galaxy --until-tick 12 --size 320x200 --screenshot-at 50=Late.png");
    EXPECT_NE(late.status, 0);
    EXPECT_THAT(late.errors,
                HasSubstr("Failed to take the picture 'Late.png': the game ended at tick 12, before it.\n"));
}

// Nothing fights at the start of a game: a battle's picture waits from its tick for a fight that the camera has
// followed for 300 ticks, which the computer players of this map come to before tick 10,000.
TEST_F(GameProgram, APictureOfABattleWaitsForAFight)
{
    const std::string battle =
        "--galaxy Crossing.galaxy --size 320x200 --focus 1 --focus-on battle --screenshot-at 11=Battle.png ";
    const Outcome noBattle = Run(battle + "--until-tick 1000");
    EXPECT_NE(noBattle.status, 0);
    EXPECT_THAT(noBattle.errors, HasSubstr("Failed to take the picture 'Battle.png': no frigate of slot 1's player "
                                           "fights a ship beside a planet for 300 ticks between tick 11 and tick "
                                           "1000.\n"));
    EXPECT_FALSE(std::filesystem::exists(workingFolder / "Battle.png"));

    const Outcome fought = Run(battle + "--until-tick 10000");
    ASSERT_EQ(fought.status, 0) << fought.errors;
    EXPECT_TRUE(std::filesystem::exists(workingFolder / "Battle.png"));
}

TEST_F(GameProgram, SumsAlikeWhetherItsFramesAreDrawnOrNot)
{
    // Computer players fight on a small map; the pictures draw frames up close to the first home and over the galaxy.
    const std::string game = "--galaxy Crossing.galaxy --player 0=computer --player 1=computer --until-tick 1201 "
                             "--checksum-detail 3 --report-every 100 --size 160x100";
    const Outcome undrawn = Run(game);
    ASSERT_EQ(undrawn.status, 0) << undrawn.errors;
    std::string pictures;
    for (int tick = 100; tick <= 1200; tick += 100)
        pictures += " --screenshot-at " + std::to_string(tick) + "=Frame" + std::to_string(tick) + ".bmp";
    const Outcome drawn = Run(game + " --focus 0" + pictures);
    ASSERT_EQ(drawn.status, 0) << drawn.errors;

    const auto checkSumLines = [](const std::string& output) {
        std::vector<std::string> lines;
        for (std::size_t at = output.find("checksum "); at != std::string::npos; at = output.find("checksum ", at + 1))
            lines.push_back(output.substr(at, output.find('\n', at) - at));
        return lines;
    };
    EXPECT_EQ(checkSumLines(drawn.output).size(), 14u) << "ticks 0 to 1200, and the last";
    EXPECT_EQ(checkSumLines(drawn.output), checkSumLines(undrawn.output));
}

// Ctrl-C, or the system's request to end, ends the game after its tick: the recording and the summary that were asked
// for are written, and the status says which signal asked the program to end.
TEST_F(GameProgram, AnInterruptOrATerminationEndsTheGameAfterItsTickAndKeepsWhatWasAsked)
{
    struct Case
    {
        const char* name;
        void (GameProcess::*ask)() const;
        int status;
    };
    for (const Case& test :
         {Case{"Interrupted", &GameProcess::Interrupt, 130}, Case{"Terminated", &GameProcess::Terminate, 143}})
    {
        SCOPED_TRACE(test.name);
        const std::filesystem::path streams = workingFolder.GetPath() / test.name;
        GameProcess process(workingFolder.GetPath(), streams,
                            {"--data", workingFolder.GetPath().string(), "--user-folder",
                             userDataFolder.GetPath().string(), "--random", "Small", "--until-tick", "100000000",
                             "--report-every", "100", "--record", test.name});
        ASSERT_TRUE(process.WaitForOutput("tick 200,"));
        (process.*test.ask)();
        EXPECT_EQ(process.WaitForExit(), test.status) << process.GetErrors();
        EXPECT_THAT(process.GetOutput(), HasSubstr("ticks per second"));
        EXPECT_TRUE(
            std::filesystem::is_regular_file(GetSavedFile("Record-SinglePlayer", std::string(test.name) + ".record")));
    }
}

/// The text with the value of the first line, after `from`, that starts with `line`, made `value`; the line's old
/// value, through `old`. Fails the test where there is no such line.
std::string WithValue(const std::string& text, const std::string& from, const std::string& line,
                      const std::string& value, std::string* old = nullptr)
{
    const std::size_t start = text.find(from);
    const std::size_t at = start == std::string::npos ? start : text.find(line, start);
    if (at == std::string::npos)
    {
        ADD_FAILURE() << "no line " << line << " after " << from;
        return text;
    }
    const std::size_t valueAt = at + line.size();
    const std::size_t end = text.find('\n', valueAt);
    if (old)
        *old = text.substr(valueAt, end - valueAt);
    return text.substr(0, valueAt) + value + text.substr(end);
}

// A save or recording whose form is whole but whose references lie, as a forger, a hand edit or a bug of another
// version makes one, is refused in one line that names the file and the field, and the run fails: each of these
// crashed the game or freed an entity twice once it played. The files are the program's own text saves, edited and
// left without their digest line, as a modder's hand edit is.
TEST_F(GameProgram, ASaveOrRecordingWhoseReferencesLieIsRefusedInOneLine)
{
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 10").status, 0);
    const std::filesystem::path settingsPath = GetUserFolder() / "Setting" / "user.setting";
    std::string settings = ReadWholeFile(settingsPath);
    settings = WithValue(settings, "", "\nSavedGameFileFormat ", "0");
    settings = WithValue(settings, "", "\nRecordedGameFileFormat ", "0");
    WriteWholeFile(settingsPath, settings);
    const Outcome played = Run("--galaxy Crossing.galaxy --until-tick 2000 --save-at 1500=Played --record Played");
    ASSERT_EQ(played.status, 0) << played.errors;

    const auto readUnsealed = [&](const char* folder, const char* name) {
        std::string text = ReadWholeFile(GetSavedFile(folder, name));
        EXPECT_THAT(text, StartsWith("\xEF\xBB\xBFTXT\n"));
        return text.substr(0, text.rfind("FileDigest:"));
    };
    const std::string save = readUnsealed("Save-SinglePlayer", "Played.save");
    const std::string recording = readUnsealed("Record-SinglePlayer", "Played.record");
    std::string playerID;
    WithValue(save, "entityDefName \"PlayerTech\"", "\tentityID ", "", &playerID);
    std::string otherStarsChild;
    const std::size_t secondStar = save.find("\tnumChildren ", save.find("\tnumChildren ") + 1);
    WithValue(save.substr(secondStar), "", "\tid ", "", &otherStarsChild);

    struct Case
    {
        const char* name;
        bool isRecording;
        std::string bytes;
        std::string report;
        const char* place = " is refused at line ";
    };
    const Case cases[] = {
        {"MoveTarget", false, WithValue(save, "\tmoveSegment\n", "\t\ttarget\n\t\t\tentityID ", playerID),
         "Entity Ref " + playerID + " of \"target\" names no entity in space"},
        {"PipCloud", false, WithValue(save, "", "\t\tpipCloud ", playerID),
         "Entity Ref " + playerID + " of \"pipCloud\" names no pip cloud"},
        {"PlayerIndex", true, WithValue(recording, "\tindex 1\n", "\tindex ", "1073741824"),
         "Player 1 of the galaxy's ", " is refused: "},
        {"TwoParents", false, WithValue(save, "\tnumChildren ", "\tid ", otherStarsChild),
         "Entity Ref " + otherStarsChild + " of \"numChildren\" names a child of another entity"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::string file = std::string(test.name) + (test.isRecording ? ".record" : ".save");
        const char* folder = test.isRecording ? "Record-SinglePlayer" : "Save-SinglePlayer";
        WriteWholeFile(GetSavedFile(folder, file), test.bytes);
        const Outcome refused =
            Run((test.isRecording ? "--playback " : "--until-tick 2500 --load ") + std::string(test.name));
        EXPECT_EQ(refused.status, failureStatus);
        EXPECT_EQ(refused.output, "");
        EXPECT_THAT(refused.errors, AllOf(StartsWith("kelvort-game: The "), HasSubstr(file + test.place),
                                          HasSubstr(": the galaxy it holds cannot be played: " + test.report)));
        EXPECT_EQ(std::ranges::count(refused.errors, '\n'), 1) << refused.errors;
    }
}

// A game ends at the latest tick that a save may hold, however it is played to its end: a game loaded just before
// it and played until a victory went on past it, and its automatic saves held ticks that no load takes.
TEST_F(GameProgram, AGameEndsAtTheLatestTickThatASaveMayHold)
{
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 10").status, 0);
    const std::filesystem::path settingsPath = GetUserFolder() / "Setting" / "user.setting";
    WriteWholeFile(settingsPath, WithValue(ReadWholeFile(settingsPath), "", "\nSavedGameFileFormat ", "0"));
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 20 --save-at 10=Late").status, 0);
    const std::filesystem::path late = GetSavedFile("Save-SinglePlayer", "Late.save");
    const std::string save = ReadWholeFile(late);
    constexpr int ticksLeft = 250;
    constexpr int lateTick = GameClock::longestGameTicks - ticksLeft;
    const std::string lateTicked =
        WithValue(save.substr(0, save.rfind("FileDigest:")), "", "\ngameTick ", std::to_string(lateTick));
    WriteWholeFile(
        late, WithValue(lateTicked, "", "\ngameSeconds ", GetSavedDoubleText(lateTick * GameClock::secondsPerTick)));

    const Outcome played = Run("--load Late --until-victory");
    ASSERT_EQ(played.status, 0) << played.errors;
    EXPECT_THAT(played.output, AllOf(HasSubstr("\nNo side has won\n"),
                                     ContainsRegex("\n" + std::to_string(ticksLeft) + " ticks in [0-9.]+ s: ")));
}

// A game that has numbered as many entities as a game is played to ends after that tick, as the longest game does, and
// says why: its counter of identifiers goes on no further than a save may hold, where it once wrapped below none.
TEST_F(GameProgram, AGameEndsOnceItHasNumberedTheEntitiesThatAGameIsPlayedTo)
{
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 10").status, 0);
    const std::filesystem::path settingsPath = GetUserFolder() / "Setting" / "user.setting";
    WriteWholeFile(settingsPath, WithValue(ReadWholeFile(settingsPath), "", "\nSavedGameFileFormat ", "0"));
    ASSERT_EQ(Run("--galaxy Crossing.galaxy --until-tick 20 --save-at 10=Late").status, 0);
    const std::filesystem::path late = GetSavedFile("Save-SinglePlayer", "Late.save");
    const std::string save = ReadWholeFile(late);
    WriteWholeFile(late, WithValue(save.substr(0, save.rfind("FileDigest:")), "", "\tnextEntityID ",
                                   std::to_string(Galaxy::lastPlayedNextEntityID - 1)));

    const Outcome played = Run("--load Late --until-tick 5000");
    ASSERT_EQ(played.status, 0) << played.errors;
    const std::smatch end = [&] {
        std::smatch match;
        std::regex_search(played.output, match,
                          std::regex("\nThe game ends at tick ([0-9]+), where it has numbered "
                                     "([0-9]+) entities: a game numbers up to 2113929215\\.\n"));
        return match;
    }();
    ASSERT_FALSE(end.empty()) << played.output;
    EXPECT_LT(std::stoi(end[1]), 5000);
    EXPECT_GE(std::stoll(end[2]), Galaxy::lastPlayedNextEntityID);
}

// A save that waits for what the watched player owns is made at the first tick from its own on at which the player
// owns it, and a run that stops before then fails, saying so.
TEST_F(GameProgram, ASaveThatWaitsForWhatThePlayerOwnsIsMadeAtTheFirstTickThatItIsOwned)
{
    const std::string computers = "--galaxy Crossing.galaxy --player 0=computer --player 1=computer --focus 0 ";
    const std::string yard = "PlanetModuleTechCapitalShipFactory";
    const Outcome waited = Run(computers + "--until-tick 30000 --save-when-owned 10:" + yard + "=Yard");
    ASSERT_EQ(waited.status, 0) << waited.errors;
    std::smatch saved;
    ASSERT_TRUE(std::regex_search(waited.output, saved, std::regex(": Game saved: Yard, the game of tick ([0-9]+)\n")))
        << waited.output;
    const int tick = std::stoi(saved[1]);
    EXPECT_GT(tick, 10) << "the player builds its yard later";

    const Outcome early =
        Run(computers + "--until-tick " + std::to_string(tick - 1) + " --save-when-owned 10:" + yard + "=Early");
    EXPECT_EQ(early.status, failureStatus);
    EXPECT_EQ(early.errors, "kelvort-game: --save-when-owned: no save Early: the local player owned no " + yard +
                                " from tick 10 to tick " + std::to_string(tick - 1) + "\n");
    EXPECT_FALSE(std::filesystem::exists(GetSavedFile("Save-SinglePlayer", "Early.save")));

    const Outcome again = Run("--load Yard --focus 0 --until-tick " + std::to_string(tick + 5) +
                              " --save-when-owned 0:" + yard + "=Again --save-when-owned 0:home=Home");
    ASSERT_EQ(again.status, 0) << again.errors;
    const std::string atTick = ", the game of tick " + std::to_string(tick) + "\n";
    EXPECT_THAT(again.output,
                AllOf(HasSubstr(": Game saved: Again" + atTick), HasSubstr(": Game saved: Home" + atTick)));
}

// A save that cannot be written fails the run, as a recording that cannot does, the automatic one too.
TEST_F(GameProgram, ASaveThatCannotBeWrittenEndsTheRunWithAFailure)
{
    std::filesystem::create_directories(GetUserFolder() / "Save-SinglePlayer" / "Blocked.save");
    const Outcome blocked = Run("--random Small --until-tick 20 --save-at 10=Blocked");
    EXPECT_EQ(blocked.status, failureStatus);
    EXPECT_THAT(blocked.errors, HasSubstr("Blocked.save"));

    // A file stands where the folder of the automatic recordings was.
    std::filesystem::remove_all(GetUserFolder() / "AutoRecord-SinglePlayer");
    WriteWholeFile(GetUserFolder() / "AutoRecord-SinglePlayer", "");
    const Outcome unrecorded = Run("--random Small --until-tick 20");
    EXPECT_EQ(unrecorded.status, failureStatus);
    EXPECT_THAT(unrecorded.errors,
                MatchesRegex("kelvort-game: File Error: The recording could not be written: Failed to Write File "
                             "'[^']+/AutoRecord-SinglePlayer/AutoRecord-[0-9]+\\.record': Not a directory\\.\n"));
    EXPECT_THAT(unrecorded.output, HasSubstr(" ticks per second\n"));

    // A recording asked for is written as the game ends, where a folder stands in the way of its file.
    std::filesystem::remove(GetUserFolder() / "AutoRecord-SinglePlayer");
    const std::filesystem::path kept = GetSavedFile("Record-SinglePlayer", "Kept.record");
    std::filesystem::create_directories(kept);
    const Outcome blockedRecording = Run("--random Small --until-tick 20 --record Kept");
    EXPECT_EQ(blockedRecording.status, failureStatus);
    EXPECT_EQ(blockedRecording.errors, "kelvort-game: File Error: The recording could not be written: Failed to Open "
                                       "File: '" +
                                           kept.string() + "'\n");
}

// A save killed between the draft of its file and its place leaves the draft; a later run removes it as it opens the
// folder, but not the draft of a process that still runs.
TEST_F(GameProgram, RemovesTheDraftsThatEndedProcessesLeftInItsFolders)
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::filesystem::path saves = GetUserFolder() / "Save-SinglePlayer";
    const std::filesystem::path abandoned = saves / (".kelvort-" + std::to_string(ended) + "-0.tmp");
    const std::filesystem::path running = saves / (".kelvort-" + std::to_string(getpid()) + "-0.tmp");
    const std::filesystem::path other = saves / ".kelvort-notes.tmp";
    for (const std::filesystem::path& file : {abandoned, running, other})
        WriteWholeFile(file, "the start of a saved game");

    const Outcome saved = Run("--random Small --until-tick 20 --save-at 10=Kept");
    ASSERT_EQ(saved.status, 0) << saved.errors;
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(saves / "Kept.save"));
}

// Broken data starts no game: one line says what is wrong, and the run fails.
TEST_F(GameProgram, ABrokenGalaxyFileOrDataFolderEndsTheRunWithItsMessage)
{
    const std::string crossing = ReadWholeFile(workingFolder.GetPath() / "Galaxy" / "Crossing.galaxy");
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = crossing;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        const char* name;
        std::string contents;
        const char* error;
    };
    const Case galaxies[] = {
        {"Empty", "", "the scenario Empty cannot be played: the file is neither a text nor a binary archive"},
        {"Noise", std::string("\x07\xfe\x13 no scenario\n\x01", 18),
         "the scenario Noise cannot be played: the file is neither a text nor a binary archive"},
        {"Later", replaced("versionNumber 2", "versionNumber 9"), "it is of another version than 2"},
        {"Orphan", replaced("owner \"West\"", "owner \"Nobody\""),
         "a home planet belongs to 'Nobody', who is none of its players"},
    };
    for (const Case& test : galaxies)
    {
        SCOPED_TRACE(test.name);
        WriteWholeFile(workingFolder.GetPath() / "Galaxy" / (std::string(test.name) + ".galaxy"), test.contents);
        const Outcome outcome = Run("--galaxy " + std::string(test.name) + ".galaxy --until-tick 10");
        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_THAT(outcome.errors, HasSubstr(test.error));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }

    std::filesystem::remove_all(workingFolder.GetPath() / "GameInfo");
    const Outcome withoutInfo = Run("--random Small --until-tick 10");
    EXPECT_EQ(withoutInfo.status, failureStatus);
    EXPECT_EQ(withoutInfo.errors,
              "kelvort-game: the data folder " + workingFolder.GetPath().string() + " has no GameInfo folder\n");
}

TEST_F(GameProgram, RefusesWhatItCannotDo)
{
    struct Case
    {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"--bogus", "--bogus is no option of the game (see --help)"},
        {"--until-tick", "--until-tick needs a value (see --help)"},
        {"--load Start --until-tick soon", "soon is no value for --until-tick (see --help)"},
        {"--checksum-detail 4 --load Start", "4 is no value for --checksum-detail (see --help)"},
        {"--load A --playback B", "give one of --random, --galaxy, --load and --playback (see --help)"},
        {"--random Huge --until-tick 10",
         "there is no random scenario of the size Huge: the sizes are Small, Medium, Large\n"},
        {"--galaxy Nowhere.galaxy --until-tick 10",
         "there is no scenario Nowhere.galaxy among the data's or the user's: the galaxy files are Crossing.galaxy, "
         "Crucible.galaxy, FrontEnd.galaxy, Tutorial-"},
        {"--galaxy Crucible --until-tick 10", "there is no scenario Crucible among the data's or the user's: the "},
        {"--random Small --player 1=computer:brutal --until-tick 10",
         "slot 1 has no difficulty 'brutal': it takes easy, medium, hard, unfair\n"},
        {"--random Small --player 1=computer:hard:sneaky --until-tick 10",
         "slot 1 has no style 'sneaky': it takes random, aggressive, defensive, research, economic\n"},
        {"--random Small --player 1=computer --player 1=human --until-tick 10", "names slot 1 more than once"},
        {"--random Small --team 5=1 --until-tick 10", "gives a team to a slot that nobody plays"},
        {"--random Small --until-tick 10 --save-at 20=Late", "--save-at 20 comes after --until-tick 10"},
        {"--random Small --until-tick 10 --save-at 5=../Out", "5=../Out is no value for --save-at"},
        {"--random Small --until-tick 10 --save-when-owned 5=Yard", "5=Yard is no value for --save-when-owned"},
        {"--random Small --until-tick 10 --save-when-owned 5:=Yard", "5:=Yard is no value for --save-when-owned"},
        {"--random Small --until-tick 10 --save-when-owned 20:home=Late",
         "--save-when-owned 20 comes after --until-tick 10"},
        {"--random Small --until-tick 10 --record a/b", "a/b is no value for --record"},
        {"--galaxy Crossing.galaxy --player 0=computer --player 2=computer --until-tick 10",
         "Crossing takes 2 players, in slots 0 to 1: slot 2 has no place in it"},
        {"--data Nowhere --random Small --until-tick 10", "there is no data folder Nowhere"},
        {"--galaxy Crossing.galaxy", "a new or loaded game needs --until-tick, --until-victory or --window"},
        {"--load Start --host 6112 --until-tick 10", "a network game is a new one"},
        {"--join nowhere --until-tick 10", "nowhere is no value for --join"},
        {"--join 127.0.0.1:6112 --random Small --until-tick 10", "a peer that joins plays the host's game"},
        {"--join 127.0.0.1:6112 --host 6112 --until-tick 10", "a peer either hosts or joins"},
        {"--load Start", "a new or loaded game needs --until-tick, --until-victory or --window"},
        {"--load Missing --until-tick 10", "does not exist"},
        {"--random Small --team 1=10 --until-tick 10", "1=10 is no value for --team"},
        {"--random Small --team one=1 --until-tick 10", "one=1 is no value for --team"},
        {"--load Start --team 1=0 --until-tick 10", "a loaded, played back or joined one keeps its own"},
        {"--join 127.0.0.1:6112 --locked-teams", "a loaded, played back or joined one keeps its own"},
        {"--random Small --screenshot-at 5=Galaxy.jpg --until-tick 10", "5=Galaxy.jpg is no value for --screenshot-at"},
        {"--random Small --size 1280by720 --until-tick 10", "1280by720 is no value for --size"},
        {"--random Small --size 8x8 --until-tick 10", "8x8 is no value for --size"},
        {"--random Small --focus 10 --until-tick 10", "10 is no value for --focus"},
        {"--random Small --events everyone --until-tick 10", "everyone is no value for --events"},
        {"--random Small --focus-on Home --until-tick 10", "Home is no value for --focus-on"},
        {"--random Small --focus-on -1 --until-tick 10", "-1 is no value for --focus-on"},
        {"--random Small --focus-on home --until-tick 10", "--focus-on home looks at the home of the --focus slot"},
        {"--random Small --distance 0 --until-tick 10", "0 is no value for --distance"},
        {"--until-tick 10", "give one of --random, --galaxy, --load and --playback, or --front-end"},
        {"--front-end", "the front end without a window needs --until-tick"},
        {"--front-end --random Small --until-tick 10", "the front end sets its games up itself"},
        {"--front-end --host 6112 --until-tick 10", "the front end sets its games up itself"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.arguments);
        const Outcome outcome = Run(test.arguments);
        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.errors, AllOf(StartsWith("kelvort-game: "), HasSubstr(test.error), EndsWith("\n")));
    }

    // A kept game that is missing is named as the kind that was asked for, with both places that it was looked for in.
    for (const auto& [arguments, missing] :
         {std::pair{"--load Missing --until-tick 10",
                    "the saved game Missing does not exist as " +
                        GetSavedFile("Save-SinglePlayer", "Missing.save").string() + " or as " +
                        GetSavedFile("AutoSave-SinglePlayer", "Missing.save").string()},
          std::pair{"--playback Nope", "the recording Nope does not exist as " +
                                           GetSavedFile("Record-SinglePlayer", "Nope.record").string() + " or as " +
                                           GetSavedFile("AutoRecord-SinglePlayer", "Nope.record").string()}})
        EXPECT_EQ(Run(arguments).errors, "kelvort-game: " + missing + "\n");

    const Outcome help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, StartsWith("Usage: kelvort-game [options]\n"));
}

TEST_F(GameProgram, OpensAWindowWhenTheUsersSettingAsksUnlessToldToPlayHeadless)
{
    Settings::Get().SetBool(SettingKey::PlayInWindow, true);
    ASSERT_TRUE(Settings::Get().Save());
    // Without a display, a window that the program opens shows itself by the line that says why it cannot; the
    // window never falls back on a driver of SDL's that would show nothing.
    const TemporaryFolder runtimeFolder;
    const ScopedVariable noDisplay("DISPLAY", nullptr);
    const ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable anyDriver("SDL_VIDEODRIVER", nullptr);
    const ScopedVariable quietWayland("XDG_RUNTIME_DIR", runtimeFolder.GetPath().c_str());
    ExpectNoDisplayToOpenAWindowOn(Run("--random Small --seed 2 --until-tick 100"));

    const Outcome headless = Run("--headless --random Small --seed 2 --until-tick 10");
    EXPECT_EQ(headless.status, 0) << headless.errors;
    EXPECT_EQ(headless.errors, "");
    EXPECT_THAT(Run("--headless --random Small --seed 2").errors,
                HasSubstr("a new or loaded game needs --until-tick, --until-victory or --window"));
    // Given no game, the window starts on the front end, which also starts, and stops, without one.
    ExpectNoDisplayToOpenAWindowOn(Run(""));
    const Outcome frontEnd = Run("--headless --front-end --until-tick 0");
    EXPECT_EQ(frontEnd.status, 0) << frontEnd.errors;
    EXPECT_EQ(frontEnd.errors, "");
}

/// Past the logos, from the main menu by clicks alone to the lobby of a new game on the first random map.
constexpr std::string_view toSinglePlayerLobbyScript = R"(wait-for PublisherLogoScreen shown
press Esc
wait-for DeveloperLogoScreen shown
press Esc
wait-for OpeningCinematicScreen shown
press Esc
click MainMenuScreen/singlePlayerButton
click SinglePlayerSetupScreen/TabWindowButton#1
click SinglePlayerNewGameContentWindow/GalaxySetupWindow/ScenarioFileLocationButton
click-row SinglePlayerNewGameContentWindow/GalaxySetupWindow/scenarioList 0
click SinglePlayerNewGameContentWindow/playNewGameButton
wait-for SinglePlayerGameLobbyScreen shown
)";

/// In the lobby of a map of four slots, one computer dropped and another moved to the user's team; the game played a
/// while, left through the escape menu for the statistics, and closed to the main menu.
const std::string singlePlayerScript =
    std::string(toSinglePlayerLobbyScript) +
    R"(click SinglePlayerGameLobbyScreen/PlayerSetupWindow/PlayerWindowGroup#3/StatusButton
right-click SinglePlayerGameLobbyScreen/PlayerSetupWindow/PlayerWindowGroup#1/PlayerTeamWindow
tell SinglePlayerGameLobbyScreen/PlayerSetupWindow
click SinglePlayerGameLobbyScreen/startGameButton
wait-for-tick 300
click TopWindow/UserInputActionButton#0
click EscapeMenuScreen/quitGameButton
wait-for StatsScreen shown
tell StatsScreen/tabWindow/closeButton
click StatsScreen/closeButton
wait-for MainMenuScreen shown
tell MainMenuScreen/singlePlayerButton
)";

TEST_F(GameProgram, ASinglePlayerGameSetUpByClicksIsPlayedAndLeftForTheStatisticsAndTheMenu)
{
    WriteWholeFile(workingFolder.GetPath() / "game.script", singlePlayerScript);
    const Outcome outcome = Run("--report-every 100 --script game.script");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr("SinglePlayerGameLobbyScreen/PlayerSetupWindow: shown, enabled: \"NewPlayer\", "
                                "\"Random\", \"Team 1\", \"Computer: Normal, Random\", \"Random\", \"Team 1\", "
                                "\"Computer: Normal, Random\", \"Random\", \"Team 3\"\n"),
                      HasSubstr("tick 300, 3.00 s of game time, 3 players left;"),
                      HasSubstr("StatsScreen/tabWindow/closeButton: shown, enabled: \"Close\"\n"),
                      HasSubstr("MainMenuScreen/singlePlayerButton: shown, enabled: \"Single Player\"\n")));
    // The game left ends as a game of the options does, with its players as it left them.
    EXPECT_THAT(outcome.output, AllOf(ContainsRegex("\n0 +NewPlayer +[^\n]+\n(1|2|3) "),
                                      ContainsRegex("\nNo side has won\n[0-9]+ ticks in [0-9.]+ s: "),
                                      Not(HasSubstr(" 0 players left"))));
}

/// Past the logos, the mod "Notes" enabled on the options' last tab and kept for the next start; then the maps of the
/// single-player setup, and its first tutorial begun.
constexpr std::string_view modThenTutorialScript = R"(wait-for PublisherLogoScreen shown
press Esc
wait-for DeveloperLogoScreen shown
press Esc
wait-for OpeningCinematicScreen shown
press Esc
click MainMenuScreen/optionsButton
click OptionsScreen/TabWindowButton#7
click-row OptionsScreen/modNameList 0
click OptionsScreen/enableModButton
click OptionsScreen/setEnabledModShouldLoadAtStartupCheckBox
click OptionsScreen/closeButton
click MainMenuScreen/singlePlayerButton
click SinglePlayerSetupScreen/TabWindowButton#1
tell SinglePlayerNewGameContentWindow/GalaxySetupWindow/scenarioList
click SinglePlayerSetupScreen/TabWindowButton#0
click SinglePlayerTutorialContentWindow/basicGameplayButton
wait-for TutorialWindow shown
wait-for-tick 10
)";

// A mod takes the place of the game's files that it holds and no others, whether it is enabled in the options or
// at the start: one that holds a readme alone leaves the maps and the tutorials as they are.
TEST_F(GameProgram, AModThatHoldsNoDataHidesNoneOfTheGamesMapsOrTutorials)
{
    WriteWholeFile(GetUserFolder() / "Mods/Notes/readme.txt", "Notes on a mod to come.");
    WriteWholeFile(workingFolder.GetPath() / "mod.script", modThenTutorialScript);
    const std::string maps = "SinglePlayerNewGameContentWindow/GalaxySetupWindow/scenarioList: shown, enabled: "
                             "\"Crossing\", \"Crucible\"\n";
    for (int run = 0; run < 2; ++run)
    {
        const Outcome outcome = Run("--script mod.script");
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(outcome.errors, "");
        EXPECT_THAT(outcome.output, AllOf(HasSubstr(maps), HasSubstr("\nNo side has won\n"))) << "run " << run;
    }
}

/// The line of progress at the tick, without its line's end; empty where there is none.
std::string GetProgressLine(const std::string& output, int tick)
{
    const std::string start = "tick " + std::to_string(tick) + ", ";
    const std::size_t at = output.starts_with(start) ? 0 : output.find("\n" + start);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at == 0 ? 0 : at + 1;
    return output.substr(begin, output.find('\n', begin) - begin);
}

// The player chooses the recording from the list of its tab, whose rows lie in a list within the list's window, and
// watches it as it was played.
TEST_F(GameProgram, ARecordingChosenOnTheSetupsTabPlaysAsItWasPlayed)
{
    const Outcome recorded = Run("--random Small --seed 2 --until-tick 400 --record Watched --report-every 100");
    ASSERT_EQ(recorded.status, 0) << recorded.errors;
    WriteWholeFile(workingFolder.GetPath() / "watch.script", R"(wait-for PublisherLogoScreen shown
press Esc
wait-for DeveloperLogoScreen shown
press Esc
wait-for OpeningCinematicScreen shown
press Esc
click MainMenuScreen/singlePlayerButton
click SinglePlayerSetupScreen/TabWindowButton#3
click-row SinglePlayerSetupScreen/fileNameList 0
click SinglePlayerSetupScreen/loadButton
wait-for-tick 301
)");
    const Outcome watched = Run("--report-every 100 --script watch.script");
    ASSERT_EQ(watched.status, 0) << watched.errors;
    const std::string atTick300 = GetProgressLine(recorded.output, 300);
    ASSERT_THAT(atTick300, StartsWith("tick 300, 3.00 s of game time, 2 players left; "));
    EXPECT_EQ(GetProgressLine(watched.output, 300), atTick300);
}

/// From the main menu to a new game that runs until the program is asked to end.
const std::string endlessGameScript = std::string(toSinglePlayerLobbyScript) +
                                      R"(click SinglePlayerGameLobbyScreen/startGameButton
frames 100000000
)";

// Ctrl-C ends a game of the front end as it ends one of the options: with the table of its players.
TEST_F(GameProgram, AnInterruptEndsAGameOfTheFrontEndWithTheTableOfItsPlayers)
{
    WriteWholeFile(workingFolder.GetPath() / "endless.script", endlessGameScript);
    GameProcess process(workingFolder.GetPath(), workingFolder.GetPath() / "streams",
                        {"--data", workingFolder.GetPath().string(), "--user-folder", userDataFolder.GetPath().string(),
                         "--fast", "--report-every", "100", "--script", "endless.script"});
    ASSERT_TRUE(process.WaitForOutput("tick 200,")) << process.GetErrors();
    process.Interrupt();
    EXPECT_EQ(process.WaitForExit(), 130) << process.GetErrors();
    EXPECT_THAT(process.GetOutput(), AllOf(ContainsRegex("\nplayer +name [^\n]+\n0 +NewPlayer "),
                                           ContainsRegex("\nNo side has won\n[0-9]+ ticks in [0-9.]+ s: "),
                                           Not(HasSubstr(" 0 players left"))));
}

/// A game worked from the keyboard: Enter opens the chat's entry and sends the line typed into it, F10 opens the game
/// menu and Esc closes it, each key acting once.
constexpr std::string_view keyboardScript = R"(wait-for-tick 20
press Enter
wait-for ChatWindow/ChatTextEntry shown
type hello
press Enter
wait-for ChatWindow/ChatTextEntry hidden
wait-for-text ChatWindow/ChatTextList To all: hello
tell ChatWindow/ChatTextList
press F10
wait-for EscapeMenuScreen shown
tell EscapeMenuScreen/quitGameButton
press Esc
wait-for EscapeMenuScreen hidden
frames 10
tell EscapeMenuScreen
)";

TEST_F(GameProgram, AScriptsKeysReachTheWindowsAndTheKeyBindingsOnceEach)
{
    const Outcome outcome = RunScript(keyboardScript);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    const std::string sent = ": chat from player 0: hello\n";
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr(sent), HasSubstr("ChatWindow/ChatTextList: shown, enabled: \"To all: hello\"\n"),
                      HasSubstr("EscapeMenuScreen/quitGameButton: shown, enabled: \"Quit Game\"\n"),
                      HasSubstr("EscapeMenuScreen: hidden\n")));
    EXPECT_EQ(outcome.output.find(sent), outcome.output.rfind(sent)) << "one line sent, by one Enter";
}

/// A game played by a hand faster than its frames: a box dragged over the home's frigate and released between two
/// frames selects it; Esc, with nothing to close, opens the game menu and closes it again; a box over the frigate yard
/// selects the yard, whose frigate page A opens and whose first frigate Q builds.
constexpr std::string_view fastHandScript = R"(wait-for-tick 1
drag 600 320 720 450
frames 3
tell BottomWindow
press Esc
wait-for EscapeMenuScreen shown
press Esc
wait-for EscapeMenuScreen hidden
drag 634 352 646 364
frames 3
tell BottomWindow
press A
press Q
frames 3
tell BottomWindow
)";

TEST_F(GameProgram, AScriptsBoxDraggedBetweenTwoFramesSelectsAndItsEscAndKeysOpenTheMenuAndBuild)
{
    const Outcome outcome = RunScript(fastHandScript);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    // The frigate's hull and shields, the yard's hull, and then the one frigate asked for on its slot.
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("BottomWindow: shown, enabled: \"620\", \"620\", \"340\", \"340\"\n"),
                                      HasSubstr("BottomWindow: shown, enabled: \"3600\", \"3600\"\n"),
                                      HasSubstr("BottomWindow: shown, enabled: \"1\", \"3600\", \"3600\"\n")));
}

/// A hand that rests where each line leaves it: over the home's frigate, whose card shows, and then over empty space,
/// where none does; and that holds Shift while it presses Delete, which scuttles the selected frigate where Delete
/// alone does not.
constexpr std::string_view restingHandScript = R"(wait-for-tick 1
tell DetailedInfoCardWindow
hover-on Frigate
frames 3
tell DetailedInfoCardWindow
hover-at 640 120
frames 3
tell DetailedInfoCardWindow
click-on FrigateTechLight
press Delete
frames 2
tell ScuttleWindow
hold Shift
press Delete
release Shift
frames 2
tell ScuttleWindow
)";

TEST_F(GameProgram, AScriptsHandRestsWhereItPointsAndHoldsAKeyForTheNext)
{
    const Outcome outcome = RunScript(restingHandScript);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("DetailedInfoCardWindow: hidden\n"
                                                "DetailedInfoCardWindow: shown, enabled\n"
                                                "DetailedInfoCardWindow: hidden\n"
                                                "ScuttleWindow: shown, enabled\n"),
                                      HasSubstr(": Picket will be scuttled in 10 seconds.\n"
                                                "ScuttleWindow: shown, enabled: \"Scuttling in:\", \"10\"\n")));
}

/// A game asked for on the command line, quit through the game menu: nothing is left to show, so the program ends
/// there, before the script's later lines.
constexpr std::string_view quitScript = R"(wait-for-tick 20
press F10
click EscapeMenuScreen/quitGameButton
frames 50
tell TopWindow
)";

TEST_F(GameProgram, AGameQuitThroughTheGameMenuEndsTheProgram)
{
    const Outcome outcome = RunScript(quitScript);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output, HasSubstr("ticks per second"));
    EXPECT_THAT(outcome.output, HasSubstr("\n0       NewPlayer ")) << "the table of the players as the game was left";
    EXPECT_THAT(outcome.output, Not(HasSubstr("TopWindow:"))) << "the frames after the quit were not run";
}

/// A saved game of computers alone, watched in a window: the window takes the first player's view, and the top bar
/// tells that player's credits, metal, crystal and free slots.
TEST_F(GameProgram, AWindowOnAGameOfComputersShowsTheFirstPlayersInterface)
{
    const Outcome saved = Run("--galaxy Crossing.galaxy --player 0=computer --player 1=computer --until-tick 20 "
                              "--save-at 10=Computers");
    ASSERT_EQ(saved.status, 0) << saved.errors;

    WriteWholeFile(workingFolder.GetPath() / "watch.script", "frames 3\ntell TopWindow\n");
    const Outcome watched = Run("--load Computers --until-tick 40 --script watch.script");
    ASSERT_EQ(watched.status, 0) << watched.errors;
    EXPECT_THAT(watched.output, ContainsRegex("\nTopWindow: shown, enabled: \"[0-9]+\", \"[0-9]+\", \"[0-9]+\", "
                                              "\"[0-9]+\", \"[0-9]+\"\n"));
}

// Full screen, as the user's settings ask where no picture is taken, the window covers the whole display, also where
// no window manager makes it as large as the screen.
TEST_F(GameProgram, StartedFullScreenItsWindowCoversTheDisplay)
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
        GTEST_SKIP() << failure;
    Settings::Get().SetBool(SettingKey::VideoIsWindowed, false);
    ASSERT_TRUE(Settings::Get().Save());
    const ScopedVariable noSound("SDL_AUDIODRIVER", "dummy");
    // As in the test of the window's pictures: the software renderer is unloaded before the sanitizer's check.
    const ScopedVariable noLeakCheck("LSAN_OPTIONS", "detect_leaks=0");
    GameProcess process(workingFolder.GetPath(), workingFolder.GetPath() / "streams",
                        {"--data", workingFolder.GetPath().string(), "--user-folder", userDataFolder.GetPath().string(),
                         "--window", "--random", "Small", "--seed", "2", "--until-tick", "100000000", "--report-every",
                         "100"});
    ASSERT_TRUE(process.WaitForOutput("tick 100,")) << process.GetErrors();
    const std::optional<DesktopWindows> desktop = FindDesktopWindows();
    process.Interrupt();
    EXPECT_EQ(process.WaitForExit(), 130) << process.GetErrors();

    ASSERT_TRUE(desktop);
    EXPECT_THAT(desktop->shown, testing::ElementsAre(desktop->screen));
}

/// The channels of a 24-bit BMP file without padded rows, top row first.
std::vector<std::uint8_t> ReadBitmapPixels(const std::string& file, Size size)
{
    constexpr std::size_t headerSize = 54;
    const std::size_t rowBytes = 3 * std::size_t(size.width);
    std::vector<std::uint8_t> pixels;
    if (file.size() != headerSize + rowBytes * size.height)
        return pixels;
    for (int row = size.height - 1; row >= 0; --row)
        pixels.insert(pixels.end(), file.begin() + std::ptrdiff_t(headerSize + row * rowBytes),
                      file.begin() + std::ptrdiff_t(headerSize + (row + 1) * rowBytes));
    return pixels;
}

/// How many pixels of the area are pale in every channel, as the HUD's text is over its dark glass.
int CountPalePixels(const std::vector<std::uint8_t>& pixels, Size size, const Rectangle& area)
{
    constexpr int pale = 128;
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const std::size_t at = 3 * (std::size_t(y) * size.width + x);
            count += std::min({pixels[at], pixels[at + 1], pixels[at + 2]}) >= pale ? 1 : 0;
        }
    return count;
}

TEST_F(GameProgram, DrawsTheHudsTextInItsPicturesWithTheGamesFonts)
{
    constexpr Size pictureSize = {1280, 720};
    const Outcome outcome = Run("--galaxy Crossing.galaxy --until-tick 12 --size 1280x720 --focus 0 "
                                "--screenshot-at 11=Home.bmp");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::vector<std::uint8_t> pixels = ReadBitmapPixels(ReadWholeFile("Home.bmp"), pictureSize);
    ASSERT_FALSE(pixels.empty());

    // The top bar, 760 pixels wide, is centred; its credits lie 20 pixels in, their amount 30 pixels right of that in
    // a label 66 wide and 32 high, 6 below the top. The metal's icon starts 9 pixels beyond the label.
    constexpr int barLeft = (pictureSize.width - 760) / 2;
    constexpr Rectangle creditsAmount = {barLeft + 50, 6, barLeft + 116, 38};
    constexpr Rectangle beforeMetalIcon = {creditsAmount.right, 6, barLeft + 125, 38};
    EXPECT_GT(CountPalePixels(pixels, pictureSize, creditsAmount), 30) << "the amount is written in its label";
    EXPECT_EQ(CountPalePixels(pixels, pictureSize, beforeMetalIcon), 0) << "and stays inside it";
}

TEST_F(GameProgram, PlaysInAWindowAsItDrawsHeadlessButNeverWithoutADisplay)
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
        GTEST_SKIP() << failure;
    // The player's pointer rests in a corner of the desktop, beside the window, where it hovers nothing of the frame.
    ASSERT_TRUE(MoveDesktopPointer(0, 0));
    const ScopedVariable noSound("SDL_AUDIODRIVER", "dummy");
    constexpr Size pictureSize = {640, 360};
    // The same players in both, since without a window nobody would be at the keys of the default human slot.
    const std::string game = "--random Small --seed 2 --player 0=human --player 1=computer --until-tick 3001 "
                             "--size 640x360 --focus 0 --screenshot-at 3000=";
    // The window's devices are checked for leaks in their own tests; here the software renderer is unloaded before
    // the sanitizer build's check, which could then not tell what it keeps from a leak of the program.
    std::optional<ScopedVariable> noLeakCheck(std::in_place, "LSAN_OPTIONS", "detect_leaks=0");
    const Outcome windowed = Run("--window " + game + "Drawn.bmp");
    noLeakCheck.reset();
    EXPECT_EQ(windowed.status, 0) << windowed.errors;
    EXPECT_THAT(windowed.output, HasSubstr("tick 3001, 30.01 s of game time"));
    // The window's start loads the look, the fonts and the sounds, and finds every file that they name.
    EXPECT_THAT(windowed.errors, Not(AnyOf(HasSubstr("Failed to find"), HasSubstr("not found"))));
    ASSERT_EQ(Run(game + "Painted.bmp").status, 0);

    // The frame read back from OpenGL shows what the headless painter's does, where it does.
    const std::vector<std::uint8_t> drawn = ReadBitmapPixels(ReadWholeFile("Drawn.bmp"), pictureSize);
    const std::vector<std::uint8_t> painted = ReadBitmapPixels(ReadWholeFile("Painted.bmp"), pictureSize);
    ASSERT_EQ(drawn.size(), painted.size());
    ASSERT_FALSE(drawn.empty());
    double difference = 0.0;
    int litInBoth = 0;
    int litInEither = 0;
    for (std::size_t channel = 0; channel < drawn.size(); ++channel)
    {
        difference += std::abs(int(drawn[channel]) - int(painted[channel]));
        constexpr int lit = 48;
        litInBoth += drawn[channel] > lit && painted[channel] > lit ? 1 : 0;
        litInEither += drawn[channel] > lit || painted[channel] > lit ? 1 : 0;
    }
    EXPECT_LT(difference / double(drawn.size()), 3.0);
    EXPECT_GT(litInEither, 1000);
    EXPECT_GT(double(litInBoth) / litInEither, 0.8);

    // It never falls back to playing headless.
    const ScopedVariable noDisplay("DISPLAY", nullptr);
    ExpectNoDisplayToOpenAWindowOn(Run("--window --random Small --seed 2 --until-tick 100"));
}

// A scripted user's clicks reach the front end in a window of the desktop as on no desktop, and its pictures are of the
// display's frames; the texts of those frames are not recorded, so a script that reads them fails.
TEST_F(GameProgram, AScriptedUserWorksAWindowOfTheDesktopAndPicturesItsFrames)
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
        GTEST_SKIP() << failure;
    ASSERT_TRUE(MoveDesktopPointer(0, 0));
    const ScopedVariable noSound("SDL_AUDIODRIVER", "dummy");
    constexpr Size pictureSize = {1280, 720};
    WriteWholeFile(workingFolder.GetPath() / "setup.script", "click MainMenuScreen/singlePlayerButton\n"
                                                             "wait-for SinglePlayerSetupScreen shown\n"
                                                             "frames 20\n"
                                                             "picture Setup.bmp\n");
    WriteWholeFile(workingFolder.GetPath() / "tell.script", "tell MainMenuScreen/singlePlayerButton\n");
    std::optional<ScopedVariable> noLeakCheck(std::in_place, "LSAN_OPTIONS", "detect_leaks=0");
    const Outcome pictured = Run("--window --script setup.script");
    const Outcome told = Run("--window --script tell.script");
    noLeakCheck.reset();

    ASSERT_EQ(pictured.status, 0) << pictured.errors;
    const std::vector<std::uint8_t> pixels = ReadBitmapPixels(ReadWholeFile("Setup.bmp"), pictureSize);
    ASSERT_FALSE(pixels.empty());
    // The screen's title, "Single Player", is centred 32 pixels below the top.
    constexpr Rectangle title = {540, 20, 740, 46};
    EXPECT_GT(CountPalePixels(pixels, pictureSize, title), 100);

    EXPECT_NE(told.status, 0);
    EXPECT_THAT(told.errors, HasSubstr("--script tell.script: line 1: the texts of frames drawn on a display are not "
                                       "recorded\n"));
    EXPECT_THAT(told.output, Not(HasSubstr("MainMenuScreen/singlePlayerButton")));
}

/// The last tick of which the output has a line of progress; -1 before the first.
int GetLastReportedTick(const std::string& output)
{
    static const std::regex progress("(^|\n)tick ([0-9]+), ");
    int tick = -1;
    for (auto match = std::sregex_iterator(output.begin(), output.end(), progress); match != std::sregex_iterator();
         ++match)
        tick = std::stoi((*match)[2]);
    return tick;
}

// The player's own pointer on the desktop, pressed and released through the X server, drags a box over the galaxy
// that selects the ships in it, and orders them across space with a right click; nothing of the window's tree, where
// the front end lies closed under the HUD, holds the buttons back.
TEST_F(GameProgram, InAWindowThePointerSelectsShipsInSpaceByABoxAndMovesThemByARightClick)
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
        GTEST_SKIP() << failure;
    MakeSavedGame(u"Start");
    const std::map<int, GalaxyPosition> before = FindFirstPlayersWarships(SavedGameKind::SaveSinglePlayer, u"Start");
    ASSERT_FALSE(before.empty());

    constexpr Size windowSize = {1280, 720};
    Settings::Get().SetBool(SettingKey::VideoIsWindowed, true);
    Settings::Get().SetInt(SettingKey::VideoWindowedWidth, windowSize.width);
    Settings::Get().SetInt(SettingKey::VideoWindowedHeight, windowSize.height);
    ASSERT_TRUE(Settings::Get().Save());
    ASSERT_TRUE(MoveDesktopPointer(0, 0));
    const ScopedVariable noSound("SDL_AUDIODRIVER", "dummy");
    const ScopedVariable noLeakCheck("LSAN_OPTIONS", "detect_leaks=0");
    GameProcess process(workingFolder.GetPath(), workingFolder.GetPath() / "streams",
                        {"--data", workingFolder.GetPath().string(), "--user-folder", userDataFolder.GetPath().string(),
                         "--window", "--load", "Start", "--until-tick", "100000000", "--report-every", "1", "--record",
                         "Clicked"});
    // The camera has come to rest over the home, where the first ships wait.
    ASSERT_TRUE(process.WaitForOutput("tick 200,")) << process.GetErrors();
    const std::optional<DesktopWindows> desktop = FindDesktopWindows();
    ASSERT_TRUE(desktop);
    const auto window = std::ranges::find_if(desktop->shown, [&](const Rectangle& area) {
        return area.GetWidth() == windowSize.width && area.GetHeight() == windowSize.height;
    });
    ASSERT_NE(window, desktop->shown.end()) << testing::PrintToString(desktop->shown);

    // Each step is seen by frames of its own: a press and the moves after it, taken in one frame, would be one press
    // where the pointer ended.
    const auto inFramesOfItsOwn = [&](bool isDone) {
        ASSERT_TRUE(isDone);
        const int tick = GetLastReportedTick(process.GetOutput());
        ASSERT_TRUE(process.WaitForOutput("tick " + std::to_string(tick + 3) + ","));
    };
    // Between the bars of the HUD, clear of its empire window and of the cards that show at its right.
    const auto at = [&](int percentX, int percentY) {
        return Point{window->left + windowSize.width * percentX / 100,
                     window->top + windowSize.height * percentY / 100};
    };
    const auto moveTo = [](Point point) { return MoveDesktopPointer(point.x, point.y); };
    inFramesOfItsOwn(moveTo(at(25, 16)));
    inFramesOfItsOwn(SetDesktopButton(1, true));
    inFramesOfItsOwn(moveTo(at(50, 50)));
    inFramesOfItsOwn(moveTo(at(75, 78)));
    inFramesOfItsOwn(SetDesktopButton(1, false));
    inFramesOfItsOwn(moveTo(at(72, 62)));
    inFramesOfItsOwn(SetDesktopButton(3, true));
    inFramesOfItsOwn(SetDesktopButton(3, false));
    const int ordered = GetLastReportedTick(process.GetOutput());
    ASSERT_TRUE(process.WaitForOutput("tick " + std::to_string(ordered + 200) + ","));
    process.Interrupt();
    ASSERT_EQ(process.WaitForExit(), 130) << process.GetErrors();

    // Ships left alone stay where they are; the ordered ones travel.
    const std::map<int, GalaxyPosition> after = FindFirstPlayersWarships(SavedGameKind::RecordSinglePlayer, u"Clicked");
    float farthest = 0.0f;
    for (const auto& [id, position] : before)
    {
        const auto found = after.find(id);
        ASSERT_NE(found, after.end()) << "ship " << id;
        farthest = std::max(farthest, GalaxyPosition::GetVectorTo(position, found->second).GetLength());
    }
    EXPECT_GT(farthest, 0.0f) << "no ship was ordered";
}

// Data that the game cannot divide, build or size by starts no game: one line names the file, the line and the label,
// and the run fails, where the game once played on with nothing, with one planet a player or with 1 credit.
TEST_F(GameProgram, DataThatTheGameCannotUseIsRefusedWithItsFileLineAndLabel)
{
    const std::filesystem::path frigate = workingFolder.GetPath() / "GameInfo" / "FrigatePhaseLongRange.entity";
    const std::filesystem::path galaxy = workingFolder.GetPath() / "Galaxy" / "Random-Small.galaxy";
    const std::filesystem::path battleship = workingFolder.GetPath() / "GameInfo" / "CapitalShipTechBattleship.entity";
    const std::filesystem::path constants = workingFolder.GetPath() / "GameInfo" / "Gameplay.constants";
    const std::filesystem::path research = workingFolder.GetPath() / "GameInfo" / "ResearchPhaseCombatWeapons.entity";
    const std::filesystem::path shell = workingFolder.GetPath() / "GameInfo" / "CannonShellPhase.entity";
    const std::filesystem::path terran = workingFolder.GetPath() / "GameInfo" / "PlanetTerran.entity";
    const std::filesystem::path dominion = workingFolder.GetPath() / "GameInfo" / "AbilityPhaseDominion.entity";
    const std::filesystem::path bomber = workingFolder.GetPath() / "GameInfo" / "FighterPhaseBomber.entity";
    struct Case
    {
        std::filesystem::path file;
        const char* from;
        const char* to;
        std::string error;
    };
    const Case cases[] = {
        {frigate, "\nMaxHullPoints 470.000000\n", "\nMaxHullPoints nan\n",
         "FrigatePhaseLongRange.entity', line 23, label 'MaxHullPoints': MaxHullPoints is nan, which the game cannot "
         "take; it must be above 0 and 16777216 or less."},
        {frigate, "\nMaxHullPoints 470.000000\n", "\nMaxHullPoints 1e30\n",
         "line 23, label 'MaxHullPoints': MaxHullPoints is 1e+30, which"},
        {frigate, "\nMaxShieldPoints 300.000000\n", "\nMaxShieldPoints 20000000\n",
         "line 24, label 'MaxShieldPoints': MaxShieldPoints is 2e+07, which"},
        {battleship, "\tValueIncreasePerLevel 400.000000\n", "\tValueIncreasePerLevel -1e30\n",
         "line 48, label 'ValueIncreasePerLevel': ValueIncreasePerLevel is -1e+30, which the game cannot take; it must "
         "be from -16777216 to 16777216."},
        {frigate, "\nBuildTime 28.000000\n", "\nBuildTime 0\n", "line 20, label 'BuildTime': BuildTime is 0, which"},
        {frigate, "\nBuildTime 28.000000\n", "\nBuildTime nan\n", "line 20, label 'BuildTime': BuildTime is nan"},
        {frigate, "\tRange 9000.000000\n", "\tRange abc\n",
         "line 55, label 'Range': Range is not written as a number that it can hold; it must be 0 or more."},
        {galaxy, "metersPerGalaxyUnit 5000.000000", "metersPerGalaxyUnit 0",
         "the scenario Random-Small cannot be played: '" + galaxy.string() +
             "', line 19, label 'metersPerGalaxyUnit': metersPerGalaxyUnit is 0, which"},
        {galaxy, "metersPerGalaxyUnit 5000.000000", "metersPerGalaxyUnit -1", "metersPerGalaxyUnit is -1, which"},
        {galaxy, "startingCredits 3000", "startingCredits 1e30",
         "line 27, label 'startingCredits': startingCredits is not written as a number"},
        {galaxy, "startingCredits 3000", "startingCredits 2147483647",
         "line 27, label 'startingCredits': startingCredits is 2147483647, which the game cannot take; it must be "
         "from 0 to 16777216."},
        {galaxy, "maxPlayerCount 2", "maxPlayerCount 2147483647",
         "label 'maxPlayerCount': maxPlayerCount is 2147483647, which the game cannot take; it must be from 0 to "
         "1000."},
        {galaxy, "extraPlanetGroup\n\t\t\tminCount 1\n\t\t\tmaxCount 1\n",
         "extraPlanetGroup\n\t\t\tminCount 1\n\t\t\tmaxCount 501\n",
         "line 42, label 'maxCount': maxCount is 501, which the game cannot take; it must be 500 or less."},
        {galaxy, "homePlanetType \"Terran\"", "homePlanetType \"NoSuchPlanet\"",
         "Failed to generate a random galaxy: its homePlanetType 'NoSuchPlanet' is no type of planet."},
        {constants, "baseHyperspaceRange 900000.000000", "baseHyperspaceRange nan",
         "Gameplay.constants', line 10, label 'baseHyperspaceRange': baseHyperspaceRange is nan, which the game "
         "cannot take; it must be 0 or more."},
        {constants, "cultureDecayRate -0.400000", "cultureDecayRate nan",
         "line 40, label 'cultureDecayRate': cultureDecayRate is nan"},
        {constants, "scuttleTime 75.000000", "scuttleTime nan", "line 58, label 'scuttleTime': scuttleTime is nan"},
        {constants, "jumpAngle 30.000000", "jumpAngle 0", "line 11, label 'jumpAngle': jumpAngle is 0, which"},
        {research, "BaseUpgradeTime 40.000000", "BaseUpgradeTime 0",
         "line 15, label 'BaseUpgradeTime': BaseUpgradeTime is 0, which"},
        {shell, "maxSpeed 6000.000000", "maxSpeed nan", "line 5, label 'maxSpeed': maxSpeed is nan, which"},
        {terran, "totalMaxResourceAsteroids 3", "totalMaxResourceAsteroids -3",
         "line 24, label 'totalMaxResourceAsteroids': totalMaxResourceAsteroids is -3, which"},
        {constants, "\t\t\trequiredShipCount 0", "\t\t\trequiredShipCount nan",
         "Gameplay.constants', line 302, label 'requiredShipCount': requiredShipCount is not written as a number of "
         "items; it must be from 0 to 2."},
        {constants, "NumCriticalHitEffectNames 2", "NumCriticalHitEffectNames -1",
         "line 194, label 'NumCriticalHitEffectNames': NumCriticalHitEffectNames is -1, which the game cannot take; "
         "it must be from 0 to 3."},
        {constants, "planetBaseAllegianceAtDistanceCount 11", "planetBaseAllegianceAtDistanceCount 10",
         "line 44, label 'planetBaseAllegianceAtDistanceCount': planetBaseAllegianceAtDistanceCount is 10, but more "
         "items follow it, from line 55: allegiance 0.280000."},
        {frigate, "NumWeapons 1", "NumWeapons 0",
         "FrigatePhaseLongRange.entity does not read whole, as its count on line 42: NumWeapons is 0, but more items "
         "follow it, from line 43: Weapon."},
        {frigate, "NumWeapons 1", "NumWeapons 2",
         "as its count on line 42: NumWeapons is 2, but only 1 of its items follow it, before line 82: "
         "m_weaponIndexForRange 0."},
        {dominion, "cooldownTime\n\tLevel:0 40.000000", "cooldownTime\n\tLevel:0 -40",
         "AbilityPhaseDominion.entity', line 47, label 'Level:0': Level:0 is -40, which the game cannot take; it must "
         "be 0 or more."},
        {galaxy, "homePlanetUpgradeLevel:Population 2", "homePlanetUpgradeLevel:Population 2147483647",
         "line 11, label 'homePlanetUpgradeLevel:Population': homePlanetUpgradeLevel:Population is 2147483647, which "
         "the game cannot take; it must be from 0 to 10."},
        {bomber, "maxHullPoints 80.000000", "maxHullPoints 0",
         "FighterPhaseBomber.entity', line 71, label 'maxHullPoints': maxHullPoints is 0, which"},
        {frigate, "basePrice\n\tcredits 330.000000", "basePrice\n\tcredits -1e30",
         "FrigatePhaseLongRange.entity', line 16, label 'credits': credits is -1e+30, which the game cannot take; it "
         "must be from 0 to 4294967296."},
        {constants, "\t\t\t\t\tmaxCount 2\n\t\t\t\trandomShipCount 2",
         "\t\t\t\t\tmaxCount 2\n\t\t\t\trandomShipCount 0",
         "Gameplay.constants', line 256, label 'randomShipCount': randomShipCount is 0, but more items follow it, "
         "from line 257: randomShip."},
        {constants, "\t\tbuyPrice 3.200000", "\t\tbuyPrice 1e30",
         "Gameplay.constants', line 429, label 'buyPrice': buyPrice is 1e+30, which the game cannot take; it must be "
         "above 0 and 4294967296 or less."},
        {constants, "\t\tsellPrice 1.600000", "\t\tsellPrice 1e10",
         "line 428, label 'sellPrice': sellPrice is 1e+10, which the game cannot take; it must be from 0 to "
         "4294967296."},
        {constants, "baseTaxRatePerPopulation 0.040000", "baseTaxRatePerPopulation -1",
         "Gameplay.constants', line 43, label 'baseTaxRatePerPopulation': baseTaxRatePerPopulation is -1, which the "
         "game cannot take; it must be from 0 to 16777216."},
        {constants, "incomeRateGameSpeedScalar 0.000000", "incomeRateGameSpeedScalar 1e30",
         "line 406, label 'incomeRateGameSpeedScalar': incomeRateGameSpeedScalar is 1e+30, which the game cannot "
         "take; it must be from -999 to 999."},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.to);
        const std::string whole = ReadWholeFile(test.file);
        std::string damaged = whole;
        const std::size_t at = damaged.find(test.from);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string_view(test.from).size(), test.to);
        WriteWholeFile(test.file, damaged);

        const Outcome outcome = Run("--random Small --until-tick 10");
        WriteWholeFile(test.file, whole);
        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_THAT(outcome.errors, HasSubstr(test.error));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_THAT(outcome.output, Not(HasSubstr("tick 0")));
    }
}

// Absurd numbers of the user's settings are held to what the game can use, each in a line, and the game plays; a file
// of another version gives way to the defaults, but stays beside them.
TEST_F(GameProgram, SettingsBeyondTheirBoundsAreHeldToThemAndTheGamePlays)
{
    ASSERT_EQ(Run("--random Small --until-tick 1").status, 0);
    const std::filesystem::path file = GetUserFolder() / "Setting" / "user.setting";
    std::string settings = ReadWholeFile(file);
    const auto set = [&](const std::string& key, const std::string& value) {
        const std::size_t start = settings.find("\n" + key + " ") + 1;
        ASSERT_NE(start, 0u) << key;
        settings.replace(start, settings.find('\n', start) - start, key + " " + value);
    };
    set("PlayerName", "\"Zed\"");
    set("MaxAsteroidCount", "2147483647");
    set("MaxParticleCount", "2147483647");
    set("MaxDustCloudParticleCount", "-5");
    set("VideoWindowedWidth", "-5");
    set("Gamma", "nan");
    set("SoundMusicVolume", "1e30");
    set("AutoSaveTickFrequency", "1e30");
    set("PlayerColorIndex", "99");
    WriteWholeFile(file, settings);

    const Outcome bounded = Run("--random Small --until-tick 10");
    EXPECT_EQ(bounded.status, 0) << bounded.errors;
    EXPECT_THAT(bounded.output, HasSubstr("tick 10"));
    EXPECT_THAT(bounded.errors,
                AllOf(HasSubstr("The setting MaxAsteroidCount is 2147483647, outside 0 to 100000: 100000 is used.\n"),
                      HasSubstr("The setting MaxParticleCount is 2147483647, outside 6000 to 1000000: 1000000 is "
                                "used.\n"),
                      HasSubstr("The setting MaxDustCloudParticleCount is -5, outside 0 to 50000: 0 is used.\n"),
                      HasSubstr("The setting VideoWindowedWidth is -5, outside 1 to 16384: 1 is used.\n"),
                      HasSubstr("The setting Gamma is nan, outside 0 to 1: 0.5 is used.\n"),
                      HasSubstr("The setting SoundMusicVolume is 1e+30, outside 0 to 1: 1 is used.\n"),
                      HasSubstr("The setting AutoSaveTickFrequency is not written as a number that it can hold: 900 "
                                "is used.\n"),
                      HasSubstr("The setting PlayerColorIndex is 99, outside -1 to 9: 9 is used.\n")));
    EXPECT_EQ(std::ranges::count(bounded.errors, '\n'), 8) << bounded.errors;

    set("Version", "190");
    WriteWholeFile(file, settings);
    const Outcome outdated = Run("--random Small --until-tick 10");
    EXPECT_EQ(outdated.status, 0) << outdated.errors;
    EXPECT_EQ(outdated.errors, "kelvort-game: " + file.string() + " is of version 190, not 192: it is kept as " +
                                   file.string() + ".old, and the defaults are used.\n");
    EXPECT_EQ(ReadWholeFile(file.string() + ".old"), settings);
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("PlayerName \"NewPlayer\""));
}

// A settings file with a stray line, or cut short, is not half-read: the game plays on the defaults and says in one
// line where the file went wrong and where it is kept.
TEST_F(GameProgram, ASettingsFileThatDoesNotReadWholeGivesWayToTheDefaultsInOneLine)
{
    ASSERT_EQ(Run("--random Small --until-tick 1").status, 0);
    const std::filesystem::path file = GetUserFolder() / "Setting" / "user.setting";
    std::string named = ReadWholeFile(file);
    named.replace(named.find("\"NewPlayer\""), 11, "\"Zed\"");
    const std::string stray = std::string(named).insert(named.find("PlayerThemeIndex"), "NoSuchSetting 5\n");
    const std::string cut = named.substr(0, named.size() / 2);
    for (const auto& [written, why] : {std::pair(stray, std::string("reading stalled on line 4: NoSuchSetting 5")),
                                       std::pair(cut, std::string("reading stalled on line "))})
    {
        SCOPED_TRACE(why);
        WriteWholeFile(file, written);
        const Outcome outcome = Run("--random Small --until-tick 10");
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr("tick 10"));
        EXPECT_THAT(outcome.errors, HasSubstr("kelvort-game: " + file.string() + " does not read whole, as " + why));
        EXPECT_THAT(outcome.errors,
                    HasSubstr(": it is kept as " + file.string() + ".old, and the defaults are used.\n"));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_EQ(ReadWholeFile(file.string() + ".old"), written);
        EXPECT_THAT(ReadWholeFile(file), HasSubstr("\nPlayerName \"NewPlayer\"\n"));
    }
}

// What the game uses in place of a setting that it cannot take is written back, so that only the first start says so.
TEST_F(GameProgram, ASettingHeldToItsBoundIsSaidAtTheFirstStartAlone)
{
    ASSERT_EQ(Run("--random Small --until-tick 1").status, 0);
    const std::filesystem::path file = GetUserFolder() / "Setting" / "user.setting";
    const std::string settings = ReadWholeFile(file);
    const std::size_t start = settings.find("\nPlayerColorIndex ") + 1;
    ASSERT_NE(start, 0u);
    const std::size_t end = settings.find('\n', start);
    WriteWholeFile(file, std::string(settings).replace(start, end - start, "PlayerColorIndex 99"));

    const Outcome first = Run("--random Small --until-tick 10");
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors, "kelvort-game: The setting PlayerColorIndex is 99, outside -1 to 9: 9 is used.\n");
    EXPECT_EQ(ReadWholeFile(file), std::string(settings).replace(start, end - start, "PlayerColorIndex 9"));

    const Outcome next = Run("--random Small --until-tick 10");
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_EQ(next.errors, "");
}

// An entity file cut short, or one that another names and the folder lacks, refuses the data in one line that names
// the file, and the place that names a missing one.
TEST_F(GameProgram, AnEntityFileCutShortOrMissingRefusesTheDataInOneLineThatNamesIt)
{
    const std::filesystem::path frigate = workingFolder.GetPath() / "GameInfo" / "FrigatePhaseLongRange.entity";
    const std::string whole = ReadWholeFile(frigate);

    WriteWholeFile(frigate, whole.substr(0, whole.size() / 2));
    const Outcome cut = Run("--random Small --until-tick 10");
    EXPECT_EQ(cut.status, failureStatus);
    EXPECT_THAT(cut.errors, HasSubstr("FrigatePhaseLongRange.entity does not read whole, as reading stalled on line "));
    EXPECT_EQ(std::ranges::count(cut.errors, '\n'), 1) << cut.errors;

    std::filesystem::remove(frigate);
    const Outcome missing = Run("--random Small --until-tick 10");
    EXPECT_EQ(missing.status, failureStatus);
    EXPECT_THAT(missing.errors, HasSubstr("PlayerPhase.entity', line 43, label 'entityDefName': Entity Ref not found: "
                                          "FrigatePhaseLongRange"));
    EXPECT_EQ(std::ranges::count(missing.errors, '\n'), 1) << missing.errors;
    WriteWholeFile(frigate, whole);
}

// The gameplay constants cut inside a label, empty or missing refuse the data in one line, where the reads of the file
// each told what they missed in lines for the developer.
TEST_F(GameProgram, GameplayConstantsCutEmptyOrMissingRefuseTheDataInOneLine)
{
    const std::filesystem::path constants = workingFolder.GetPath() / "GameInfo" / "Gameplay.constants";
    const std::string whole = ReadWholeFile(constants);
    const std::size_t label = whole.find("\tbuyPrice ");
    ASSERT_NE(label, std::string::npos);
    const std::string refused =
        "the game does not start on the data in " + workingFolder.GetPath().string() + " and these settings: ";
    const std::string named = constants.string() + " does not read whole, as ";
    struct Case
    {
        std::optional<std::string> written; ///< None for a file removed.
        std::string error;
    };
    const Case cases[] = {
        {whole.substr(0, label + 4), refused + "'" + constants.string() + "', line 429, label 'buyPrice': " + named +
                                         "reading stalled on line 429: buy.\n"},
        {"", refused + named + "the file is neither a text nor a binary archive.\n"},
        {std::nullopt, refused + "The data hold no Gameplay.constants, the numbers that the game plays by.\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.error);
        std::filesystem::remove(constants);
        if (test.written)
            WriteWholeFile(constants, *test.written);
        const Outcome outcome = Run("--random Small --until-tick 10");
        WriteWholeFile(constants, whole);
        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_THAT(outcome.errors, EndsWith(test.error));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

// A file cut inside a value reads each line that it holds, but ends before its reads do; and a definition that the
// game makes entities of itself, such as the weapon, is needed though no file names it.
TEST_F(GameProgram, AnEntityFileCutInsideAValueOrADefinitionOfTheGamesOwnMissingRefusesTheDataInOneLine)
{
    const std::filesystem::path folder = workingFolder.GetPath() / "GameInfo";
    struct Case
    {
        const char* file;
        const char* cutAfter;
        const char* error;
    };
    const Case cases[] = {
        {"AbilityPhaseDominion.entity", "\tLevel:2 4.0",
         "AbilityPhaseDominion.entity does not read whole, as it ends early, at line "},
        {"PlanetModuleTechWeaponDefense.entity", "SoundID \"U",
         "PlanetModuleTechWeaponDefense.entity does not read whole, as it ends early, at line "},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.file);
        const std::string whole = ReadWholeFile(folder / test.file);
        const std::size_t cut = whole.find(test.cutAfter);
        ASSERT_NE(cut, std::string::npos);
        WriteWholeFile(folder / test.file, whole.substr(0, cut + std::string_view(test.cutAfter).size()));
        const Outcome outcome = Run("--random Small --until-tick 10");
        WriteWholeFile(folder / test.file, whole);
        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_THAT(outcome.errors, HasSubstr(test.error));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }

    const std::string weapon = ReadWholeFile(folder / "Weapon.entity");
    std::filesystem::remove(folder / "Weapon.entity");
    const Outcome missing = Run("--random Small --until-tick 10");
    WriteWholeFile(folder / "Weapon.entity", weapon);
    EXPECT_EQ(missing.status, failureStatus);
    EXPECT_THAT(missing.errors,
                HasSubstr("The data hold no Weapon.entity, a definition that the game makes entities of itself."));
    EXPECT_EQ(std::ranges::count(missing.errors, '\n'), 1) << missing.errors;
}

} // namespace
} // namespace Velk

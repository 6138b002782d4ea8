// The tests' lobby service as its own program, serving a script to the game program's online screens, as
// scripts/make-images has it serve the window's.

#include "engine/services/Settings.h"
#include "tests/play/GameProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"
#include "tests/support/network/LobbyScript.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;

/// The service's port, which it prints first, once it listens.
int ReadPort(const GameProcess& service)
{
    // Waiting for the line's end keeps a port that is only half printed from being read: "50123\n"
    // gives 50123, while "501" alone keeps waiting. std::stoi stops at the newline, so anything
    // printed after the port does no harm. A wait that fails gives 0.
    return service.WaitForOutput("\n") ? std::stoi(service.GetOutput()) : 0;
}

// A test calls StartService first and RunUser second, because the game program learns the
// service's port from the settings that StartService saves. The two processes then run side by
// side, and the test judges them by their output, errors and exit status.
class ScriptedLobbyTest : public EngineTest
{
protected:
    ScriptedLobbyTest() { CopyData("data"); }

    /// The service on the script, which the game program's settings name.
    GameProcess& StartService(std::string_view script)
    {
        // The service gets the script by its file name, so the file has to be there before the
        // process starts.
        WriteWholeFile(workingFolder / "service.lobby", script);
        // A second call in one test would destroy the first service here and leave the reference
        // returned for it dangling.
        GameProcess& started = service.emplace(GetScriptedLobbyPath(), workingFolder.GetPath(), streams / "service",
                                               std::vector<std::string>{"service.lobby"});
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::NoxServerAddress, u"127.0.0.1");
        settings.SetInt(SettingKey::NoxServerPort, ReadPort(started));
        // The game program is a separate process and sees nothing of this one's memory, so the
        // port reaches it only once the settings are saved.
        EXPECT_TRUE(settings.Save());
        return started;
    }

    /// Runs the game program's front end, worked by the user's script of these steps one after another, to its end;
    /// its exit status.
    int RunUser(std::initializer_list<std::string_view> steps)
    {
        std::string script;
        // The steps are joined with nothing between them, so each must end in a newline or its
        // last command would run into the next step's first. loginScript ends in one for this
        // reason.
        for (std::string_view step : steps)
            script += step;
        WriteWholeFile(workingFolder / "user.script", script);
        GameProcess& program = user.emplace(workingFolder.GetPath(), streams / "user",
                                            std::vector<std::string>{"--data", workingFolder.GetPath().string(),
                                                                     "--user-folder", userDataFolder.GetPath().string(),
                                                                     "--fast", "--script", "user.script"});
        return program.WaitForExit();
    }

    // Declared before the processes so that it is destroyed after them, since both are given paths
    // inside it.
    TemporaryFolder streams;
    std::optional<GameProcess> service;
    std::optional<GameProcess> user;
};

// The list of players comes from the service in its own time, so the script waits for the button
// to be enabled before it tells what the list holds.
constexpr std::string_view loginScript = R"(wait-for MainMenuScreen/noxButton enabled
click MainMenuScreen/noxButton
click NOXLoginScreen/accountNameTextEntry
type ada
click NOXLoginScreen/accountPasswordTextEntry
type secret
click NOXLoginScreen/loginButton
wait-for NOXLoginScreen/usePlayerButton enabled
tell NOXLoginScreen/NOXPlayerList
)";

// The lobby's wait for select-player holds back the channel and the chat until the user clicks
// usePlayerButton. The user's script in turn waits for the chat line, the last thing the lobby
// sends, so the channel's messages have come before anything is told.
TEST_F(ScriptedLobbyTest, AdmitsTheLoginAndTellsTheLobbyWhatItsScriptSaysOnceTheUserAsks)
{
    GameProcess& lobby = StartService(R"(# An account of two players.
login Ada "Ada the Second"
wait-for select-player
selected-player Ada
channel General Ada Bob
chat from-channel Bob "Anyone up for a four-player map?"
)");
    const int status = RunUser({loginScript, R"(click NOXLoginScreen/usePlayerButton
wait-for-text NOXLobbyScreen/NOXChatReceivedList Bob: Anyone up for a four-player map?
tell NOXLobbyScreen/NOXChatReceivedList
tell NOXLobbyScreen/channelPlayerNameList
)"});

    ASSERT_EQ(status, 0) << user->GetErrors();
    EXPECT_THAT(user->GetOutput(),
                AllOf(HasSubstr("NOXLoginScreen/NOXPlayerList: shown, enabled: \"Ada\", \"Ada the Second\"\n"),
                      HasSubstr("NOXLobbyScreen/NOXChatReceivedList: shown, enabled: \"Joined channel General as "
                                "Ada.\", \"Bob: Anyone up for a four-player map?\"\n"),
                      HasSubstr("NOXLobbyScreen/channelPlayerNameList: shown, enabled: \"Ada\", \"Bob\"\n")));
    EXPECT_EQ(user->GetErrors(), "") << "the program hung up on the lobby as it ended, and lost nothing";
    EXPECT_EQ(lobby.WaitForExit(), 0) << "the user hung up: " << lobby.GetErrors();
}

TEST_F(ScriptedLobbyTest, FailsOnTheLineWhoseRequestTheClientHangsUpWithout)
{
    GameProcess& lobby = StartService("login Ada\nwait-for host-game\nhost-answer 0\n");
    ASSERT_EQ(RunUser({loginScript}), 0) << user->GetErrors();

    EXPECT_EQ(lobby.WaitForExit(), 1);
    EXPECT_EQ(lobby.GetErrors(), "scripted-lobby: line 2: the client sent no host-game request\n");
}

TEST(LobbyScript, SaysWhatIsWrongWithALineAndWhere)
{
    struct Case
    {
        std::string_view script;
        std::string error;
    };
    // Comment lines count towards the line number, as the first case shows, and the command itself
    // is not among the counted words: "host-answer 0 1" has 2.
    const Case cases[] = {
        {"# the account\nlogin\n", "line 2: login takes at least 1 word, not 0"},
        {"wait-for lunch\n", "line 1: there is no request \"lunch\""},
        {"chat shouted Bob hello\n", "line 1: there is no kind of chat \"shouted\""},
        {"chat from-channel Bob \"hello\n", "line 1: a text without its closing quote"},
        {"status -1 214 three 5\n", "line 1: \"three\" is no number"},
        {"game Duel options=1,2\n", "line 1: options takes 6 numbers"},
        {"game Duel\nhost-answer 0 1\n", "line 2: host-answer takes 1 word, not 2"},
        {"tell Bob\n", "line 1: there is no command \"tell\""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ParseLobbyScript(test.script).error, test.error) << test.script;
}

TEST(LobbyScript, MakesOneListOfTheGameLinesThatFollowOneAnother)
{
    const ParsedLobbyScript parsed = ParseLobbyScript("wait-for query-games\n"
                                                      "game Duel scenario=Crossing humans=2\n"
                                                      "\n"
                                                      "game \"Friday Rematch\" saved password=kept\n"
                                                      "host-answer 0\n");
    ASSERT_EQ(parsed.error, "");
    // The steps are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(parsed.steps.size(), 3u);
    EXPECT_EQ(parsed.steps[0].awaitedRequestKind, 20);
    const LobbyScriptStep& list = parsed.steps[1];
    // A list made of several lines goes by the first of them. The blank line between the two games
    // does not split it.
    EXPECT_EQ(list.line, 2);
    // Two games make three messages: one that clears the list, a silent addition for the first
    // game and an ordinary addition for the last.
    EXPECT_EQ(
        list.messages,
        (std::vector<RawBytes>{
            LobbyBytes::GameListChange({}, LobbyBytes::cleared),
            LobbyBytes::GameListChange({.name = u"Duel", .scenarioOrFile = u"Crossing", .summary = {.humanCount = 2}},
                                       LobbyBytes::addedSilently),
            LobbyBytes::GameListChange({.name = u"Friday Rematch", .password = u"kept", .isNewGame = false},
                                       LobbyBytes::added)}));
    EXPECT_EQ(parsed.steps[2].messages, std::vector<RawBytes>{LobbyBytes::HostAnswer(0, false)});
}

} // namespace
} // namespace Velk

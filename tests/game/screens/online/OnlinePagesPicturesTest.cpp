/*
 * Brings the whole front end to a few chosen states and saves a picture of each for the docs. The
 * fixture starts the drawn program, logs in to a scripted service, fills the friends and the
 * channel, and opens the lobby. Each test then opens a page, gives it content, lets the fade
 * finish with Settle and calls TakePicture. The checks are few: that the program started, that the
 * expected screen or dialog is open and that the picture was saved.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXGameLobbyScreen.h"
#include "game/screens/online/NOXLobbyScreen.h"
#include "game/screens/online/NOXLoginScreen.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/network/Pumping.h"
#include "tests/support/network/RawPeer.h"
#include "tests/support/network/ScriptedLobby.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using enum FrontEndScreenId;

/// The game program's front end at 1280 x 720 on the online lobby screen, logged in to the scripted service as "Ada"
/// in the channel "General" with three others, two of them her friends.
class OnlinePagesPicturesTest : public EngineTest
{
protected:
    OnlinePagesPicturesTest()
    {
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::NoxServerAddress, u"127.0.0.1");
        settings.SetInt(SettingKey::NoxServerPort, service.GetEndPoint().port);
        NOXClient& client = program->network.GetLobbyClient();
        // The session exists once the service accepts the connection, and it must be there to
        // admit the login. Friends and channel are told after that.
        client.Connect(service.GetEndPoint());
        session.emplace(service.Accept());
        client.Login(u"ada", u"secret");
        session->AdmitLogin(u"Ada");
        for (const StringView name : {u"Bob", u"Cyd"})
            session->Tell(FriendListChange(name, addedSilently));
        // Dee gets no player information, unlike Bob and Cyd, so the list also has a friend of
        // whom nothing is known.
        session->Tell(FriendListChange(u"Dee", added));
        session->Tell(PlayerInfoChange({.name = u"Bob", .channel = u"General", .latency = 0.12f}, true));
        session->Tell(PlayerInfoChange({.name = u"Cyd", .channel = u"Veterans", .gameName = u"Nebula Duel"}, true));
        session->EnterChannel(u"General", {u"Ada", u"Bob", u"Eve", u"Fay"});
        session->Tell(Status(-1, 214, 3, 5));
        frontEnd.OpenScreen(NOXLobby);
        Settle();
        screen = static_cast<NOXLobbyScreen*>(frontEnd.GetScreen(NOXLobby));
    }

    /// Frames until the fade is done.
    void Settle()
    {
        // Twenty frames of 0.05 seconds make one second of the program's time.
        for (int frame = 0; frame < 20; ++frame)
        {
            AdvanceTime(0.05);
            program->RunFrame();
        }
    }

    void TakePicture(const std::string& name)
    {
        // A failed save is reported, but the test goes on to its other pictures.
        EXPECT_TRUE(program->graphics.SaveScreenshot(ToUtf16(name)));
        KeepPictureForTheDocs(name);
    }

    /// The data first, which the program's start reads.
    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        // This runs while the members are being initialized, so it must not use those declared
        // after the program.
        CopyData("data");
        return std::make_unique<DrawnFrontEnd>(Size{1280, 720});
    }

    ScriptedLobby service;
    // The order of these members matters: the reference below binds to a part of the program, so
    // the program must be made first. The session comes later and is therefore destroyed before
    // the program and the service.
    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
    FrontEnd& frontEnd = program->frontEnd;
    std::optional<ScriptedLobby::Session> session;
    NOXLobbyScreen* screen = nullptr;
};

TEST_F(OnlinePagesPicturesTest, TakesPicturesOfTheChatFriendsAndJoinPagesForTheDocs)
{
    // Ends the test here if the program did not start, since the pictures need its graphics.
    ASSERT_TRUE(program->HasInitialized());
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);
    NOXChatReceivedList& lines = screen->GetChatPage().GetChatMessageList();
    // The lines are put straight into the list and do not pass through the service, so the picture
    // has different kinds of message without any request being sent.
    lines.AddLobbyMessage(LobbyChatKind::ReceivedFromChannel, u"Bob", u"Anyone up for a four-player map?");
    lines.AddLobbyMessage(LobbyChatKind::ReceivedFromChannel, u"Eve", u"Only if the pirates are on.");
    lines.AddLobbyMessage(LobbyChatKind::SentToChannel, u"Ada", u"Count me in. Hosting in a minute.");
    lines.AddLobbyMessage(LobbyChatKind::ReceivedWhisper, u"Fay", u"Save me a seat on your team!");
    Settle();
    TakePicture("online-lobby-chat.bmp");

    screen->GetTabWindow().OpenTab(1);
    // Selected from code, so that the picture shows a friend's details beside the list.
    screen->GetFriendsPage().GetFriendList().SelectOnly(0);
    Settle();
    TakePicture("online-lobby-friends.bmp");

    screen->GetTabWindow().OpenTab(4);
    // Clears the requests that are waiting, before the list of games is sent.
    session->TakeRequests();
    // The two games differ in password, new or not, scenario and player counts, so that one
    // picture shows several forms of a row.
    session->ListGames({{.name = u"Nebula Duel",
                         .scenarioOrFile = u"Crossing",
                         .summary = {.humanCount = 2,
                                     .aiCount = 1,
                                     .availableCount = 1,
                                     .options = Zeros(4) + Octets({1, 0, 0, 0}) + Words({0, 1, 2, 1, 1, 2})}},
                        {.name = u"Friday Rematch",
                         .password = u"kept",
                         .isNewGame = false,
                         .scenarioOrFile = u"Autumn",
                         .hostOption = 1,
                         .summary = {.humanCount = 3}}});
    Settle();
    TakePicture("online-lobby-join.bmp");
}

TEST_F(OnlinePagesPicturesTest, TakesPicturesOfTheHostPageAndTheOnlineGameLobbyWithItsChannelDialogForTheDocs)
{
    ASSERT_TRUE(program->HasInitialized());
    {
        // The listener holds a port just long enough to learn its number. The block ends before
        // the game is hosted, so the port is free again by then.
        const RawListener probe;
        Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
    }
    screen->GetTabWindow().OpenTab(2);
    NOXHostNewGameContentWindow& page = screen->GetHostNewGamePage();
    page.GetEntryWindow().GetGameNameEntry().SetText(u"Nebula Duel");
    page.GetEntryWindow().GetPasswordEntry().SetText(u"kept");
    page.GetFriendsOnlyButton().PressFromCode();
    // Lets the page take in the names and the pressed button before the picture and before the
    // host button is pressed.
    Settle();
    TakePicture("online-lobby-host.bmp");

    page.GetHostButton().PressFromCode();
    session->TakeRequests();
    session->Tell(HostAnswer(0, false));
    // Each try settles for a full second of the program's time, so the game lobby has faded in by
    // the time the loop sees it and ends.
    ASSERT_TRUE(PumpUntil([&] {
        Settle();
        return frontEnd.GetCurrentScreenId() == NOXGameLobby;
    }));
    // Sent after the game lobby has opened, so that Ada is in a channel named like her game when
    // Bob's line arrives.
    session->EnterChannel(u"Nebula Duel", {u"Ada"});
    session->Tell(LobbyBytes::ChatLine(u"Bob", u"Joining in a moment, keep the blue seat.", 3));
    Settle();
    TakePicture("online-game-lobby.bmp");

    auto& lobby = static_cast<NOXGameLobbyScreen&>(*frontEnd.GetScreen(NOXGameLobby));
    lobby.GetChangeChannelButton().PressFromCode();
    Settle();
    // Stops before the last picture if the dialog is not open, so that no picture without it is
    // kept.
    ASSERT_TRUE(lobby.GetChangeChannelDialog().IsVisible());
    TakePicture("online-change-channel.bmp");
}

} // namespace
} // namespace Velk

/*
 * Runs chat, lobby and flow commands against a fake session and checks what they ask of it. The
 * fake stands in for three interfaces at once and writes most calls as text into one list, so a
 * test can compare both the content and the order of effects. Commands come in by two routes:
 * RunAsGranted runs one in the name of a player, while ReceiveCommandData takes encoded data with
 * an origin that says which connection it came from. Many tests send the same command from a wrong
 * and a right sender, and a refusal shows as a line that is absent.
 */
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"
#include "game/net/commands/flow/TogglePausedMessageCommand.h"
#include "game/net/commands/flow/UpdatePlayerClientInfoCommand.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "tests/game/net/commands/CommandsTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// What the commands ask of the session and show to the user, as lines.
class RecordingSession final : public CommandSession, public CommandNotices, public LobbySession
{
public:
    bool IsHost() const override { return isHost; }
    int GetHostSlot() const override { return hostSlot; }
    int GetGrantedTicks() const override { return grantedTicks; }
    // Adds to the count, so a test that sets grantedTicks beforehand sees the sum.
    void GrantTicks(int ticks) override { grantedTicks += ticks; }
    void SetNetworkPaused(bool isPaused) override { lines.push_back(isPaused ? "paused" : "unpaused"); }
    void ReportCheckSum(int tick, int player, std::uint32_t sum) override
    {
        lines.push_back("sum " + std::to_string(tick) + " " + std::to_string(player) + " " + std::to_string(sum));
    }
    void OnSyncErrorDetected(const SyncErrorInfo& info) override
    {
        lines.push_back("sync error at " + std::to_string(info.tick));
    }
    void OnPlayerLeft(int player) override { lines.push_back("left " + std::to_string(player)); }

    void ShowSystemMessage(StringView text) override { lines.push_back(ToUtf8(text)); }
    void ShowPlayerChatMessage(int type, int from, StringView text) override
    {
        lines.push_back("chat " + std::to_string(type) + " " + std::to_string(from) + " " + ToUtf8(text));
    }
    void AddLobbyChatLine(int slot, StringView text) override
    {
        lines.push_back("lobby " + std::to_string(slot) + " " + ToUtf8(text));
    }

    bool IsInLobby() const override { return isInLobby; }
    // Agrees to whatever arrives, so a request that leaves no entry in requestsFromHost was turned
    // down before it got to the lobby.
    bool GrantSlotRequest(int /*slot*/, PlayerSetupSlot& /*change*/, bool isFromHost) const override
    {
        requestsFromHost.push_back(isFromHost);
        return true;
    }
    void ChangePlayerSetupSlot(int slot, const PlayerSetupSlot& change) override
    {
        lines.push_back("slot " + std::to_string(slot) + " team " + std::to_string(change.teamIndex));
    }

    // Shared by the session, notice and lobby calls, which is why the order between them can be
    // checked too.
    std::vector<std::string> lines;
    // Mutable because GrantSlotRequest is const and still has to record its calls.
    mutable std::vector<bool> requestsFromHost; ///< Of the slot requests that reached the lobby.
    // The defaults describe a host in slot 0 with a game running; tests change what they need
    // before they send.
    bool isHost = true;
    int hostSlot = 0;
    int grantedTicks = 0;
    bool isInLobby = false;
};

class SessionCommandsTest : public CommandsTest
{
protected:
    SessionCommandsTest()
    {
        commands.SetSession(&session);
        commands.SetNotices(&session);
        commands.SetLobby(&session);
    }

    // The session member is destroyed before the base fixture that commands comes from, so the
    // pointers to it are cleared first.
    ~SessionCommandsTest() override
    {
        commands.SetSession(nullptr);
        commands.SetNotices(nullptr);
        commands.SetLobby(nullptr);
    }

    /// The lobby before the game: no galaxy yet.
    void EnterLobby()
    {
        session.isInLobby = true;
        commands.SetGalaxy(nullptr);
    }

    RecordingSession session;
};

TEST_F(SessionCommandsTest, AChatLineShowsOnlyToItsRecipientsAndOnlyFromItsSender)
{
    InGameChatMessageCommand chat;
    chat.SetMessage(u"to the east");
    chat.SetFromPlayer(3);
    chat.SetRecipient(2, true);
    chat.SetRecipient(5, true);
    chat.SetMessageType(1);
    // Players 2 and 5 are recipients and 4 is not, so three runs give two lines.
    for (const int local : {2, 4, 5})
    {
        LocalPlayer::Get().SetIndex(local);
        RunAsGranted(chat, 3);
    }
    // The local player is still 5, a recipient, so only the mismatch between sender 4 and the
    // stated player 3 keeps this line from showing.
    RunAsGranted(chat, 4);
    EXPECT_THAT(session.lines, ElementsAre("chat 1 3 to the east", "chat 1 3 to the east"));
}

TEST_F(SessionCommandsTest, ASurrenderDefeatsAndADepartureFromTheHostHandsThePlayerOn)
{
    InGamePlayerDisconnectedCommand surrender;
    surrender.Set(3, true);
    RunAsGranted(surrender, 4);
    EXPECT_FALSE(GetPlayer(3).HasLost()) << "no one surrenders for another";
    RunAsGranted(surrender, 3);
    EXPECT_TRUE(GetPlayer(3).HasLost());

    GetPlayer(6).SetName(u"Orla");
    InGamePlayerDisconnectedCommand left;
    left.Set(6, false);
    // The departing player's own word is not taken; the same command from player 0, the host, is.
    RunAsGranted(left, 6);
    EXPECT_TRUE(session.lines.empty()) << "only the host sees a connection close";
    RunAsGranted(left, 0);
    EXPECT_FALSE(GetPlayer(6).HasLost());
    // Stops the test when a line is missing, because the next checks index into the list. The
    // session hears of the departure before the user does.
    ASSERT_EQ(session.lines.size(), 2u);
    EXPECT_EQ(session.lines[0], "left 6");
    EXPECT_EQ(session.lines[1], "Orla has left the game. The computer takes over their empire.");

    // As the game does on leaving; a successor that finds the seat empty again tells of no second departure.
    GetPlayer(6).GetAI().TakeOverPlayer();
    RunAsGranted(left, 0);
    EXPECT_EQ(session.lines.size(), 2u);
}

TEST_F(SessionCommandsTest, TheHostSendsALobbyLineBackToEveryPeerForTheSendersSlotOnly)
{
    EnterLobby();
    LobbyChatMessageCommand chat;
    chat.SetText(u"ready");
    chat.SetSenderSlot(2);
    // Client 3 claims slot 2, so the line is dropped; the next call sends the same line from
    // client 2 and it is shown.
    commands.ReceiveCommandData(Encode(chat, -1, CommandReceiveAction::SendToAll), CommandOrigin::FromClient(3));
    commands.ReceiveCommandData(Encode(chat, -1, CommandReceiveAction::SendToAll), CommandOrigin::FromClient(2));
    chat.SetSenderSlot(12);
    // A line of local origin is accepted with slot 12 and counts among the two sent on, but it
    // adds nothing to the session's lines here.
    commands.ReceiveCommandData(Encode(chat, -1, CommandReceiveAction::SendToAll), CommandOrigin::Local());
    EXPECT_THAT(session.lines, ElementsAre("lobby 2 ready"));
    EXPECT_EQ(commands.GetSentCount(CommandId::LobbyChatMessage), 2) << "both accepted lines go on to all";
}

TEST_F(SessionCommandsTest, APeerAsksForItsOwnSlotAndTheHostForAny)
{
    EnterLobby();
    session.hostSlot = 0;
    RequestChangePlayerSetupSlotCommand request;
    PlayerSetupSlot slot;
    struct Case
    {
        int slotIndex;
        int team;
        int fromSlot;
    };
    // In turn: client 3 for its own slot, granted; client 3 for slot 5, refused; the host for slot
    // 5, granted; the host for slot 10, refused. Each row has its own team number, so "slot 5 team
    // 3" shows that the host's request got through and not the one with team 2.
    for (const Case& test : {Case{3, 1, 3}, Case{5, 2, 3}, Case{5, 3, 0}, Case{10, 4, 0}})
    {
        slot.teamIndex = test.team;
        request.Set(test.slotIndex, slot);
        commands.ReceiveCommandData(Encode(request, -1), CommandOrigin::FromClient(test.fromSlot));
    }
    session.isInLobby = false;
    // Comes from the host for a slot it may change, so leaving the lobby is the only reason for
    // the refusal.
    request.Set(1, slot);
    commands.ReceiveCommandData(Encode(request, -1), CommandOrigin::FromClient(0));
    EXPECT_THAT(session.lines, ElementsAre("slot 3 team 1", "slot 5 team 3"));
    // Before a game no peer names itself: the host's own connection is what makes its request the host's.
    EXPECT_THAT(session.requestsFromHost, ElementsAre(false, true));
}

TEST_F(SessionCommandsTest, TheHostTakesReportsOfGrantedTicksFromTheirOwnPlayers)
{
    // At tick 300 with 5 more granted, 305 is the last tick a peer can have reached: 306 is
    // refused, 305 is taken.
    GameClock::Get().Reset(300);
    session.grantedTicks = 5;
    SimulationUpdatedCommand report;
    report.playerIndex = 2;
    report.checkSum = 77;
    report.userActionCount = 12.0f;
    for (const int tick : {306, 305, 200})
    {
        report.gameTimeTick = tick;
        commands.ReceiveCommandData(Encode(report, 2), CommandOrigin::FromClient(2));
    }
    // The report still names player 2 but comes from player 3, so it leaves no line.
    commands.ReceiveCommandData(Encode(report, 3), CommandOrigin::FromClient(3));
    EXPECT_THAT(session.lines, ElementsAre("sum 305 2 77", "sum 200 2 77")) << "306 has not been granted";
    // The last accepted report counts even though it is older than the one before: 300 - 200 =
    // 100.
    EXPECT_EQ(GetPlayer(2).ticksBehind, 100);
    EXPECT_EQ(GetPlayer(2).lastReportedTick, 200);
    EXPECT_EQ(GetPlayer(2).userActionCount, 12.0f);
    EXPECT_EQ(GetPlayer(2).GetStats().GetMiscStats().Get(PlayerMiscStat::UserActions), 12.0f);

    // The local player's own report leaves its count to this peer.
    report.playerIndex = 0;
    // The report still carries a count of 12, yet player 0's stays at 0.
    commands.ReceiveCommandData(Encode(report, 0), CommandOrigin::FromClient(0));
    EXPECT_EQ(GetPlayer(0).userActionCount, 0.0f);
    EXPECT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::UserActions), 0.0f);
}

TEST_F(SessionCommandsTest, AClientTakesItsOwnActionCountFromTheHostsClientInfo)
{
    session.isHost = false;
    UpdatePlayerClientInfoCommand info;
    info.clientInfo.userActionCount = 57.0f;
    info.clientInfo.lastKnownTick = 900;
    // Both players get the same info, so any difference in the results comes from who is local:
    // player 0 is, player 3 is not.
    for (const int player : {0, 3})
    {
        info.playerIndex = player;
        commands.ReceiveCommandData(Encode(info, -1), CommandOrigin::FromServer());
    }
    EXPECT_EQ(GetPlayer(3).clientInfo.lastKnownTick, 900);
    EXPECT_EQ(GetPlayer(3).GetStats().GetMiscStats().Get(PlayerMiscStat::UserActions), 0.0f) << "not the local player";
    EXPECT_EQ(GetPlayer(0).userActionCount, 57.0f);
    EXPECT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::UserActions), 57.0f);
}

TEST_F(SessionCommandsTest, OnlyTheHostTellsOfASyncError)
{
    // Moves the host away from the default slot 0, so the test shows that hostSlot is what the
    // sender is compared with.
    session.hostSlot = 1;
    SyncErrorDetectedCommand error;
    error.info = {true, 1, 2, 300};
    RunAsGranted(error, 2);
    RunAsGranted(error, 1);
    EXPECT_THAT(session.lines, ElementsAre("sync error at 300"));
}

TEST_F(SessionCommandsTest, AGrantWithoutCommandsGrantsTicksAndMakesNoClump)
{
    UpdateSimulationCommand grant;
    commands.ReceiveCommandData(Encode(grant, -1), CommandOrigin::FromServer());
    // The session started at 0, so all 5 ticks come from this one grant, which was sent with its
    // default values.
    EXPECT_EQ(session.grantedTicks, 5);
    EXPECT_EQ(commands.GetClumpCount(), 0);
}

TEST_F(SessionCommandsTest, APauseNoticeTellsWhoPausedAndHowManyPausesRemain)
{
    GetPlayer(4).SetName(u"Vesna");
    TogglePausedMessageCommand notice;
    notice.isPaused = true;
    notice.playerIndex = 4;
    notice.remainingPauseCount = 2;
    commands.ReceiveCommandData(Encode(notice, -1), CommandOrigin::FromServer());
    notice.isPaused = false;
    // With no player named, the name part of the text stays empty and the expected line begins
    // with the space that would follow it. The remaining count is still 2 but appears only in the
    // pause text.
    notice.playerIndex = -1;
    commands.ReceiveCommandData(Encode(notice, -1), CommandOrigin::FromServer());
    EXPECT_THAT(session.lines, ElementsAre("paused", "Vesna has paused the game. Pauses left: 2", "unpaused",
                                           " has resumed the game."));
}

} // namespace
} // namespace Velk

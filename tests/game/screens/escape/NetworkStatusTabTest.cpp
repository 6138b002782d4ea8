/*
 * Drives the escape menu's network status page through a hand-set session and checks what each row
 * says and which button it offers. The fixture starts a game with two human slots, gives both a
 * network id, lends its session to the HUD and opens the tab. The tests then change the session's
 * fields or the remote player's flags and read the row's status and action again, often with no
 * frame between. What a button or PerformAction does comes back as an id or a flag kept in the
 * session. The computer load's text and colour are checked apart, without the fixture.
 */
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/LatencyText.h"
#include "tests/support/HudGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// A network session that the test sets by hand, and that keeps what the menu asked of it.
class SetSession final : public EscapeMenuSession
{
public:
    ClientConnectionState GetConnectionState() const override { return ClientConnectionState::Connected; }
    bool IsServerRunning() const override { return isServer; }
    // One id at most can be missing. The default 0 matches neither 11 nor 12, so both players
    // count as connected until a test names one.
    bool HasClientWithPlayerId(std::uint32_t networkId) const override { return networkId != missingId; }
    void DropPlayer(std::uint32_t networkId) override { dropped.push_back(networkId); }
    bool IsMigrating() const override { return isMigrating; }
    bool IsNewServer() const override { return isNewServer; }
    bool IsMigrationCancelRequested() const override { return isCancelRequested; }
    // The request sticks, so the row can withdraw its button once it has been pressed.
    void CancelMigration() override { isCancelRequested = true; }
    void StopWaitingForPlayer(std::uint32_t networkId) override { stoppedWaitingFor.push_back(networkId); }

    bool isServer = true;
    bool isMigrating = false;
    bool isNewServer = false;
    bool isCancelRequested = false;
    std::uint32_t missingId = 0;
    std::vector<std::uint32_t> dropped;
    std::vector<std::uint32_t> stoppedWaitingFor;
};

// The ids differ from the slot numbers, so a row that handed its slot to the session instead of
// the network id would fail the comparisons.
constexpr std::uint32_t localId = 11;
constexpr std::uint32_t remoteId = 12;

constexpr int remoteSlot = 0;
constexpr int localSlot = 1;

/// The network status tab over a game of two humans, slots 0 and 1 (local), and no computer player.
class NetworkStatusTabTest : public HudGame
{
protected:
    NetworkStatusTabTest() : HudGame({1280, 800})
    {
        GetGame().EndGame(false);
        GameStart start = MakeGameStart(1);
        // The second human is entered before the start. The local player then lands in slot 1,
        // which leaves slot 0 to be the remote one.
        start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Human;
        StartGame(start);
        // The user takes the last human slot.
        EXPECT_EQ(LocalPlayer::Get().GetIndex(), localSlot);
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        // A slot whose id is 0 reads as disconnected, so both ids are set before the tab is first
        // read.
        players.SetSlotNetworkPlayerId(localSlot, localId);
        players.SetSlotNetworkPlayerId(remoteSlot, remoteId);
        HUD::Get().SetEscapeMenuSession(&session);
        HUD::Get().OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::NetworkStatus);
        RunFrame();
    }

    // The HUD holds a pointer to a member of this fixture, so it is taken back before the members
    // are destroyed.
    ~NetworkStatusTabTest() override { HUD::Get().SetEscapeMenuSession(nullptr); }

    EscapeMenuNetworkStatusContentWindow& GetTab()
    {
        return HUD::Get().GetScreen<EscapeMenuScreen>()->GetNetworkStatusTab();
    }
    EscapeMenuNetworkStatusContentWindow::PlayerWindow& GetRemoteRow() { return GetTab().GetPlayerWindow(remoteSlot); }
    IPlayer& GetRemotePlayer() { return *GetGalaxy().GetPlayerSystem().GetNormalPlayer(remoteSlot)->GetIPlayer(); }

    // Gives the string's id, not the translated text, so the checks do not depend on a language.
    StringView GetRemoteStatus() { return GetRemoteRow().GetStatusTextId().GetId(); }

    SetSession session;
};

using Action = EscapeMenuNetworkStatusContentWindow::ActionKind;

TEST_F(NetworkStatusTabTest, EachHumanHasARowInSlotOrderAndTheRestAreHidden)
{
    EXPECT_EQ(GetTab().GetPlayerWindow(0).GetSlotIndex(), 0);
    EXPECT_EQ(GetTab().GetPlayerWindow(1).GetSlotIndex(), 1);
    EXPECT_TRUE(GetTab().GetPlayerWindow(1).IsVisible());
    EXPECT_FALSE(GetTab().GetPlayerWindow(2).IsVisible());
    // Rows lie one under the other by the stride, from the first row's place in the page.
    const Rectangle first = GetTab().GetPlayerWindow(0).GetArea();
    EXPECT_EQ(GetTab().GetPlayerWindow(1).GetArea(), first.Offset({0, 44}));
    EXPECT_EQ(first.GetTopLeft(), (GetTab().GetArea().GetTopLeft() + Point{24, 96}));
}

TEST_F(NetworkStatusTabTest, TheStatusWordFollowsTheRemotePlayersReports)
{
    // A reference into the player itself: each case's writes are seen by the next read of the
    // status.
    PlayerClientInfo& info = GetRemotePlayer().clientInfo;
    struct Case
    {
        int lastKnownTick;
        bool isMigrating;
        bool isLagging;
        StringView status;
    };
    // The cases also fix the precedence: the second sets both flags and must read as migrating, so
    // migrating outranks lagging.
    for (const Case& report :
         {Case{0, false, false, u"IDS_NETWORKSTATUS_LOADING"}, Case{500, true, true, u"IDS_NETWORKSTATUS_MIGRATING"},
          Case{500, false, true, u"IDS_NETWORKSTATUS_LAGGING"},
          // Connected, reported, neither migrating nor lagging: well, not "loading".
          Case{500, false, false, u"IDS_NETWORKSTATUS_OK"}})
    {
        info.lastKnownTick = report.lastKnownTick;
        info.isMigrating = report.isMigrating;
        info.isLagging = report.isLagging;
        EXPECT_EQ(GetRemoteStatus(), report.status) << report.lastKnownTick << report.isMigrating << report.isLagging;
    }

    // The last case left a good report behind, tick 500 with both flags clear. An id of 0 outranks
    // it.
    GetGalaxy().GetPlayerSystem().SetSlotNetworkPlayerId(remoteSlot, 0);
    EXPECT_EQ(GetRemoteStatus(), u"IDS_NETWORKSTATUS_DISCONNECTED");
}

TEST_F(NetworkStatusTabTest, TheHostDropsALaggingPlayerWithTheRowsButton)
{
    GetRemotePlayer().clientInfo.lastKnownTick = 500;
    EXPECT_EQ(GetRemoteRow().GetActionKind(), Action::None);
    // This is the player's own flag, not the one in clientInfo that the status word follows. The
    // button goes by this one.
    GetRemotePlayer().isLagging = true;
    // The click needs a button that is shown and placed, so a frame runs first.
    RunFrame();
    ASSERT_TRUE(GetRemoteRow().GetActionButton().IsVisible());
    Click(GetRemoteRow().GetActionButton().GetArea().GetCenter());
    EXPECT_EQ(session.dropped, std::vector<std::uint32_t>{remoteId});

    // DropPlayer only keeps the id here, so the player still lags and the session's role is all
    // that has changed.
    session.isServer = false;
    EXPECT_EQ(GetRemoteRow().GetActionKind(), Action::None) << "a client drops nobody";
}

TEST_F(NetworkStatusTabTest, DuringAHandOverTheNewServerStopsWaitingAndAClientMayGiveUp)
{
    session.isMigrating = true;
    session.isNewServer = true;
    // HasClientWithPlayerId now answers false for 12 and still true for 11.
    session.missingId = remoteId;
    EXPECT_EQ(GetRemoteStatus(), u"IDS_NETWORKSTATUS_MIGRATING");
    EXPECT_EQ(GetRemoteRow().GetActionKind(), Action::DropMigratingPlayer);
    GetRemoteRow().PerformAction();
    EXPECT_EQ(session.stoppedWaitingFor, std::vector<std::uint32_t>{remoteId});
    // The migration goes on, but the client is found again, so the word and the action both return
    // to normal.
    session.missingId = 0;
    EXPECT_EQ(GetRemoteStatus(), u"IDS_NETWORKSTATUS_OK") << "back again";
    EXPECT_EQ(GetRemoteRow().GetActionKind(), Action::None);

    // On a client that is not the new server the button moves to the local row, and nothing is
    // offered for the remote one.
    session.isNewServer = false;
    EscapeMenuNetworkStatusContentWindow::PlayerWindow& localRow = GetTab().GetPlayerWindow(localSlot);
    EXPECT_EQ(GetRemoteStatus(), u"IDS_NETWORKSTATUS_DISCONNECTED");
    EXPECT_EQ(localRow.GetStatusTextId().GetId(), u"IDS_NETWORKSTATUS_MIGRATING");
    EXPECT_EQ(localRow.GetActionKind(), Action::CancelMigration);
    localRow.PerformAction();
    EXPECT_TRUE(session.isCancelRequested);
    EXPECT_EQ(localRow.GetActionKind(), Action::None);
}

TEST(ComputerLoadTest, RunsFromNoneAtATenthOfATicksTimeToAllAtTwoTicksTime)
{
    const Color negative{1.0f, 0.0f, 0.0f};
    const Color warning{1.0f, 1.0f, 0.0f};
    const Color positive{0.0f, 1.0f, 0.0f};
    class Colors final : public StandingColors
    {
    public:
        Colors(Color negative, Color warning, Color positive) : negative(negative), warning(warning), positive(positive)
        {}
        Color GetNegativeColor() const override { return negative; }
        Color GetWarningColor() const override { return warning; }
        Color GetPositiveColor() const override { return positive; }

    private:
        Color negative, warning, positive;
    } colors(negative, warning, positive);
    struct Case
    {
        float seconds;
        StringView text;
        Color color;
    };
    // 1.05 ticks' time lies halfway between 0.1 and 2: the warning colour.
    for (const Case& shown : {Case{0.02f, u"100", negative}, Case{0.05f, u"100", negative},
                              Case{0.001f, u"0", positive}, Case{0.0105f, u"50", warning}})
    {
        const LatencyText load = FormatComputerLoad(shown.seconds, 0.5f, colors);
        EXPECT_EQ(load.text.View(), shown.text) << shown.seconds;
        // Red and green are enough to tell the three colours apart, as blue is 0 in each.
        EXPECT_NEAR(load.color.red, shown.color.red, 1e-5f) << shown.seconds;
        EXPECT_NEAR(load.color.green, shown.color.green, 1e-5f) << shown.seconds;
        EXPECT_FLOAT_EQ(load.color.alpha, 0.5f);
    }
}

} // namespace
} // namespace Velk

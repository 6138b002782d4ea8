/*
 * Checks how the newest event of a GameEventSystem reaches the screen: its strength as game time
 * moves on, its replacement by a later event, and where the line stands. The fixture holds the
 * event system and the window that reads it, and moves time by resetting the global GameClock
 * instead of waiting. Strength is asked of the window directly, while the drawn text and the
 * window's own area are checked after RunFrame.
 */
#include "engine/services/StringSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/entity/EntityPool.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedInterface.h"

namespace Velk
{
namespace
{

/// The game's event line, whose definition shows an event for 6 game seconds and fades it over 2 more, 640 by 26
/// pixels with its top 210 pixels above the screen's bottom.
class GameEventWindowTest : public PlayersTest, public ScriptedInterface
{
protected:
    GameEventWindowTest() : PlayersTest([] { RegisterEntityClasses(EntityPool::Get()); })
    {
        StartInterface();
        GameEventSystem::LoadDefinitions();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        LocalPlayer::Get().SetIndex(0);
        MainWindow::Get().AddChild(window);
    }

    // LocalPlayer is global and outlives the fixture, so the index set in the constructor is taken
    // back here.
    ~GameEventWindowTest() override { LocalPlayer::Get().SetIndex(LocalPlayer::none); }

    static void SetGameTime(double seconds) { GameClock::Get().Reset(1, seconds); }

    // Members are built in the order they are declared: events takes isGameRunning and window
    // takes events, so these three lines must keep their order.
    bool isGameRunning = true;
    GameEventSystem events{GetGalaxy(), isGameRunning};
    GameEventWindow window{events};
};

TEST_F(GameEventWindowTest, TheLatestEventShowsAtFullStrengthThenFadesAndANewOneReplacesIt)
{
    EXPECT_EQ(window.GetLineStrength().event, nullptr);
    SetGameTime(10.0);
    events.AddGameEvent(GameEvent(GameEventType::BountyAllDepleted, u"first news"));
    ASSERT_NE(window.GetLineStrength().event, nullptr);

    struct Case
    {
        double time;
        float alpha;
    };
    // The event was added at 10, so it is full up to 10 + 6 = 16. At 17 half of the 2 second fade
    // is over, giving 0.5; at 18 it reaches 0, and at 30 it is still 0 and not negative.
    for (const Case& c : {Case{15.0, 1.0f}, Case{16.0, 1.0f}, Case{17.0, 0.5f}, Case{18.0, 0.0f}, Case{30.0, 0.0f}})
    {
        SetGameTime(c.time);
        EXPECT_FLOAT_EQ(window.GetLineStrength().alpha, c.alpha) << c.time;
    }

    // The clock goes back to 17, where the first event alone would give 0.5. Full strength can
    // therefore only come from the later event.
    SetGameTime(17.0);
    events.AddGameEvent(GameEvent(GameEventType::BountyAllDepleted, u"later news"));
    EXPECT_FLOAT_EQ(window.GetLineStrength().alpha, 1.0f);
    RunFrame();
    EXPECT_TRUE(FindDrawnText("later news"));
}

TEST_F(GameEventWindowTest, TheLineStandsCentredAboveTheBottomAndLetsClicksThrough)
{
    // Across, (1280 - 640) / 2 = 320; down, 720 - 210 = 510, and 26 more make 536.
    EXPECT_EQ(window.CalcFloatingArea({0, 0, 1280, 720}), (Rectangle{320, 510, 960, 536}));
    // The area starts at x 128, which has to be added: 128 + (1024 - 640) / 2 = 320. Here the top
    // lies 40 pixels above the bottom edge, not 210.
    EXPECT_EQ(window.CalcEmbeddedArea({128, 0, 1152, 768}), (Rectangle{320, 728, 960, 754}));
    RunFrame();
    EXPECT_EQ(window.GetArea(), window.CalcFloatingArea(MainWindow::Get().GetArea()));
    EXPECT_FALSE(
        MainWindow::Get().DispatchInput(WindowInput::CursorDown(window.GetArea().GetCenter(), CursorButton::Primary)));
}

} // namespace
} // namespace Velk

#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedInterface.h"

namespace Velk
{
namespace
{

class HUDTest : public PlayersTest, public ScriptedInterface
{
protected:
    HUDTest()
    {
        StartInterface();
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        MainWindow::Get().AddChild(hud);
        hud.CreateChildWindows(GetGalaxy(), commands, events);
    }

    ~HUDTest() override
    {
        DebugSwitches::Get().showTopBar = false;
        hud.DestroyChildWindows();
        MainWindow::Get().RemoveChild(hud);
    }

    CommandSystem commands;
    bool isGameRunning = true;
    GameEventSystem events{GetGalaxy(), isGameRunning};
    HUD& hud = HUD::Get();
};

TEST_F(HUDTest, FillsTheScreenWithTheBarsThatTheDevelopersHaveNotHidden)
{
    RunFrame();
    EXPECT_EQ(hud.GetArea(), MainWindow::Get().GetArea());
    ASSERT_NE(hud.GetTopBar(), nullptr);
    ASSERT_NE(hud.GetGameEventWindow(), nullptr);
    EXPECT_TRUE(hud.GetTopBar()->IsVisibleInTree());
    EXPECT_TRUE(FindDrawnBrush("HUDTechTopWindowBackdrop"));

    DebugSwitches::Get().showTopBar = true;
    RunFrame();
    RunFrame();
    EXPECT_FALSE(hud.GetTopBar()->IsVisible());
    EXPECT_FALSE(FindDrawnBrush("HUDTechTopWindowBackdrop"));

    EXPECT_FALSE(MainWindow::Get().DispatchInput(WindowInput::CursorDown({640, 400}, CursorButton::Primary)))
        << "a click between the HUD's windows goes on to the galaxy";

    hud.DestroyChildWindows();
    EXPECT_EQ(hud.GetTopBar(), nullptr);
    EXPECT_FALSE(hud.AreChildrenCreated());
}

TEST_F(HUDTest, AFullFogLiftsOverTwoSecondsWhileNoHiddenPlanetIsNear)
{
    hud.GetFogFader().SetValue(1.0f);
    RunFrame();
    EXPECT_EQ(FindDrawnBrush("HUDTechFogOfWar"), MainWindow::Get().GetArea()) << "over the whole screen";

    AdvanceTime(1.0);
    RunFrame();
    EXPECT_FLOAT_EQ(hud.GetFogFader().GetValue(), 0.5f);
    AdvanceTime(1.0);
    RunFrame();
    EXPECT_FLOAT_EQ(hud.GetFogFader().GetValue(), 0.0f);
    RunFrame();
    EXPECT_FALSE(FindDrawnBrush("HUDTechFogOfWar"));
}

} // namespace
} // namespace Velk

/*
 * Brings a scripted game up with its interface and HUD inside the main window, and takes these
 * down in the reverse order before the base class's destructor runs.
 */
#include "tests/support/HudGame.h"

#include "engine/ui/windows/MainWindow.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/player/IPlayer.h"
#include "game/view/GalaxyView.h"

#include <gtest/gtest.h>

namespace Velk
{

HudGame::HudGame(Size screenSize) : ScriptedGame(screenSize)
{
    UserInterface::Get().Start(GetGame(), GetView());
    StartGame(1);
    HUD& hud = HUD::Get();
    hud.CreateChildWindows(GetGame());
    MainWindow::Get().AddChild(hud);
    // EXPECT, since ASSERT returns from its function and does not compile in a constructor; the
    // frames run even after a failure.
    EXPECT_TRUE(GetView().LookAtHome(0));
    RunFrames(3);
}

HudGame::~HudGame()
{
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    UserInterface::Get().Stop();
}

Entity* HudGame::GetHome()
{
    return GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
}

} // namespace Velk

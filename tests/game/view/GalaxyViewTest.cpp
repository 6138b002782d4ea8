#include "engine/core/Core.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/GalaxyViewReloads.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velk
{
namespace
{

/// A game of two computer players on a small map, drawn by the galaxy view on the headless device.
class GalaxyViewTest : public EngineTest
{
protected:
    GalaxyViewTest()
    {
        // The game's own effect files, which the device reads as it starts.
        CopyData("data");
        devices.StartGraphics({640, 480});
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        Core::Get().SetFunctor(&game);
        D3D9Device::Get().SetRenderCallback(&Core::Get());
    }

    ~GalaxyViewTest() override
    {
        D3D9Device::Get().SetRenderCallback(nullptr);
        Core::Get().SetFunctor(nullptr);
    }

    void StartGame()
    {
        GameStart start{.seed = 11};
        start.galaxySetup.scenarioFileName = u"Crossing";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        start.playerSetup.slots[0].status = start.playerSetup.slots[1].status = PlayerSetupSlotStatus::AI;
        start.playerSetup.slots[1].teamIndex = 1;
        ASSERT_TRUE(game.StartGame(start));
    }

    void RunFrame() { D3D9Device::Get().RenderFrame(); }

    int CountMeshDraws() const
    {
        const auto draws = devices.graphics.GetFrame().GetDraws();
        return int(std::ranges::count(draws, RecordedDraw::Kind::Mesh, &RecordedDraw::kind));
    }

    HeadlessDevices devices;
    Game game;
    GalaxyView view{game};
};

TEST_F(GalaxyViewTest, AGameSumsAlikeEveryTickWhetherTheViewDrawsItOrNot)
{
    ASSERT_TRUE(game.Initialize());
    view.Initialize(game.GetGalaxy());
    std::vector<std::uint32_t> sums[2];
    int meshDraws = 0;
    for (const bool isDrawn : {false, true})
    {
        SCOPED_TRACE(isDrawn ? "drawn" : "undrawn");
        game.GetDrawing().SetScene(isDrawn ? &view : nullptr);
        StartGame();
        view.LookAtHome(0);
        for (int frame = 0; frame < 300; ++frame)
        {
            game.Update();
            RunFrame();
            meshDraws = std::max(meshDraws, CountMeshDraws());
            sums[isDrawn].push_back(game.GetSyncMonitor().GetCheckSum());
        }
        game.EndGame(false);
    }
    EXPECT_GT(meshDraws, 0) << "the view drew the home";
    EXPECT_NE(sums[0].front(), sums[0].back()) << "the computers play";
    EXPECT_EQ(sums[0], sums[1]);
    game.GetDrawing().SetScene(nullptr);
    view.Shutdown();
    game.Shutdown();
}

TEST_F(GalaxyViewTest, ASteadyFrameAllocatesNothing)
{
    ASSERT_TRUE(game.Initialize());
    view.Initialize(game.GetGalaxy());
    game.GetDrawing().SetScene(&view);
    StartGame();
    for (const bool isHome : {true, false})
    {
        SCOPED_TRACE(isHome ? "close to a home" : "over the whole galaxy");
        ASSERT_TRUE(isHome ? view.LookAtHome(0) : view.LookAtWholeGalaxy());
        for (int frame = 0; frame < 30; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
        const AllocationCounter allocations;
        for (int frame = 0; frame < 10; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
        EXPECT_EQ(allocations.GetCount(), 0);
    }
    game.EndGame(false);
    game.GetDrawing().SetScene(nullptr);
    view.Shutdown();
    game.Shutdown();
}

TEST_F(GalaxyViewTest, AStartStopsTheCameraTransitionAndAChangedCameraSettingIsReadAgain)
{
    ASSERT_TRUE(game.Initialize());
    view.Initialize(game.GetGalaxy());
    StartGame();
    ASSERT_TRUE(view.LookAtHome(0));
    CameraController& controller = CameraSystem::Get().GetController();
    Entity* home = controller.GetZoomFocus().zoomTarget;
    ASSERT_NE(home, nullptr);
    controller.EnterFrontEnd();
    controller.SetZoomFocusEntity(home, true, true, 3000.0f);
    ASSERT_TRUE(controller.IsTransitionActive());

    view.Shutdown();
    view.Initialize(game.GetGalaxy());
    EXPECT_FALSE(controller.IsTransitionActive());

    const std::filesystem::path path = GetUserFolder() / "Setting/camera.setting";
    WriteWholeFile(path, Replace(ReadWholeFile(path), "maxDistanceMult 5", "maxDistanceMult 7"));
    EXPECT_EQ(controller.GetConstants().maxDistanceMult, 5.0f);
    GalaxyViewReloads(view).ReloadCameraConstants();
    EXPECT_EQ(controller.GetConstants().maxDistanceMult, 7.0f);

    game.EndGame(false);
    view.Shutdown();
    game.Shutdown();
}

} // namespace
} // namespace Velk

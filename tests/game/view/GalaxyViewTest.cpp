#include "engine/core/Core.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/GalaxyViewReloads.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/camera/GalaxyFrustrum.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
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

    /// Ten computer players of the three races on the largest random map, each on a team of its own.
    void StartTenPlayerGame()
    {
        GameStart start{.seed = 5};
        start.galaxySetup.scenarioFileName = u"Random-Large";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
        constexpr const char16_t* races[] = {u"PlayerTech", u"PlayerPsi", u"PlayerPhase"};
        int index = 0;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.status = PlayerSetupSlotStatus::AI;
            slot.actualRace = EntityDefName(races[index % 3]);
            slot.teamIndex = index++;
        }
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

TEST_F(GalaxyViewTest, AFrameOfATenPlayerGameDrawsTheSkyThenTheMeshesInTheirOrderAndOnlyThoseInTheView)
{
    ASSERT_TRUE(game.Initialize());
    view.Initialize(game.GetGalaxy());
    view.SetViewport({640, 480});
    game.GetDrawing().SetScene(&view);
    StartTenPlayerGame();
    ASSERT_NE(game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(9), nullptr);
    for (int tick = 0; tick < 1500; ++tick)
        game.Update();
    const EntityList& frigates = game.GetGalaxy().GetEntities(EntityType::Frigate);
    ASSERT_FALSE(frigates.IsEmpty());

    // The sky, the mesh renderer's steps, then the planets near the eye with what stands on them; effects of no step
    // (particles and the like) may come between.
    constexpr std::string_view steps[] = {"VQ_Skybox.fx",        "VQ_Star.fx",   "VQ_Ship.fx",
                                          "VQ_Asteroid.fx",      "VQ_Planet.fx", "VQ_ShipBuilding.fx",
                                          "VQ_ShipPhasedOut.fx", "VQ_Shield.fx", "near planets"};
    const auto findStep = [&](const RecordedDraw& draw) {
        if (ToUtf8(draw.mesh->name).find("Elevator") != std::string::npos)
            return std::end(steps) - 1;
        return std::ranges::find(steps, ToUtf8(draw.GetEffectName()));
    };
    const auto lookAtFrigate = [&] {
        CameraSystem::Get().GetController().SetZoomFocusEntity(frigates.Front(), false, true, 3000.0f);
        return true;
    };
    const GalaxyCamera& camera = CameraSystem::Get().GetCamera();
    std::vector<std::string_view> everyStep;
    for (const bool isHome : {true, false})
    {
        SCOPED_TRACE(isHome ? "close to a home" : "close to a frigate");
        ASSERT_TRUE(isHome ? view.LookAtHome(0) : lookAtFrigate());
        for (int frame = 0; frame < 5; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }

        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::vector<std::string_view> drawnSteps;
        int outsideView = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            const auto step = draw.kind == RecordedDraw::Kind::Mesh ? findStep(draw) : std::end(steps);
            if (step == std::end(steps))
                continue;
            if (drawnSteps.empty() || drawnSteps.back() != *step)
                drawnSteps.push_back(*step);
            if (step == std::begin(steps))
                continue;

            // The mesh's bounding sphere, from its vertices moved by its world transform relative to the eye.
            const Matrix44& world = frame.GetValues(draw).matrices[EffectParameter::World];
            float scale = 0.0f;
            for (int row = 0; row < 3; ++row)
                scale = std::max(scale, Vector3{world[row][0], world[row][1], world[row][2]}.GetLength());
            float radius = 0.0f;
            for (const MeshVertex& vertex : draw.mesh->geometry.vertices)
                radius = std::max(radius, vertex.position.GetLength() * scale);
            const GalaxyPosition centre = camera.GetPosition().Add({world[3][0], world[3][1], world[3][2]});
            outsideView += camera.GetFrustum().ClassifySphere(centre, radius) == FrustumSide::Outside;
        }
        const auto rank = [&](std::string_view step) { return std::ranges::find(steps, step) - std::begin(steps); };
        EXPECT_TRUE(std::ranges::is_sorted(drawnSteps, {}, rank)) << testing::PrintToString(drawnSteps);
        EXPECT_EQ(outsideView, 0);
        everyStep.insert(everyStep.end(), drawnSteps.begin(), drawnSteps.end());
    }
    EXPECT_THAT(everyStep, testing::IsSupersetOf({"VQ_Skybox.fx", "VQ_Ship.fx", "VQ_Planet.fx", "near planets"}));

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

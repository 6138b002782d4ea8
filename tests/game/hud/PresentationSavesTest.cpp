/*
 * Checks that a saved game brings the camera back to the distance and position it had at the save.
 * The same game object saves, ends and starts again from the save, and the camera is moved
 * elsewhere in between, so a load that left the camera alone would fail.
 */
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/PresentationSaves.h"
#include "game/session/Game.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"

namespace Velk
{
namespace
{

class PresentationSavesTest : public EngineTest
{
protected:
    PresentationSavesTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
    }

    // Declared before the game, which takes its address: members are destroyed in reverse order,
    // so the game goes first.
    PresentationSaves saves;
    Game game{nullptr, nullptr, &saves};
};

TEST_F(PresentationSavesTest, ASavedGameKeepsTheCamera)
{
    ASSERT_TRUE(game.Initialize());
    CameraSystem::Get().Initialize(game.GetGalaxy());
    ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(3)));

    CameraController& controller = CameraSystem::Get().GetController();
    Entity* star = game.GetGalaxy().GetEntities(EntityType::Star).Front();
    controller.SetZoomFocusEntity(star, false, true, 123456.0f);
    controller.Update();
    // Copied, because the camera moves on before the two positions are compared.
    const GalaxyPosition seen = CameraSystem::Get().GetCamera().GetPosition();
    ASSERT_TRUE(game.GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Camera", false));

    controller.SetZoomFocusEntity(star, false, true, 5000.0f);
    controller.Update();
    game.EndGame(false);
    ASSERT_TRUE(game.StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Camera"}));
    EXPECT_FLOAT_EQ(controller.GetDistanceToTarget(), 123456.0f);
    EXPECT_EQ(CameraSystem::Get().GetCamera().GetPosition(), seen);

    game.EndGame(false);
    CameraSystem::Get().Shutdown();
    game.Shutdown();
}

} // namespace
} // namespace Velk

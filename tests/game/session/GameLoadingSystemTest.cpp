/*
 * Drives the loading screen by hand, without a game that loads. The fixture gives the screen
 * pictures and tips to choose from; the tests then show it, report finished meshes or advance it
 * directly, and read back the bar, the choices and whether it is shown. The bar starts at zero on
 * each showing, and meshes fill it no further than 0.95.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/session/GameLoadingSystem.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace Velk
{
namespace
{

class GameLoadingSystemTest : public EngineTest
{
protected:
    GameLoadingSystemTest()
    {
        CopyData("data");
        // The copied layout lists no pictures or tips, so its tail is replaced from that point to
        // the end of the file. Were the text not found, find would give npos and replace would
        // throw, so the tests can't run on an unedited layout. The edit has to come before
        // RegisterDef.
        std::string layout = ReadWholeFile("Window/LoadScreen.window");
        layout.replace(layout.find("pictureCount 0\ntipCount 0\n"), std::string::npos,
                       "pictureCount 3\npictureBrush \"\"\npictureBrush \"\"\npictureBrush \"\"\n"
                       "tipCount 2\ntip \"IDS_A\"\ntip \"IDS_B\"\n");
        WriteWholeFile("Window/LoadScreen.window", layout);
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        EntitySystem::Get().LoadAllDefinitions();
        screen.RegisterDef();
    }

    /// As the mesh system reports each mesh whose render data it has made.
    void CreateMeshes(int count)
    {
        MeshSystem::RenderInfoCreatedFunctor& functor = screen;
        for (int mesh = 0; mesh < count; ++mesh)
            functor.OnRenderInfoCreated();
    }

    GameLoadingSystem screen;
};

TEST_F(GameLoadingSystemTest, ShowingItStartsAnEmptyBarAndChoosesATipAPictureAndTheRace)
{
    screen.ShowLoadScreen(u"PlayerPsi");
    EXPECT_TRUE(screen.IsShown());
    EXPECT_EQ(screen.GetParent(), &MainWindow::Get());
    EXPECT_EQ(screen.GetProgress(), 0.0f);
    EXPECT_THAT(screen.GetTipIndex(), testing::AllOf(testing::Ge(0), testing::Lt(2)));
    EXPECT_THAT(screen.GetPictureIndex(), testing::AllOf(testing::Ge(0), testing::Lt(3)));
    ASSERT_NE(screen.GetCharacterDef(), nullptr);
    EXPECT_EQ(screen.GetCharacterDef()->GetName().GetName(), u"PlayerPsi");
}

TEST_F(GameLoadingSystemTest, WithoutARaceItDrawsOneOfThePlayersRacesFromThePresentationStream)
{
    // A number drawn from the simulation stream for a mere loading screen would shift the random
    // numbers that the simulation gets next, so the state must be the same before and after.
    const int simulationState = RandomStreams::Get().simulation.GetState();
    screen.ShowLoadScreen({});
    ASSERT_NE(screen.GetCharacterDef(), nullptr);
    const auto& players = EntitySystem::Get().GetAllDefNames().players;
    EXPECT_TRUE(std::ranges::any_of(players, [&](const EntityDefName& name) {
        return name.GetName() == screen.GetCharacterDef()->GetName().GetName();
    }));
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), simulationState);
}

TEST_F(GameLoadingSystemTest, MeshesFillTheBarOnlyToTheCap)
{
    screen.ShowLoadScreen({});
    // 100 meshes come to 0.375, or 0.00375 each, so the 300 in all would come to 1.125 without the
    // cap.
    CreateMeshes(100);
    EXPECT_NEAR(screen.GetProgress(), 0.375f, 1e-5f);
    CreateMeshes(200);
    EXPECT_EQ(screen.GetProgress(), 0.95f);
}

TEST_F(GameLoadingSystemTest, WhileHiddenProgressChangesNothing)
{
    screen.AdvanceProgress(0.5f, false);
    CreateMeshes(10);
    EXPECT_EQ(screen.GetProgress(), 0.0f);
    EXPECT_FALSE(screen.IsShown());
}

TEST_F(GameLoadingSystemTest, TheDeveloperItemShowsAdvancesPastTheCapAndThenHides)
{
    ShowLoadScreenDebugMenuItem item(screen);
    EXPECT_EQ(item.GetLine(), u"Force Show Load Screen");

    item.Activate(true);
    ASSERT_TRUE(screen.IsShown());
    CreateMeshes(300);
    // Adds 0.25 to the 0.95 at which the meshes stopped, since the cap doesn't bind this step; the
    // activation after it hides the screen.
    item.Activate(true);
    EXPECT_FLOAT_EQ(screen.GetProgress(), 1.2f);
    EXPECT_TRUE(screen.IsShown());

    item.Activate(true);
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(screen.GetParent(), nullptr);

    // Shown again, it starts afresh.
    item.Activate(true);
    EXPECT_EQ(screen.GetProgress(), 0.0f);
}

TEST_F(GameLoadingSystemTest, HidingItTellsItsOwner)
{
    int hidden = 0;
    screen.SetOnHidden([&] { ++hidden; });
    screen.ShowLoadScreen({});
    screen.HideLoadScreen();
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace Velk

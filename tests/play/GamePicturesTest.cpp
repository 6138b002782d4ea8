// The galaxy view that the game program draws, and the user interface that it starts on the view in a window.

#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/session/Game.h"
#include "play/GamePictures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

namespace Velk
{
namespace
{

class GamePicturesTest : public EngineTest
{
protected:
    GamePicturesTest()
    {
        CopyData("data");
        devices.StartGraphics();
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
    }

    /// Whether the interface runs once the program's view has started, and whether it still runs once the pictures
    /// have ended.
    std::pair<bool, bool> IsInterfaceStarted(const GameProgramOptions& options)
    {
        Game game;
        bool isStartedWithTheView = false;
        {
            GamePictures pictures(options, game);
            EXPECT_TRUE(game.Initialize());
            pictures.StartView();
            isStartedWithTheView = UserInterface::Get().IsStarted();
            game.Shutdown();
        }
        return {isStartedWithTheView, UserInterface::Get().IsStarted()};
    }

    HeadlessDevices devices;
};

TEST_F(GamePicturesTest, AWindowHasTheUserInterfaceOverItsViewAndHeadlessPicturesHaveNone)
{
    GameProgramOptions windowed;
    windowed.isWindowed = true;
    EXPECT_EQ(IsInterfaceStarted(windowed), std::pair(true, false));

    GameProgramOptions headless;
    headless.screenshots.push_back({.tick = 10, .file = "shot.bmp"});
    EXPECT_EQ(IsInterfaceStarted(headless), std::pair(false, false));
}

} // namespace
} // namespace Velk

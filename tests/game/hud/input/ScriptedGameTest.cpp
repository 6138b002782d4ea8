#include "engine/media/input/InputState.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/rules/LocalPlayer.h"
#include "tests/support/ScriptedGame.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Hands the keys to the bindings, as the game's interface does, and writes down what the cursor does.
class RelayingInterface final : public GameUserInterface
{
public:
    void OnKey(int index, Key key, bool isDown) override
    {
        UserInputSystem::Get().GetDeviceListener().OnKey(index, key, isDown);
    }
    void OnCursorDown(Point cursor, CursorButton button) override { Write("down", cursor, button); }
    void OnCursorUp(Point cursor, CursorButton button) override { Write("up", cursor, button); }

    std::vector<std::string> events;

private:
    void Write(const char* what, Point cursor, CursorButton button)
    {
        events.push_back(std::string(what) + " " + std::to_string(int(button)) + " at " + std::to_string(cursor.x) +
                         "," + std::to_string(cursor.y));
    }
};

class ScriptedGameTest : public ScriptedGame
{
protected:
    ScriptedGameTest()
    {
        UserInputSystem::Get().Initialize();
        GetGame().GetDrawing().SetUserInterface(&ui);
        StartGame(3);
    }
    ~ScriptedGameTest() override { GetGame().GetDrawing().SetUserInterface(nullptr); }

    RelayingInterface ui;
};

TEST_F(ScriptedGameTest, TheDevicesReachTheGamesInterfaceFrameByFrame)
{
    EXPECT_TRUE(GetGame().IsGameRunning());
    EXPECT_EQ(LocalPlayer::Get().GetIndex(), 0);

    Click({300, 200});
    Drag({10, 20}, {110, 220}, MouseButton::Right);
    EXPECT_THAT(ui.events, ElementsAre("down 0 at 300,200", "up 0 at 300,200", "down 1 at 10,20", "up 1 at 110,220"));
    EXPECT_EQ(InputState::Get().GetCursorPosition(), Point(110, 220));

    // The frame in which Ctrl+1 is pressed holds the making of group 1.
    devices.keyboard.Press(Key::LeftControl);
    PressKey(Key::Digit1);
    EXPECT_TRUE(UserInputSystem::Get().IsInputDown(UserInputID::MapHotKeyGroup1));
    ReleaseKey(Key::Digit1);
    EXPECT_FALSE(UserInputSystem::Get().IsInputDown(UserInputID::MapHotKeyGroup1));
}

} // namespace

} // namespace Velk

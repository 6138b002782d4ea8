/*
 * Runs a scripted game with RelayingInterface as its interface and checks that device input gets
 * through to it and on to the camera. A mouse button goes from the bindings to OnCursorButton,
 * from there to the drawing, and comes back with a position as OnCursorDown or OnCursorUp, where
 * it is stored in Cursor and recorded. The fixture connects the interface to the bindings and the
 * drawing before the game starts, and disconnects it from both at the end.
 */
#include "engine/media/input/InputState.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/CameraControl.h"
#include "game/hud/interface/Cursor.h"
#include "game/rules/LocalPlayer.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ScriptedGame.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Hands the keys, the buttons and the cursor's motion to the bindings, as the game's interface does, keeps the
/// cursor's buttons, and writes down what they do. The cursor's motion reaches the camera control.
class RelayingInterface final : public GameUserInterface, public UserInputTarget
{
public:
    explicit RelayingInterface(FrameDrawing& drawing) : drawing(drawing) {}

    bool RelaysMouseButtons() const override { return true; }
    InputListener* GetBindings() override { return &UserInputSystem::Get().GetDeviceListener(); }
    void OnCursorButton(CursorButton button, bool isDown) override
    {
        if (isDown)
            drawing.OnCursorDown(button);
        else
            drawing.OnCursorUp(button);
    }
    void OnCursorDown(Point cursor, CursorButton button) override
    {
        Cursor::Get().SetButtonDown(button, true);
        Write("down", cursor, button);
    }
    void OnCursorUp(Point cursor, CursorButton button) override
    {
        Cursor::Get().SetButtonDown(button, false);
        Write("up", cursor, button);
    }

    void OnCursorAxisX(float amount) override { camera.OnCursorAxisX(amount); }
    void OnCursorAxisY(float amount) override { camera.OnCursorAxisY(amount); }

    CameraControl camera;

    std::vector<std::string> events;

private:
    FrameDrawing& drawing;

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
        UserInputSystem::Get().SetTarget(&ui);
        GetGame().GetDrawing().SetUserInterface(&ui);
        StartGame(3);
    }
    ~ScriptedGameTest() override
    {
        // Both the drawing and the input system hold a plain pointer to a member that is destroyed
        // after this body.
        GetGame().GetDrawing().SetUserInterface(nullptr);
        UserInputSystem::Get().SetTarget(nullptr);
    }

    RelayingInterface ui{GetGame().GetDrawing()};
};

TEST_F(ScriptedGameTest, TheDevicesReachTheGamesInterfaceFrameByFrame)
{
    EXPECT_TRUE(GetGame().IsGameRunning());
    EXPECT_EQ(LocalPlayer::Get().GetIndex(), 0);

    Click({300, 200});
    // The release carries the position where the drag ended, and the cursor stays there.
    Drag({10, 20}, {110, 220}, MouseButton::Right);
    EXPECT_THAT(ui.events, ElementsAre("down 0 at 300,200", "up 0 at 300,200", "down 1 at 10,20", "up 1 at 110,220"));
    EXPECT_EQ(InputState::Get().GetCursorPosition(), (Point{110, 220}));

    // The frame in which Ctrl+1 is pressed holds the making of group 1.
    devices.keyboard.Press(Key::LeftControl);
    PressKey(Key::Digit1);
    EXPECT_TRUE(UserInputSystem::Get().IsInputDown(UserInputID::MapHotKeyGroup1));
    ReleaseKey(Key::Digit1);
    EXPECT_FALSE(UserInputSystem::Get().IsInputDown(UserInputID::MapHotKeyGroup1));
}

TEST_F(ScriptedGameTest, DraggingWithTheSecondButtonTurnsTheCamera)
{
    const CameraController& controller = CameraSystem::Get().GetController();
    const float yaw = controller.GetYaw();
    MoveCursor({400, 300});
    PressButton(MouseButton::Right);
    // This is a motion of the mouse, not a new position: it reaches the camera through
    // OnCursorAxisX while the second button is down.
    devices.mouse.Move({40, 0});
    // The camera turns on real time.
    for (int frame = 0; frame < 10; ++frame)
    {
        AdvanceTime(0.02);
        RunFrame();
    }
    ReleaseButton(MouseButton::Right);

    // Only a change is asked for, so neither the direction nor the amount of the turn is fixed
    // here.
    EXPECT_NE(controller.GetYaw(), yaw);
    EXPECT_FALSE(Cursor::Get().IsButtonDown(CursorButton::Secondary));
}

TEST_F(ScriptedGameTest, TheWheelZoomsTheCameraInAndOut)
{
    const CameraController& controller = CameraSystem::Get().GetController();
    MoveCursor({400, 300});
    // Gives the distance after the wheel has turned divided by the distance before. Below 1 is
    // nearer: going from 100 to 80 gives 0.8, which passes the first check.
    const auto zoom = [&](float notches) {
        const float before = controller.GetDistanceToTarget();
        TurnWheel(notches);
        // The zoom runs on real time.
        for (int frame = 0; frame < 20; ++frame)
        {
            AdvanceTime(0.02);
            RunFrame();
        }
        return controller.GetDistanceToTarget() / before;
    };
    EXPECT_LT(zoom(1.0f), 0.9f);
    // This starts from the distance that the first zoom left, and the ratio is measured from
    // there, not from the starting view.
    EXPECT_GT(zoom(-1.0f), 1.1f);
}

} // namespace

} // namespace Velk

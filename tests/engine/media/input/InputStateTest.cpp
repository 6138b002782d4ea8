/*
 * Feeds keyboard, mouse and joystick input to the headless devices and checks what one
 * InputState::Update passes to a listener and what InputState answers afterwards. Input is queued
 * or set first and takes effect only in Update. InputState is a singleton, which lets a listener
 * query it from inside a callback.
 */
#include "engine/media/input/InputState.h"
#include "platform/devices/Devices.h"
#include "tests/engine/media/input/RecordingListener.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class InputStateTest : public EngineTest
{
protected:
    std::vector<std::string> ReadJoystick(const std::optional<JoystickState>& state)
    {
        devices.joystick.SetState(state);
        input.Update(listener);
        return listener.Take();
    }

    HeadlessDevices devices;
    InputState& input = InputState::Get();
    RecordingListener listener;
};

TEST_F(InputStateTest, ListenerSeesTheModifiersOfEachEventsMoment)
{
    // Asks InputState during the callbacks, because after Update only the final state of the
    // modifiers could be seen.
    struct ChordListener : InputListener
    {
        void OnMouseButton(int, MouseButton, bool) override { heldAtClick = InputState::Get().IsShiftDown(); }

        void OnKey(int, Key key, bool isDown) override
        {
            if (key == Key::S && isDown)
                controlAtPresses.push_back(InputState::Get().IsControlDown());
        }

        std::vector<bool> controlAtPresses;
        bool heldAtClick = false;
    } chords;

    // All of this is handled by a single Update. The first S falls while control is held and the
    // second after its release, hence true and then false.
    devices.keyboard.Press(Key::RightControl);
    devices.keyboard.Tap(Key::S);
    devices.keyboard.Release(Key::RightControl);
    devices.keyboard.Tap(Key::S);
    devices.keyboard.Press(Key::LeftShift);
    // One past the last valid key code: neither the event nor the later query may reach beyond the
    // key table.
    devices.keyboard.Press(Key(keyCodeCount));
    devices.mouse.Press(MouseButton::Right);
    input.Update(chords);

    EXPECT_THAT(chords.controlAtPresses, ElementsAre(true, false));
    EXPECT_TRUE(chords.heldAtClick);
    EXPECT_TRUE(input.IsMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(input.IsMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(input.IsKeyDown(Key(keyCodeCount)));
}

TEST_F(InputStateTest, AcquiresAtFirstAndThenOnlyWhenAsked)
{
    // The first Update acquires without being asked, and the second must not do so again.
    input.Update(listener);
    input.Update(listener);
    EXPECT_EQ(devices.keyboard.GetAcquireCount(), 1);

    input.RequestAcquire();
    input.Update(listener);
    EXPECT_EQ(devices.keyboard.GetAcquireCount(), 2);
    EXPECT_EQ(devices.mouse.GetAcquireCount(), 2);
}

TEST_F(InputStateTest, CountsFramesWithoutAnyDevice)
{
    EXPECT_EQ(InputState::GetKeyName(Key::Q), u"Q");

    // Leaves no device installed; Update must still count the frame, but reports no axes.
    Devices::Get().Install({});
    input.Update(listener);
    EXPECT_EQ(input.GetFrameCount(), 1);
    EXPECT_EQ(listener.TakeAxisCount(), 0);
    EXPECT_EQ(InputState::GetKeyName(Key::Q), u"");
}

TEST_F(InputStateTest, JoystickReportsChangedButtonsAndEveryAxis)
{
    // Values are divided by 1000 and count as centred below 200 in magnitude: -199 becomes 0, -200
    // becomes -0.2.
    JoystickState state = {.axes = {150, 250, -199, -200, 0, 0, 1000}, .hat = 9000};
    state.buttons[127] = true;

    EXPECT_THAT(ReadJoystick(state), ElementsAre("0: button 127 down", "0: axis 1 at 0.2500", "0: axis 3 at -0.2000",
                                                 "0: axis 6 at 1.0000", "0: pad 0 to 1,0"));
    EXPECT_THAT(ReadJoystick(state), ElementsAre("0: axis 1 at 0.2500", "0: axis 3 at -0.2000", "0: axis 6 at 1.0000"));
    // Seven axes in each of two reads; the centred ones are counted though they leave no text.
    EXPECT_EQ(listener.TakeAxisCount(), 14);

    EXPECT_THAT(ReadJoystick(std::nullopt), ElementsAre("0: button 127 up", "0: pad 0 to 0,0"));
    EXPECT_THAT(ReadJoystick(std::nullopt), IsEmpty());
    // Two reads without a joystick bring seven axis reports in all, so the axes are centred once
    // and not on each update.
    EXPECT_EQ(listener.TakeAxisCount(), 7);
}

TEST_F(InputStateTest, HatPointsInEightDirections)
{
    // Angles are hundredths of a degree, clockwise from up; 9000 is covered by the test above. The
    // last three are no valid direction, yet each is reported as 0,0 again, so a change of angle
    // counts, not a change of direction.
    const std::pair<int, std::string> cases[] = {{0, "0,-1"},     {4500, "1,-1"},  {13500, "1,1"},   {18000, "0,1"},
                                                 {22500, "-1,1"}, {27000, "-1,0"}, {31500, "-1,-1"}, {36000, "0,0"},
                                                 {4501, "0,0"},   {-4500, "0,0"}};

    for (const auto& [angle, direction] : cases)
        EXPECT_THAT(ReadJoystick(JoystickState{.hat = angle}), ElementsAre("0: pad 0 to " + direction)) << angle;
}

} // namespace
} // namespace Velk

/*
 * Scripts input and window events on headless devices and checks what reaches a listener when they
 * are polled. Events wait in their device until a poll hands them over, and Devices::Get() leads
 * to the same devices that the fixture holds. The listeners are strict mocks, so a repeated or
 * unexpected event fails the test.
 */
#include "platform/devices/Devices.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

struct MockInputListener : InputListener
{
    MOCK_METHOD(void, OnKey, (int, Key, bool), (override));
    MOCK_METHOD(void, OnMouseButton, (int, MouseButton, bool), (override));
    MOCK_METHOD(void, OnMouseAxis, (int, MouseAxis, float), (override));
};

struct MockWindowListener : HostWindowListener
{
    MOCK_METHOD(void, OnResized, (Size, WindowState), (override));
    MOCK_METHOD(void, OnCharacterTyped, (char16_t, int), (override));
};

class ScriptedDevicesTest : public EngineTest
{
protected:
    HeadlessDevices devices;
    // Lives as long as the test, so the calls expected in its body must come in the order written.
    testing::InSequence inOrder;
};

TEST_F(ScriptedDevicesTest, DeliversEachEventOnceAndWhatAListenerScriptsAtTheNextPoll)
{
    testing::StrictMock<MockInputListener> listener;
    devices.keyboard.Press(Key::A);
    // Nothing moves along x, so the strict listener must hear of the y axis alone.
    devices.mouse.Move({0, -3});
    devices.mouse.Press(MouseButton::Right);

    // The release is scripted in the middle of the keyboard's poll. It must wait for the next
    // round, or it would come before the mouse events expected first.
    EXPECT_CALL(listener, OnKey(0, Key::A, true)).WillOnce([&] { devices.keyboard.Release(Key::A); });
    EXPECT_CALL(listener, OnMouseAxis(0, MouseAxis::Y, -3.0f));
    EXPECT_CALL(listener, OnMouseButton(0, MouseButton::Right, true));
    EXPECT_CALL(listener, OnKey(0, Key::A, false));
    // The second round brings the release, and the third must bring nothing.
    for (int frame = 0; frame < 3; ++frame)
    {
        Devices::Get().keyboard->Poll(listener);
        Devices::Get().mouse->Poll(listener);
    }
}

TEST_F(ScriptedDevicesTest, KeysHaveTheScanCodesThatBindingsStore)
{
    // The numbers are cast straight to Key, so a renumbered key fails here. 0, 255 and -1 name no
    // key and give an empty text.
    const std::pair<int, StringView> cases[] = {{0, u""},     {1, u"Esc"},  {11, u"0"},   {29, u"Ctrl"},
                                                {30, u"A"},   {56, u"Alt"}, {68, u"F10"}, {83, u"Num ."},
                                                {88, u"F12"}, {200, u"Up"}, {255, u""},   {-1, u""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(devices.keyboard.GetKeyName(Key(code)), name) << code;
}

TEST_F(ScriptedDevicesTest, APadGetsANewPacketNumberWithEachState)
{
    EXPECT_FALSE(devices.gamePads.ReadState(1));
    devices.gamePads.SetState(1, GamePadState());
    const std::uint32_t first = devices.gamePads.ReadState(1).value().packetNumber;
    EXPECT_NE(first, GamePadState().packetNumber);
    // The same state again still counts as a new packet.
    devices.gamePads.SetState(1, GamePadState());
    EXPECT_NE(devices.gamePads.ReadState(1).value().packetNumber, first);
}

TEST_F(ScriptedDevicesTest, TheWindowTellsOnlyOfWhatTheUserDid)
{
    ScriptedWindow& window = devices.window;
    window.SetMaxClientSize({800, 600});
    // The width is held to the maximum of 800. Neither this call nor the one above is reported to
    // the listener.
    window.SetClientSize({1000, 500});
    window.ChangeState(WindowState::Maximized);
    window.TypeText(u"x");
    window.ChangeState(WindowState::Normal);

    testing::StrictMock<MockWindowListener> listener;
    // An event carries the size of its own moment: the maximum while maximized, then 800 by 500
    // again, though both wait for the same poll.
    EXPECT_CALL(listener, OnResized(Size{800, 600}, WindowState::Maximized));
    EXPECT_CALL(listener, OnCharacterTyped(u'x', 1));
    EXPECT_CALL(listener, OnResized(Size{800, 500}, WindowState::Normal));
    window.Poll(listener);
}

} // namespace
} // namespace Velk

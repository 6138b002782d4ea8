/*
 * Pushes made-up events into SDL's queue, polls the devices that DisplayTest opened, and compares
 * what they tell a listener with lines of text. Keyboard, mouse and window are polled one after
 * another, so the tests also show which of them reports which event. The controller test goes
 * another way: it sets the state of a virtual joystick and reads it through the engine's GamePads.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/input/GamePads.h"
#include "platform/devices/Devices.h"
#include "tests/platform/devices/sdl/DisplayTest.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Writes each event as a line of text.
class RecordingListener final : public InputListener, public HostWindowListener
{
public:
    void OnKey(int index, Key key, bool isDown) override
    {
        Add("key " + std::to_string(index) + " " + ToUtf8(GetStandardKeyName(key)) + (isDown ? " down" : " up"));
    }
    void OnMouseButton(int, MouseButton button, bool isDown) override
    {
        Add("button " + std::to_string(int(button)) + (isDown ? " down" : " up"));
    }
    void OnCursorAt(int, Point position) override
    {
        Add("at " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
    void OnMouseAxis(int, MouseAxis axis, float value) override
    {
        Add("axis " + std::to_string(int(axis)) + " " + std::to_string(int(value)));
    }
    void OnKeyTyped(Key key, int repeatCount) override
    {
        Add("typed " + ToUtf8(GetStandardKeyName(key)) + " " + std::to_string(repeatCount));
    }
    // Written as the number of the UTF-16 unit, so that the two halves of a surrogate pair show as
    // two lines.
    void OnCharacterTyped(char16_t character, int) override { Add("character " + std::to_string(int(character))); }
    void OnCursorMoved(Point position) override
    {
        Add("cursor " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
    void OnCloseRequested() override { Add("close"); }

    // Hands over the lines and leaves none, so the next expectation sees only what was told since
    // this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Add(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

// The event's type carries the direction and the scan code names the key; the key symbol and the
// state stay zero. SDL copies the event into its queue, so the local one may go.
void PushKey(SDL_Scancode scanCode, bool isDown, bool isRepeat = false)
{
    SDL_Event event = {};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scanCode;
    event.key.repeat = isRepeat;
    SDL_PushEvent(&event);
}

class SdlInputTest : public DisplayTest
{
protected:
    RecordingListener listener;
};

TEST_F(SdlInputTest, KeysReachTheKeyboardAsSwitchesAndTheWindowAsTyping)
{
    // Opening the window can leave events of its own in the queue, and they would add lines to the
    // exact lists below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushKey(SDL_SCANCODE_A, true);
    // The repeat gives the keyboard no second "down", but the window a second "typed A 1".
    PushKey(SDL_SCANCODE_A, true, true);
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    PushKey(SDL_SCANCODE_APPLICATION, true);
    SDL_Event text = {};
    text.type = SDL_TEXTINPUT;
    // One, two and four bytes of UTF-8: 97, then 0xC3 0xA9 for 233, then U+1F600, which lies
    // beyond 0xFFFF and so arrives as the surrogates 55357 and 56832.
    std::strcpy(text.text.text, "a\xC3\xA9\xF0\x9F\x98\x80");
    SDL_PushEvent(&text);

    // The keyboard goes first and must leave the window its share: the same key presses are
    // expected again as typing.
    devices->keyboard.Poll(listener);
    EXPECT_THAT(listener.Take(), ElementsAre("key 0 A down", "key 0 A up", "key 0 Num Enter down"));
    devices->window.Poll(listener);
    EXPECT_THAT(listener.Take(), ElementsAre("typed A 1", "typed A 1", "typed Num Enter 1", "character 97",
                                             "character 233", "character 55357", "character 56832"));

    EXPECT_EQ(devices->keyboard.GetKeyName(Key::A), u"A");
    EXPECT_EQ(devices->keyboard.GetKeyName(Key(0x54)), u"");
}

TEST_F(SdlInputTest, TheMouseGivesButtonsMotionAndWheelAndTheWindowTheCursor)
{
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    // The press carries its own position, which the mouse tells before the button, so the listener
    // knows where the press fell.
    event.button.x = 12;
    event.button.y = 7;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_MOUSEMOTION;
    // SDL_Event is a union, so assigning the whole motion overwrites the type and must name it
    // again. The mouse tells xrel, and nothing for a yrel of 0; the window tells x and y.
    event.motion = {.type = SDL_MOUSEMOTION, .x = 40, .y = 30, .xrel = 3, .yrel = 0};
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = -1;
    event.wheel.preciseY = -1.0f;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);

    devices->mouse.Poll(listener);
    EXPECT_THAT(listener.Take(), ElementsAre("at 12,7", "button 1 down", "axis 0 3", "axis 2 -1"));
    devices->window.Poll(listener);
    EXPECT_THAT(listener.Take(), ElementsAre("cursor 40,30", "close"));
}

TEST_F(SdlInputTest, TheWindowOpensCentredAtItsSizeAndKnowsWhetherTheCursorIsOverIt)
{
    // Made at one size and shown at another, on the test's display of 1920 by 1080.
    devices->window.SetClientSize({200, 100});
    devices->window.SetVisible(true);
    devices->window.Poll(listener);
    // Centred means (1920 - 200) / 2 = 860 across and (1080 - 100) / 2 = 490 down.
    EXPECT_EQ(devices->window.GetPlacement().position, (Point{860, 490}));

    const auto crossWindowEdge = [&](SDL_WindowEventID id) {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.event = std::uint8_t(id);
        event.window.windowID = SDL_GetWindowID(devices->window.GetSdlWindow());
        SDL_PushEvent(&event);
        devices->window.Poll(listener);
        return devices->window.HasCursor();
    };
    // Leaving goes first, so that the true after it can come only from the enter event.
    EXPECT_FALSE(crossWindowEdge(SDL_WINDOWEVENT_LEAVE));
    EXPECT_TRUE(crossWindowEdge(SDL_WINDOWEVENT_ENTER));
}

/// Writes what the engine's pads tell as lines of text.
class PadListener final : public InputListener
{
public:
    void OnGamepadButton(int index, int button, bool isDown) override
    {
        lines.push_back("pad " + std::to_string(index) + " button " + std::to_string(button) +
                        (isDown ? " down" : " up"));
    }
    void OnGamepadAxis(int index, int axis, float value) override
    {
        if (value != 0.0f)
            lines.push_back("pad " + std::to_string(index) + " axis " + std::to_string(axis) + " " +
                            std::to_string(value));
    }
    void OnGamepadPad(int index, int, Point direction) override
    {
        lines.push_back("pad " + std::to_string(index) + " direction " + std::to_string(direction.x) + "," +
                        std::to_string(direction.y));
    }

    std::vector<std::string> lines;
};

TEST_F(SdlInputTest, AVirtualControllerReachesTheEnginesPadsWithItsButtonsSticksAndTriggers)
{
    SDL_VirtualJoystickDesc description = {};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    // One bit for each axis and button that the pad has: 6 axes give 0x3F, and 15 buttons give
    // 0x7FFF.
    description.axis_mask = (1u << description.naxes) - 1;
    description.button_mask = (1u << description.nbuttons) - 1;
    description.name = "Test pad";
    // SDL holds a controller's input back while no window of the program has the focus, as the test's has not.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // SDL's sticks run downward, and its triggers from 0 to the axis' most.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The d-pad is a button to SDL but a direction to the engine: left becomes -1,0.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);

    // FindPads is handed no devices, so the set must be installed before the pads are looked for.
    Devices::Get().Install(devices->GetDeviceSet());
    GamePads& pads = GamePads::Get();
    pads.FindPads();
    EXPECT_TRUE(pads.IsConnected(0));
    PadListener listener;
    pads.PollConnected(listener);
    // A is the seventh of the buttons that bindings number; the right stick points up, at full tilt.
    EXPECT_THAT(listener.lines, ElementsAre("pad 0 direction -1,0", "pad 0 button 6 down", "pad 0 axis 0 1.000000",
                                            "pad 0 axis 3 1.000000", "pad 0 axis 5 1.000000"));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    listener.lines.clear();
    pads.PollConnected(listener);
    // Only A has changed. The d-pad is still held but is not told again, while the axes held off
    // centre are told at every poll.
    EXPECT_THAT(listener.lines, ElementsAre("pad 0 button 6 up", "pad 0 axis 0 1.000000", "pad 0 axis 3 1.000000",
                                            "pad 0 axis 5 1.000000"));

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(deviceIndex);
    // The pads notice the loss while polling, so IsConnected is asked only after this.
    pads.PollConnected(listener);
    EXPECT_FALSE(pads.IsConnected(0)) << "unplugged";
    // The set refers to this fixture's devices, and the hint holds for the whole process, so both
    // are undone for the tests that follow.
    Devices::Get().Install({});
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(SdlInputTest, TheClipboardKeepsText)
{
    devices->clipboard.SetText(u"Fleet \u00E9");
    EXPECT_EQ(devices->clipboard.GetText(), std::optional<DynamicString>(u"Fleet \u00E9"));
    devices->clipboard.SetText(u"");
    EXPECT_EQ(devices->clipboard.GetText(), std::nullopt);
}

} // namespace
} // namespace Velk

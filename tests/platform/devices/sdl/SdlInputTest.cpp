#include "engine/foundation/text/Utf.h"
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
    void OnMouseAxis(int, MouseAxis axis, float value) override
    {
        Add("axis " + std::to_string(int(axis)) + " " + std::to_string(int(value)));
    }
    void OnKeyTyped(Key key, int repeatCount) override
    {
        Add("typed " + ToUtf8(GetStandardKeyName(key)) + " " + std::to_string(repeatCount));
    }
    void OnCharacterTyped(char16_t character, int) override { Add("character " + std::to_string(int(character))); }
    void OnCursorMoved(Point position) override
    {
        Add("cursor " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
    void OnCloseRequested() override { Add("close"); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Add(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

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
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushKey(SDL_SCANCODE_A, true);
    PushKey(SDL_SCANCODE_A, true, true);
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    PushKey(SDL_SCANCODE_APPLICATION, true);
    SDL_Event text = {};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a\xC3\xA9\xF0\x9F\x98\x80");
    SDL_PushEvent(&text);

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
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_MOUSEMOTION;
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
    EXPECT_THAT(listener.Take(), ElementsAre("button 1 down", "axis 0 3", "axis 2 -1"));
    devices->window.Poll(listener);
    EXPECT_THAT(listener.Take(), ElementsAre("cursor 40,30", "close"));
}

TEST_F(SdlInputTest, TheWindowOpensCentredAtItsSizeAndKnowsWhetherTheCursorIsOverIt)
{
    // Made at one size and shown at another, on the test's display of 1920 by 1080.
    devices->window.SetClientSize({200, 100});
    devices->window.SetVisible(true);
    devices->window.Poll(listener);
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
    EXPECT_FALSE(crossWindowEdge(SDL_WINDOWEVENT_LEAVE));
    EXPECT_TRUE(crossWindowEdge(SDL_WINDOWEVENT_ENTER));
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

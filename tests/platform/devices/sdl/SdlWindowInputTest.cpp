/*
 * Sends SDL mouse and key events through the SDL devices into the engine's windows and checks that
 * a panel's button is pressed. SetUp mixes two device sets: graphics and audio come from the
 * headless one, window, keyboard and mouse from SDL. Pushed events wait in SDL's queue until
 * RunFrame, and the panel records the launches that follow.
 */
#include "engine/ui/windows/FocusWindow.h"
#include "platform/devices/Devices.h"
#include "platform/devices/sdl/SdlDevices.h"
#include "tests/engine/ui/FleetPanel.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/VirtualDisplay.h"

#include <SDL2/SDL.h>

#include <memory>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// The windows of the engine, worked through the window, keyboard and mouse of SDL, and drawn headless.
class SdlWindowInputTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
            GTEST_SKIP() << failure;
        DynamicString error;
        display = SdlDevices::Open({.title = u"Test", .clientSize = screenSize}, error);
        ASSERT_TRUE(display) << ToUtf8(error);
        Devices::Get().Install({.graphics = &devices.graphics,
                                .audio = &devices.audio,
                                .window = &display->window,
                                .keyboard = &display->keyboard,
                                .mouse = &display->mouse});
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(panel);
        RunFrame();
    }

    // The installed set points into display, so the headless set goes back in before display is
    // destroyed with the fixture.
    void TearDown() override { devices.Install(); }

    static void PushEvent(SDL_Event event) { SDL_PushEvent(&event); }

    std::unique_ptr<SdlDevices> display;
    FocusWindow screen{u"screen"};
    FleetPanel panel;
};

TEST_F(SdlWindowInputTest, AClickAndAKeyOfTheRealDevicesPressAWindowDefinitionsButton)
{
    const Point center = panel.launchButton.GetArea().GetCenter();
    SDL_Event motion = {};
    motion.motion = {.type = SDL_MOUSEMOTION, .x = center.x, .y = center.y, .xrel = 1, .yrel = 1};
    PushEvent(motion);
    // The move gets a frame of its own, so the pointer is over the button before the press
    // arrives.
    RunFrame();
    SDL_Event button = {};
    button.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED};
    PushEvent(button);
    RunFrame();
    button.button.type = SDL_MOUSEBUTTONUP;
    button.button.state = SDL_RELEASED;
    PushEvent(button);
    RunFrame();

    SDL_Event key = {};
    key.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED};
    key.key.keysym.scancode = SDL_SCANCODE_KP_ENTER;
    PushEvent(key);
    key.key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    // Press and release both wait in the queue for a single frame, and must still count as one key
    // press.
    PushEvent(key);
    RunFrame();

    EXPECT_THAT(panel.launches, ElementsAre(PressKind::PrimaryClick, PressKind::Key));
}

} // namespace
} // namespace Velk

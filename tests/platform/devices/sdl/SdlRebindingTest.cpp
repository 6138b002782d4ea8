#include "game/hud/input/UserInputSystem.h"
#include "platform/devices/Devices.h"
#include "tests/platform/devices/sdl/DisplayTest.h"

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using enum UserInputID;

/// Takes every action that reaches it.
class RecordingTarget final : public UserInputTarget
{
public:
    bool PerformUserInputAction(UserInputID input, bool /*isFromInput*/) override
    {
        actions.push_back(input);
        return true;
    }

    std::vector<UserInputID> actions;
};

/// The logical inputs, worked through SDL's keyboard.
class SdlRebindingTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Devices::Get().Install({.window = &devices->window, .keyboard = &devices->keyboard, .mouse = &devices->mouse});
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        inputs.Initialize();
        inputs.SetTarget(&target);
    }

    void TearDown() override
    {
        inputs.SetTarget(nullptr);
        Devices::Get().Install({});
        DisplayTest::TearDown();
    }

    /// Presses and releases the key through SDL's queue; the inputs hear each change in a frame of its own.
    void Tap(SDL_Scancode key)
    {
        for (const bool isDown : {true, false})
        {
            SDL_Event event = {};
            event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = key;
            SDL_PushEvent(&event);
            inputs.Update();
        }
    }

    std::vector<UserInputID> TakeActions() { return std::exchange(target.actions, {}); }

    UserInputSystem& inputs = UserInputSystem::Get();
    RecordingTarget target;
};

TEST_F(SdlRebindingTest, AKeyBoundThroughTheKeyboardTakesTheOldKeysPlaceAndKeepsItAfterARestart)
{
    Tap(SDL_SCANCODE_X);
    EXPECT_THAT(TakeActions(), ElementsAre(Ping));

    inputs.ClearMappings(Ping);
    inputs.BeginRebinding(Ping);
    Tap(SDL_SCANCODE_SEMICOLON);
    EXPECT_FALSE(inputs.IsRebinding());
    EXPECT_THAT(TakeActions(), IsEmpty());

    // A restart reads the bindings that the rebinding saved.
    inputs.Initialize();
    Tap(SDL_SCANCODE_SEMICOLON);
    EXPECT_THAT(TakeActions(), ElementsAre(Ping));
    Tap(SDL_SCANCODE_X);
    EXPECT_THAT(TakeActions(), IsEmpty());
}

} // namespace
} // namespace Velk

/*
 * Feeds key and mouse changes through headless devices into the real UserInputSystem and checks,
 * in order, what reaches its target. A change waits in the devices until Update hands it on: Press
 * and Release do both steps for one key, while the mouse tests queue several changes for a single
 * Update. TakeEvents empties the record, so each expectation covers only what happened since the
 * one before.
 */
#include "engine/services/Settings.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using enum UserInputID;

/// Writes down what reaches it; the actions named in `consumed` are taken.
class RecordingTarget final : public UserInputTarget
{
public:
    // The answer matters: true keeps the release from the inputs that come later on the same
    // control.
    bool PerformUserInputAction(UserInputID input, bool isFromInput) override
    {
        EXPECT_TRUE(isFromInput);
        events.push_back(std::string(GetUserInputName(input)));
        return std::ranges::find(consumed, input) != consumed.end();
    }
    // Amounts are cut to whole numbers, so 2.0 notches are recorded as "wheel 2".
    void OnCursorAxisX(float amount) override { events.push_back("x " + std::to_string(int(amount))); }
    void OnCursorAxisY(float amount) override { events.push_back("y " + std::to_string(int(amount))); }
    void OnCursorButton(CursorButton button, bool isDown) override
    {
        events.push_back((isDown ? "down " : "up ") + std::to_string(int(button)));
    }
    void OnScrollWheel(float notches) override { events.push_back("wheel " + std::to_string(int(notches))); }
    void ToggleHud() override { events.push_back("hud"); }

    std::vector<UserInputID> consumed;
    std::vector<std::string> events;
};

class DeviceInputTest : public EngineTest
{
protected:
    DeviceInputTest()
    {
        inputs.Initialize();
        inputs.SetTarget(&target);
    }
    // The system is shared and outlives the fixture, so it must let go of the target before that
    // member is destroyed.
    ~DeviceInputTest() override { inputs.SetTarget(nullptr); }

    void Press(Key key)
    {
        devices.keyboard.Press(key);
        inputs.Update();
    }

    void Release(Key key)
    {
        devices.keyboard.Release(key);
        inputs.Update();
    }

    std::vector<std::string> TakeEvents() { return std::exchange(target.events, {}); }

    HeadlessDevices devices;
    UserInputSystem& inputs = UserInputSystem::Get();
    RecordingTarget target;
};

TEST_F(DeviceInputTest, AnActionIsHeldOnThePressAndActsOnTheRelease)
{
    Press(Key::Pause);
    EXPECT_TRUE(inputs.IsInputDown(TogglePaused));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Release(Key::Pause);
    EXPECT_FALSE(inputs.IsInputDown(TogglePaused));
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionTogglePaused"));
}

TEST_F(DeviceInputTest, APressWithoutTheBoundModifiersHoldsNothing)
{
    // Ctrl+1 makes group 1, but 1 alone only recalls it.
    Press(Key::Digit1);
    EXPECT_FALSE(inputs.IsInputDown(MapHotKeyGroup1));
    Release(Key::Digit1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionSelectHotKeyGroup1"));

    // Alt+C selects the colony ships; with Ctrl as well it is no binding of anything.
    Press(Key::LeftControl);
    Press(Key::LeftAlt);
    Press(Key::C);
    Release(Key::C);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(DeviceInputTest, AReleaseReachesTheInputsOfItsControlInOrderUntilOneTakesIt)
{
    // Recalling a group ignores the modifiers, so Ctrl+1 holds both the making and the recall of group 1.
    Press(Key::LeftControl);
    Press(Key::Digit1);
    EXPECT_TRUE(inputs.IsInputDown(MapHotKeyGroup1));
    EXPECT_TRUE(inputs.IsInputDown(SelectHotKeyGroup1));
    Release(Key::Digit1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionMapHotKeyGroup1", "ActionSelectHotKeyGroup1"));

    // Ctrl is still down from above, so both inputs are held again. This time the first takes the
    // release, and the recall is let go of without acting.
    target.consumed = {MapHotKeyGroup1};
    Press(Key::Digit1);
    Release(Key::Digit1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionMapHotKeyGroup1"));
    EXPECT_FALSE(inputs.IsInputDown(SelectHotKeyGroup1));

    // The recall was let go of with the key, so a plain press holds it again.
    Release(Key::LeftControl);
    Press(Key::Digit1);
    Release(Key::Digit1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionSelectHotKeyGroup1"));
}

TEST_F(DeviceInputTest, TheReleaseThatARebindingTakesBindsItAndLetsGoOfTheKey)
{
    // The key is held before the rebinding begins, so its release has two jobs: it completes the
    // binding, with the Shift that is down by then, and it ends the hold on the camera's input.
    Press(Key::Left);
    EXPECT_TRUE(inputs.IsInputDown(CameraStrafeLeft));

    inputs.BeginRebinding(Ping);
    Press(Key::LeftShift);
    Release(Key::Left);

    EXPECT_FALSE(inputs.IsRebinding());
    EXPECT_FALSE(inputs.IsInputDown(CameraStrafeLeft));
    EXPECT_EQ(inputs.FormatMappings(Ping), u"X, Shift+Left");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Initialising again reads the saved bindings, so this shows that the new one was stored.
    inputs.Initialize();
    EXPECT_EQ(inputs.FormatMappings(Ping), u"X, Shift+Left");
}

TEST_F(DeviceInputTest, EachChangeOfTheBindingsReachesTheNextEventOfItsControls)
{
    inputs.BeginRebinding(Ping);
    Press(Key::Home);
    Release(Key::Home);
    // The first press and release of Home only made the binding; this second pair acts on it,
    // hence a single ping.
    Press(Key::Home);
    Release(Key::Home);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionPing"));

    inputs.ClearMappings(Ping);
    for (const Key key : {Key::Home, Key::X})
    {
        Press(key);
        Release(key);
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());

    inputs.RestoreDefaultMappings();
    Press(Key::X);
    Release(Key::X);
    EXPECT_THAT(TakeEvents(), ElementsAre("ActionPing"));
}

TEST_F(DeviceInputTest, TheCursorsInputsActOnEveryChange)
{
    devices.mouse.Move({12, -3});
    devices.mouse.TurnWheel(2.0f);
    devices.mouse.Press(MouseButton::Right);
    // This button was not down, so its release changes nothing and has no entry in the list.
    devices.mouse.Release(MouseButton::Left);
    inputs.Update();
    EXPECT_THAT(TakeEvents(), ElementsAre("x 12", "y -3", "wheel 2", "down 1"));

    Settings::Get().SetBool(SettingKey::AreMouseButtonsSwapped, true);
    // The swap applies when a change is delivered: the right button went down as 1 and now comes
    // up as 0. The middle button stays 2.
    devices.mouse.Release(MouseButton::Right);
    devices.mouse.Click(MouseButton::Middle);
    inputs.Update();
    EXPECT_THAT(TakeEvents(), ElementsAre("up 0", "down 2", "up 2"));

    inputs.ClearMappings(CursorMoveX);
    devices.mouse.Move({5, 0});
    inputs.Update();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(DeviceInputTest, TheHudTogglesOnlyWhileAGameRuns)
{
    Press(Key::LeftControl);
    Press(Key::LeftShift);
    Press(Key::H);
    Release(Key::H);
    EXPECT_THAT(TakeEvents(), ElementsAre("hud"));

    // Ctrl and Shift are still held, so only the lack of a target keeps the HUD from toggling
    // below.
    inputs.SetTarget(nullptr);
    Press(Key::H);
    Release(Key::H);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(DeviceInputTest, ACursorButtonKeepsItsControlFromTheActionsBoundAfterIt)
{
    inputs.BeginRebinding(Attack);
    // The press still goes to the cursor's button, but the rebinding takes the release, so "down
    // 2" comes without its "up 2".
    devices.mouse.Click(MouseButton::Middle);
    inputs.Update();
    EXPECT_THAT(TakeEvents(), ElementsAre("down 2"));

    // The attack acts whatever modifiers are held, and the cursor's button keeps the press to itself.
    Press(Key::LeftShift);
    devices.mouse.Click(MouseButton::Middle);
    inputs.Update();
    EXPECT_THAT(TakeEvents(), ElementsAre("down 2", "up 2"));
    EXPECT_FALSE(inputs.IsInputDown(Attack));
}

} // namespace

} // namespace Velk

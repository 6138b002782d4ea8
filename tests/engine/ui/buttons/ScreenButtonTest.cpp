/*
 * Checks how screen buttons are pressed, drawn and answered for. The fixture puts a panel with two
 * buttons on a screen that fills the root; tests send input through the root and then read the
 * panel's recorded launches or the drawn brushes and texts.
 */
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/windows/FocusWindow.h"
#include "tests/engine/ui/FleetPanel.h"
#include "tests/support/InterfaceTest.h"

#include <memory>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenButtonTest : public InterfaceTest
{
protected:
    ScreenButtonTest()
    {
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(panel);
    }

    // Declared before the panel, so the panel is destroyed first, while its parent still exists.
    FocusWindow screen{u"screen"};
    FleetPanel panel;
};

TEST_F(ScreenButtonTest, EachWayOfPressingHasItsKind)
{
    const WindowInput controllerPress = WindowInput::Input({.type = InputEvent::Type::Button});

    // The middle button presses nothing, so five attempts give four launches.
    Click(panel.launchButton, MouseButton::Middle);
    Click(panel.launchButton, MouseButton::Right);
    TypeKey(Key::NumpadEnter);
    GetRoot().DispatchInput(controllerPress);
    // The press begins outside the panel and just the release is over the button, yet it counts as
    // a primary click: the release decides.
    MoveCursor({5, 5});
    Press();
    MoveCursor(panel.launchButton.GetArea().GetCenter());
    Release();

    EXPECT_THAT(panel.launches,
                ElementsAre(PressKind::SecondaryClick, PressKind::Key, PressKind::InputEvent, PressKind::PrimaryClick));
    EXPECT_TRUE(panel.IsVisible()) << "The button without the focus was pressed.";
}

TEST_F(ScreenButtonTest, ButtonsAreDrawnTogetherAndLabelsFollowTheirOwner)
{
    panel.shipCount = 12;
    RunFrame();

    // Both backdrops come before the icon, although the icon belongs to the first button.
    EXPECT_THAT(GetDrawnBrushes(), ElementsAre("Button(Focused)", "Button(Normal)", "IconShip(Focused)"));
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Fleet status", "12 ships", "Launch", "Close"));
    EXPECT_EQ(FindDrawnText("12 ships")->topLeft, (Point{120, 94}));
    // The button spans 120 to 240 by 150 to 180. Its icon starts 6 further right and takes the
    // full height; the text starts at the icon's right edge, 154.
    EXPECT_EQ(FindDrawnBrush("IconShip"), (Rectangle{126, 150, 154, 180}));
    EXPECT_EQ(FindDrawnText("Launch")->topLeft, (Point{154, 157}));
    EXPECT_EQ(FindDrawnText("Close")->topLeft, (Point{300, 157}));
}

TEST_F(ScreenButtonTest, HoldingShiftsTheIconAndTheTextOnly)
{
    MoveCursor({230, 160});
    Press();

    EXPECT_THAT(GetDrawnBrushes(), ElementsAre("Button(Pressed)", "Button(Normal)", "IconShip(Pressed)"));
    EXPECT_EQ(FindDrawnBrush("Button"), panel.launchButton.GetArea());
    // Holding adds (1, 2): the icon goes from (126, 150) to (127, 152), the text from (154, 157)
    // to (155, 159).
    EXPECT_EQ(FindDrawnBrush("IconShip"), (Rectangle{127, 152, 155, 182}));
    EXPECT_EQ(FindDrawnText("Launch")->topLeft, (Point{155, 159}));
}

TEST_F(ScreenButtonTest, ADisabledButtonIsGreyAndStill)
{
    panel.shipCount = 0;
    TypeKey(Key::Enter);
    Click(panel.launchButton);
    // The mouse button stays down here, so the unmoved text below shows that a disabled button
    // ignores holding.
    Press();

    EXPECT_THAT(panel.launches, IsEmpty());
    EXPECT_THAT(GetDrawnBrushes(), ElementsAre("Button(Disabled)", "Button(Normal)", "IconShip(Disabled)"));
    EXPECT_EQ(FindDrawnText("Launch")->color, Color::FromPacked(0xFF66768A));
    EXPECT_EQ(FindDrawnText("Launch")->topLeft, (Point{154, 157}));
}

TEST_F(ScreenButtonTest, AnActionMayDestroyItsButton)
{
    std::unique_ptr<ScreenButton> button;
    int finishedCount = 0;
    button = std::make_unique<FixedIconAndTextScreenButton>(u"button", [&] {
        button.reset();
        // Runs after the button is gone and uses the lambda's captures, so the lambda itself must
        // outlive the button during the call.
        ++finishedCount;
    });
    screen.AddChild(*button);

    GetRoot().DispatchInput(WindowInput::CursorUp({0, 0}, CursorButton::Primary));

    EXPECT_EQ(finishedCount, 1);
    EXPECT_THAT(screen.GetMembers(), ElementsAre(&panel.launchButton, &panel.closeButton));
}

TEST_F(ScreenButtonTest, OneCallbackServesSeveralWidgets)
{
    struct Owner : ScreenButtonCallback, ScreenLabelCallback
    {
        void OnScreenButtonPressed(ScreenButton& button, PressKind) override { pressedName = button.GetName(); }
        WindowText GetLabelText(const ScreenLabel&) const override { return pressedName; }
        Color GetLabelTextColor(const ScreenLabel&) const override { return NamedColor::Red; }

        StringView pressedName;
    } owner;
    FixedIconAndTextScreenButton button(u"retreat", owner);
    ScreenLabel label(u"label", owner);
    label.SetInternalsOverride(&panel.heading.GetInternals());
    screen.AddChild(label);

    // The button has no parent and can still be pressed from code. The label asks its owner for
    // the text, so the stored name shows in the next frame without any notice to the label.
    button.PressFromCode();
    RunFrame();

    EXPECT_EQ(FindDrawnText("retreat")->color, NamedColor::Red);
    EXPECT_EQ(label.GetArea(), (Rectangle{20, 10, 220, 34}));
}

} // namespace

} // namespace Velk

/*
 * Works the developer menu with held keys and reads back the line that is drawn in yellow, which
 * is the one under the cursor. Hold presses a key for a number of frames, and the menu takes one
 * step in each of them, so frame counts are distances in lines. The menu starts on its first line,
 * with its branches closed.
 */
#include "engine/core/debug/DebugMenu.h"
#include "engine/media/input/InputState.h"
#include "tests/support/DrawingTest.h"

#include <string>

namespace Velk
{
namespace
{

constexpr std::uint32_t yellow = 0xFFFFFF00;

class DebugMenuTest : public DrawingTest
{
protected:
    DebugMenuTest()
    {
        LoadFonts();
        menu.SetVisible(true);
    }

    void DrawFrame()
    {
        InputListener nobody;
        AdvanceTime(0.01);
        InputState::Get().Update(nobody);
        BeginFrame();
        menu.Render();
    }

    /// Gives the marked line of the last frame.
    std::string Hold(Key key, int frameCount = 1)
    {
        devices.keyboard.Press(key);
        for (int frame = 0; frame < frameCount; ++frame)
            DrawFrame();
        devices.keyboard.Release(key);

        std::string marked;
        // Yellow texts are joined, so a second marked line would spoil the comparison, and a
        // hidden menu gives an empty string.
        for (const DrawnText& line : GetTexts())
            marked += line.color == yellow ? line.text : "";
        return marked;
    }

    DebugMenu& menu = DebugMenu::Get();
};

TEST_F(DebugMenuTest, CursorWrapsAndEntersOnlyExpandedBranches)
{
    EXPECT_EQ(Hold(Key::Up), "- Dump");
    EXPECT_EQ(Hold(Key::Down), "- BreakNetwork1");
    EXPECT_EQ(Hold(Key::Down, 3), "- Screenshot");
    // Left opens a branch just as Right does, and "+" stands for an open one. Screenshot has 12
    // lines inside: 2 + 11 steps down reach Windows, one step up the last of them, and 13 more
    // pass Screenshot to BreakNetwork3.
    EXPECT_EQ(Hold(Key::Left), "+ Screenshot");
    EXPECT_EQ(Hold(Key::Down, 2), "    EnableAutoAttack: TRUE");
    EXPECT_EQ(Hold(Key::Down, 11), "- Windows");
    EXPECT_EQ(Hold(Key::Up), "    RotateObjectsAngle: 10.00");
    EXPECT_EQ(Hold(Key::Up, 13), "- BreakNetwork3");
}

TEST_F(DebugMenuTest, ChangesSwitchesAndAmounts)
{
    Hold(Key::Down, 9);
    EXPECT_EQ(Hold(Key::Right), "+ Effects");
    Hold(Key::Down);
    EXPECT_EQ(Hold(Key::Left), "    HideSkybox: TRUE");
    EXPECT_TRUE(menu.GetBool(DeveloperOption::HideSkybox));

    Hold(Key::Down, 2);
    EXPECT_EQ(Hold(Key::Left), "    LensFlareOverrideAlpha: -0.05");
    // Pressed and not released, so shift is still down while Hold moves the amount. The step is
    // then 0.5: -0.05 + 0.5 = 0.45.
    devices.keyboard.Press(Key::LeftShift);
    EXPECT_EQ(Hold(Key::Right), "    LensFlareOverrideAlpha: 0.45");
}

TEST_F(DebugMenuTest, IntegerWrapsOnlyInARangeAndMayShowAName)
{
    struct Parity : DebugMenu::Formatter
    {
        StringView GetValueName(int value) const override { return IsOdd(value) ? u"odd" : u"even"; }
    } parity;

    Hold(Key::Down);
    Hold(Key::Right);
    Hold(Key::Down);
    EXPECT_EQ(Hold(Key::Left), "    ApplyBuffSelectType: -1");

    menu.SetWrapRange(DeveloperOption::ApplyBuffSelectType, DebugMenu::Range{0, 2});
    // Five steps up from -1 would give 4 without a range. With one, the value wraps and ends at 1.
    EXPECT_EQ(Hold(Key::Right, 5), "    ApplyBuffSelectType: 1");

    menu.SetFormatter(DeveloperOption::ApplyBuffSelectType, &parity);
    EXPECT_EQ(Hold(Key::Right), "    ApplyBuffSelectType: even");
}

TEST_F(DebugMenuTest, HiddenMenuNeitherDrawsNorMoves)
{
    menu.SetVisible(false);
    EXPECT_EQ(Hold(Key::Down, 4), "");

    menu.SetVisible(true);
    // The cursor moves from the first line to the second, so the four frames while hidden did not
    // move it.
    EXPECT_EQ(Hold(Key::Down), "- BreakNetwork2");
}

} // namespace
} // namespace Velk

/*
 * Drives a page menu by its key characters and compares the lines it draws. The fixture builds a
 * small graph in which Sound can be reached both from Root and through Overlays, which is what
 * tests the way back. Render starts a new frame before drawing, so the lines belong to that call
 * alone.
 */
#include "engine/core/debug/BoolDebugMenuItem.h"
#include "engine/core/debug/DebugMenu2.h"
#include "engine/core/debug/DebugMenuPage.h"
#include "tests/support/DrawingTest.h"

#include <array>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct CounterItem : DebugMenuItem2
{
    void Activate(bool isForward) override { count += isForward ? 1 : -1; }
    void Update() override { ++updateCount; }
    Text GetText() const override { return FormatTempString("Count %d", count); }

    int count = 0;
    int updateCount = 0;
};

class DebugMenu2Test : public DrawingTest
{
protected:
    DebugMenu2Test()
    {
        LoadFonts();
        // Root is the top page, so it must not take on a way back when it is opened.
        root.SetRemembersBack(false);
        root.AddItem(overlays);
        root.AddItem(sound);
        overlays.AddItem(sound);
        root.Activate(true);
        menu.SetShown(true);
    }

    std::vector<std::string> Render()
    {
        BeginFrame();
        menu.Render();
        return GetVisibleLines();
    }

    DebugMenu2 menu;
    DebugMenuPage root{menu, u"Root"};
    DebugMenuPage overlays{menu, u"Overlays"};
    DebugMenuPage sound{menu, u"Sound"};
};

TEST_F(DebugMenu2Test, PageKeepsTheWayBackOfItsFirstOpening)
{
    // Root has no way back and just two items, so neither key does anything.
    menu.Choose(u'<', true);
    menu.Choose(u'c', true);
    EXPECT_THAT(Render(), ElementsAre(std::string(36, ' ').append("Root"), "[a] Overlays", "[b] Sound"));

    menu.Choose(u'b', true);
    EXPECT_THAT(Render(), ElementsAre("    Sound", "[<] Root"));

    // The comma goes back as "<" does. Sound is then opened through Overlays, but still leads back
    // to Root, from where it was first opened.
    menu.Choose(u',', true);
    menu.Choose(u'a', true);
    menu.Choose(u'a', true);
    EXPECT_THAT(Render(), ElementsAre("    Sound", "[<] Root"));

    menu.SetCurrentPage(nullptr);
    menu.Choose(u'a', true);
    EXPECT_THAT(Render(), ElementsAre("No Debug Menu Page Available"));
}

TEST_F(DebugMenu2Test, SwitchTogglesInEitherDirection)
{
    bool isOn = false;
    BoolDebugMenuItem item(u"Show Sounds", isOn);
    root.AddItem(item);

    menu.Choose(u'c', false);
    EXPECT_TRUE(isOn);
    EXPECT_EQ(Render().back(), "[c] Show Sounds                    true");
    EXPECT_EQ(GetTexts().back().color, Color(NamedColor::Green).ToPacked());
}

TEST_F(DebugMenu2Test, SixtyTwoItemsHaveKeysAndAllAreUpdatedUnseen)
{
    std::array<CounterItem, 63> counters;
    root.ClearItems();
    for (CounterItem& counter : counters)
        root.AddItem(counter);

    // Keys run from a to z, A to Z and 0 to 9, which makes 62. "A" is the 27th, and lines[0] is
    // the title, so its item stands at lines[27]. The 63rd shows a blank key, and choosing a space
    // does not reach it.
    menu.Choose(u'A', true);
    menu.Choose(u'9', false);
    menu.Choose(u' ', true);
    const std::vector<std::string> lines = Render();
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[27], "[A] Count 1");
    EXPECT_EQ(lines[62], "[9] Count -1");
    EXPECT_EQ(lines[63], "[ ] Count 0");

    menu.SetShown(false);
    EXPECT_THAT(Render(), IsEmpty());
    // Both calls of Render count, the second with the menu hidden, so items are updated even when
    // nothing is drawn.
    EXPECT_EQ(counters.back().updateCount, 2);
}

} // namespace
} // namespace Velk

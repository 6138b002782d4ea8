/*
 * Drives BindingsPanel through clicks, keys and frames, and judges it mainly by the texts and
 * brushes that were drawn. RestartGame tears the panel down and opens another, so what the new one
 * draws has to come from what was saved. Keys for a new binding pass through Rebinder, the
 * listener for one update of InputState. The last test puts the same panel on a page of other
 * widgets and checks the screenshot.
 */
#include "engine/media/input/InputState.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/windows/FocusWindow.h"
#include "tests/game/hud/input/BindingsPanel.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/WidgetsPage.h"

#include <optional>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int playersRow = 1;
constexpr int researchRow = 2;

/// Offers each key that is released as the new binding.
class Rebinder final : public InputListener
{
    void OnKey(int /*index*/, Key key, bool isDown) override
    {
        const InputState& state = InputState::Get();
        const KeyModifiers held = {state.IsShiftDown(), state.IsControlDown(), state.IsAltDown()};
        // Acting on the release lets the modifiers held with the key be read along with it: Ctrl+J
        // is offered when J comes up while Ctrl is still down.
        if (!isDown)
            UserInputSystem::Get().FinishRebinding({InputDevice::Keyboard, int(key), held});
    }
};

class OptionsScreen final : public FocusWindow, private TabWindowCallback
{
public:
    OptionsScreen() : FocusWindow(u"OptionsScreen")
    {
        AddChild(tabs);
        tabs.RegisterDef(u"OptionsTabs");
        fleetPage.RegisterDef(u"FleetTab");
        videoPage.RegisterDef(u"VideoTab");
        tabs.AddTabs(fleetPage, widgetsPage, videoPage);
    }

    TabWindow tabs{*this};
    FixedIconAndTextTabContentWindow fleetPage{u"fleetPage"};
    WidgetsPage widgetsPage;
    FixedIconAndTextTabContentWindow videoPage{u"videoPage"};

private:
    void UpdateLayout() override { SetArea(GetParent()->GetArea()); }
    void OnTabWindowClosePressed() override { SetVisible(false); }
};

class BindingsPanelTest : public InterfaceTest
{
protected:
    BindingsPanelTest() { OpenPanel(); }

    void OpenPanel()
    {
        UserInputSystem::Get().Initialize();
        GetRoot().AddChild(panel.emplace());
        RunFrame();
    }

    void RestartGame()
    {
        // The old panel goes before the interface is restarted, and OpenPanel then initialises the
        // bindings again before it builds the new one.
        panel.reset();
        RestartInterface();
        OpenPanel();
    }

    // Needs a row with an input selected, or the assign button is disabled. The key comes up
    // before Ctrl does, so J is bound as Ctrl+J; the later release of Ctrl finds no rebinding
    // under way.
    void AssignControlAnd(Key key)
    {
        Click(panel->assignButton);
        devices.keyboard.Press(Key::LeftControl);
        devices.keyboard.Tap(key);
        devices.keyboard.Release(Key::LeftControl);
        InputState::Get().Update(rebinder);
        RunFrame();
    }

    Rebinder rebinder;
    std::optional<BindingsPanel> panel;
};

TEST_F(BindingsPanelTest, ListsTheInputsThatHaveANameUnderTheirCategories)
{
    EXPECT_EQ(panel->list.GetItemCount(), 19 + 264 + 19);
    EXPECT_EQ(FindDrawnText("Screens").value().color, Color(NamedColor::Gold));

    // The row runs from x = 20 to 510, so its two characters of bindings are centred between 230 and 510.
    EXPECT_EQ(FindDrawnText("Players").value().topLeft.x, 30);
    EXPECT_EQ(FindDrawnText("F2").value().topLeft.x, 362);

    ClickRow(panel->list, playersRow);
    EXPECT_EQ(panel->GetSelected(), UserInputID::OpenPlayerScreen);
    // Row 0 is a category heading: it can be selected and highlighted, but it gives no input, so
    // the assign button is disabled.
    ClickRow(panel->list, 0);
    EXPECT_EQ(FindDrawnBrush("RowSelected"), (Rectangle{20, 276, 510, 296}));
    EXPECT_FALSE(panel->assignButton.IsEnabled());

    panel->list.Refill();
    EXPECT_EQ(panel->list.GetSelectedRow(), std::nullopt);
}

TEST_F(BindingsPanelTest, ShowsEachChangeAtOnceAndAfterARestart)
{
    ClickRow(panel->list, playersRow);
    AssignControlAnd(Key::J);
    EXPECT_THAT(GetDrawnTexts(), Contains("F2, Ctrl+J"));
    RestartGame();
    EXPECT_THAT(GetDrawnTexts(), IsSupersetOf({"F2, Ctrl+J", "F1"}));

    ClickRow(panel->list, researchRow);
    Click(panel->clearButton);
    RestartGame();
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("F1")));

    Click(panel->defaultsButton);
    RestartGame();
    // Each entry must equal a whole drawn text, so "F2, Ctrl+J" would not do for "F2": the added
    // binding has to be gone.
    EXPECT_THAT(GetDrawnTexts(), IsSupersetOf({"F2", "F1"}));
}

TEST_F(BindingsPanelTest, TakesAScreenshotOfEveryWidgetForTheDocs)
{
    OptionsScreen screen;
    WidgetsPage& page = screen.widgetsPage;
    page.AddChild(*panel);
    for (const StringView map : {u"Twin Suns", u"The Maw", u"Cold Harbour", u"Far Shoals", u"Ember Ring", u"Last Light",
                                 u"Drift", u"Gauntlet", u"Long Night"})
        page.mapList.AddItem({.text = map});
    GetRoot().AddChild(screen);

    Click(screen.tabs.GetTabButton(1));
    ClickRow(panel->list, researchRow);
    AssignControlAnd(Key::J);
    ClickRow(page.mapList, 2);
    ClickRow(page.resolutionList.GetTextList(), 1);
    Click(page.showNamesBox);
    Click(page.passwordEntry);
    TypeText(u"open sesame");
    Click(page.nameEntry);
    TypeText(u"Admiral Okoye");
    // Five steps to the left put the caret between "Admiral " and "Okoye". Shift+End then selects
    // the last word, which is why the name is drawn as two texts.
    devices.window.TypeKey(Key::Left, 5);
    RunFrame();
    TypeKey(Key::End, Key::LeftShift);
    AdvanceTime(1.0);
    MoveCursor(panel->defaultsButton.GetArea().GetCenter());

    D3D9Device::Get().RequestScreenshot(u"widgets");
    // The request is met while this frame is drawn, so the file can be read only after it.
    RunFrame();
    KeepPictureForTheDocs(GetUserFolder() / "ScreenShot/widgets.bmp");

    EXPECT_THAT(GetDrawnTexts(), IsSupersetOf({"Admiral ", "Okoye", "***********", "Show planet names", "50%",
                                               "Cold Harbour", "1280 x 1024", "75 Hz", "4 Samples", "F1, Ctrl+J"}));
    // A header of 54 bytes, then 3 bytes for each pixel of 800 x 600: 1440054 in all. A row of
    // 2400 bytes is a multiple of 4 and needs no padding.
    EXPECT_EQ(ReadWholeFile(GetUserFolder() / "ScreenShot/widgets.bmp").size(), 54u + 3 * 800 * 600);
}

} // namespace

} // namespace Velk

/*
 * Opens the option tabs over the same area and checks how their controls read and write the
 * settings and key bindings. Show builds a tab, lays it out, opens it and runs a frame, and the
 * fixture keeps the tabs it made until the test ends. Many controls are reached by their index
 * among the anchor window's children, so the tests depend on the order in which a tab adds them.
 * Settings and bindings are shared objects reached through Get(), which is why a tab's effect can
 * be read from outside it.
 */
#include "engine/foundation/containers/EnumArray.h"
#include "engine/media/input/InputState.h"
#include "engine/services/Settings.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/screens/options/CinematicOptionsTabContentWindow.h"
#include "game/screens/options/EffectOptionsTabContentWindow.h"
#include "game/screens/options/KeyBindingsTabContentWindow.h"
#include "game/screens/options/PercentageSettingScrollBar.h"
#include "game/screens/options/SoundOptionsTabContentWindow.h"
#include "game/screens/options/UserInterfaceOptionsTabContentWindow.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <memory>

namespace Velk
{
namespace
{

using testing::Contains;

/// The game's option tabs, each over the whole screen, with the look of the game's data.
class OptionTabsTest : public GameDataInterfaceTest
{
protected:
    OptionTabsTest()
    {
        UserInputSystem::Get().Initialize();
        // Filled before any tab is shown, because a tab receives this definition in its
        // constructor.
        sharedDef.screenCheckBoxDef.boxWidth = 20;
        sharedDef.screenCheckBoxDef.textLeftOffset = 28;
        sharedDef.anchorOffset = {10, 20};
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
    }

    // The reference is taken before the pointer moves into the list; the tab itself stays where it
    // is in memory, so the result remains valid for the rest of the test. The area is set before
    // OnTabOpened, so the tab opens at its final size.
    template<class Tab>
    Tab& Show()
    {
        auto tab = std::make_unique<Tab>(sharedDef);
        Tab& shown = *tab;
        screen.AddChild(shown);
        shown.SetArea({0, 0, 1024, 768});
        shown.OnTabOpened();
        tabs.PushBack(std::move(tab));
        RunFrame();
        return shown;
    }

    // The tab stays alive and attached to the screen; hiding it just clears the way for the next
    // one, which covers the same area.
    void Hide(Window& tab) { tab.SetVisible(false); }

    Settings& settings = Settings::Get();
    OptionsScreenSharedDef sharedDef;
    FocusWindow screen{u"screen"};
    DynamicVector<std::unique_ptr<Window>> tabs;
};

TEST_F(OptionTabsTest, ViewingEveryTabChangesNoSetting)
{
    // Neither value is exact in binary: times 100 they lie just below 70 and 29. A bar that cut
    // them to whole percents and wrote the result back would store 0.69 and 0.28, which the
    // comparison at the end would catch.
    settings.SetFloat(SettingKey::SoundMusicVolume, 0.7f);
    settings.SetFloat(SettingKey::ZoomSensitivity, 0.29f);
    // The snapshot holds each key, not only the two set above, so a single control that writes its
    // value back on opening is enough to fail.
    EnumArray<SettingKey, Variant> before;
    for (const SettingKey key : EnumValues<SettingKey>())
        before[key] = settings.GetValue(key);

    Hide(Show<UserInterfaceOptionsTabContentWindow>());
    Hide(Show<SoundOptionsTabContentWindow>());
    Hide(Show<EffectOptionsTabContentWindow>());
    Hide(Show<KeyBindingsTabContentWindow>());
    Show<CinematicOptionsTabContentWindow>();
    RunFrame();

    for (const SettingKey key : EnumValues<SettingKey>())
        EXPECT_TRUE(settings.GetValue(key) == before[key]) << Settings::GetKeyName(key);
}

TEST_F(OptionTabsTest, ControlsSitByTheAnchorOffsetAndABarAt37Stores037)
{
    const SoundOptionsTabContentWindow& tab = Show<SoundOptionsTabContentWindow>();
    const Window& anchor = tab.GetAnchorWindow();
    // Rectangles are left, top, right, bottom. The tab measures 1024 by 768, so the offset {10,
    // 20} puts the anchor's far corner at 10 + 1024 = 1034 and 20 + 768 = 788.
    EXPECT_EQ(anchor.GetArea(), (Rectangle{10, 20, 1034, 788}));
    ASSERT_EQ(anchor.GetChildren().size(), 7u);
    EXPECT_EQ(anchor.GetChildren()[0]->GetArea(), (Rectangle{34, 36, 234, 68})) << "The reset button";

    auto* musicBar = dynamic_cast<PercentageSettingScrollBar*>(anchor.GetChildren()[3]);
    ASSERT_NE(musicBar, nullptr);
    EXPECT_EQ(musicBar->GetArea(), (Rectangle{34, 168, 394, 184}));
    // The bar counts in whole percent and the setting in fractions: position 37 is stored as 0.37.
    musicBar->GetScrollBar().SetPosition(37);
    RunFrame();
    EXPECT_EQ(settings.GetFloat(SettingKey::SoundMusicVolume), 0.37f);
}

TEST_F(OptionTabsTest, ResetsRestoreTheirGroupButLeaveFourCheckBoxesAlone)
{
    using enum SettingKey;
    EffectOptionsTabContentWindow& effects = Show<EffectOptionsTabContentWindow>();
    const Window& effectsAnchor = effects.GetAnchorWindow();
    const Window& applyButton = *effectsAnchor.GetChildren()[1];
    EXPECT_FALSE(applyButton.IsEnabled());

    // The three are toggled directly in the settings and their toggled values noted. The reset
    // must leave the first two as they are now and turn the third back.
    for (const SettingKey key : {IsPostProcessSceneEnabled, IsShipBrighteningEnabled, ShowAsteroids})
        settings.ToggleBool(key);
    const bool postProcess = settings.GetBool(IsPostProcessSceneEnabled);
    const bool brightening = settings.GetBool(IsShipBrighteningEnabled);
    const bool asteroids = settings.GetBool(ShowAsteroids);
    // Child 0 is the reset button and child 1, taken above, the apply button.
    Click(*effectsAnchor.GetChildren()[0]);
    EXPECT_EQ(settings.GetBool(IsPostProcessSceneEnabled), postProcess);
    EXPECT_EQ(settings.GetBool(IsShipBrighteningEnabled), brightening);
    EXPECT_NE(settings.GetBool(ShowAsteroids), asteroids);
    EXPECT_TRUE(effects.HasTextureChanges()) << "A reset at the default qualities still calls for a reload.";
    EXPECT_TRUE(applyButton.IsEnabled());
    Click(applyButton);
    EXPECT_FALSE(effects.HasTextureChanges());
    Hide(effects);

    const Window& interfaceAnchor = Show<UserInterfaceOptionsTabContentWindow>().GetAnchorWindow();
    for (const SettingKey key : {IsCameraZoomToCursor, IsCameraFreeRotateEnabled, ShowNames})
        settings.ToggleBool(key);
    const bool zoomToCursor = settings.GetBool(IsCameraZoomToCursor);
    const bool freeRotate = settings.GetBool(IsCameraFreeRotateEnabled);
    const bool names = settings.GetBool(ShowNames);
    // Child 1 hides the overlays and child 0 resets. ShowNames was toggled before the hiding, so a
    // reset that merely ended the hiding would bring the toggled value back; the last check asks
    // for the opposite one.
    Click(*interfaceAnchor.GetChildren()[1]);
    EXPECT_TRUE(settings.AreOverlaysHidden());
    Click(*interfaceAnchor.GetChildren()[0]);
    EXPECT_FALSE(settings.AreOverlaysHidden());
    EXPECT_EQ(settings.GetBool(IsCameraZoomToCursor), zoomToCursor);
    EXPECT_EQ(settings.GetBool(IsCameraFreeRotateEnabled), freeRotate);
    EXPECT_NE(settings.GetBool(ShowNames), names) << "The overlays came back as they were, not at their defaults.";
}

TEST_F(OptionTabsTest, AKeyReboundInTheKeyBindingsTabIsSaved)
{
    // Row 0 is a category's header, which makes row 1 the first that stands for an input.
    constexpr int playersRow = 1;
    KeyBindingsTabContentWindow& tab = Show<KeyBindingsTabContentWindow>();
    const Window& anchor = tab.GetAnchorWindow();
    const Window& addButton = *anchor.GetChildren()[2];
    const Window& clearButton = *anchor.GetChildren()[3];
    EXPECT_FALSE(addButton.IsEnabled());
    ClickRow(tab.GetMappingList(), 0);
    EXPECT_FALSE(addButton.IsEnabled()) << "A category's header has no input.";

    ClickRow(tab.GetMappingList(), playersRow);
    ASSERT_TRUE(addButton.IsEnabled());
    EXPECT_TRUE(clearButton.IsEnabled());
    UserInputSystem& inputs = UserInputSystem::Get();
    const UIMappingSource& bindings = inputs;
    const UserInputID input = UserInputID(tab.GetMappingList().GetSelectedInput().value());
    // Clearing first leaves J as the sole binding, so the text can be compared whole.
    Click(clearButton);
    Click(addButton);
    ASSERT_TRUE(inputs.IsRebinding());
    // The key is handed straight to the input system; its way from the keyboard is not part of
    // this test.
    EXPECT_TRUE(inputs.FinishRebinding({InputDevice::Keyboard, int(Key::J), {}}));
    EXPECT_EQ(bindings.GetMappingsText(int(input)), WindowText(u"J"));

    inputs.RestoreDefaultMappings();
    // Initialize loads the saved bindings again, so the text read after it shows what was stored
    // and not just what was in memory. The restored F2 has to survive this first, then the new J.
    inputs.Initialize();
    EXPECT_EQ(bindings.GetMappingsText(int(input)), WindowText(u"F2")) << "Restoring the defaults was not saved.";
    ClickRow(tab.GetMappingList(), playersRow);
    Click(clearButton);
    Click(addButton);
    EXPECT_TRUE(inputs.FinishRebinding({InputDevice::Keyboard, int(Key::J), {}}));
    inputs.Initialize();
    EXPECT_EQ(bindings.GetMappingsText(int(input)), WindowText(u"J")) << "The new binding was not saved.";

    tab.OnTabOpened();
    EXPECT_FALSE(addButton.IsEnabled()) << "Opening the tab again kept the selection.";
}

} // namespace

} // namespace Velk

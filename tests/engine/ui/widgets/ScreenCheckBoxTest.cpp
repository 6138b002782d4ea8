/*
 * Clicks and types at the check boxes of the shared page and checks that they follow their setting
 * or flag.
 */
#include "engine/services/Settings.h"
#include "tests/engine/ui/widgets/WidgetTest.h"

namespace Velk
{
namespace
{

using ScreenCheckBoxTest = WidgetTest;

TEST_F(ScreenCheckBoxTest, ChangesItsSettingAndSavesItAtOnce)
{
    Settings& settings = Settings::Get();
    settings.Load();
    RunFrame();
    EXPECT_EQ(FindDrawnBrush("CheckMark"), std::nullopt);

    // The right button toggles the box as well.
    Click(page.showNamesBox, MouseButton::Right);
    EXPECT_TRUE(settings.GetBool(SettingKey::ShowNames));
    EXPECT_EQ(FindDrawnBrush("CheckMark"), (Rectangle{16, 52, 36, 72}));

    // Changes the setting in memory only. Loading brings back true, which shows that the click
    // itself had saved it.
    settings.SetBool(SettingKey::ShowNames, false);
    EXPECT_FALSE(page.showNamesBox.IsChecked());
    settings.Load();
    EXPECT_TRUE(page.showNamesBox.IsChecked());
}

TEST_F(ScreenCheckBoxTest, TakesSpaceAndEnterOnlyWhileItHasTheFocus)
{
    page.readyBox.TakeFocus();
    TypeText(u" ");
    EXPECT_TRUE(page.isReady);
    EXPECT_FALSE(page.showNamesBox.IsChecked());

    // Shift and Tab move the focus back to the names box.
    TypeKey(Key::Tab, Key::LeftShift);
    TypeKey(Key::Enter);
    EXPECT_TRUE(page.isReady);
    EXPECT_TRUE(page.showNamesBox.IsChecked());
}

} // namespace

} // namespace Velk

#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/screens/setup/PlayerSetupContentWindow.h"
#include "tests/game/screens/setup/PanelScreen.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptPictures.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

/// The profile tab over the whole screen, on the game's data, with its two dialogs above it.
class PlayerSetupContentWindowTest : public GameDataInterfaceTest
{
protected:
    PlayerSetupContentWindowTest()
    {
        PlayerThemesDef::Get().Load();
        PlayerPicturesDef::Get().Load();
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::PlayerName, u"Alice");
        settings.SetInt(SettingKey::PlayerThemeIndex, 2);
        settings.SetInt(SettingKey::PlayerColorIndex, 3);
        settings.SetInt(SettingKey::PlayerPictureIndex, 0);
        tab.RegisterWindowDefs();
        GetRoot().AddChildren(tab, tab.GetThemePicker(), tab.GetNameDialog());
        tab.SetArea(GetRoot().GetArea());
        RunFrame();
    }

    ~PlayerSetupContentWindowTest() override
    {
        GetRoot().RemoveAllChildren();
        tab.UnregisterWindowDefs();
    }

    static int Setting(SettingKey key) { return Settings::Get().GetInt(key); }

    PlayerSetupContentWindow tab;
};

TEST_F(PlayerSetupContentWindowTest, StepsThePictureWithoutGoingBelowTheFirst)
{
    Click(tab.GetChangePictureButton(), MouseButton::Right);
    EXPECT_EQ(Setting(SettingKey::PlayerPictureIndex), 0);
    Click(tab.GetChangePictureButton());
    Click(tab.GetChangePictureButton());
    EXPECT_EQ(Setting(SettingKey::PlayerPictureIndex), 2);
    Click(tab.GetChangePictureButton(), MouseButton::Right);
    EXPECT_EQ(Setting(SettingKey::PlayerPictureIndex), 1);
}

TEST_F(PlayerSetupContentWindowTest, TakesANameOfTwentyCharactersAndRefusesAnEmptyOne)
{
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Alice"));
    Click(tab.GetChangeNameButton());
    PlayerSetupContentWindow::ChangePlayerNameDialogWindow& dialog = tab.GetNameDialog();
    ASSERT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetNameEntry().GetText(), u"Alice");

    for (int key = 0; key < 5; ++key)
        TypeKey(Key::Backspace);
    EXPECT_FALSE(dialog.GetAcceptButton().IsEnabledInTree());
    TypeKey(Key::Enter);
    EXPECT_TRUE(dialog.IsVisible()) << "an empty name cannot be taken";

    TypeText(u"Abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(dialog.GetNameEntry().GetText(), u"Abcdefghijklmnopqrst");
    Click(dialog.GetAcceptButton());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(Settings::Get().GetString(SettingKey::PlayerName), u"Abcdefghijklmnopqrst");
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Abcdefghijklmnopqrst"));
}

TEST_F(PlayerSetupContentWindowTest, StoresThePickedThemeAndColourOnlyOnAccept)
{
    Click(tab.GetChangeThemeButton());
    PlayerThemePickerWindow& picker = tab.GetThemePicker();
    ASSERT_TRUE(picker.IsVisible());
    EXPECT_EQ(picker.GetCurrentTheme(), 2);
    EXPECT_EQ(picker.GetCurrentColor(), 3);
    Click(picker.GetThemeButton(5));
    Click(picker.GetColorButton(8));
    Click(picker.GetCancelButton());
    EXPECT_EQ(Setting(SettingKey::PlayerThemeIndex), 2);
    EXPECT_EQ(Setting(SettingKey::PlayerColorIndex), 3);

    Click(tab.GetChangeThemeButton());
    Click(picker.GetThemeButton(5));
    Click(picker.GetColorButton(8));
    Click(picker.GetAcceptButton());
    EXPECT_EQ(Setting(SettingKey::PlayerThemeIndex), 5);
    EXPECT_EQ(Setting(SettingKey::PlayerColorIndex), 8);
}

} // namespace
} // namespace Velk

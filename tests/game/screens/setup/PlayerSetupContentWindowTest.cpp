/*
 * Works the profile tab and its two dialogs against the settings that they read and write. The
 * fixture stores a known name, theme, colour and picture before the first frame, and the expected
 * values count from those. A picture step is stored at once, while a name, theme or colour waits
 * for its dialog's accept button. The last test hides the tab and reads a separate name-and-icon
 * window from text, to see which backdrop it draws.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/screens/setup/PlayerSetupContentWindow.h"
#include "tests/game/screens/setup/PanelScreen.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/KeptPictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// The profile tab over the whole screen, on the game's data, with its two dialogs above it.
class PlayerSetupContentWindowTest : public GameDataInterfaceTest
{
protected:
    // The tab is a member and so is built before this body runs; the definitions and settings
    // prepared here must reach it afterwards, by the first frame at the latest.
    PlayerSetupContentWindowTest()
    {
        PlayerThemesDef::Get().Load();
        PlayerPicturesDef::Get().Load();
        Settings& settings = Settings::Get();
        settings.SetString(SettingKey::PlayerName, u"Alice");
        settings.SetInt(SettingKey::PlayerThemeIndex, 2);
        settings.SetInt(SettingKey::PlayerColorIndex, 3);
        settings.SetInt(SettingKey::PlayerPictureIndex, 0);
        // The dialogs are added to the root after the tab, as its siblings and not its children.
        GetRoot().AddChildren(tab, tab.GetThemePicker(), tab.GetNameDialog());
        tab.SetArea(GetRoot().GetArea());
        RunFrame();
    }

    // The members are destroyed after this body, so the root lets go of the windows while they
    // still exist.
    ~PlayerSetupContentWindowTest() override { GetRoot().RemoveAllChildren(); }

    static int Setting(SettingKey key) { return Settings::Get().GetInt(key); }

    PlayerSetupContentWindow tab;
};

// A left click steps on and a right click steps back: from 0, right stays at 0, two lefts give 2,
// and one more right gives 1.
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

    // "Alice" has five letters, so five backspaces leave the entry empty.
    for (int key = 0; key < 5; ++key)
        TypeKey(Key::Backspace);
    EXPECT_FALSE(dialog.GetAcceptButton().IsEnabledInTree());
    // Enter is tried besides the disabled button, since it must not take the empty name either.
    TypeKey(Key::Enter);
    EXPECT_TRUE(dialog.IsVisible()) << "an empty name cannot be taken";

    // Of the 26 letters typed the entry keeps the first 20, which end at "t".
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
    // Cancel must leave the stored 2 and 3 although 5 and 8 were picked.
    Click(picker.GetCancelButton());
    EXPECT_EQ(Setting(SettingKey::PlayerThemeIndex), 2);
    EXPECT_EQ(Setting(SettingKey::PlayerColorIndex), 3);

    Click(tab.GetChangeThemeButton());
    // Both picks are made again, so the result doesn't depend on whether the cancelled ones
    // survived.
    Click(picker.GetThemeButton(5));
    Click(picker.GetColorButton(8));
    Click(picker.GetAcceptButton());
    EXPECT_EQ(Setting(SettingKey::PlayerThemeIndex), 5);
    EXPECT_EQ(Setting(SettingKey::PlayerColorIndex), 8);
}

TEST_F(PlayerSetupContentWindowTest, DrawsTheLastBackdropWhoseRangeHoldsTheThemeAndDropsThoseBeyondThree)
{
    PlayerSetupContentWindow::BigNameAndIconWindow bigNameAndIcon;
    // The ranges are 0 to 9, 2 to 3, 20 to 29 and 50 to 59. The first two overlap at 2 and 3, and
    // the fourth definition is one more than the window keeps.
    const std::string backdrops = "iconBackdropDefCount 4\n"
                                  "iconBackdropDef\n\tbackdropBrush \"FrontEndButton\"\n"
                                  "\tthemeIndexStart 0\n\tthemeIndexStop 9\n"
                                  "iconBackdropDef\n\tbackdropBrush \"FrontEndKindButton\"\n"
                                  "\tthemeIndexStart 2\n\tthemeIndexStop 3\n"
                                  "iconBackdropDef\n\tbackdropBrush \"FrontEndDialogButton\"\n"
                                  "\tthemeIndexStart 20\n\tthemeIndexStop 29\n"
                                  "iconBackdropDef\n\tbackdropBrush \"LobbyProfileBackdrop\"\n"
                                  "\tthemeIndexStart 50\n\tthemeIndexStop 59\n";
    EXPECT_TRUE(ReadFromText("area [ 0 , 0 , 460 , 140 ]\niconBackdropArea [ 0 , 0 , 140 , 140 ]\n"
                             "iconArea [ 22 , 22 , 96 , 96 ]\nnameArea [ 160 , 40 , 300 , 60 ]\n"
                             "nameFont \"Label\"\n" +
                                 backdrops,
                             bigNameAndIcon));
    // The excess is reported but the read still succeeds, and ElementsAre allows no second error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("iconBackdropDefCount exceeds the maximum")));
    // The hidden tab draws nothing, so its own brushes cannot add to the counts below.
    tab.SetVisible(false);
    GetRoot().AddChild(bigNameAndIcon);

    struct Case
    {
        int theme;
        const char* backdrop;
    };
    // A theme in two ranges takes the later; one in none, or only in the dropped fourth, takes the first.
    const Case cases[] = {{2, "FrontEndKindButton"},
                          {5, "FrontEndButton"},
                          {25, "FrontEndDialogButton"},
                          {55, "FrontEndButton"},
                          {-1, "FrontEndButton"}};
    for (const Case& c : cases)
    {
        // The window stays the same throughout; a changed setting alone must change the backdrop
        // at the next frame.
        Settings::Get().SetInt(SettingKey::PlayerThemeIndex, c.theme);
        RunFrame();
        const std::vector<std::string> drawn = GetDrawnBrushes();
        for (const char* backdrop :
             {"FrontEndButton", "FrontEndKindButton", "FrontEndDialogButton", "LobbyProfileBackdrop"})
        {
            // Counts instead of mere presence: for theme 2 the later range must replace the first
            // one's brush, not be drawn over it. The string_view makes the comparison one of text,
            // as two plain pointers would compare addresses.
            EXPECT_EQ(std::ranges::count(drawn, std::string(backdrop) + "(Normal)"),
                      backdrop == std::string_view(c.backdrop) ? 1 : 0)
                << backdrop << " for theme " << c.theme;
        }
    }
    // The window is local to this test and would be gone before the fixture's destructor empties
    // the root.
    GetRoot().RemoveChild(bigNameAndIcon);
}

} // namespace
} // namespace Velk

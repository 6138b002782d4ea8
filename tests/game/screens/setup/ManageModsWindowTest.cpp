#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/screens/setup/ManageModsWindow.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::Not;

/// The tab over the whole screen, on the game's own data, with two mods in the user's folder.
class ManageModsWindowTest : public GameDataInterfaceTest
{
protected:
    ManageModsWindowTest()
    {
        for (const char* mod : {"Alpha", "Beta"})
        {
            std::filesystem::create_directories(GetUserFolder() / "Mods" / mod);
            WriteWholeFile(GetUserFolder() / "Mods" / mod / "readme.txt", "four");
        }
        Mods::Get().FindAvailableMods();
        WindowDefs::Get().AddWindowDef(tab, &tab, ManageModsWindow::windowDefName);
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(tab);
        tab.SetArea(screen.GetArea());
        tab.RefreshModList();
        RunFrame();
    }

    ~ManageModsWindowTest() override { WindowDefs::Get().RemoveWindowDef(tab); }

    FocusWindow screen{u"Screen"};
    ManageModsWindow tab;
};

TEST_F(ManageModsWindowTest, EnablesTheSelectedModForThisRunAndDisablesIt)
{
    EXPECT_FALSE(tab.IsWindowEnabled(tab.GetLoadAtStartupCheckBox()));
    ASSERT_EQ(tab.GetModNameList().GetItemCount(), 2);
    EXPECT_EQ(tab.GetModNameList().GetFirstSelected(), TextList::noSelection);

    ClickRow(tab.GetModNameList(), 1);
    tab.EnableSelectedMod();
    RunFrame();
    EXPECT_EQ(Mods::Get().GetActiveModName(), u"Beta");
    // The name shows in the list and beside its header; the checksum is one file and its four bytes.
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Beta", "Beta", "5"}));
    EXPECT_FALSE(tab.GetLoadAtStartupCheckBox().IsChecked());
    EXPECT_EQ(Settings::Get().GetString(SettingKey::ModName), u"");

    tab.DisableMod();
    RunFrame();
    EXPECT_FALSE(Mods::Get().IsModActive());
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("5")));
}

TEST_F(ManageModsWindowTest, TheCheckBoxNamesTheEnabledModForTheNextRun)
{
    ClickRow(tab.GetModNameList(), 0);
    tab.EnableSelectedMod();
    Click(tab.GetLoadAtStartupCheckBox());
    EXPECT_EQ(Settings::Get().GetString(SettingKey::ModName), u"Alpha");
    EXPECT_TRUE(tab.GetLoadAtStartupCheckBox().IsChecked());

    // Another mod is not the one that the next run starts with.
    tab.RefreshModList();
    ClickRow(tab.GetModNameList(), 1);
    tab.EnableSelectedMod();
    EXPECT_FALSE(tab.GetLoadAtStartupCheckBox().IsChecked());

    tab.DisableMod();
    EXPECT_EQ(Settings::Get().GetString(SettingKey::ModName), u"");
}

} // namespace
} // namespace Velk

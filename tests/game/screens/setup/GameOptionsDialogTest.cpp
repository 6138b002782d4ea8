/*
 * Drives the game options dialog through clicks and checks how its buttons step through their
 * values, when options are loaded and stored, and what it tells its holder. The holder decides
 * whether the settings are the source and target of the options and whether the buttons react.
 * Opening loads from the settings if the holder uses them, accepting stores back to them, and
 * cancelling only closes. A listener on the settings records each change that is announced.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/screens/setup/GameOptionsDialogWindow.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// A holder of the dialog as the lobbies and the galaxy setup are: it chooses whether the settings are used and the
/// options read-only, and counts the accepts.
class Holder final : public GameOptionsDialogWindowCallback
{
public:
    // Both answers come from plain fields, so a test can change the holder's mind between two
    // openings of the same dialog.
    bool UsesSettings() const override { return usesSettings; }
    bool AreOptionsReadOnly() const override { return isReadOnly; }
    void OnOptionsAccepted() override { ++acceptCount; }

    bool usesSettings = true;
    bool isReadOnly = false;
    int acceptCount = 0;
};

/// The settings that listeners heard of.
class HeardSettings final : public SettingsCallback
{
public:
    // Keeps repeats and order, so a test sees exactly which settings were announced and how often.
    void OnSettingChanged(SettingKey key) override { keys.push_back(key); }
    std::vector<SettingKey> keys;
};

/// The dialog laid out by the game's definition, open on the screen.
class GameOptionsDialogTest : public GameDataInterfaceTest
{
protected:
    GameOptionsDialogTest()
    {
        WindowDefs::Get().AddWindowDef(dialog, &dialog, GameOptionsDialogWindow::windowDefName);
        GetRoot().AddChild(dialog);
        Settings::Get().AddCallback(heard);
    }

    // The dialog and the listener are members and are destroyed after this body, so the settings,
    // the root and the definitions have to drop them here.
    ~GameOptionsDialogTest() override
    {
        Settings::Get().RemoveCallback(heard);
        GetRoot().RemoveChild(dialog);
        WindowDefs::Get().RemoveWindowDef(dialog);
    }

    void Open()
    {
        dialog.Open();
        RunFrame();
    }

    std::string TextOf(const ScreenButton& button) const { return ToUtf8(button.GetText()); }

    std::filesystem::path GetSettingsFile() const { return GetUserFolder() / "Setting" / "user.setting"; }

    // Declared before the dialog, which takes a reference to it when it is built.
    Holder holder;
    HeardSettings heard;
    GameOptionsDialogWindow dialog{holder};
};

TEST_F(GameOptionsDialogTest, StepsForwardOnAClickAndBackOnARightClickWrappingBothWays)
{
    Open();
    StatefulEnumScreenButton<BuildSpeed>& speed = dialog.GetBuildSpeedButton();
    // The values run slow, normal, fast. From normal, two clicks reach fast and then wrap to slow,
    // and one right click wraps back to fast.
    ASSERT_EQ(TextOf(speed), "Build speed: normal");
    Click(speed);
    EXPECT_EQ(speed.GetState(), GameSpeed::Fast);
    Click(speed);
    EXPECT_EQ(speed.GetState(), GameSpeed::Slow) << "past the last value";
    Click(speed, MouseButton::Right);
    EXPECT_EQ(speed.GetState(), GameSpeed::Fast) << "before the first value";
    EXPECT_EQ(TextOf(speed), "Build speed: fast");

    // A button on its own, without a window or mouse. One step back from its initial state wraps
    // round to the user's own location.
    StatefulEnumScreenButton<GalaxyScenarioFileLocation> location{u"location", nullptr};
    location.PressFromCode(PressKind::SecondaryClick);
    EXPECT_EQ(location.GetState(), GalaxyScenarioFileLocation::UserGenerated);
}

TEST_F(GameOptionsDialogTest, AValueFromOutsideItsTableShowsNoTextAndNoIcon)
{
    GameOptions options;
    // Neither value is in its table, as could happen with options that come from elsewhere.
    options.buildSpeed = GameSpeed(3);
    options.fleetSupplyScalar = FleetSupply(-2);
    // Has to be set before opening, or the options from the settings would replace the ones given
    // here.
    holder.usesSettings = false;
    dialog.SetOptions(options);
    Open();
    EXPECT_EQ(TextOf(dialog.GetBuildSpeedButton()), "");
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetIconBrush(), nullptr);
    EXPECT_EQ(TextOf(dialog.GetFleetSupplyButton()), "");
    // A bad value blanks its own button only; the others are still drawn.
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Culture speed: normal"));

    Click(dialog.GetBuildSpeedButton());
    // The table has three values, so 3 + 1 = 4 wraps to 1, which is normal. One click thus brings
    // a bad value back into range.
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetState(), GameSpeed::Normal) << "3 + 1 wraps into the table";
}

TEST_F(GameOptionsDialogTest, AcceptingTellsTheHolderAndStoresTheOptionsInTheSettings)
{
    Open();
    // Forgets what was heard so far, so that only the accept counts.
    heard.keys.clear();
    Click(dialog.GetAcceptButton());
    EXPECT_EQ(holder.acceptCount, 1);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(std::filesystem::exists(GetSettingsFile())) << "saved also when nothing changed";
    EXPECT_THAT(heard.keys, IsEmpty());

    Open();
    Click(dialog.GetAreTeamsLockedButton());
    Click(dialog.GetFleetSupplyButton(), MouseButton::Right);
    Click(dialog.GetAcceptButton());
    // Only the two options that differ are announced; storing an equal value stays silent.
    EXPECT_THAT(heard.keys, ElementsAre(SettingKey::LastSelectedAreTeamsLocked, SettingKey::LastSelectedFleetSupply));
    EXPECT_TRUE(Settings::Get().GetBool(SettingKey::LastSelectedAreTeamsLocked));
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::LastSelectedFleetSupply), int(FleetSupply::Small));
}

TEST_F(GameOptionsDialogTest, CancelledChangesStayOnTheButtonsUntilTheSettingsAreShownAgain)
{
    Open();
    Click(dialog.GetBuildSpeedButton());
    Click(dialog.GetCancelButton());
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetState(), GameSpeed::Fast);
    EXPECT_EQ(dialog.GetOptions().buildSpeed, GameSpeed::Fast);
    // Cancelling leaves the setting alone although the button shows fast, so the two disagree
    // until the next opening.
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::LastSelectedBuildSpeed), int(GameSpeed::Normal));

    Open();
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetState(), GameSpeed::Normal) << "the settings again";

    // A holder without settings keeps what it was given.
    holder.usesSettings = false;
    // The dialog is still open from the step before and shows normal, so this click makes it fast
    // again.
    Click(dialog.GetBuildSpeedButton());
    Click(dialog.GetCancelButton());
    Open();
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetState(), GameSpeed::Fast);
    Click(dialog.GetAcceptButton());
    // An accept for a holder without settings writes nothing to them.
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::LastSelectedBuildSpeed), int(GameSpeed::Normal));
}

TEST_F(GameOptionsDialogTest, ReadOnlyOptionsIgnorePressesWhileTheDialogStillCloses)
{
    holder.isReadOnly = true;
    Open();
    Click(dialog.GetBuildSpeedButton());
    Click(dialog.GetAreTeamsLockedButton());
    // The options come from the settings here, so this also needs the default settings to match
    // default options.
    EXPECT_EQ(dialog.GetOptions(), GameOptions());
    Click(dialog.GetAcceptButton());
    EXPECT_FALSE(dialog.IsVisible());
    // Read-only stops the option buttons, not the accept: the holder is still told.
    EXPECT_EQ(holder.acceptCount, 1);
}

TEST_F(GameOptionsDialogTest, PlacesTheButtonsInTheContentAreaAsTheDefinitionSays)
{
    Open();
    // The definition has to load without a reported error before the positions below mean
    // anything.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const Rectangle content = dialog.GetContentArea();
    EXPECT_EQ(dialog.GetAreTeamsLockedButton().GetArea().GetTopLeft(), content.GetTopLeft());
    // Measured from the content area, so the dialog may sit anywhere on the screen. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(dialog.GetBuildSpeedButton().GetArea().GetTopLeft(), (content.GetTopLeft() + Point{0, 76}));
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Game Options", "Teams: free to change", "Pirates: active"}));
}

} // namespace
} // namespace Velk

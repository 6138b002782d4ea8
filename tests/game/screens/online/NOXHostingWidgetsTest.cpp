/*
 * Checks the widgets of the host page against a scripted lobby service: what they draw, when they
 * can be pressed and which requests they cause. The fixture reads the definitions and shows both
 * windows over one shared client. The status test then alternates between messages told by the
 * service and frames run before it looks at the drawn texts, while the other two press a control
 * and read back a setting or a state.
 */
#include "engine/services/Settings.h"
#include "game/screens/online/NOXFriendsOnlyButton.h"
#include "game/screens/online/NOXHostSetupContentWindow.h"
#include "game/screens/online/NOXTestGameHostingStatusWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;

/// The host set-up page of the online lobby as its screen lays it out, and the notice of a running hosting test.
class NOXHostingWidgetsTest : public OnlineWindowsTest
{
protected:
    NOXHostingWidgetsTest()
    {
        // The page takes this definition in its constructor, so the record is read first and the
        // page is built through a pointer afterwards.
        ReadRecord("NOXLobbyScreen", "checkBoxDef", checkBoxDef);
        page = std::make_unique<NOXHostSetupContentWindow>(Client(), checkBoxDef);
        ReadRecord("NOXLobbyScreen", "hostSetupContentWindow", *page);
        Show(*page, {216, 64, 1016, 744});
        // The area is a place and a size, while Show takes the edges: a top of 700 and a height of
        // 30 give the bottom 730.
        ReadFromText("area [ 0 , 700 , 600 , 30 ]\nfontId \"Label\"\nisTestingStringId \"IDS_NOXHOSTING_TESTING\"\n",
                     status);
        Show(status, {0, 700, 600, 730});
    }

    /// The service has the client start a test.
    void StartTest()
    {
        Service().Tell(StartHostTest());
        Client().Update();
        // Takes the request that the client sends as the test starts, so that it cannot turn up
        // among the requests a test checks later.
        Service().TakeRequest(21);
        RunFrame();
    }

    ScreenCheckBoxDef checkBoxDef;
    std::unique_ptr<NOXHostSetupContentWindow> page;
    NOXTestGameHostingStatusWindow status{Client()};
};

TEST_F(NOXHostingWidgetsTest, TheStatusShowsTheTestAndItsLastVerdictInTheirColours)
{
    const HUDColor& colors = HUDColor::Get();
    // The ASSERT leaves this lambda alone, not the test: a text that is not drawn skips its colour
    // check and the next expectations still run.
    const auto expectStatus = [&](const char* text, const Color& color) {
        RunFrame();
        const std::optional<RecordedText> drawn = FindDrawnText(text);
        ASSERT_TRUE(drawn) << text;
        EXPECT_EQ(drawn->color, color) << text;
    };
    expectStatus("Not tested yet", colors.GetSubValueColor(1.0f));
    EXPECT_THAT(GetDrawnTexts(), testing::Not(testing::Contains(testing::HasSubstr("Testing whether"))));

    // The press sends a request and starts nothing by itself. The running state comes with the
    // service's own message, which StartTest plays.
    page->GetTestHostCapabilityButton().PressFromCode();
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({24, 8})));
    StartTest();
    expectStatus("Testing...", colors.GetHighlightColor(1.0f));
    expectStatus("Testing whether outside players can reach this computer...", colors.GetNegativeColor(1.0f));
    EXPECT_FALSE(page->GetTestHostCapabilityButton().IsEnabled());

    // The first value is the verdict: 1 draws the negative text and 0 the positive one. It is told
    // before the end of the test and expected on screen after it.
    Service().Tell(Status(1, 1, 0, 0));
    Service().Tell(EndHostTest());
    expectStatus("Cannot reach the games you host", colors.GetNegativeColor(1.0f));
    EXPECT_TRUE(page->GetTestHostCapabilityButton().IsEnabled());
    StartTest();
    expectStatus("Testing...", colors.GetHighlightColor(1.0f)); // Whatever the verdict before.
    Service().Tell(Status(0, 1, 0, 0));
    Service().Tell(EndHostTest());
    expectStatus("Can join the games you host", colors.GetPositiveColor(1.0f));

    Service().Tell(Status(7, 1, 0, 0));
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Not(testing::Contains(testing::HasSubstr("games you host"))))
        << "a verdict of no known kind shows nothing";
}

TEST_F(NOXHostingWidgetsTest, TheRelayCheckBoxFlipsItsSetting)
{
    // Compared with the value found at the start, so the test holds whichever way the setting
    // stood.
    const bool before = Settings::Get().GetBool(SettingKey::NoxHostGameOnProxyServer);
    Click(page->GetHostGameOnProxyServerCheckBox());
    EXPECT_NE(Settings::Get().GetBool(SettingKey::NoxHostGameOnProxyServer), before);
}

TEST_F(NOXHostingWidgetsTest, TheFriendsOnlyButtonStepsBetweenItsTwoStates)
{
    NOXFriendsOnlyButton button{u"friendsOnlyButton", nullptr};
    button.SetState(NOXFriendsOnlyState::Anyone);
    button.PressFromCode();
    EXPECT_EQ(button.GetState(), NOXFriendsOnlyState::FriendsOnly);
    // With two states, a step back and a step forward both land on the other one, so the three
    // presses give FriendsOnly, Anyone, FriendsOnly.
    button.PressFromCode(PressKind::SecondaryClick);
    EXPECT_EQ(button.GetState(), NOXFriendsOnlyState::Anyone);
    button.PressFromCode();
    EXPECT_EQ(button.GetState(), NOXFriendsOnlyState::FriendsOnly);
}

} // namespace
} // namespace Velk

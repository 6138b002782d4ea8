#include "game/screens/online/NOXLobbyScreen.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using testing::ElementsAre;

using NOXLobbyScreenTest = OnlineLobbyTest;

TEST_F(NOXLobbyScreenTest, OpensOnTheChatPageWithoutTheNameButtonAndLeavesForTheLogin)
{
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLobby);
    EXPECT_EQ(screen->GetTabWindow().GetCurrentTab(), 0);
    EXPECT_EQ(screen->GetTabWindow().GetTabCount(), 8);
    EXPECT_FALSE(screen->GetPlayerSetupPage().GetChangeNameButton().IsVisible()) << "the lobby names the player";
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Online Lobby", "Chat", "Host New Game", "Leave Lobby"}));

    screen->GetTabWindow().GetCloseButton().PressFromCode();
    EXPECT_THAT(TakeRequestKinds(), ElementsAre(leaveLobbyKind)) << "in no game: the lobby alone";
    Settle();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    EXPECT_TRUE(Client().IsLoggedIn()) << "the account stays for another player";
}

} // namespace
} // namespace Velk

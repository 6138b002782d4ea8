/*
 * Follows one alliance offer from player 1's record to the top bar's players button: the trade
 * status set towards local player 0 starts the button's attention animation, and opening the
 * players screen on player 1's page clears it. Both checks read the button directly, with no frame
 * run between the change and the check.
 */
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/buttons/UserInputActionButton.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/records/AllianceType.h"
#include "tests/support/HudGame.h"

namespace Velk
{
namespace
{

using PlayerTabAttentionTest = HudGame;

TEST_F(PlayerTabAttentionTest, AnAllianceOfferedToTheLocalPlayerAnimatesThePlayersButtonUntilItsTabIsOpened)
{
    HUD& hud = HUD::Get();
    const UserInputActionButton& button = hud.GetWindow<TopWindow>()->GetPlayersButton();
    // The button has to start idle, or the change below would prove nothing.
    ASSERT_EQ(button.GetAttentionAnimation(), BrushAnimationId::Invalid);

    // Player 1 offers the local player 0 a trade pact, which player 0 does not offer back.
    GetGalaxy().GetPlayerSystem().FindPlayer(1)->GetIPlayer()->GetAlliance().SetAllianceStatus(0, AllianceType::Trade,
                                                                                               true);
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::OpenPlayersWindowButtonOverlay);
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
    EXPECT_EQ(button.GetAttentionAnimation(), BrushAnimationId::Invalid);
}

} // namespace
} // namespace Velk

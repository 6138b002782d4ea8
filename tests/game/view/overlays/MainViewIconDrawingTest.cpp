/*
 * Checks which colour a share of a pip cloud is drawn in, depending on who owns it. Two players
 * get different colours through a lobby setup, and the drawing looks them up in the player system
 * it is given.
 */
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/MainViewIconDrawing.h"
#include "tests/support/PlayersTest.h"

namespace Velk
{
namespace
{

/// The players of a lobby whose first two slots took colours 2 and 5.
class MainViewIconDrawingTest : public PlayersTest
{
protected:
    MainViewIconDrawingTest()
    {
        AddPlayers();
        // The colours come from loaded data, and the tests compare against this same shared
        // object.
        HUDColor::Get().Load();
        PlayerSetup setup;
        setup.slots[0].colorIndex = 2;
        setup.slots[1].colorIndex = 5;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup, std::nullopt);
        drawing.SetPlayers(&GetGalaxy().GetPlayerSystem());
    }

    Color ShareColor(PipCloudShare::Owner owner, int playerIndex = -1) const
    {
        // The alpha is fixed at 0.5, so the expected colours below are asked for at 0.5 as well.
        return drawing.GetPipCloudShareColor({.owner = owner, .playerIndex = playerIndex, .fraction = 1.0f}, 0.5f);
    }

    MainViewIconDrawing drawing;
};

TEST_F(MainViewIconDrawingTest, APipCloudsSharesTakeTheSelectionsThePlayersAndTheFactionsColours)
{
    const HUDColor& colors = HUDColor::Get();
    // If both slots had the same colour, the next two checks could not tell the players apart.
    ASSERT_NE(colors.GetSlotColor(2, 1.0f), colors.GetSlotColor(5, 1.0f));
    EXPECT_EQ(ShareColor(PipCloudShare::Owner::Player, 0), colors.GetSlotColor(2, 0.5f));
    EXPECT_EQ(ShareColor(PipCloudShare::Owner::Player, 1), colors.GetSlotColor(5, 0.5f));
    EXPECT_EQ(ShareColor(PipCloudShare::Owner::Selected), colors.GetNormalColor(0.5f));
    EXPECT_EQ(ShareColor(PipCloudShare::Owner::Other), HUDColor::Scaled(colors.npcColor, 0.5f));
}

} // namespace
} // namespace Velk

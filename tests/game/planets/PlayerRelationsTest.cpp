/*
 * Asks the player system for players by index: 0 is unknown until players are added, then 0 and 11
 * are known, while 12 and -1 are refused.
 */
#include "game/galaxy/systems/PlayerSystem.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using PlayerRelationsTest = PlayersTest;

TEST_F(PlayerRelationsTest, ThePlayerSystemKnowsItsPlayersByIndex)
{
    const PlayerRelations& players = GetGalaxy().GetPlayerSystem();
    EXPECT_FALSE(players.HasPlayer(0));

    AddPlayers(2);
    EXPECT_TRUE(players.HasPlayer(0));
    EXPECT_TRUE(players.HasPlayer(11));
    EXPECT_FALSE(players.HasPlayer(12));
    EXPECT_FALSE(players.HasPlayer(-1));
}

} // namespace
} // namespace Velk

/*
 * Checks which updater lists an entity goes into and how often computer players get their turn.
 * The first test fills a galaxy with one entity of several kinds and reads the lists. The second
 * counts ticks up to the first missions of two players, then checks the save rule while a mission
 * is under way.
 */
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/AIUpdateSystem.h"
#include "game/player/IPlayer.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using Updater = AIUpdateSystem::Updater;

class AIUpdateSystemTest : public ComputerPlayersTest
{
protected:
    const EntityList& Listed(Updater updater)
    {
        return GetGalaxy().GetAIUpdateSystem().GetUpdater(updater).GetEntities();
    }
};

TEST_F(AIUpdateSystemTest, EachEntityIsListedByItsFirstKindAndOnlyLobbyPlayersMakeOffers)
{
    Entity& star = CreateStar({});
    Entity& planet = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
    Entity& ship = CreateShipAt(capitalShipName, planet, 0);
    Entity& frigate = CreateShipAt(frigateName, planet, 0);
    Entity& module = CreateModule("PlanetModuleTechWeaponDefense", planet, 0);
    // The star is not counted, although it was created as well.
    EXPECT_EQ(Listed(Updater::Planets).GetCount(), 1);
    EXPECT_TRUE(Listed(Updater::CapitalShips).Contains(&ship));
    EXPECT_TRUE(Listed(Updater::Frigates).Contains(&frigate));
    EXPECT_TRUE(Listed(Updater::Modules).Contains(&module));
    EXPECT_EQ(Listed(Updater::AllPlayers).GetCount(), 11);
    EXPECT_EQ(Listed(Updater::NormalPlayers).GetCount(), 10) << "not the pirates, at index 10";

    GetGalaxy().RemoveEntity(frigate);
    // Removal takes effect at the flush, so the list is read after it.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(Listed(Updater::Frigates).IsEmpty());
}

TEST_F(AIUpdateSystemTest, EveryComputerPlayerThinksOnceInAThousandTicks)
{
    Entity& star = CreateStar({});
    Entity& home = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
    CreatePlanet(star, {-100000.0f, 0.0f, 0.0f}, 1);
    Entity& scout = CreateShipAt("FrigateTechScout", home, 0);
    GetAI(0).SetPlayerAIControlActive(true);
    GetAI(1).SetPlayerAIControlActive(true);

    // Eleven players over 1000 ticks: the fast pass owes one visit about every 91 ticks, the first to player 0.
    RunTicks(90);
    // Each tick adds 11 / 1000 of a visit: 90 ticks make 0.99, still short of one, and the 91st
    // makes 1.001.
    EXPECT_TRUE(GetAI(0).GetMissionManagement().GetMissions().IsEmpty());
    RunTicks(1);
    EXPECT_EQ(GetAI(0).GetMissionManagement().GetMissions().GetCount(), 2);
    EXPECT_EQ(scout.GetIOrder()->GetCurrentOrderType(), OrderType::Explore) << "sent out by its explore mission";
    // One visit serves one player, so player 1 has to wait for a later one. At the same pace its
    // turn is due well within the 1000 ticks allowed below.
    EXPECT_TRUE(GetAI(1).GetMissionManagement().GetMissions().IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !GetAI(1).GetMissionManagement().GetMissions().IsEmpty(); }, 1000));

    // Saved while the scout explores for its mission.
    ExpectSaveRuleHolds(ArchiveType::Binary, 200);
}

} // namespace
} // namespace Velk

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// Two frigates of players at war in one planet's gravity well, farther apart than their guns reach.
class CombatPlayersTest : public ComputerPlayersTest
{
protected:
    CombatPlayersTest()
    {
        planet = &CreatePlanet(CreateStar({}), {60000.0f, 0.0f, 0.0f});
        ownID = CreateShipAt(frigateName, *planet, 0).GetID();
        Entity& enemy = CreateShipAt(frigateName, *planet, 1);
        enemy.GetISpatialModification()->GetModifiableBasis().position =
            planet->GetISpatial()->GetBasis().position.Add({0.0f, 0.0f, 20000.0f});
        enemyID = enemy.GetID();
    }

    CombatPlayers& GetCombatPlayers() { return GetGalaxy().GetCombatPlayers(); }
    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }

    Entity* planet = nullptr;
    int ownID = -1;
    int enemyID = -1;
};

TEST_F(CombatPlayersTest, AShipTakesOnTheEnemiesThatItsPlayerSeesAtItsOrbitBody)
{
    EXPECT_EQ(GetCombatPlayers().GetEnemyTargetsAt(0, *planet), &GetKnowledge(*planet, 0).attackableEnemyChildren);
    EXPECT_EQ(GetCombatPlayers().GetEnemyTargetsAt(40, *planet), nullptr) << "no such player";

    ASSERT_TRUE(
        RunUntil([&] { return GetKnowledge(*planet, 0).attackableEnemyChildren.Contains(&Find(enemyID)); }, 500))
        << "the sensors see the enemy";
    ASSERT_TRUE(RunUntil([&] { return Find(ownID).GetIAttacker()->GetCurrentTarget() == &Find(enemyID); }, 1000))
        << "an enemy out of range but in the gravity well is a target of the automatic choice";
    ASSERT_TRUE(RunUntil(
        [&] {
            const IDamage& damage = *Find(enemyID).GetIDamage();
            return damage.GetCurrentHullPoints() < damage.GetMaxHullPoints();
        },
        6000));
}

} // namespace
} // namespace Velk

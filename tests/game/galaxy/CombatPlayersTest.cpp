/*
 * Follows a fight between two ships from first sight to the wreck and checks what the galaxy's
 * combat services answer on the way. The fixture sets up the scene and each test then runs ticks
 * until a condition holds or a limit is reached. The ships are kept by identifier and looked up
 * again for each use, while the planet is kept by pointer.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/stats/PlayerStats.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IStats.h"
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
        // Written straight into the basis after creation: the enemy starts at the planet's
        // position moved by 20000 along z.
        enemy.GetISpatialModification()->GetModifiableBasis().position =
            planet->GetISpatial()->GetBasis().position.Add({0.0f, 0.0f, 20000.0f});
        enemyID = enemy.GetID();
    }

    CombatPlayers& GetCombatPlayers() { return GetGalaxy().GetCombatPlayers(); }
    // Dereferences the lookup unchecked, so the identifier must still belong to an entity in the
    // galaxy. A dead ship qualifies until it is removed.
    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }

    Entity* planet = nullptr;
    int ownID = -1;
    int enemyID = -1;
};

TEST_F(CombatPlayersTest, AShipTakesOnTheEnemiesThatItsPlayerSeesAtItsOrbitBody)
{
    // Compares addresses: the answer is the player's own list of what it knows, not a copy, so it
    // follows the sensors as they add enemies.
    EXPECT_EQ(GetCombatPlayers().GetEnemyTargetsAt(0, *planet), &GetKnowledge(*planet, 0).attackableEnemyChildren);
    EXPECT_EQ(GetCombatPlayers().GetEnemyTargetsAt(40, *planet), nullptr) << "no such player";

    // The three waits build on each other, sight, then target, then damage. Each is an ASSERT, so
    // a failure names the stage that broke.
    ASSERT_TRUE(
        RunUntil([&] { return GetKnowledge(*planet, 0).attackableEnemyChildren.Contains(&Find(enemyID)); }, 500))
        << "the sensors see the enemy";
    ASSERT_TRUE(RunUntil([&] { return Find(ownID).GetIAttacker()->GetCurrentTarget() == &Find(enemyID); }, 1000))
        << "an enemy out of range but in the gravity well is a target of the automatic choice";
    // The ships start out of each other's reach, so a damaged hull also shows that the distance
    // was closed.
    ASSERT_TRUE(RunUntil(
        [&] {
            const IDamage& damage = *Find(enemyID).GetIDamage();
            return damage.GetCurrentHullPoints() < damage.GetMaxHullPoints();
        },
        6000));
}

TEST_F(CombatPlayersTest, ThePlayersShieldsAreThoseOfTheirRace)
{
    const PlayerShieldData& race = GetPlayer(1).GetRace().data.shieldData;
    // Guards the comparisons below: with a race value of zero, a lookup that found no race would
    // pass as well.
    ASSERT_GT(race.shieldAbsorbBaseMin, 0.0f);
    const PlayerShieldData& answered = GetCombatPlayers().GetShieldData(1);
    EXPECT_EQ(answered.shieldAbsorbGrowthPerDamage, race.shieldAbsorbGrowthPerDamage);
    EXPECT_EQ(answered.shieldAbsorbDecayRate, race.shieldAbsorbDecayRate);
    EXPECT_EQ(answered.shieldAbsorbBaseMin, race.shieldAbsorbBaseMin);

    // The answer is a reference, so an unknown player gets a record of zeros and not a null.
    const PlayerShieldData& none = GetCombatPlayers().GetShieldData(40);
    EXPECT_EQ(none.shieldAbsorbBaseMin, 0.0f) << "no such player";
    EXPECT_EQ(none.shieldAbsorbGrowthPerDamage, 0.0f);
}

TEST_F(CombatPlayersTest, TheDamageAndTheKillOfABattleCountInBothPlayersStatistics)
{
    ASSERT_TRUE(RunUntil([&] { return Find(enemyID).GetIDamage()->IsDead(); }, 30000));
    // Equal frigates may destroy each other with their last shots.
    const int bothDied = Find(ownID).GetIDamage()->IsDead() ? 1 : 0;

    // The wreck is still there: its own record of the battle agrees with its player's.
    const PlayerMiscStats& winner = GetPlayer(0).GetStats().GetMiscStats();
    const PlayerMiscStats& loser = GetPlayer(1).GetStats().GetMiscStats();
    const IStats& wreck = *Find(enemyID).GetIStats();
    using enum PlayerMiscStat;
    // Both checks come first so that the equalities after them cannot hold merely because nothing
    // was counted.
    EXPECT_GT(loser.Get(HullDamageTaken), 0.0f);
    EXPECT_GT(loser.Get(ShieldDamageTaken), 0.0f);
    // Player 1 has one ship in this scene, so its total must match that ship's record exactly,
    // with no tolerance.
    EXPECT_EQ(loser.Get(HullDamageTaken), wreck.GetStat(IStats::StatType::HullDamageTaken));
    EXPECT_EQ(loser.Get(ShieldDamageTaken), wreck.GetStat(IStats::StatType::ShieldDamageTaken));
    EXPECT_EQ(winner.Get(HullDamageDone), loser.Get(HullDamageTaken));
    EXPECT_EQ(winner.Get(ShieldDamageDone), loser.Get(ShieldDamageTaken));
    EXPECT_EQ(loser.Get(HullDamageDone), winner.Get(HullDamageTaken));

    const StatCountType own = GetStatCountType(Find(enemyID));
    const PlayerEntityCounts& lost = GetPlayer(1).GetStats().GetEntityCounts();
    const PlayerEntityCounts& won = GetPlayer(0).GetStats().GetEntityCounts();
    // One loss counts in two slots, the ship's own type and all frigates. If player 0's ship
    // survives, the four counts are 1, 1, 0, 0; if both died, each is 1.
    for (StatCountType type : {own, StatCountType::AllFrigates})
    {
        EXPECT_EQ(lost.lost[type], 1);
        EXPECT_EQ(won.killed[type], 1);
        EXPECT_EQ(won.lost[type], bothDied);
        EXPECT_EQ(lost.killed[type], bothDied);
    }
    EXPECT_EQ(lost.lost[StatCountType::AllCapitalShips], 0);
}

} // namespace
} // namespace Velk

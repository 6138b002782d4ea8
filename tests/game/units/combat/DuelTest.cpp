#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/Battlefield.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class DuelTest : public ShipsTest
{
protected:
    DuelTest()
    {
        AddPlayers();
        battlefield.DeployPlanet();
    }

    Battlefield battlefield{GetGalaxy()};
};

// Two light frigates of data/ in range of each other: 340 shield and 620 hull points, 2 armor points (0.08 more hull
// per point, so what passes the shields reaches the hull divided by 1.08), one autocannon of 32 points every 3.5 s at
// 0.8 against medium armor, always hitting, and shields that let 0.15 through to nothing. Shots of 25.6 take 21.76
// from the shields or the hull behind them. Without regeneration the shields last 16 shots and the hull 31 more: 162 s
// at the least. Shields that regain 1.5 a second and a hull that regains 0.4 in combat stretch that to at most 228 s,
// and the frigates first close on each other.
TEST_F(DuelTest, TwoLightFrigatesFightUntilOneDiesAtThePaceOfTheirGunsShieldsAndArmor)
{
    Entity& first = battlefield.Place(frigateName, 0, {0.0f, 0.0f, 8000.0f});
    Entity& second = battlefield.Place(frigateName, 1, {0.0f, 0.0f, 5000.0f});
    GetGalaxy().FlushAddedEntities();

    int ticks = 0;
    while (ticks < 30000 && !IsEntityDead(first) && !IsEntityDead(second))
    {
        RunTicks(1);
        ++ticks;
    }
    EXPECT_TRUE(IsEntityDead(first) || IsEntityDead(second));
    EXPECT_GE(ticks, 16200);
    EXPECT_LE(ticks, 24000);
    // Evenly matched, the survivor has lost most of its hull as well.
    Entity& survivor = IsEntityDead(first) ? second : first;
    EXPECT_LT(survivor.GetIDamage()->GetCurrentHullPoints(), 310.0f);
}

} // namespace
} // namespace Velk

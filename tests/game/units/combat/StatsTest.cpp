/*
 * Checks the combat statistics that a unit gathers: their names, the fifteen-second damage
 * windows, the credit given for hits and kills, and the checksum over all of it. The clock is set
 * directly to the wanted second, so windows open and close without running the simulation. Hits
 * are queued and then landed, and the totals are read from both victim and dealer.
 */
#include "engine/foundation/records/CheckSumArchive.h"
#include "game/rules/GameClock.h"
#include "tests/support/CombatTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Velk
{
namespace
{

using enum IStats::StatType;

class StatsTest : public CombatTest
{
protected:
    // Sets the time outright and puts the tick back to 0, so tests can jump forward without
    // updating anything in between.
    static void At(double seconds) { GameClock::Get().Reset(0, seconds); }
};

TEST_F(StatsTest, TheTenStatisticsAreNamedByIndexAndNothingElseIs)
{
    EXPECT_STREQ(IStats::GetStatName(0), "NumFightersBuilt");
    EXPECT_STREQ(IStats::GetStatName(5), "HullDamageDone");
    EXPECT_STREQ(IStats::GetStatName(9), "NumModulesKilled");
    // Ten names take the indices 0 to 9, so the first index past either end must give null.
    EXPECT_EQ(IStats::GetStatName(10), nullptr);
    EXPECT_EQ(IStats::GetStatName(-1), nullptr);
}

TEST_F(StatsTest, DamageWithinFifteenSecondsOfAWindowsStartFallsInItAndLaterDamageStartsANewOne)
{
    TestCombatant& ship = Ship("FrigatePhaseHeavy", 1);
    At(20.0);
    ship.AddRecentDamage(30.0f);
    At(30.0);
    ship.AddRecentDamage(12.0f);
    EXPECT_FLOAT_EQ(ship.GetCurrentWindowDamageDone(), 42.0f);
    // The window opened at 20 is still running, and recent damage reports finished windows, so it
    // stays at zero.
    EXPECT_FLOAT_EQ(ship.GetRecentDamageDone(), 0.0f);
    At(35.0);
    ship.AddRecentDamage(12.0f);
    EXPECT_FLOAT_EQ(ship.GetCurrentWindowDamageDone(), 54.0f) << "15 s after the start is still the same window";
    At(36.0);
    ship.AddRecentDamage(5.0f);
    // 36 is 16 s after the start, past the limit. The 54 of the old window becomes the recent
    // damage, and the new window opens at 36 with just this hit.
    EXPECT_FLOAT_EQ(ship.GetRecentDamageDone(), 54.0f);
    EXPECT_FLOAT_EQ(ship.GetCurrentWindowDamageDone(), 5.0f);
    EXPECT_FLOAT_EQ(ship.GetRecentDamageTime(), 36.0f);
}

TEST_F(StatsTest, AHitCreditsVictimAndDealerAndAKillCountsOnceForTheKiller)
{
    TestCombatant& dealer = Ship("FrigatePhaseHeavy", 1);
    TestCombatant& victim = Ship("FrigatePhaseHeavy", 2);
    victim.SetHullAndShieldPoints(1000.0f, 30.0f);
    // 100 at 1.4 against heavy armor: 30 on the shields, 110 through 5 armor points.
    Hit(victim, &dealer, AttackType::AntiHeavy, DamageAffectType::ShieldsAndHull, 100.0f);
    Land(victim);
    EXPECT_FLOAT_EQ(victim.GetStat(ShieldDamageTaken), 30.0f);
    // 100 times 1.4 is 140. The shields take 30, and the other 110 is divided by 1.2 for the
    // armor, which leaves 91.67.
    EXPECT_FLOAT_EQ(victim.GetStat(HullDamageTaken), 91.666664f);
    EXPECT_FLOAT_EQ(dealer.GetStat(ShieldDamageDone), 30.0f);
    EXPECT_FLOAT_EQ(dealer.GetStat(HullDamageDone), 91.666664f);
    EXPECT_FLOAT_EQ(dealer.GetCurrentWindowDamageDone(), 121.666664f);

    Hit(victim, nullptr, AttackType::AntiHeavy, DamageAffectType::OnlyHull, 100.0f);
    Land(victim);
    // The shields are bypassed this time, so the whole 140 divided by 1.2 adds 116.67 to the
    // earlier 91.67.
    EXPECT_FLOAT_EQ(victim.GetStat(HullDamageTaken), 208.33333f) << "damage from nobody is still taken";

    IStats::RecordKill(dealer, NumFrigatesKilled);
    EXPECT_EQ(dealer.GetStat(NumFrigatesKilled), 1.0f);
    EXPECT_EQ(dealer.GetStat(NumCapitalShipsKilled), 0.0f);
}

TEST_F(StatsTest, EveryStatisticAndBothWindowsAreSummed)
{
    TestCombatant& ship = Ship("FrigatePhaseHeavy", 1);
    std::uint32_t previous = ship.IStats::GetCheckSum();
    for (IStats::StatType stat : EnumValues<IStats::StatType>())
    {
        ship.AddToStat(stat, 1.0f);
        // Each sum is compared with the one just before, so a statistic missing from the checksum
        // would show up by its own name.
        EXPECT_NE(ship.IStats::GetCheckSum(), previous) << EnumName(stat);
        previous = ship.IStats::GetCheckSum();
    }
    At(40.0);
    ship.AddRecentDamage(2.0f); // a new window: its start time and the back buffer
    EXPECT_NE(ship.IStats::GetCheckSum(), previous);
    previous = ship.IStats::GetCheckSum();
    At(60.0);
    // The amount is zero, so the change must come from the window itself: 20 s have passed since
    // 40, which moves the 2 to the front.
    ship.AddRecentDamage(0.0f); // the back buffer moves to the front and empties
    EXPECT_NE(ship.IStats::GetCheckSum(), previous);
}

} // namespace
} // namespace Velk

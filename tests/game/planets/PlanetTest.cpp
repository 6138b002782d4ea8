/*
 * Checks how planets, their bonuses, ruins, resources and lanes change over game time and how they
 * are saved. The tests put entities into a test galaxy, bring them into a state with setters or by
 * editing their saved text and reading it back, then call a planet's update directly or let ticks
 * run. Results are read from the planet, from its check sum and from the notices that the update
 * recorded. Who owns a planet and who is the viewer decide much of it, so many tests set both. The
 * last test puts it all together under a pass of its own and checks the galaxy's saves.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/RecordedPlanetNotices.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

// Gives the tests planets, lanes and bonuses in a galaxy of their own. The data loaded in the
// constructor matter to the results: the expected rates, times and notice texts below come from
// them.
class PlanetTest : public GalaxyTest
{
protected:
    PlanetTest() : GalaxyTest(AddPlanetTestEntityClasses)
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
    }

    // The default owner -1 is an unowned planet. Each planet gets the same name, which the notice
    // tests expect to find in their texts. Health stays at zero, so a test that updates an owned
    // planet must raise it or the planet is lost.
    TestPlanet& CreatePlanet(int ownerIndex = -1, std::string_view definition = "PlanetTerran")
    {
        // The cast is unchecked, so the definition must be one for which the galaxy creates a
        // TestPlanet.
        auto& planet = static_cast<TestPlanet&>(Create(definition));
        planet.SetPlayerIndex(ownerIndex);
        planet.SetName(u"Vesta");
        return planet;
    }

    /// A phase lane from the planet with `points` of the player's culture at the planet's end.
    TestLane& Connect(TestPlanet& planet, TestPlanet& other, int player, float points,
                      PlanetConnectionType type = PlanetConnectionType::PhaseLane)
    {
        auto& lane = static_cast<TestLane&>(Create("PlanetConnection"));
        lane.Setup(planet, other, 280000.0f, type);
        // Both planets must know the lane, as each looks at culture through its own connections.
        planet.AddConnection(lane);
        other.AddConnection(lane);
        // A player of -1 makes a lane without any culture.
        if (player >= 0)
        {
            // The planet was given to Setup first, so end A of the lane is its own.
            auto& end = lane.GetCultureInfoFromA();
            end[player].cultureRate = points;
            // One second at a rate of `points` leaves that many points. The rate is then cleared
            // so that it does not go on counting as a source.
            end.Update(lane, 1.0f, CultureSpeed::Normal);
            end.ResetCultureRates();
        }
        return lane;
    }

    // The level is set by reading a line of saved text, since a bonus otherwise draws its level at
    // random. It has to be set before the test asks for values, because a bonus counts from that
    // level on.
    TestBonus& AddBonus(TestPlanet& planet, std::string_view definition, int levelNeeded)
    {
        auto& bonus = static_cast<TestBonus&>(Create(definition));
        EXPECT_TRUE(ReadFromText("upgradeLevelNeeded " + std::to_string(levelNeeded) + "\n",
                                 [&](Fields& fields) { bonus.DescribeState(fields); }));
        planet.GetBonuses().AddBonus(bonus);
        return bonus;
    }

    // Relations that bring no research, so rates and limits are those of the data.
    const PlayerRelations players;
    // Collects events over the whole test and is not emptied between updates, so the tests compare
    // running totals.
    RecordedPlanetNotices notices;
};

TEST_F(PlanetTest, ABonusNeedsALevelOfItsRangeEachAsLikely)
{
    Entity& owner = Create("PlanetBonusRichVeins");
    IPlanetBonusDefinition range;
    range.minUpgradeLevelNeeded = 1;
    range.maxUpgradeLevelNeeded = 3;
    IPlanetBonus bonus(owner, range);

    RandomStream random(7);
    // Five slots for the levels 0 to 4: the outer two show a draw that misses the range by one,
    // and at() throws for a draw further out.
    std::vector<int> counts(5, 0);
    for (int draw = 0; draw < 3000; ++draw)
    {
        bonus.PickUpgradeLevelNeeded(random);
        ++counts.at(bonus.GetUpgradeLevelNeeded());
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[4], 0);
    // 3000 draws over three levels give 1000 each on average with a standard deviation of about
    // 26, so a tolerance of 100 is wide for an even draw and narrow for a skewed one. The fixed
    // seed makes the counts the same in each run.
    for (int level = 1; level <= 3; ++level)
        EXPECT_NEAR(counts[level], 1000, 100) << level;

    // The minimum of 4 now lies above the maximum of 3.
    range.minUpgradeLevelNeeded = 4;
    bonus.PickUpgradeLevelNeeded(random);
    EXPECT_EQ(bonus.GetUpgradeLevelNeeded(), 3); // a range upside down gives its maximum
}

TEST_F(PlanetTest, ABonusLevelIsTheDrawTimesTheLevelsInSinglePrecision)
{
    Entity& owner = Create("PlanetBonusRichVeins");
    IPlanetBonusDefinition range;
    range.maxUpgradeLevelNeeded = 5;
    IPlanetBonus bonus(owner, range);

    // The next draw is 1789569664 / 2^31 = 0.833333313; times 6 it is 4.99999988, which rounds to 5.0 in single
    // precision, so the level is 5 and not 4.
    std::string state = "Seed 1\nIY 0\n";
    // With IY at 0 the stream takes its next value from entry 0. The other entries hold 1, which
    // would give a draw close to zero and so a level of 0, far from the one expected.
    for (int entry = 0; entry < 32; ++entry)
        state += "IV" + std::to_string(entry) + " " + (entry == 0 ? "1789569664" : "1") + "\n";
    RandomStream random;
    ASSERT_TRUE(ReadFromText(state, random));
    bonus.PickUpgradeLevelNeeded(random);
    EXPECT_EQ(bonus.GetUpgradeLevelNeeded(), 5);
}

TEST_F(PlanetTest, BonusesCountFromTheLevelThatTheyNeed)
{
    TestPlanet& planet = CreatePlanet();
    AddBonus(planet, "PlanetBonusRichVeins", 0);    // metal income +25%
    AddBonus(planet, "PlanetBonusAncientRuins", 2); // tax income +1
    AddBonus(planet, "PlanetBonusSpacePony", 1);
    const PlanetBonuses& bonuses = planet.GetBonuses();

    // Level -1 lies below even the bonus that needs level 0, so nothing counts yet.
    EXPECT_EQ(bonuses.GetBonusValue(PlanetBonusType::MetalIncomePerc, -1), 0.0f);
    // A factor is one plus the value, here 1 + 0.25.
    EXPECT_FLOAT_EQ(bonuses.GetBonusFactor(PlanetBonusType::MetalIncomePerc, 1), 1.25f);
    EXPECT_EQ(bonuses.GetBonusValue(PlanetBonusType::AdditiveTaxIncome, 1), 0.0f);
    EXPECT_EQ(bonuses.GetBonusValue(PlanetBonusType::AdditiveTaxIncome, 2), 1.0f);
    // With no bonus of the type the value is 0 and the factor 1, so a caller can multiply by it
    // without a check.
    EXPECT_EQ(bonuses.GetBonusFactor(PlanetBonusType::CrystalIncomePerc, 2), 1.0f);
    EXPECT_EQ(bonuses.GetIntBonusValue(PlanetIntBonusType::SpacePonies, 0), 0);
    EXPECT_EQ(bonuses.GetIntBonusValue(PlanetIntBonusType::SpacePonies, 1), 1);
}

TEST_F(PlanetTest, DiscoveredBonusesAreAnnouncedOnlyOnTheLocalPlayersPlanets)
{
    TestPlanet& planet = CreatePlanet(3);
    AddBonus(planet, "PlanetBonusRichVeins", 2);
    SetViewer(1);

    // The result tells whether the level uncovers a bonus, whoever is watching; the notice depends
    // on the viewer as well. Level 1 uncovers nothing here, as the bonus needs level 2.
    EXPECT_TRUE(planet.GetBonuses().DiscoverBonuses(2, notices));
    EXPECT_FALSE(planet.GetBonuses().DiscoverBonuses(1, notices));
    EXPECT_TRUE(notices.events.empty());

    SetViewer(3);
    // The same level answers true a second time, so the earlier call did not mark the bonus as
    // found.
    EXPECT_TRUE(planet.GetBonuses().DiscoverBonuses(2, notices));
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::BonusDiscovered);
    EXPECT_EQ(notices.events[0].text, "Rich Veins discovered at Vesta.");
    EXPECT_EQ(notices.events[0].focus, &planet);
}

TEST_F(PlanetTest, APlanetTakesItsBonusesOutOfTheGalaxy)
{
    TestPlanet& planet = CreatePlanet();
    // Keeps the ID and not the reference, which must not be used once the bonus has left the
    // galaxy.
    const int bonus = AddBonus(planet, "PlanetBonusRichVeins", 0).GetID();
    GetGalaxy().RemoveEntity(planet);
    // The removal is complete only after the flush, so the lookups come behind it.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(GetGalaxy().FindEntityById(bonus), nullptr);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::PlanetBonus).IsEmpty());
}

TEST_F(PlanetTest, ARuinProcessEndsWhenItsTimeReachesZero)
{
    TestPlanet& planet = CreatePlanet(0);
    // Health and allegiance keep the planet with its owner. Without health it would be lost in the
    // first update.
    planet.SetHealth(100.0f);
    planet.SetAllegiance(1.0f);
    planet.SetHomePlanetDistance(0);
    // Held by reference, so the checks below see what the updates do to the process itself.
    PlanetRuin::ProgressInfo& progress = planet.GetRuin().GetProgress(1);
    progress.isStarted = true;
    progress.timeRemaining = 1.5f;

    // Two steps of 0.5 s bring 1.5 s down to 0.5 s, so nothing may have ended yet.
    planet.Update(0.5f, players, notices);
    planet.Update(0.5f, players, notices);
    EXPECT_TRUE(planet.ruins.empty());
    EXPECT_EQ(planet.GetRuin().GetCurrentRuinType(), 0);

    // The third step brings the time to exactly zero, which already ends the process. Its index,
    // 1, becomes the ruin type and is handed to the planet once.
    planet.Update(0.5f, players, notices);
    EXPECT_THAT(planet.ruins, ElementsAre(1));
    EXPECT_EQ(planet.GetRuin().GetCurrentRuinType(), 1);
    EXPECT_FALSE(progress.isStarted);
    EXPECT_EQ(progress.timeRemaining, 0.0f);

    // An ended process is no longer started, so a further step must not report it again.
    planet.Update(0.5f, players, notices);
    EXPECT_THAT(planet.ruins, ElementsAre(1));
}

TEST_F(PlanetTest, ASavedRuinKeepsThreeProcessesAndLacksNoRuinType)
{
    ErrorCapture errors;
    TestPlanet& planet = CreatePlanet();
    std::string text = WriteToText(planet.GetRuin());
    EXPECT_THAT(text, testing::StartsWith("currRuinType 0\nnumProgressInfo 3\nprogressInfo\n"));

    // Leaves out one field and adds a fourth process, with a count that agrees with it. Reading
    // still succeeds: a missing type becomes -1, not the 0 of a new ruin, and the surplus process
    // is dropped without touching the third.
    text = Replace(text, "currRuinType 0\n", "");
    text = Replace(text, "numProgressInfo 3", "numProgressInfo 4");
    text += "progressInfo\n\tisStarted TRUE\n\ttimeRemaining 4.000000\n";
    EXPECT_TRUE(ReadFromText(text, planet.GetRuin()));
    EXPECT_EQ(planet.GetRuin().GetCurrentRuinType(), -1);
    EXPECT_FALSE(planet.GetRuin().GetProgress(2).isStarted);
    EXPECT_THAT(errors.Take(), testing::SizeIs(2)); // the missing type and the surplus process
}

TEST_F(PlanetTest, AllegianceMovesByCultureTowardsTheBaseOfItsDistance)
{
    // The data: base allegiance 1 at the home planet and 0.28 from 10 jumps; culture adds at most 0.12; the passive
    // rates are +0.0004 and -0.0002 per second, culture's +0.0008 and -0.0006 at full strength.
    struct Case
    {
        const char* name;
        // Distances beyond the table, and -1 too, use its last entry of 0.28.
        int distance;
        float allegiance;
        int culturePlayer; ///< Leads the one lane with 50 points; -1 for no lane.
        // The rate per second before any limit. It stays at -0.0002 even where the allegiance is
        // held at the base and moves by less.
        float rate;
        float result;
    };
    // Between the base and the maximum, friendly culture replaces the passive fall: at 1.1199 the
    // rate is +0.0004, and the sum of 1.1201 is cut to 1.12. Above the maximum it adds nothing,
    // and the passive fall is back. Below the base both add up: 0.0004 + 0.0004 = 0.0008.
    const Case cases[] = {
        {"below the base", 0, 0.5f, -1, 0.0004f, 0.5002f},
        {"above the base", 0, 1.05f, -1, -0.0002f, 1.0499f},
        {"at the base", 0, 1.0f, -1, 0.0f, 1.0f},
        {"above the base, held at it", 0, 1.00005f, -1, -0.0002f, 1.0f},
        {"friendly culture", 0, 1.0f, 1, 0.0004f, 1.0002f},
        {"friendly culture, capped", 0, 1.1199f, 1, 0.0004f, 1.12f},
        {"friendly culture above the maximum", 0, 1.2f, 1, -0.0002f, 1.1999f},
        {"enemy culture", 0, 1.0f, 2, -0.0003f, 0.99985f},
        {"enemy culture above the maximum", 0, 1.2f, 2, -0.0005f, 1.19975f},
        {"friendly culture below the base", 3, 0.5f, 1, 0.0008f, 0.5004f},
        {"far", 14, 0.2f, -1, 0.0004f, 0.2002f},
        {"far, held at the last entry", -1, 0.28001f, -1, -0.0002f, 0.28f},
    };
    for (const Case& test : cases)
    {
        // A new planet for each case, so that no lane or culture is carried over from the one
        // before.
        TestPlanet& planet = CreatePlanet(1);
        planet.SetHealth(10.0f);
        planet.SetHomePlanetDistance(test.distance);
        planet.SetAllegiance(test.allegiance);
        if (test.culturePlayer >= 0)
            Connect(planet, CreatePlanet(), test.culturePlayer, 50.0f);

        planet.Update(0.5f, players, notices);
        EXPECT_FLOAT_EQ(planet.GetAllegianceRate(), test.rate) << test.name;
        EXPECT_FLOAT_EQ(planet.GetAllegiance(), test.result) << test.name;
    }

    // Without an owner there is no allegiance to move, and the rate is zero.
    TestPlanet& unowned = CreatePlanet();
    unowned.SetAllegiance(0.5f);
    unowned.Update(0.5f, players, notices);
    EXPECT_EQ(unowned.GetAllegiance(), 0.5f);
    EXPECT_EQ(unowned.GetAllegianceRate(), 0.0f);
}

/// Player 1's research raises the most that culture adds to allegiance by 0.1.
class ResearchedPlayers final : public PlayerRelations
{
public:
    bool HasPlayer(int player) const override { return player == 1; }
    float GetResearchFloatModifier(int player, ResearchFloatModifierType type) const override
    {
        // Answers for one player and one type of research, so no other effect can blur the result.
        return player == 1 && type == ResearchFloatModifierType::AllegianceFromCultureMaxPerc ? 0.1f : 0.0f;
    }
};

TEST_F(PlanetTest, TheOwnersResearchRaisesTheMaximumOfCulture)
{
    TestPlanet& planet = CreatePlanet(1);
    planet.SetHealth(10.0f);
    planet.SetHomePlanetDistance(0);
    // Above the usual maximum of 1.12, so without the research the allegiance would fall to
    // 1.1998. With it the maximum is 1 + 0.12 + 0.1 = 1.22, and culture adds 0.0004 x 0.5 s.
    planet.SetAllegiance(1.1999f);
    Connect(planet, CreatePlanet(), 1, 50.0f);

    planet.Update(0.5f, ResearchedPlayers(), notices);
    EXPECT_FLOAT_EQ(planet.GetAllegiance(), 1.2001f); // below 1.22 now, so culture still adds
}

TEST_F(PlanetTest, EnemyCultureWarnsOnceAndThenTakesThePlanet)
{
    SetViewer(1);
    TestPlanet& planet = CreatePlanet(1);
    planet.SetHealth(10.0f);
    planet.SetHomePlanetDistance(0);
    // Just above the level of the warning, so the first update is enough to bring it about. The
    // second must stay silent although the allegiance goes on falling.
    planet.SetAllegiance(0.1501f);
    TestPlanet& neighbour = CreatePlanet();
    Connect(planet, neighbour, 2, 100.0f); // -0.0006 per second
    // Gives the local player a lane on which it has no points, so that it does not lead there when
    // the planet is lost.
    Connect(planet, neighbour, 1, 0.0f);

    planet.Update(0.5f, players, notices);
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::PlayerPlanetSoonLostToCulture);
    EXPECT_EQ(notices.events[0].text, "Vesta will soon be lost to foreign culture.");
    planet.Update(0.5f, players, notices);
    EXPECT_EQ(notices.events.size(), 1u);

    // So close to zero that one update uses it up, and the planet loses its owner.
    planet.SetAllegiance(0.0001f);
    planet.Update(0.5f, players, notices);
    EXPECT_EQ(planet.GetPlayerIndex(), -1);
    EXPECT_EQ(notices.events.size(), 1u); // the local player leads no lane of it

    // The planet has no owner by now, so it needs a new one and a new allegiance before it can be
    // lost again. This time the viewer is player 2, who leads a lane with 100 points and is told
    // of the success.
    planet.SetPlayerIndex(3);
    planet.SetAllegiance(0.0001f);
    SetViewer(2);
    planet.Update(0.5f, players, notices);
    EXPECT_EQ(planet.GetPlayerIndex(), -1);
    ASSERT_EQ(notices.events.size(), 2u);
    EXPECT_EQ(notices.events[1].type, GameEventType::PlayerCultureFlippedEnemyPlanet);
    EXPECT_EQ(notices.events[1].text, "Our culture has turned Vesta against its owner.");
}

TEST_F(PlanetTest, APlanetWithoutHealthIsLostAtItsNextPass)
{
    TestPlanet& planet = CreatePlanet(4);
    // Full allegiance at the home distance rules out a loss through culture, which leaves the
    // health of zero as the cause.
    planet.SetHomePlanetDistance(0);
    planet.SetAllegiance(1.0f);
    planet.Update(0.5f, players, notices);
    EXPECT_EQ(planet.GetPlayerIndex(), -1);
}

TEST_F(PlanetTest, BombingCountsAsRecentForAWhileOfGameTime)
{
    TestPlanet& planet = CreatePlanet(0);
    // The bombing timer starts at 0 as well, so it is the flag that keeps a new planet from
    // counting as just bombed.
    EXPECT_FALSE(planet.WasRecentlyBombed(true));
    // 100 ticks make one second of game time, so the clock stands at 5 s and the bombing read in
    // below lies 3 s back.
    RunTicks(500);
    // Bombed at 2 s of game time; the data count 20 s for health and 40 s for growth.
    const auto describe = [&](Fields& fields) { planet.IPlanet::DescribeState(fields); };
    std::string text = Replace(WriteToText(describe), "hasBeenBombed FALSE", "hasBeenBombed TRUE");
    EXPECT_TRUE(ReadFromText(Replace(text, "StartTime 0.000000", "StartTime 2.000000"), describe));
    EXPECT_TRUE(planet.WasRecentlyBombed(true));
    // Now at 22 s, 20 s after the bombing: the time for health, asked for with true, is up, while
    // the 40 s for growth still run.
    RunTicks(1700);
    EXPECT_FALSE(planet.WasRecentlyBombed(true));
    EXPECT_TRUE(planet.WasRecentlyBombed(false));
}

/// Player 0's research speeds health up by half.
class RepairingPlayers final : public PlayerRelations
{
public:
    bool HasPlayer(int player) const override { return player == 0; }
    float GetResearchFloatModifier(int player, ResearchFloatModifierType type) const override
    {
        return player == 0 && type == ResearchFloatModifierType::PlanetHealthRegenRateAdjustment ? 0.5f : 0.0f;
    }
};

/// Player 0 exists, and its research may soften bombing.
class BombedPlayers final : public PlayerRelations
{
public:
    bool HasPlayer(int player) const override { return player == 0; }
    float GetResearchFloatModifier(int player, ResearchFloatModifierType type) const override
    {
        // Each other player gets zero, which means no change.
        if (player != 0)
            return 0.0f;
        if (type == ResearchFloatModifierType::BombingDamageAsDamageTargetAdjustment)
            return healthAdjustment;
        return type == ResearchFloatModifierType::BombingPopulationKilledPercAsDamageTarget ? populationShare : 0.0f;
    }

    // Added to one and held at zero or above: -1.5 would give a factor of -0.5, and damage must
    // not heal the planet.
    float healthAdjustment = 0.0f;
    // Taken off the population killed: with 0.2 a loss of 5 becomes 4.
    float populationShare = 0.0f;
};

TEST_F(PlanetTest, BombingTakesHealthAndPopulationAsTheOwnersResearchAllows)
{
    TestPlanet& planet = CreatePlanet(-1);
    // These two hide the members of the fixture, so that the test can change the research between
    // bombings.
    BombedPlayers players;
    RecordedPlanetNotices notices;
    planet.SetHealth(100.0f);
    planet.GetResources().SetPopulation(20.0f);
    EXPECT_FALSE(planet.ApplyBombingDamage(nullptr, 30.0f, 5.0f, players, notices));
    EXPECT_EQ(planet.GetHealth(), 100.0f) << "an unowned planet takes nothing";
    EXPECT_FALSE(planet.HasBeenBombed());

    planet.SetPlayerIndex(0);
    SetViewer(0);
    TestPlanet& bomberHome = CreatePlanet(3);
    // The damage lands although the result is false, so a caller must not read false as "nothing
    // happened".
    EXPECT_FALSE(planet.ApplyBombingDamage(&bomberHome, 30.0f, 5.0f, players, notices));
    EXPECT_EQ(planet.GetHealth(), 70.0f);
    EXPECT_EQ(planet.GetResources().GetPopulation(), 15.0f);
    EXPECT_TRUE(planet.WasRecentlyBombed(true));
    EXPECT_EQ(planet.GetLastBomberPlayerIndex(), 3);
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::PlayerPlanetUnderAttack);
    EXPECT_EQ(notices.events[0].text, "Vesta is under attack.");

    // Research of -1.5 turns the health damage to none; a share of 0.2 spares a fifth of the population.
    players.healthAdjustment = -1.5f;
    players.populationShare = 0.2f;
    // A bombing without a planet behind it still counts and resets the last bomber from 3 to -1.
    planet.ApplyBombingDamage(nullptr, 30.0f, 5.0f, players, notices);
    EXPECT_EQ(planet.GetHealth(), 70.0f);
    EXPECT_EQ(planet.GetResources().GetPopulation(), 11.0f);
    EXPECT_EQ(planet.GetLastBomberPlayerIndex(), -1);
}

TEST_F(PlanetTest, HealthRegeneratesSlowerForAWhileAfterABombing)
{
    TestPlanet& planet = CreatePlanet(0);
    const RepairingPlayers repairing;
    EXPECT_FLOAT_EQ(planet.GetHealthRegenRate(players), 2.0f); // the data's terran rate
    // The research adds its share to the rate: 2.0 x (1 + 0.5).
    EXPECT_FLOAT_EQ(planet.GetHealthRegenRate(repairing), 3.0f);

    // Kept by its owner through the planet passes.
    planet.SetAllegiance(1.0f);
    planet.SetHealth(100.0f);
    RunTicks(1500);
    const auto describe = [&](Fields& fields) { planet.IPlanet::DescribeState(fields); };
    std::string text = Replace(WriteToText(describe), "hasBeenBombed FALSE", "hasBeenBombed TRUE");
    EXPECT_TRUE(ReadFromText(Replace(text, "StartTime 0.000000", "StartTime 10.000000"), describe));
    EXPECT_FLOAT_EQ(planet.GetHealthRegenRate(repairing), 0.3f); // bombed 5 s ago: a tenth

    planet.SetPlayerIndex(-1);
    // Without an owner the research no longer helps, but the slowdown stays: 2.0 x 0.1.
    EXPECT_FLOAT_EQ(planet.GetHealthRegenRate(repairing), 0.2f);
}

TEST_F(PlanetTest, ThePlanetsSumCountsTheTimeSinceItsTimersStarted)
{
    TestPlanet& planet = CreatePlanet();
    const std::uint32_t sum = planet.GetCheckSum();
    RunTicks(100);
    // Nothing was set in that second. The sum moves because it holds the time since the timers
    // started, while their saved starts stay the same.
    EXPECT_NE(planet.GetCheckSum(), sum);

    const std::uint32_t later = planet.GetCheckSum();
    const std::string saved = WriteToText([&](Fields& fields) { planet.IPlanet::DescribeState(fields); });
    EXPECT_THAT(saved, testing::HasSubstr("hasBeenBombedTimer\n\tIsValid TRUE\n\tStartTime 0.000000\n"));
    EXPECT_THAT(saved, testing::HasSubstr("\nhasRings FALSE\nplanetUpgrade\n\tpath:Population\n"));
    EXPECT_THAT(saved, testing::EndsWith("\n\t\t\tvalue -1\nhomePlanetDistance -1\n"));
    planet.SetHomePlanetDistance(2);
    // The sum adds up the saved values, so going from -1 to 2 raises it by exactly 3.
    EXPECT_EQ(planet.GetCheckSum(), later + 3);
}

TEST_F(PlanetTest, AnOwnedPlanetLightsACityPerSeventeenAndAHalfPeople)
{
    TestPlanet& planet = CreatePlanet();
    planet.GetResources().SetPopulation(100.0f);
    EXPECT_EQ(planet.GetPopulationLightCount(), 0); // no owner
    planet.SetPlayerIndex(0);
    EXPECT_EQ(planet.GetPopulationLightCount(), 5); // 100 x 20 / 350 = 5.7
    planet.GetResources().SetPopulation(17.5f);
    // Exactly 17.5 people give the first light, as 17.5 x 20 / 350 = 1. Fractions are cut off, not
    // rounded.
    EXPECT_EQ(planet.GetPopulationLightCount(), 1);
}

TEST_F(PlanetTest, AModuleStandsUpToAThirdAsFarBelowThePlanetAsAbove)
{
    TestPlanet& planet = CreatePlanet();
    // Turns the planet so that its up axis, the second vector, points along z. An offset that
    // ignored the rotation would show up in y.
    planet.basis.rotation = {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, -1.0f, 0.0f)};
    RandomStream random(3);
    // A second stream with the same seed foretells the draw that the planet is about to take from
    // the first.
    RandomStream copy(3);
    const float r = copy.GetFloat();
    const Vector3 offset = planet.GetRandomModuleHeightOffset(random);
    EXPECT_EQ(offset.x, 0.0f);
    EXPECT_EQ(offset.y, 0.0f);
    // The height is worked out in double precision and narrowed at the end; doing it in float
    // could differ in the last digits.
    EXPECT_FLOAT_EQ(offset.z, float(2000.0 * r - 666.6666)); // along the planet's up axis
    for (int draw = 0; draw < 1000; ++draw)
    {
        // A draw from 0 to 1 spans 2000 units from -666.6666, so a third of the span lies below
        // the planet and two thirds above it.
        const float height = planet.GetRandomModuleHeightOffset(random).z;
        EXPECT_GE(height, -666.6666f);
        EXPECT_LE(height, 1333.3334f);
    }
}

TEST_F(PlanetTest, EverySavedValueOfAPlanetCountsInItsSumButItsTimersStarts)
{
    TestPlanet& planet = CreatePlanet();
    // The qualified call writes the part of the state that IPlanet describes, without going
    // through an override.
    const auto describe = [&](Fields& fields) { planet.IPlanet::DescribeState(fields); };
    const std::string saved = WriteToText(describe);
    // No ticks run in this test, so the time since the timers' starts cannot change the sum behind
    // the cases' backs.
    const std::uint32_t sum = planet.GetCheckSum();
    struct Case
    {
        const char* find;
        const char* replacement;
        // False for the timer's validity flag, which is saved but leaves the sum as it is.
        bool summed;
    };
    const Case cases[] = {
        {"hasBeenBombed FALSE", "hasBeenBombed TRUE", true},
        {"\tIsValid TRUE", "\tIsValid FALSE", false},
        {"lastBomberPlayerIndex -1", "lastBomberPlayerIndex 2", true},
        {"timeUntilColonized -1.000000", "timeUntilColonized 3.000000", true},
        {"colonizingPlayerIndex -1", "colonizingPlayerIndex 4", true},
        {"currRuinType 0", "currRuinType 2", true},
        {"population 0.000000", "population 7.000000", true},
        {"artifactDefName \"\"", "artifactDefName \"ArtifactA\"", true},
        {"artifactLevel -1", "artifactLevel 3", true},
        {"hasArtifactBeenDiscoveredByAnyPlayer FALSE", "hasArtifactBeenDiscoveredByAnyPlayer TRUE", true},
        {"lastTimePlayerOwnerChanged -1.000000", "lastTimePlayerOwnerChanged 5.000000", true},
        {"useRallyOffset FALSE", "useRallyOffset TRUE", true},
        {"rallyOffset [ 0.000000 0.000000 0.000000 ]", "rallyOffset [ 0.000000 1.000000 0.000000 ]", true},
        {"health 0.000000", "health 1.000000", true},
        {"allegiance 0.000000", "allegiance 1.000000", true},
        {"allegianceRate 0.000000", "allegianceRate 1.000000", true},
        {"hasRings FALSE", "hasRings TRUE", true},
        {"homePlanetDistance -1", "homePlanetDistance 1", true},
    };
    for (const Case& test : cases)
    {
        EXPECT_TRUE(ReadFromText(Replace(saved, test.find, test.replacement), describe)) << test.find;
        EXPECT_EQ(planet.GetCheckSum() != sum, test.summed) << test.find;
        // Puts the first state back, so that each case changes a single value. The equal sum shows
        // that reading restores all that counts.
        EXPECT_TRUE(ReadFromText(saved, describe));
        EXPECT_EQ(planet.GetCheckSum(), sum);
    }

    // A timer's start counts through the time since then.
    EXPECT_TRUE(ReadFromText(Replace(saved, "StartTime 0.000000", "StartTime -2.000000"), describe));
    // With the clock at 0, a start of -2 means that 2 s have passed, and that time is in the sum.
    EXPECT_NE(planet.GetCheckSum(), sum);
}

TEST_F(PlanetTest, ResourceAsteroidsAreFreeUntilAnExtractorStandsOnThem)
{
    TestPlanet& planet = CreatePlanet(2);
    PlanetResources& resources = planet.GetResources();
    Entity& first = Create("ResourceAsteroidMetal");
    Entity& second = Create("ResourceAsteroidMetal");
    Entity& crystal = Create("ResourceAsteroidCrystal");
    for (Entity* asteroid : {&first, &second, &crystal})
        resources.AddResourceAsteroid(*asteroid);
    EXPECT_EQ(first.GetIResourceAsteroid()->GetMeshNameIndex(), 0); // one mesh name

    // The asteroid takes any entity as its extractor, so a lane will do here.
    Entity& extractor = Create("PlanetConnection");
    first.GetIResourceAsteroid()->SetExtractor(extractor);
    EXPECT_EQ(resources.CountFreeResourceAsteroids(ResourceType::Metal), 1);
    // The first metal asteroid is taken, so the search moves on to the second.
    EXPECT_EQ(resources.FindFreeResourceAsteroid(ResourceType::Metal), &second);
    EXPECT_EQ(resources.CountFreeResourceAsteroids(ResourceType::Crystal), 1);
    EXPECT_EQ(resources.FindFreeResourceAsteroid(ResourceType::Credits), nullptr);

    // Hands the planet's owner, player 2, on to its asteroids.
    resources.OnOwnerChanged();
    EXPECT_EQ(crystal.GetIPlayerOwned()->GetPlayerIndex(), 2);

    // The same call serves both roles of an entity: an extractor that goes frees its asteroid, and
    // an asteroid that goes leaves the planet's list.
    resources.ClearEntityReference(extractor);
    EXPECT_EQ(resources.FindFreeResourceAsteroid(ResourceType::Metal), &first);
    resources.ClearEntityReference(second);
    EXPECT_EQ(resources.GetResourceAsteroids().GetCount(), 2);
    EXPECT_EQ(resources.CountFreeResourceAsteroids(ResourceType::Metal), 1);
}

TEST_F(PlanetTest, PopulationIsNeverReducedBelowZero)
{
    TestPlanet& planet = CreatePlanet();
    planet.GetResources().SetPopulation(10.0f);
    planet.GetResources().ReducePopulation(4.0f);
    EXPECT_EQ(planet.GetResources().GetPopulation(), 6.0f);
    // 6 - 12 would be -6, and the population is held at zero.
    planet.GetResources().ReducePopulation(12.0f);
    EXPECT_EQ(planet.GetResources().GetPopulation(), 0.0f);
}

TEST_F(PlanetTest, AnAsteroidSumsItsExtractorAndRatesButNotItsMesh)
{
    ErrorCapture errors;
    auto& asteroid = static_cast<TestAsteroid&>(Create("ResourceAsteroidCrystal"));
    asteroid.SetRates(0.45f, 0.07f, 3);
    const std::uint32_t sum = asteroid.GetCheckSum();
    EXPECT_EQ(sum, CalculateCheckSumOfValues(-1, 0.45f, 0.07f, 3, 0)); // no owner, no extractor

    const std::string text = WriteToText([&](Fields& fields) { asteroid.DescribeState(fields); });
    EXPECT_THAT(text, testing::EndsWith("extractor -1\nextractionRate 0.450000\nrefineryRate 0.070000\n"
                                        "maxRefineryCount 3\nrefineryCount 0\nmeshNameIndex 0\n"));
    // Index 1 lies outside the one mesh name, so reading reports an error and falls back to -1.
    // The sum stays equal although the index has changed, which shows that the mesh is not part of
    // it.
    EXPECT_TRUE(ReadFromText(Replace(text, "meshNameIndex 0", "meshNameIndex 1"),
                             [&](Fields& fields) { asteroid.DescribeState(fields); }));
    EXPECT_EQ(asteroid.GetMeshNameIndex(), -1); // the definition has one mesh name
    EXPECT_EQ(asteroid.GetCheckSum(), sum);
    EXPECT_THAT(errors.Take(), testing::SizeIs(1));

    Entity& extractor = Create("PlanetConnection");
    asteroid.SetExtractor(extractor);
    // A missing extractor is saved as -1 but adds nothing to the sum, so setting one raises it by
    // exactly its ID.
    EXPECT_EQ(asteroid.GetCheckSum(), sum + std::uint32_t(extractor.GetID()));
}

/// The planet pass as far as planets and lanes go: every planet's update, then culture along the lanes, with rates
/// drawn from the simulation's stream as the planets' culture modules would give them.
class PlanetWorldPass final : public GalaxyPass
{
public:
    explicit PlanetWorldPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int tick, float) override
    {
        // Runs on each 50th tick, which matches the step of 0.5 s passed to the updates below.
        if (tick % 50 != 0)
            return;
        for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
            planet->GetIPlanet()->Update(0.5f, players, notices);
        // All draws come from the shared simulation stream, so the order in which the lanes are
        // visited decides which lane gets which numbers.
        RandomStream& random = RandomStreams::Get().simulation;
        for (Entity* entity : galaxy.GetEntities(EntityType::PlanetConnection))
        {
            IPlanetConnection& lane = *entity->GetIPlanetConnection();
            // Clears the rates of the pass before, so that a lane has a single source of culture
            // at a time.
            lane.ResetCultureRates();
            lane.GetCultureInfoFromA()[GetRandomIndex(3, random)].cultureRate = random.GetFloatInRange(0.0f, 40.0f);
            lane.UpdateCulture(0.5f, CultureSpeed::Normal);
        }
    }

private:
    Galaxy& galaxy;
    const PlayerRelations players;
    PlanetNotices notices;
};

TEST_F(PlanetTest, PlanetsWithCultureRuinsBonusesAndAsteroidsKeepTheSaveRule)
{
    // The owners are players of the galaxy, as a saved galaxy must name them.
    AddPlayersToGalaxy(GetGalaxy(), 0);
    PlanetWorldPass pass(GetGalaxy());
    // The pass is a local object that the galaxy calls during the ticks, so it must live until the
    // last of them.
    GetGalaxy().BindPass(GalaxyTickStep::Planets, pass);
    TestPlanet* previous = nullptr;
    for (int owner : {0, 1, 2, -1})
    {
        TestPlanet& planet = CreatePlanet(owner);
        // Enough health for the owned planets to outlast their first update.
        planet.SetHealth(50.0f);
        planet.SetAllegiance(0.3f);
        planet.SetHomePlanetDistance(owner + 1);
        // Adding 3 keeps the index from going negative for the unowned planet: -1 gives process 2,
        // while owners 0 to 2 give their own number.
        planet.GetRuin().GetProgress((owner + 3) % 3).isStarted = true;
        planet.GetRuin().GetProgress((owner + 3) % 3).timeRemaining = 7.0f;
        planet.GetResources().SetPopulation(20.0f);
        AddBonus(planet, "PlanetBonusRichVeins", owner);
        Entity& asteroid = Create("ResourceAsteroidMetal");
        planet.GetResources().AddResourceAsteroid(asteroid);
        // Joins the planets into a chain, and each one serves as the extractor on the next one's
        // asteroid. This puts references between entities into the save.
        if (previous)
        {
            Connect(*previous, planet, -1, 0.0f);
            asteroid.GetIResourceAsteroid()->SetExtractor(*previous);
        }
        previous = &planet;
    }
    // 10 s of game time, or about 20 passes, so that culture has built up and a process of 7 s has
    // had time to end before the saves are compared.
    RunTicks(1000);

    ExpectSaveRuleHolds(ArchiveType::Text, 3000);
    ExpectSaveRuleHolds(ArchiveType::Binary, 500);
}

} // namespace
} // namespace Velk

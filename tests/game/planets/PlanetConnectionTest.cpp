/*
 * Checks how culture builds up on the two ends of a lane between planets, where an end keeps a
 * rate and points per player and at most one leader. The tests set rates by hand, run Update on
 * one end or UpdateCulture on the lane, and compare points and leader with sums worked out
 * beforehand. Rates last until they are reset or overwritten, so leftovers count in the next
 * update. Later tests cover what is derived from the points, their checksum and saved form, and a
 * long run in which a pass drives two lanes.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "game/entity/EntityDefName.h"
#include "game/planets/PlayerRelations.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using CultureEnd = IPlanetConnection::PlayerCultureInfoWithLeader;

/// The data's normal culture speed takes 280000 units as the reference length: a lane of that length adds a rate's
/// points at the rate itself, per second.
constexpr float referenceLength = 280000.0f;

class PlanetConnectionTest : public GalaxyTest
{
protected:
    PlanetConnectionTest() : GalaxyTest(AddPlanetTestEntityClasses) { LoadGameplayConstants(); }

    TestLane& CreateLane(float length = referenceLength)
    {
        auto& lane = static_cast<TestLane&>(Create("PlanetConnection"));
        // The lane serves as both of its own end points, since the culture sums need its length
        // but no planets.
        lane.Setup(lane, lane, length, PlanetConnectionType::PhaseLane);
        return lane;
    }

    /// Gives the player `points` on the end through one update of a second, with that rate alone.
    static void Fill(const TestLane& lane, CultureEnd& end, int player, float points)
    {
        // A rate alone on an end gains rate x rate / total, which is the rate itself: 7 x 7 / 7 =
        // 7 points in a second at the reference length. The end must have no leader beforehand,
        // and the rate is still set afterwards.
        end.ResetCultureRates();
        end[player].cultureRate = points;
        end.Update(lane, 1.0f, CultureSpeed::Normal);
    }
};

TEST_F(PlanetConnectionTest, OneSidedCultureFillsItsEndUpToAHundredPoints)
{
    TestLane& lane = CreateLane();
    lane.GetCultureInfoFromA()[2].cultureRate = 3.0f;

    lane.UpdateCulture(0.5f, CultureSpeed::Normal);
    EXPECT_EQ(lane.GetCultureInfoFromA().GetLeaderIndex(), 2);
    EXPECT_FLOAT_EQ(lane.GetLeaderCultureInfoFromA().culturePoints, 1.5f); // 3 x 3 / 3 per second
    EXPECT_EQ(lane.GetLeaderCultureInfoFromA().prevCulturePoints, 0.0f);
    EXPECT_EQ(lane.GetCultureInfoFromB().GetLeaderIndex(), -1);

    // The rate set once lasts through the updates: 70 of them at 1.5 points would make 105, so the
    // end is held at 100.
    for (int pass = 1; pass < 70; ++pass)
        lane.UpdateCulture(0.5f, CultureSpeed::Normal);
    EXPECT_EQ(lane.GetLeaderCultureInfoFromA().culturePoints, 100.0f);
    EXPECT_EQ(lane.GetDominantCulturePlayer(), 2);
}

TEST_F(PlanetConnectionTest, ALongerLaneAndAFasterSpeedScaleTheGain)
{
    struct Case
    {
        float length;
        CultureSpeed speed;
        float points; ///< After one second at rate 2.
    };
    // The gain is the rate times the speed's reference length over the lane's: 2 x 280000 / 560000
    // = 1. Fast takes 400000 and Slow 200000 as reference, so those lanes give the rate itself. A
    // length of 0 gives no points.
    for (const Case& test : {Case{560000.0f, CultureSpeed::Normal, 1.0f}, Case{400000.0f, CultureSpeed::Fast, 2.0f},
                             Case{200000.0f, CultureSpeed::Slow, 2.0f}, Case{0.0f, CultureSpeed::Normal, 0.0f}})
    {
        TestLane& lane = CreateLane(test.length);
        lane.GetCultureInfoFromA()[0].cultureRate = 2.0f;
        lane.GetCultureInfoFromA().Update(lane, 1.0f, test.speed);
        EXPECT_FLOAT_EQ(lane.GetLeaderCultureInfoFromA().culturePoints, test.points) << test.length;
    }
}

// A leader with the higher rate gains rate x rate / total, and one with the lower rate loses the
// difference between the two. The rival gains nothing until the leader is gone.
TEST_F(PlanetConnectionTest, ARivalWearsTheLeaderDownBeforeTakingTheEnd)
{
    TestLane& lane = CreateLane();
    CultureEnd& end = lane.GetCultureInfoFromA();
    end[0].cultureRate = 3.0f;
    end[1].cultureRate = 1.0f;
    end.Update(lane, 0.5f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), 0);
    EXPECT_FLOAT_EQ(end[0].culturePoints, 1.125f); // 3 x 3 / 4 = 2.25 per second
    EXPECT_EQ(end[1].culturePoints, 0.0f);

    end[1].cultureRate = 4.0f; // now 1 per second less for the leader
    end.Update(lane, 0.5f, CultureSpeed::Normal);
    end.Update(lane, 0.5f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), 0);
    EXPECT_FLOAT_EQ(end[0].culturePoints, 0.125f);

    // 0.125 - 0.5 falls below 0, so the end is left without a leader for one update. The overshoot
    // is not credited to the rival, who starts from 0 in the next one.
    end.Update(lane, 0.5f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), -1);
    EXPECT_EQ(end[0].culturePoints, 0.0f);

    end.Update(lane, 0.5f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), 1);
    EXPECT_FLOAT_EQ(end[1].culturePoints, 8.0f / 7.0f); // 4 x 4 / 7 over half a second
}

TEST_F(PlanetConnectionTest, WithoutCultureTheLeaderDecaysAndIsDropped)
{
    TestLane& lane = CreateLane();
    CultureEnd& end = lane.GetCultureInfoFromB();
    Fill(lane, end, 4, 1.0f);

    end.ResetCultureRates();
    end.Update(lane, 1.0f, CultureSpeed::Normal); // the data's decay is -0.4 per second
    end.Update(lane, 1.0f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), 4);
    EXPECT_NEAR(end[4].culturePoints, 0.2f, 1e-6f);

    // 0.2 - 0.4 would be negative, so the points stop at 0 and the leader is dropped in the same
    // update.
    end.Update(lane, 1.0f, CultureSpeed::Normal);
    EXPECT_EQ(end.GetLeaderIndex(), -1);
    EXPECT_EQ(end[4].culturePoints, 0.0f);
}

TEST_F(PlanetConnectionTest, BalancingTakesTheExcessInProportionToTheOtherSidesRate)
{
    // The two ends may hold 100 points together. The excess is split crosswise, so the side that
    // pushes harder loses less: 70 + 50 is 20 too many, and A, with 3 of the 4 in rates, gives up
    // a quarter.
    struct Case
    {
        float pointsA, rateA, pointsB, rateB;
        float balancedA, balancedB;
    };
    const Case cases[] = {
        {70.0f, 3.0f, 50.0f, 1.0f, 65.0f, 35.0f},  // 20 x 0.25 from A, 20 x 0.75 from B
        {60.0f, 0.0f, 60.0f, 0.0f, 50.0f, 50.0f},  // no rates: halves
        {10.0f, 0.0f, 100.0f, 1.0f, 0.0f, 100.0f}, // A falls below 0 and B takes what it lacked
        {100.0f, 1.0f, 10.0f, 0.0f, 100.0f, 0.0f}, // the same the other way
        {40.0f, 5.0f, 60.0f, 1.0f, 40.0f, 60.0f},  // within 100: nothing
    };
    for (const Case& test : cases)
    {
        TestLane& lane = CreateLane();
        Fill(lane, lane.GetCultureInfoFromA(), 0, test.pointsA);
        Fill(lane, lane.GetCultureInfoFromB(), 1, test.pointsB);
        // Set after Fill, which clears the end's rates and leaves its own points behind as the
        // leader's rate.
        lane.GetCultureInfoFromA()[0].cultureRate = test.rateA;
        lane.GetCultureInfoFromB()[1].cultureRate = test.rateB;

        lane.BalanceCulturePoints();
        EXPECT_FLOAT_EQ(lane.GetLeaderCultureInfoFromA().culturePoints, test.balancedA) << test.pointsA;
        EXPECT_FLOAT_EQ(lane.GetLeaderCultureInfoFromB().culturePoints, test.balancedB) << test.pointsA;
    }

    TestLane& single = CreateLane();
    Fill(single, single.GetCultureInfoFromB(), 3, 130.0f);
    single.BalanceCulturePoints();
    EXPECT_EQ(single.GetLeaderCultureInfoFromB().culturePoints, 100.0f);
}

TEST_F(PlanetConnectionTest, OnePlayerDominatesWithPointsOnBothEndsOrAHundredOnOne)
{
    struct Case
    {
        int playerA;
        float pointsA;
        int playerB;
        float pointsB;
        int dominant;
    };
    // The points of a player who leads both ends are added, and the limit lies above 0.98: 0.49 +
    // 0.5 is enough, 0.48 + 0.5 is not. With the other end empty, 0.99 does not do; there it takes
    // the full 100.
    const Case cases[] = {
        {5, 0.49f, 5, 0.5f, 5},   {5, 0.48f, 5, 0.5f, -1},  {-1, 0.0f, -1, 0.0f, -1}, {2, 100.0f, 7, 50.0f, 2},
        {2, 99.9f, 7, 100.0f, 7}, {2, 99.9f, 7, 99.9f, -1}, {2, 0.99f, -1, 0.0f, -1}, {-1, 0.0f, 6, 100.0f, 6},
    };
    for (const Case& test : cases)
    {
        TestLane& lane = CreateLane();
        if (test.playerA >= 0)
            Fill(lane, lane.GetCultureInfoFromA(), test.playerA, test.pointsA);
        if (test.playerB >= 0)
            Fill(lane, lane.GetCultureInfoFromB(), test.playerB, test.pointsB);
        EXPECT_EQ(lane.GetDominantCulturePlayer(), test.dominant) << test.pointsA << " " << test.pointsB;
    }
}

/// Players 1 and 2 are allies.
class Allies final : public PlayerRelations
{
public:
    bool IsAtPeaceWith(int player, int other) const override
    {
        // Sum and product together match just the pair 1 and 2: players 0 and 3 also add up to 3,
        // but their product is 0.
        return player == other || (player + other == 3 && player * other == 2);
    }
};

TEST_F(PlanetConnectionTest, CultureCountsForTheLeadersFriendsAndAgainstEveryoneElse)
{
    TestLane& lane = CreateLane();
    Fill(lane, lane.GetCultureInfoFromA(), 1, 50.0f);
    Fill(lane, lane.GetCultureInfoFromB(), 0, 25.0f);

    const PlayerRelations alone;
    EXPECT_FLOAT_EQ(lane.GetCultureInfoFromA().GetCulturePercFor(1, alone), 0.5f);
    EXPECT_FLOAT_EQ(lane.GetCultureInfoFromA().GetCulturePercFor(2, alone), -0.5f);
    EXPECT_FLOAT_EQ(lane.GetCultureInfoFromA().GetCulturePercFor(2, Allies()), 0.5f);
    // A lane adds up its two ends: 0.5 from A for player 1, less 0.25 for player 0's culture on B.
    // Player 9, a friend of neither, gets -0.5 - 0.25.
    EXPECT_FLOAT_EQ(lane.GetCulturePercFor(1, alone), 0.25f);
    EXPECT_FLOAT_EQ(lane.GetCulturePercFor(2, Allies()), 0.25f);
    EXPECT_FLOAT_EQ(lane.GetCulturePercFor(9, alone), -0.75f);
    EXPECT_EQ(CreateLane().GetCulturePercFor(1, alone), 0.0f);
}

TEST_F(PlanetConnectionTest, TheDisplayedCultureMovesFromThePreviousPassToTheLatestBetweenTwoPasses)
{
    IPlanetConnection::PlayerCultureInfo culture;
    culture.prevCulturePoints = 20.0f;
    culture.culturePoints = 70.0f;

    GameClock& clock = GameClock::Get();
    const int tick = clock.GetTick();
    const double gameTime = clock.GetGameTime();
    // The way covered is (tick - 1) % 50 out of 50: 25 / 50 at tick 76 shows 0.2 + 0.5 x 0.5 =
    // 0.45, and 49 / 50 at tick 100 shows 0.69. Tick 101 starts over from the previous points, as
    // no pass has moved them on here. Tick 0 is held at the start too.
    const struct
    {
        int tick;
        float shown;
    } cases[] = {{0, 0.2f}, {1, 0.2f}, {51, 0.2f}, {76, 0.45f}, {100, 0.69f}, {101, 0.2f}, {150, 0.69f}};
    for (const auto& sample : cases)
    {
        clock.Reset(sample.tick);
        EXPECT_FLOAT_EQ(culture.GetDisplayedCulturePerc(), sample.shown) << "tick " << sample.tick;
    }
    // The clock is shared, so the tick and time found at the start are put back for whatever runs
    // next.
    clock.Reset(tick, gameTime);
}

TEST_F(PlanetConnectionTest, TheLengthAndTypeAreSavedButNotSummed)
{
    TestLane& lane = CreateLane();
    const std::uint32_t sum = lane.GetCheckSum();
    lane.Setup(lane, lane, 1000.0f, PlanetConnectionType::PhaseLane);
    EXPECT_EQ(lane.GetCheckSum(), sum);

    lane.Setup(lane, lane, 1000.0f, PlanetConnectionType::Wormhole);
    EXPECT_EQ(lane.GetCheckSum(), sum);

    const std::uint32_t endSum = lane.GetCultureInfoFromA().GetCheckSum();
    lane.GetCultureInfoFromA()[3].cultureRate = 2.0f;
    // The rate's former 0 added nothing to the sum, so the end's sum rises by exactly the checksum
    // of 2.0, and the lane's rises with it because it takes in its ends.
    EXPECT_EQ(lane.GetCultureInfoFromA().GetCheckSum(), endSum + CalculateCheckSumOfFloat(2.0f));
    EXPECT_EQ(lane.GetCheckSum(), sum + CalculateCheckSumOfFloat(2.0f));
    // The sum is unsigned: 0 to 9 add up to 45, and the leader index of -1 wraps it round to 44.
    EXPECT_EQ(endSum, 45u - 1u); // player indexes 0 to 9 and no leader
}

TEST_F(PlanetConnectionTest, TheTypeIsSavedLastAndByName)
{
    TestLane& lane = CreateLane(1234.5f);
    const std::string text = WriteToText([&](Fields& fields) { lane.DescribeState(fields); });
    EXPECT_THAT(text, testing::StartsWith("endPointA " + std::to_string(lane.GetID()) + "\nendPointB "));
    EXPECT_THAT(text, testing::HasSubstr("\nlength 1234.500000\nplayerCultureInfoFromA\n"));
    EXPECT_THAT(text, testing::EndsWith("\ntype \"PhaseLane\"\n"));

    EXPECT_EQ(GetPlanetConnectionTypeName(PlanetConnectionType::Wormhole), "Wormhole");
    EXPECT_EQ(GetPlanetConnectionTypeName(PlanetConnectionType::Invalid), "Invalid");
    EXPECT_EQ(GetPlanetConnectionTypeName(PlanetConnectionType(2)), "");
}

TEST_F(PlanetConnectionTest, ASavedEndKeepsTenEntriesAndOnlyLeadersThatNameAPlayer)
{
    ErrorCapture errors;
    CultureEnd written;
    written[3].culturePoints = 7.0f;
    std::string text = WriteToText(written);
    // The raised count and the extra entry belong together: the entry goes in just before
    // leaderIndex, behind the ten written ones, so the fields still come in the expected order.
    text = Replace(text, "playerCultureInfoCount 10", "playerCultureInfoCount 11");
    text = Replace(text, "leaderIndex -1",
                   "playerCultureInfo\n\tplayerIndex 10\n\tcultureRate 0.000000\n"
                   "\tculturePoints 5.000000\n\tprevCulturePoints 0.000000\nleaderIndex 57");

    CultureEnd read;
    // Bad values are reported without failing the read: the surplus entry is left out and leader
    // 57 becomes -1, while the ten regular entries keep their points.
    EXPECT_TRUE(bool(ReadFromText(text, read)));
    EXPECT_EQ(read.GetLeaderIndex(), -1);
    EXPECT_EQ(read[3].culturePoints, 7.0f);
    EXPECT_EQ(read[9].playerIndex, 9);
    EXPECT_THAT(errors.Take(), testing::SizeIs(3)); // the surplus entry, its player and the leader
}

/// A planet pass that keeps two lanes busy: players push culture into both ends at rates drawn from the simulation's
/// stream, as the planets' culture modules would.
class CulturePass final : public GalaxyPass
{
public:
    explicit CulturePass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int tick, float) override
    {
        if (tick % 50 != 0)
            return;
        RandomStream& random = RandomStreams::Get().simulation;
        for (Entity* entity : galaxy.GetEntities(EntityType::PlanetConnection))
        {
            IPlanetConnection& lane = *entity->GetIPlanetConnection();
            // The pass sets one player's rate per end, so without this reset the rates of players
            // drawn in earlier passes would still count.
            lane.ResetCultureRates();
            // C++17 evaluates the right side of an assignment first, so the rate is drawn before
            // the player. Changing the order or number of draws changes what later draws from this
            // stream give.
            lane.GetCultureInfoFromA()[GetRandomIndex(3, random)].cultureRate = random.GetFloatInRange(0.0f, 4.0f);
            lane.GetCultureInfoFromB()[GetRandomIndex(3, random)].cultureRate = random.GetFloatInRange(0.0f, 4.0f);
            lane.UpdateCulture(0.5f, CultureSpeed::Normal);
        }
    }

private:
    Galaxy& galaxy;
};

TEST_F(PlanetConnectionTest, LanesWithCultureKeepTheSaveRule)
{
    CulturePass pass(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::Planets, pass);
    // Short lanes gain quickly, at 280000 / 20000 = 14 and 280000 / 50000 = 5.6 times the rate, so
    // the 40 passes in 2000 ticks move many points.
    TestLane& first = CreateLane(20000.0f);
    TestLane& second = CreateLane(50000.0f);
    Entity& home = Create("PlanetTerran");
    Entity& away = Create("PlanetTerran");
    first.Setup(home, away, 20000.0f, PlanetConnectionType::PhaseLane);
    second.Setup(away, home, 50000.0f, PlanetConnectionType::Wormhole);
    RunTicks(2000);

    ExpectSaveRuleHolds(ArchiveType::Text, 2000);
    ExpectSaveRuleHolds(ArchiveType::Binary, 500);
}

} // namespace
} // namespace Velk

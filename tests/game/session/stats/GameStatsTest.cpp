/*
 * Feeds known totals, counts and ship levels into the players, lets GameStats sample them at
 * chosen ticks, and reads the samples back by player and statistic. Changes reach the statistics
 * when an Update falls on a multiple of the sample period, so a test makes its changes first and
 * then calls SampleAt. The later tests follow the samples onwards: through the full ring, a saved
 * game, the complete record and the end-of-game file. The last one checks how statistics are named
 * and shared out over the pages.
 */
#include "engine/foundation/files/File.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/session/stats/GameStats.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum GameStat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's players, of whom the lobby seats a human in slot 0 and a computer player in slot 1; the others' slots
/// are closed.
class GameStatsTest : public PlayersTest
{
protected:
    GameStatsTest() : PlayersTest([] { RegisterEntityClasses(EntityPool::Get()); })
    {
        AddPlayers();
        PlayerSetup setup;
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = PlayerSetupSlotStatus::Closed;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        setup.slots[1].status = PlayerSetupSlotStatus::AI;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        // The stats member is built before this body adds and seats the players, so it is reset
        // once they are in place.
        stats.Reset();
    }

    // 100 ticks make a second, so a period of 6000 ticks is 60 s. A tick that is not a multiple of
    // the period sets the clock but adds no sample.
    void SampleAt(int tick)
    {
        GameClock::Get().Reset(tick, tick * 0.01);
        stats.Update();
    }

    // Returns the player's live totals by reference; what a test adds shows in the next sample,
    // not in those already taken.
    ResourceChangeTotals& GetTotals(int playerIndex)
    {
        return GetPlayer(playerIndex).GetStats().GetResourceChangeTotals();
    }

    GameStats stats{GetGalaxy()};
};

TEST_F(GameStatsTest, SamplesOnEveryMultipleOfTheSamplePeriodFromTickZero)
{
    std::vector<int> counts;
    // Ticks 0, 6000 and 12000 add a sample. The ticks just before a multiple show that the period
    // is not rounded.
    for (const int tick : {0, 1, 5999, 6000, 11999, 12000})
    {
        SampleAt(tick);
        counts.push_back(stats.GetSampleCount());
    }
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 2, 2, 3));
    EXPECT_EQ(GameStats::samplePeriodTicks, 6000);
}

TEST_F(GameStatsTest, ASampleTakesEachSeatedPlayersTotalsCountsAndMiscValues)
{
    using enum ResourceType;
    using Context = ResourceChangeContext;
    GetTotals(0).AddResourceChange(Credits, Context::GainedFromPlanetIncome, 120.0f);
    // Stealing and cargo ship kills join in the credits' "other" value, 5 + 7 = 12. For metal the
    // 7 from kills is left out, which gives 5.
    GetTotals(0).AddResourceChange(Credits, Context::GainedFromStealing, 5.0f);
    GetTotals(0).AddResourceChange(Credits, Context::GainedFromCargoShipKilling, 7.0f);
    GetTotals(0).AddResourceChange(Metal, Context::GainedFromStealing, 5.0f);
    GetTotals(0).AddResourceChange(Metal, Context::GainedFromCargoShipKilling, 7.0f);
    // Losses are recorded as negative amounts and sampled as positive ones, so -3 is expected as
    // 3.
    GetTotals(0).AddResourceChange(Crystal, Context::LostToStealing, -3.0f);
    // Quest income must not slip into the "other" value, which would then be 1012 instead of 12.
    GetTotals(0).AddResourceChange(Credits, Context::GainedFromQuest, 1000.0f);
    GetTotals(1).AddResourceChange(Metal, Context::GainedFromResourceAsteroid, 40.0f);
    GetTotals(2).AddResourceChange(Credits, Context::GainedFromPlanetIncome, 999.0f);

    // Ten frigates built and four lost leave six: a "Built" statistic is what the player has now.
    Entity& frigate = CreateOwned("FrigateTechLight", 0);
    // The same ship is recorded again and again, since the counters count calls and not distinct
    // ships. The result of 10 - 4 = 6 also shows that CreateOwned adds nothing to the count.
    for (int k = 0; k < 10; ++k)
        PlayerStats::RecordEntityCreated(frigate);
    for (int k = 0; k < 4; ++k)
        PlayerStats::RecordEntityDestroyed(frigate, nullptr);
    GetPlayer(0).GetEconomy().AddResource(Credits, 250.0f);
    // Read back rather than assumed to be 250, because the player may have had credits before.
    const float credits = GetPlayer(0).GetEconomy().GetResource(Credits);

    SampleAt(0);
    struct Case
    {
        int player;
        GameStat stat;
        float value;
    };
    const Case cases[] = {
        {0, CreditsGainedFromPlanetIncome, 120.0f},
        {0, CreditsGainedFromOther, 12.0f},
        {0, MetalGainedFromOther, 5.0f},
        {0, CrystalLostToOther, 3.0f},
        {0, AllFrigatesBuilt, 6.0f},
        {0, FrigateLightBuilt, 6.0f},
        {0, AllFrigatesLost, 4.0f},
        {0, AllFrigatesKilled, 0.0f},
        {0, CreditsAvailable, credits},
        {1, MetalGainedFromResourceAsteroid, 40.0f},
        {2, CreditsGainedFromPlanetIncome, 0.0f},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(stats.GetMostRecentValue(test.player, test.stat), test.value)
            << "player " << test.player << " " << GameStats::GetStatName(test.stat);
    }
    // Player 2 earned 999, more than anyone, yet the maximum is player 0's 120.
    EXPECT_EQ(stats.GetMaximum(CreditsGainedFromPlanetIncome), 120.0f) << "a closed slot takes no part";
    EXPECT_EQ(stats.GetMaximum(OverallCulturePercentage), 100.0f);
    EXPECT_EQ(stats.GetMinimum(CreditsGainedFromPlanetIncome), 0.0f);
    EXPECT_GE(credits, 250.0f);
}

TEST_F(GameStatsTest, TheHighestCapitalShipLevelIsOneAboveTheBestShipsAndStaysOnceItIsLost)
{
    Entity& veteran = CreateOwned("CapitalShipTechCarrier", 0);
    Entity& recruit = CreateOwned("CapitalShipTechCarrier", 0);
    // Levels count from 0 here, so 3 is shown as 4 and the recruit's 1 would be shown as 2. A
    // player without capital ships gets 0, which keeps "none" apart from the lowest level.
    veteran.GetICapitalShip()->SetExperienceLevel(3, false);
    recruit.GetICapitalShip()->SetExperienceLevel(1, false);
    SampleAt(0);
    EXPECT_EQ(stats.GetMostRecentValue(0, HighestCapitalShipLevel), 4.0f);
    EXPECT_EQ(stats.GetMostRecentValue(1, HighestCapitalShipLevel), 0.0f) << "no capital ships";

    // Player 0 now has just the recruit, whose level would give 2. The next sample still says 4,
    // so the statistic keeps its highest value.
    SetOwner(veteran, -1);
    SampleAt(GameStats::samplePeriodTicks);
    EXPECT_EQ(stats.GetMostRecentValue(0, HighestCapitalShipLevel), 4.0f);
}

TEST_F(GameStatsTest, TheFiveHundredAndFirstSampleDropsTheOldest)
{
    // Runs 501 times, one more than the ring holds. Income grows by 1 before each sample, so
    // sample k holds k + 1 and the values tell which samples remain.
    for (int sample = 0; sample <= GameStats::maxSamples; ++sample)
    {
        GetTotals(0).AddResourceChange(ResourceType::Credits, ResourceChangeContext::GainedFromPlanetIncome, 1.0f);
        SampleAt(sample * GameStats::samplePeriodTicks);
        // The 500th sample fills the ring without dropping anything, so the history still begins
        // at 0 s.
        if (sample == GameStats::maxSamples - 1)
        {
            EXPECT_EQ(stats.GetFirstSampleTime(), 0.0f);
        }
    }
    EXPECT_EQ(stats.GetSampleCount(), 500);
    EXPECT_EQ(stats.GetFirstSampleTime(), 60.0f);
    EXPECT_EQ(stats.GetSampledValue(0, 0, CreditsGainedFromPlanetIncome), 2.0f) << "the first sample held 1";
    EXPECT_EQ(stats.GetMostRecentValue(0, CreditsGainedFromPlanetIncome), 501.0f);
    // Valid indices run from 0 to 499; one past them yields 0 instead of failing.
    EXPECT_EQ(stats.GetSampledValue(500, 0, CreditsGainedFromPlanetIncome), 0.0f) << "beyond the samples held";
}

TEST_F(GameStatsTest, ASavedGameKeepsTheNewestSampleAsExtremesAndItsFileKeepsEverything)
{
    for (int sample = 0; sample < 3; ++sample)
    {
        // The three samples hold 10, 20 and 30, taken at 0, 60 and 120 s.
        GetTotals(1).AddResourceChange(ResourceType::Metal, ResourceChangeContext::GainedFromResourceAsteroid, 10.0f);
        SampleAt(sample * GameStats::samplePeriodTicks);
    }

    // The saved game carries no history, so the loaded one starts at 180 s, when the next sample
    // is due. The maximum of 30 survives on its own.
    GameStats loaded(GetGalaxy());
    CopyThrough(
        ArchiveType::Text, [&](Fields& fields) { stats.DescribeSavedGamePart(fields); },
        [&](Fields& fields) { loaded.DescribeSavedGamePart(fields); });
    EXPECT_EQ(loaded.GetSampleCount(), 0) << "the history starts again";
    EXPECT_EQ(loaded.GetFirstSampleTime(), 180.0f) << "three samples of 60 s";
    EXPECT_EQ(loaded.GetMaximum(MetalGainedFromResourceAsteroid), 30.0f);
    EXPECT_EQ(loaded.GetMaximum(OverallCulturePercentage), 100.0f);

    GameStats complete(GetGalaxy());
    CopyThrough(
        ArchiveType::Binary, [&](Fields& fields) { stats.Describe(fields); },
        [&](Fields& fields) { complete.Describe(fields); });
    ASSERT_EQ(complete.GetSampleCount(), 3);
    EXPECT_EQ(complete.GetSampledValue(1, 1, MetalGainedFromResourceAsteroid), 20.0f);
    EXPECT_EQ(complete.GetMaximum(MetalGainedFromResourceAsteroid), 30.0f);

    // A ring that claims more room than it has is read into the room that it really has.
    const std::string text = WriteToText([&](Fields& fields) { stats.Describe(fields); });
    // Reading still succeeds and reports the wrong size. The count of 3, not 6, shows that the
    // samples replace those already held.
    ASSERT_TRUE(
        ReadFromText(Replace(text, "maxSize 500", "maxSize 501"), [&](Fields& fields) { complete.Describe(fields); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot have beginIndex 0, currentSize 3 and maxSize 501")));
    ASSERT_EQ(complete.GetSampleCount(), 3);
    EXPECT_EQ(complete.GetSampledValue(2, 1, MetalGainedFromResourceAsteroid), 30.0f);
}

TEST_F(GameStatsTest, TheEndOfGameFileHoldsTheNewestSampleOfEachSeatedPlayer)
{
    const std::filesystem::path folder = FilePath(Directories::Get().GetDirectory(Directory::Stats)).ToNative();
    ASSERT_TRUE(stats.WritePlayerStatsFile());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("PlayerStats-[0-9]{8}\\.stats"));
    // The file begins with the UTF-8 byte order mark and a header line. Before the first sample no
    // player is written, not even the seated ones.
    EXPECT_EQ(ReadWholeFile(files[0]), "\xEF\xBB\xBFTXT\n") << "nothing sampled yet";

    GetTotals(1).AddResourceChange(ResourceType::Metal, ResourceChangeContext::GainedFromResourceAsteroid, 40.0f);
    SampleAt(0);
    ASSERT_TRUE(stats.WritePlayerStatsFile());
    const std::string written = ReadWholeFile(files[0]);
    EXPECT_THAT(written, HasSubstr("\tMetalGainedFromResourceAsteroid 40.000000\n"));
    // One header line plus, for two players, 1 + 132 lines gives 267. The second write replaces
    // the first; appending would have left one line more.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1 + 2 * (1 + enumCount<GameStat>))
        << "two seated players of a line and 132 values";
}

TEST_F(GameStatsTest, NamesStringsAndPages)
{
    EXPECT_EQ(GameStats::GetStatName(UserActions), "UserActions");
    EXPECT_EQ(GameStats::GetStatName(GameStat::Invalid), "");
    EXPECT_EQ(ToUtf8(GameStats::GetStatStringId(AllFrigatesBuilt).View()), "IDS_GameStat_AllFrigatesBuilt");
    EXPECT_THAT(GameStats::GetGroupStats(4),
                ElementsAre(MaxCapitalShipSlots, HighestCapitalShipLevel, CapitalShipExperience,
                            CapitalShipLevelsPurchased, AllCapitalShipsBuilt, CapitalShipBattleshipBuilt,
                            CapitalShipCarrierBuilt, CapitalShipUtility0Built, CapitalShipUtility1Built,
                            CapitalShipUtility2Built));
    // A page number without statistics gives an empty list.
    EXPECT_THAT(GameStats::GetGroupStats(9), IsEmpty());

    // Every statistic but the lost counts is on exactly one page.
    std::vector<int> shown(enumCount<GameStat>, 0);
    for (int page = 0; page < GameStats::pageCount; ++page)
        for (const GameStat stat : GameStats::GetGroupStats(page))
            ++shown[int(stat)];
    for (const GameStat stat : EnumValues<GameStat>())
    {
        // The end of the name decides: AllFrigatesLost must be on no page, while
        // CrystalLostToOther, which merely contains the word, must be on one. A new statistic that
        // is put on no page, or on two, fails here.
        const bool isLost = std::string_view(EnumName(stat)).ends_with("Lost");
        EXPECT_EQ(shown[int(stat)], isLost ? 0 : 1) << EnumName(stat);
    }
}

} // namespace
} // namespace Velk
